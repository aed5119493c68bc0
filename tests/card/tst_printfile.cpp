// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the card to a PDF file: on the page the print dialog chose, whole or not at all, and with
// no settings of Qt's dialogs written anywhere.
#include "card/chartpreview.h"
#include "card/printchart.h"
#include "chartpair.h"
#include "common/filesizelimit.h"
#include "common/modal.h"
#include "common/temporaryhome.h"
#include "common/testsupport.h"
#include "pdftools.h"
#include "platform/messagebox.h"
#include "platform/wholefile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <optional>

using travamint::card::ChartData;
using travamint::card::ChartPreview;

namespace {

// Lets one Qt warning through while it lives, and hands every other message on as before.
class AllowedWarning {
public:
    explicit AllowedWarning(const QString &text)
    {
        s_text = text;
        s_previous = qInstallMessageHandler(handle);
    }
    ~AllowedWarning() { qInstallMessageHandler(s_previous); }
    AllowedWarning(const AllowedWarning &) = delete;
    AllowedWarning &operator=(const AllowedWarning &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message == s_text)
            std::fprintf(stderr, "%s\n", qPrintable(message));
        else
            s_previous(type, context, message);
    }
    static inline QString s_text;
    static inline QtMessageHandler s_previous = nullptr;
};

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What pdfinfo says of the file, line by line; empty when it cannot read it.
QString pdfInfo(const QString &pdf)
{
    bool ok = false;
    const QByteArray info = runTool("pdfinfo", {pdf}, &ok);
    return ok ? QString::fromUtf8(info) : QString();
}

QString infoLine(const QString &info, const QString &key)
{
    return QRegularExpression("^" + key + R"(:[ \t]+(.*)$)", QRegularExpression::MultilineOption)
        .match(info)
        .captured(1);
}

QAction *toolBarAction(ChartPreview &preview, const QString &text)
{
    for (QAction *a : preview.findChild<QToolBar *>()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Prints from the preview to a PDF file as a traveller does: Print, the file as destination, the path
// in its field, OK, and Yes when the dialog asks whether to overwrite the file. inDialog runs in the
// dialog before OK; it may leave the path to the dialog's file chooser by returning it. False when
// no print dialog with a file field came.
bool printToPdf(ChartPreview &preview, const QString &path, const std::function<void(QPrintDialog *)> &inDialog = {})
{
    bool reached = false;
    QTimer::singleShot(0, &preview, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        auto *field = dialog ? dialog->findChild<QLineEdit *>("filename") : nullptr;
        if (!field) {
            if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        reached = true;
        if (auto *destinations = dialog->findChild<QComboBox *>("printers"))
            destinations->setCurrentIndex(destinations->count() - 1);
        field->setText(path);
        if (inDialog)
            inDialog(dialog);
        QTimer::singleShot(0, dialog, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        dialog->accept();
    });
    toolBarAction(preview, "Print")->trigger();
    return reached;
}

ChartData otherCard()
{
    return datedChart({"Germany", "Turkey", QString(), QString()});
}

// A whole PDF of a card, as a earlier print left it.
bool writeOldPdf(const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QString reason;
    return travamint::card::writeChartPdf(printer, path, otherCard(), &reason);
}

} // namespace

class TestPrintFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        travamint::platform::recordMessages(true);
        QVERIFY(m_dir.isValid());
        m_card = datedChart({"United Arab Emirates", "Albania", QString(), QString()});
    }

    void cleanup() { travamint::platform::takeRecordedMessages(); }

    void writesThePageThePrinterIsSetTo_data()
    {
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QMarginsF>("margins"); // millimetres
        QTest::addColumn<bool>("fullPage");
        QTest::addColumn<QString>("size"); // as pdfinfo names it
        QTest::newRow("A4 upright") << QPageSize(QPageSize::A4) << int(QPageLayout::Portrait)
                                    << QMarginsF(12, 15, 12, 15) << false << "595 x 842 pts (A4)";
        QTest::newRow("Letter across") << QPageSize(QPageSize::Letter) << int(QPageLayout::Landscape)
                                       << QMarginsF(6, 6, 6, 6) << false << "792 x 612 pts (letter)";
        QTest::newRow("A6, wide margins: the card shrinks") << QPageSize(QPageSize::A6) << int(QPageLayout::Portrait)
                                                            << QMarginsF(20, 25, 20, 25) << false << "297 x 420 pts";
        QTest::newRow("full page") << QPageSize(QPageSize::A4) << int(QPageLayout::Portrait)
                                   << QMarginsF(12, 15, 12, 15) << true << "595 x 842 pts (A4)";
    }

    void writesThePageThePrinterIsSetTo()
    {
        // The file is the very page QPrinter itself would have written: the paper, its way round,
        // and every word where the printer put it.
        QFETCH(QPageSize, paper);
        QFETCH(int, orientation);
        QFETCH(QMarginsF, margins);
        QFETCH(bool, fullPage);
        QFETCH(QString, size);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(paper);
        printer.setPageOrientation(QPageLayout::Orientation(orientation));
        printer.setPageMargins(margins, QPageLayout::Millimeter);
        printer.setFullPage(fullPage);
        printer.setDocName("Travamint AED-ALL 2026-12-18");
        const QString byPrinter = m_dir.filePath("printer.pdf");
        const QString byWriter = m_dir.filePath("writer.pdf");
        printer.setOutputFileName(byPrinter);
        travamint::card::renderChart(&printer, m_card);
        QString reason;
        QVERIFY2(travamint::card::writeChartPdf(printer, byWriter, m_card, &reason), qPrintable(reason));

        const QString info = pdfInfo(byWriter);
        QCOMPARE(infoLine(info, "Page size"), infoLine(pdfInfo(byPrinter), "Page size"));
        QCOMPARE(infoLine(info, "Page size"), size);
        QCOMPARE(infoLine(info, "Pages"), QString("1"));
        QCOMPARE(infoLine(info, "Title"), printer.docName());
        const QList<PdfWord> expected = pdfWords(byPrinter);
        const QList<PdfWord> written = pdfWords(byWriter);
        QVERIFY(expected.size() > 40);
        QCOMPARE(written.size(), expected.size());
        for (qsizetype i = 0; i < written.size(); ++i) {
            QCOMPARE(written[i].text, expected[i].text);
            const QRectF a = written[i].points, b = expected[i].points;
            QVERIFY2(qAbs(a.left() - b.left()) < 0.05 && qAbs(a.top() - b.top()) < 0.05 &&
                         qAbs(a.right() - b.right()) < 0.05 && qAbs(a.bottom() - b.bottom()) < 0.05,
                     qPrintable(QString("\"%1\" at %2, %3 pt, where the printer put it at %4, %5")
                                    .arg(written[i].text)
                                    .arg(a.left())
                                    .arg(a.top())
                                    .arg(b.left())
                                    .arg(b.top())));
        }
    }

    void failedWriteLeavesTheFileThereAndSaysWhy_data()
    {
        QTest::addColumn<int>("room");      // bytes the file may grow to
        QTest::addColumn<bool>("oldThere"); // a PDF is there already, and the dialog asks to overwrite it
        QTest::newRow("no room, over a PDF") << 0 << true;
        QTest::newRow("room for a part, over a PDF") << 8192 << true;
        QTest::newRow("room for a part, no file there") << 8192 << false;
    }

    void failedWriteLeavesTheFileThereAndSaysWhy()
    {
        QFETCH(int, room);
        QFETCH(bool, oldThere);
        const TemporaryHome home(false);
        QTemporaryDir full;
        QTemporaryDir healthy;
        const QString name = "Travamint AED-ALL 2026-12-18.pdf";
        const QString path = full.filePath(name);
        QByteArray old;
        if (oldThere) {
            QVERIFY(writeOldPdf(path));
            old = contentsOf(path);
            QVERIFY(old.size() > room + 4096);
        }
        ChartPreview preview(nullptr);
        preview.setChart(m_card);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        std::optional<FileSizeLimit> limit;
        QVERIFY(printToPdf(preview, path, [&](QPrintDialog *) { limit.emplace(room); }));
        limit.reset();
        QString expected = QString("The chart could not be saved as \u2068%1\u2069:\nFile too large").arg(path);
        if (oldThere)
            expected += "\nThe file that was there is unchanged.";
        QCOMPARE(travamint::platform::takeRecordedMessages(), QStringList{expected});
        if (oldThere)
            QVERIFY(contentsOf(path) == old);
        // Nor a part of the new file anywhere.
        QCOMPARE(QDir(full.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 oldThere ? QStringList{name} : QStringList());
        // The preview stays, for the card to go somewhere else.
        QVERIFY(preview.isVisible());

        // The next print of the run, over a whole PDF in a folder with room, writes the new card whole.
        const QString next = healthy.filePath(name);
        QVERIFY(writeOldPdf(next));
        QVERIFY(printToPdf(preview, next));
        QCOMPARE(travamint::platform::takeRecordedMessages(), QStringList());
        QVERIFY(!preview.isVisible());
        const QString info = pdfInfo(next);
        QCOMPARE(infoLine(info, "Pages"), QString("1"));
        QCOMPARE(infoLine(info, "Page size"), QString("612 x 792 pts (letter)"));
        QStringList codes;
        for (const PdfWord &w : pdfWords(next))
            if (w.text == "AED" || w.text == "DEM")
                codes << w.text;
        QVERIFY2(codes.contains("AED") && !codes.contains("DEM"), qPrintable(codes.join(' ')));
        QCOMPARE(QDir(healthy.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QCOMPARE(home.contents(), QStringList());
    }

    void wholeFileOrNone_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("room"); // bytes the file may grow to
        // Qt keeps writes of up to 16 KB in a buffer, and a disk's refusal of part of it went unseen.
        QTest::newRow("small, room for a part") << 8000 << 3000;
        QTest::newRow("large, room for a part") << 100000 << 8192;
        QTest::newRow("no room") << 8000 << 0;
        QTest::newRow("room enough") << 8000 << 8000;
    }

    void wholeFileOrNone()
    {
        QFETCH(int, size);
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString path = dir.filePath("card.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old card") == 8);
        old.close();
        QByteArray bytes(size, 0);
        for (int i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        QString reason;
        bool written = false;
        {
            const FileSizeLimit limit(room);
            written = travamint::platform::writeWholeFile(path, bytes, &reason);
        }
        QCOMPARE(written, room >= size);
        QCOMPARE(contentsOf(path), written ? bytes : QByteArray("old card"));
        QCOMPARE(reason, written ? QString() : QString("File too large"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"card.pdf"});
    }

    void dialogsWriteNoSettings_data()
    {
        QTest::addColumn<QString>("temp"); // TMPDIR, where the settings are sent aside
        QTest::newRow("a temporary folder") << m_dir.path();
        QTest::newRow("no temporary folder to be had") << m_dir.filePath("missing");
    }

    void dialogsWriteNoSettings()
    {
        // The print dialog's own file chooser, behind its "..." button, and Page setup: the home
        // folder holds only the card printed, and the temporary folder nothing more than before.
        QFETCH(QString, temp);
        const TemporaryHome home(false);
        QVERIFY(home.dir.isValid());
        const QByteArray savedTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", savedTemp); });
        const QStringList tempBefore = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        ChartPreview preview(nullptr);
        preview.setChart(m_card);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        // Qt's page setup dialog says so of every printer that is not a queue, and works all the same.
        const AllowedWarning pdfPrinter("QPageSetupDialog: Cannot be used on non-native printers");
        QTimer::singleShot(0, &preview, [] {
            auto *setup = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
            if (!setup) {
                QApplication::activeModalWidget()->close();
                return;
            }
            setup->accept();
        });
        toolBarAction(preview, "Page setup")->trigger();

        const QString chosen = home.dir.filePath("chosen.pdf");
        bool chooserShown = false;
        QString fieldAfter;
        QVERIFY(printToPdf(preview, home.dir.filePath("typed.pdf"), [&](QPrintDialog *dialog) {
            auto *browse = dialog->findChild<QToolButton *>("fileBrowser");
            QVERIFY(browse);
            QTimer::singleShot(0, dialog, [&] {
                auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!chooser)
                    return;
                chooserShown = true;
                // Where the folder it opens in, and what it has seen, would be kept.
                chooser->setDirectory(QDir::rootPath());
                answerFileDialog(chooser, chosen);
            });
            browse->click();
            fieldAfter = dialog->findChild<QLineEdit *>("filename")->text();
        }));
        QVERIFY(chooserShown);
        QCOMPARE(fieldAfter, chosen);
        QCOMPARE(travamint::platform::takeRecordedMessages(), QStringList());
        QCOMPARE(home.contents(), QStringList{"chosen.pdf"});
        QCOMPARE(infoLine(pdfInfo(chosen), "Pages"), QString("1"));
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), tempBefore);
        QCOMPARE(QDir::root().entryList({"Travamint-*", "QtProject.conf"}, QDir::AllEntries), QStringList());
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    }

private:
    QTemporaryDir m_dir;
    ChartData m_card;
};

QTEST_MAIN(TestPrintFile)
#include "tst_printfile.moc"
