// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "card/chartpicture.h"
#include "card/chartpreview.h"
#include "card/savepicture.h"
#include "chartpair.h"
#include "common/temporaryhome.h"
#include "common/testsupport.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using travamint::app::frmconvertDemo;
using travamint::card::ChartData;
using travamint::card::ChartPreview;

namespace {

const QKeySequence kSaveShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

// Runs the step, which opens the file dialog; once the dialog shows, answer gets it.
bool withDialog(const std::function<void()> &step, const std::function<void(QFileDialog *)> &answer)
{
    bool shown = false;
    QTimer::singleShot(0, qApp, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        shown = true;
        answer(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    step();
    return shown;
}

} // namespace

class TestSavePicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        travamint::platform::recordMessages(true);
    }

    void cleanup() { travamint::platform::takeRecordedMessages(); }

    void commandIsOnThePreviewsToolBar()
    {
        frmconvertDemo window;
        ChartPreview preview(&window);
        QToolButton *button = preview.findChild<QToolButton *>("savePictureButton");
        QVERIFY(button);
        QAction *save = preview.findChild<QAction *>("savePictureAction");
        QVERIFY(save);
        QCOMPARE(save->text(), QString("Save as picture\u2026"));
        QCOMPARE(button->accessibleName(), QString("Save as picture"));
        QVERIFY(!button->accessibleDescription().isEmpty());
        QVERIFY2(button->toolTip().contains(kSaveShortcut.toString(QKeySequence::NativeText)),
                 qPrintable(button->toolTip()));
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->icon().pixmap(24).isNull());

        // Its shortcut is its own, in the preview and in the window behind it.
        QCOMPARE(save->shortcut(), kSaveShortcut);
        QStringList others;
        for (QWidget *w : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&preview)}) {
            for (QAction *a : w->findChildren<QAction *>())
                if (a != save && a->shortcuts().contains(kSaveShortcut))
                    others << a->text();
            for (QShortcut *s : w->findChildren<QShortcut *>())
                if (s->keys().contains(kSaveShortcut))
                    others << s->objectName();
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
    }

    void keysOpenTheDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onTheButton"); // else on Print, where the preview opens
        QTest::newRow("Enter on the button") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter on the button") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space on the button") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+Shift+S anywhere")
            << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }

    void keysOpenTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onTheButton);
        const TemporaryHome home(true);
        ChartPreview preview(nullptr);
        preview.setChart(datedChart({"United Arab Emirates", "Albania", QString(), QString()}));
        preview.show();
        preview.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &preview);
        QWidget *target = onTheButton ? preview.findChild<QToolButton *>("savePictureButton") : preview.focusWidget();
        target->setFocus();
        QString suggested;
        QString folder;
        const bool opened = withDialog(
            [&] {
                QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                // The button answers Space on its release.
                if (key == Qt::Key_Space)
                    QTest::keyRelease(target, Qt::Key_Space);
            },
            [&](QFileDialog *dialog) {
                suggested = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
                folder = dialog->directory().path();
                QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            });
        QVERIFY(opened);
        QCOMPARE(folder, QDir(home.dir.path()).filePath("Pictures"));
        QCOMPARE(suggested, QString("Travamint AED-ALL 2026-12-18.png"));
        // Cancelled: nothing written, no settings kept.
        QCOMPARE(home.contents(), QStringList{"Pictures"});
    }

    void suggestsEachCardsOwnName()
    {
        // The preview is kept for the whole run; its second card must not get the first one's name.
        const TemporaryHome home(true);
        ChartPreview preview(nullptr);
        QAction *save = preview.findChild<QAction *>("savePictureAction");
        const QList<std::pair<PairRequest, QString>> cards{
            {{"United Arab Emirates", "Albania", QString(), QString()}, "Travamint AED-ALL 2026-12-18.png"},
            {{"Germany", "Turkey", QString(), QString()}, "Travamint DEM-TRL 2026-12-18.png"},
            {{"Japan", QString(), QString(), QString(), false}, "Travamint JPY 2026-12-18.png"},
        };
        for (const auto &[request, name] : cards) {
            preview.setChart(datedChart(request));
            QString suggested;
            QVERIFY(withDialog(
                [&] { save->trigger(); },
                [&](QFileDialog *dialog) { suggested = dialog->findChild<QLineEdit *>("fileNameEdit")->text(); }));
            QCOMPARE(suggested, name);
        }
    }

    void savesWhereTheUserSaysAndNothingElse_data()
    {
        QTest::addColumn<bool>("pictures");        // the home folder has a Pictures folder
        QTest::addColumn<QString>("folder");       // where the dialog opens, within the home folder
        QTest::addColumn<QString>("typed");        // the name typed over the suggestion, if any
        QTest::addColumn<QStringList>("contents"); // of the home folder afterwards
        const QString name = "Travamint DEM-TRL 2026-12-18.png";
        QTest::newRow("the suggestion, in Pictures")
            << true << "Pictures" << QString() << QStringList{"Pictures", "Pictures/" + name};
        QTest::newRow("the suggestion, at home without Pictures") << false << "" << QString() << QStringList{name};
        QTest::newRow("a name of the user's, without .png")
            << true << "Pictures"
            << "my card" << QStringList{"Pictures", "Pictures/my card.png"};
    }

    void savesWhereTheUserSaysAndNothingElse()
    {
        QFETCH(bool, pictures);
        QFETCH(QString, folder);
        QFETCH(QString, typed);
        QFETCH(QStringList, contents);
        const TemporaryHome home(pictures);
        const ChartData data = datedChart({"Germany", "Turkey", QString(), QString()});
        QString opensIn;
        QVERIFY(withDialog([&] { travamint::card::saveChartPicture(nullptr, data); },
                           [&](QFileDialog *dialog) {
                               opensIn = dialog->directory().path();
                               auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                               if (!typed.isEmpty())
                                   name->setText(typed);
                               QTest::keyClick(name, Qt::Key_Return);
                           }));
        QCOMPARE(opensIn, folder.isEmpty() ? home.dir.path() : home.dir.filePath(folder));
        QCOMPARE(travamint::platform::takeRecordedMessages(), QStringList());
        // The picture, and not a settings file nor anything else.
        QCOMPARE(home.contents(), contents);
        const QImage saved(home.dir.filePath(contents.last()), "png");
        QCOMPARE(saved.width(), travamint::card::ChartPictureWidth);
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 travamint::card::chartPicture(data).convertToFormat(QImage::Format_RGB32));
    }

    void saysWhyWhenItCannotSave()
    {
        const TemporaryHome home(true);
        const QString path = "/proc/travamint-card.png";
        QVERIFY(withDialog(
            [&] {
                travamint::card::saveChartPicture(nullptr, datedChart({"Germany", "Turkey", QString(), QString()}));
            },
            [&](QFileDialog *dialog) {
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }));
        const QStringList messages = travamint::platform::takeRecordedMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first(), QString("The picture could not be saved as \u2068%1\u2069:\nNo such file or "
                                           "directory")
                                       .arg(path));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(home.contents(), QStringList{"Pictures"});
    }
};

QTEST_MAIN(TestSavePicture)
#include "tst_savepicture.moc"
