// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/chartmeasure.h"
#include "card/chartpicture.h"
#include "card/printchart.h"
#include "chartpair.h"
#include "common/filesizelimit.h"
#include "common/localesupport.h"
#include "common/projectfonts.h"
#include "common/ratesdata.h"
#include "common/testsupport.h"
#include "pdftools.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include <optional>

using travamint::card::ChartData;
using travamint::card::ChartPart;
using travamint::card::ChartText;
using travamint::card::PanelLayout;

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

// A word as pdftotext places it, in millimetres from the paper's top-left.
struct Word {
    QString text;
    QRectF box;
};

QList<Word> pdfWordsMm(const QString &pdf)
{
    QList<Word> found;
    for (const PdfWord &w : pdfWords(pdf))
        found << Word{w.text, QRectF(w.points.topLeft() / kPtPerMm, w.points.bottomRight() / kPtPerMm)};
    return found;
}

// Where the text's ink lies, in pixels: its advance along its line. A figure's line starts just above
// its digits, since table rows stand closer than a font's full height. Ink beyond it (an italic's
// overhang) is cut off alike in both pictures compared.
QRect inkArea(const ChartText &t, double perMm, const QPointF &panelPx, bool figure)
{
    const double top = figure ? t.origin.y() - t.ascent * 0.8 : t.origin.y() - t.ascent;
    const QRectF mm(QPointF(t.origin.x(), top), QPointF(t.origin.x() + t.advance, t.origin.y() + t.descent));
    const QRectF px(mm.topLeft() * perMm + panelPx, mm.size() * perMm);
    return px.toAlignedRect();
}

bool isInk(QRgb pixel)
{
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128;
}

// The inked pixels' bounding box within an area of a picture.
QRect inkWithin(const QImage &image, const QRect &area)
{
    QRect ink;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QString describe(const QRect &r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How far the ink of an area differs from the same area of another picture, where each may stand up
// to a pixel off: the grey levels' difference over the ink, at the best of those offsets. About 0.1
// where both show the same text; 0.3 already where one figure has an 8 that the other has a 3.
double inkDifference(const QImage &a, const QRect &area, const QImage &b, const QPoint &shift)
{
    double best = 1;
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) {
            double difference = 0;
            double ink = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QPoint there(x + shift.x() + ox, y + shift.y() + oy);
                    const int mine = a.valid(x, y) ? qGray(a.pixel(x, y)) : 255;
                    const int theirs = b.valid(there) ? qGray(b.pixel(there)) : 255;
                    difference += qAbs(mine - theirs);
                    ink += 255 - std::min(mine, theirs);
                }
            if (ink > 0)
                best = std::min(best, difference / ink);
        }
    return best;
}

// Pixels of a colour within an area of a picture, give or take a few steps of each channel.
int pixelsOf(const QImage &image, const QRect &area, const QColor &colour)
{
    int found = 0;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            found += qAbs(qRed(p) - colour.red()) <= 4 && qAbs(qGreen(p) - colour.green()) <= 4 &&
                     qAbs(qBlue(p) - colour.blue()) <= 4;
        }
    return found;
}

// Changes a card's layout before it is painted, as a new part of the layout would.
using Amend = std::function<void(std::array<PanelLayout, 2> &, const QPaintDevice &)>;

// The printed card, as Print makes it on A4: its layout, its words, and the page rasterised at a
// resolution.
struct PrintedCard {
    std::array<PanelLayout, 2> panels;
    QStringList words[2];   // of each panel, as a PDF reader finds them
    QStringList laidOut[2]; // the words of each panel's layout
    QImage image;           // the card and a little round it
    QPointF cardPx;         // the card's top-left in the image, in pixels
};

PrintedCard printCard(const ChartData &data, const QString &dir, double dpi, const Amend &amend = {})
{
    const QString pdf = dir + "/card.pdf";
    PrintedCard printed;
    QRectF card;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        card = travamint::card::placeCard(printer.pageLayout()).onPaper;
        printed.panels = travamint::card::layoutPanels(data, printer);
        if (amend)
            amend(printed.panels, printer);
        travamint::card::renderChart(&printer, printed.panels);
        for (int panel = 0; panel < 2; ++panel)
            for (const ChartText &t : printed.panels[panel].texts())
                printed.laidOut[panel] << t.text.split(u' ', Qt::SkipEmptyParts);
    }
    for (const Word &w : pdfWordsMm(pdf))
        printed.words[w.box.center().x() < card.left() + travamint::card::ChartPanelWidth ? 0 : 1] << w.text;
    const QPointF cornerPx = card.topLeft() * dpi / 25.4;
    const QPoint crop = (cornerPx - QPointF(20, 20)).toPoint();
    const QSize size = (card.size() * dpi / 25.4).toSize() + QSize(40, 40);
    runTool("pdftoppm", {"-png", "-r", QString::number(dpi, 'f', 4), "-singlefile", "-x", QString::number(crop.x()),
                         "-y", QString::number(crop.y()), "-W", QString::number(size.width()), "-H",
                         QString::number(size.height()), pdf, dir + "/card"});
    printed.image = QImage(dir + "/card.png").convertToFormat(QImage::Format_RGB32);
    printed.cardPx = cornerPx - crop;
    return printed;
}

// The chart cases under each of the locales, as a test's rows.
void addChartCaseRows(const QStringList &locales)
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("typedDestinationRate");
    for (const QString &locale : locales)
        for (const ChartCase &c : chartCases())
            QTest::addRow("%s, %s", c.name, qPrintable(locale))
                << locale << c.origin << c.destination << c.typedDestinationRate;
}

QString rowText(const char *column)
{
    return *static_cast<QString *>(QTest::qData(column, qMetaTypeId<QString>()));
}

// The card of the current row of addChartCaseRows(), under the row's locale, which is the default
// while it lives.
struct ChartCaseCard {
    const QLocale locale{rowText("locale")};
    const DefaultLocale scope{locale};
    const ChartData data = datedChart(
        {rowText("origin"), rowText("destination"), QString(), inLocale(rowText("typedDestinationRate"), locale)});
};

} // namespace

class TestChartPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        QVERIFY(m_dir.isValid());
    }

    void pictureIsThePrintedCardStacked_data() { addChartCaseRows(chartCaseLocales()); }

    void pictureIsThePrintedCardStacked()
    {
        const ChartCaseCard row;
        const ChartData &data = row.data;
        QVERIFY(data.calculated);

        const QImage picture = travamint::card::chartPicture(data);
        const PrintedCard printed = printCard(data, m_dir.path(), picture.dotsPerMeterX() * 0.0254);
        QVERIFY(!printed.image.isNull());
        // As wide as a phone's screen, and as tall as the two panels one above the other; the file
        // gives the card's true size.
        const QRectF area = travamint::card::chartPictureArea(printed.panels[0]);
        const double perMm = picture.dotsPerMeterX() / 1000.0;
        QCOMPARE(picture.width(), travamint::card::ChartPictureWidth);
        QVERIFY(qAbs(area.width() * perMm - picture.width()) < 0.5);
        QCOMPARE(picture.height(), qCeil(2 * travamint::card::ChartPanelHeight * perMm));
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(255, 255, 255));
        const double ratio = double(picture.height()) / picture.width();
        QVERIFY2(ratio > 2.8 && ratio < 3.5, qPrintable(QString("1:%1").arg(ratio)));
        // Every text within the picture, clear of its edges.
        for (const PanelLayout &panel : printed.panels)
            QVERIFY(area.contains(panel.inner));

        double smallestDigits = 1000;
        double worstDifference = 0;
        for (int panel = 0; panel < 2; ++panel) {
            const PanelLayout &layout = printed.panels[panel];
            // The printed card's words are those of the layout the picture is drawn from.
            QStringList laidOut = printed.laidOut[panel];
            QStringList words = printed.words[panel];
            laidOut.sort();
            words.sort();
            QCOMPARE(laidOut, words);

            // In the picture every text has the ink the printed card, rasterised at the same scale, has.
            QCOMPARE(layout.texts(ChartPart::Role::Figure).size(), 80);
            const QPointF inPicture = (QPointF(0, panel * travamint::card::ChartPanelHeight) - area.topLeft()) * perMm;
            const QPoint shift =
                (printed.cardPx + QPointF(panel * travamint::card::ChartPanelWidth * perMm, 0) - inPicture).toPoint();
            for (const ChartPart &part : layout.parts) {
                if (!part.text())
                    continue;
                const ChartText &t = *part.text();
                const bool figure = part.role == ChartPart::Role::Figure;
                const QRect area = inkArea(t, perMm, inPicture, figure);
                const QRect mine = inkWithin(picture, area);
                const QRect theirs = inkWithin(printed.image, area.translated(shift)).translated(-shift);
                QVERIFY2(!mine.isEmpty(), qPrintable(QString("\"%1\" has no ink in the picture").arg(t.text)));
                const QRect d(mine.topLeft() - theirs.topLeft(), mine.size() - theirs.size());
                QVERIFY2(qAbs(d.x()) <= 2 && qAbs(d.y()) <= 2 && qAbs(d.width()) <= 2 && qAbs(d.height()) <= 2,
                         qPrintable(QString("panel %1, \"%2\": inked at %3 in the picture, at %4 on the printed card")
                                        .arg(panel)
                                        .arg(t.text, describe(mine), describe(theirs))));
                const double difference = inkDifference(picture, area, printed.image, shift);
                worstDifference = std::max(worstDifference, difference);
                QVERIFY2(difference < 0.2, qPrintable(QString("panel %1, \"%2\": its ink differs from the printed "
                                                              "card's by %3")
                                                          .arg(panel)
                                                          .arg(t.text)
                                                          .arg(difference)));
                if (figure) {
                    // The digits stand on the baseline; a comma's tail below it is not their height.
                    const int baseline = qRound(inPicture.y() + t.origin.y() * perMm);
                    const QRect digits = inkWithin(picture, area.adjusted(0, 0, 0, baseline - area.bottom()));
                    smallestDigits = std::min<double>(smallestDigits, digits.height());
                }
            }
        }
        qInfo("picture %dx%d; smallest digits %.0f px; ink differing from the printed card's by %.2f at most",
              picture.width(), picture.height(), smallestDigits, worstDifference);
        QVERIFY2(smallestDigits >= 36, qPrintable(QString("digits %1 px tall").arg(smallestDigits)));
    }

    void savedPictureKeepsItsMarginsClear_data()
    {
        // Lakh groups and Arabic-Indic digits make other figures than the chart cases' locales.
        addChartCaseRows(chartCaseLocales() + QStringList{"hi_IN", "ar_EG"});
    }

    void savedPictureKeepsItsMarginsClear()
    {
        // Clear of a phone's rounded corners: no text or rule within 4 % of the width of either side,
        // by the pixels of the file saved. Only the rows' pale shading may run on into the margin.
        const ChartCaseCard row;
        const ChartData &data = row.data;
        const QString path = m_dir.filePath("margins.png");
        QString reason;
        QVERIFY2(travamint::card::writeChartPicture(travamint::card::chartPicture(data), path, &reason),
                 qPrintable(reason));
        const QImage saved = QImage(path, "png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.width(), travamint::card::ChartPictureWidth);
        const auto inked = [](QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) < 200; };
        int left = saved.width();
        int right = -1;
        for (int y = 0; y < saved.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(saved.constScanLine(y));
            for (int x = 0; x < saved.width(); ++x)
                if (inked(row[x])) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        }
        const double least = 0.04 * saved.width();
        qInfo("margins %d px and %d px, at least %.1f px", left, saved.width() - 1 - right, least);
        QVERIFY2(left >= least, qPrintable(QString("ink from %1 px").arg(left)));
        QVERIFY2(saved.width() - 1 - right >= least, qPrintable(QString("ink up to %1 px").arg(right)));
    }

    void todaysRatesReadInThePicture_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"en_US", "de_DE", "ar_EG", "fa_IR"})
            QTest::newRow(locale) << QString(locale);
    }

    void todaysRatesReadInThePicture()
    {
        // Germany to Turkey with today's rates: each rate line marked in italics with the file's day,
        // and both notes broken inside their brackets.
        QFETCH(QString, locale);
        QVERIFY2(desktopFontsAmiss().isEmpty(), qPrintable(desktopFontsAmiss()));
        const DefaultLocale scope{QLocale(locale)};
        const ChartData data =
            datedChart({"Germany", "Turkey", QString(), QString(), true, ratesDataFile("currency-api-usd.json")});
        const std::array<PanelLayout, 2> panels =
            travamint::card::layoutPanels(data, travamint::card::pictureLayoutDevice());
        QCOMPARE(panels[0].texts(ChartPart::Role::Replaced).size(), 4);

        // Every character has its glyph: printed, the picture's very panels give a PDF reader every
        // word they hold.
        const PrintedCard printed =
            printCard(data, m_dir.path(), 100,
                      [&](std::array<PanelLayout, 2> &laidOut, const QPaintDevice &) { laidOut = panels; });
        for (int panel = 0; panel < 2; ++panel) {
            QStringList laidOut = printed.laidOut[panel];
            QStringList words = printed.words[panel];
            laidOut.sort();
            words.sort();
            QCOMPARE(words, laidOut);
        }

        // Every line in the order its text runs, as the card's words read: the picture is the one
        // drawn with each text forced left to right.
        std::array<PanelLayout, 2> forced = panels;
        for (PanelLayout &panel : forced)
            for (ChartPart &part : panel.parts)
                if (auto *t = std::get_if<ChartText>(&part.shape))
                    t->text = QChar(0x202d) + t->text + QChar(0x202c); // left-to-right override ... pop
        const QImage picture = travamint::card::chartPicture(panels);
        const QImage expected = travamint::card::chartPicture(forced);
        QCOMPARE(picture.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                differing += picture.pixel(x, y) != expected.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    void aNewPartIsPrintedPicturedAndRead_data()
    {
        // Each kind of part in a colour the card has nowhere else, on the back where a card with
        // nothing picked leaves room below the heading.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("a text") << "text" << QColor(0, 90, 255);
        QTest::newRow("a rule") << "rule" << QColor(230, 0, 200);
        QTest::newRow("a fill") << "fill" << QColor(255, 215, 0);
    }

    void aNewPartIsPrintedPicturedAndRead()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, colour);
        const QRectF where(8, 50, 36, 8); // mm from the back panel's corner
        const QString word = "Blueprint";
        const Amend addPart = [&](std::array<PanelLayout, 2> &panels, const QPaintDevice &device) {
            using Role = ChartPart::Role;
            const travamint::card::ChartMeasure m(device);
            if (kind == "text")
                panels[1].parts.append({Role::Note, m.text(word, travamint::card::chartFont(14, true), colour,
                                                           where.left(), where.bottom() - 1)});
            else if (kind == "rule")
                panels[1].parts.append(
                    {Role::Divider,
                     travamint::card::ChartRule{
                         QLineF(where.left(), where.center().y(), where.right(), where.center().y()), colour, 1.5}});
            else
                panels[1].parts.append({Role::Shading, travamint::card::ChartFill{where, colour}});
        };
        const ChartData data = datedChart({QString(), QString(), QString(), QString(), false});

        std::array<PanelLayout, 2> panels = travamint::card::layoutPanels(data, travamint::card::pictureLayoutDevice());
        addPart(panels, travamint::card::pictureLayoutDevice());
        const QImage picture = travamint::card::chartPicture(panels);
        const double perMm = picture.dotsPerMeterX() / 1000.0;
        const PrintedCard printed = printCard(data, m_dir.path(), picture.dotsPerMeterX() * 0.0254, addPart);

        // In the layout's texts, and in the PDF's words.
        if (kind == "text") {
            QVERIFY(printed.laidOut[1].contains(word));
            QVERIFY2(printed.words[1].contains(word), qPrintable(printed.words[1].join(' ')));
        }
        // Painted in its own colour on the printed card and in the picture.
        const QRectF around = where.adjusted(-1, -1, 1, 1);
        const QPointF printedPx = printed.cardPx + QPointF(travamint::card::ChartPanelWidth, 0) * perMm;
        const int onCard = pixelsOf(
            printed.image, QRectF(printedPx + around.topLeft() * perMm, around.size() * perMm).toRect(), colour);
        const QPointF picturePx =
            (QPointF(0, travamint::card::ChartPanelHeight) - travamint::card::chartPictureArea(panels[0]).topLeft()) *
            perMm;
        const int inPicture =
            pixelsOf(picture, QRectF(picturePx + around.topLeft() * perMm, around.size() * perMm).toRect(), colour);
        qInfo("%d pixels of the colour on the printed card, %d in the picture", onCard, inPicture);
        QVERIFY2(onCard >= 100, qPrintable(QString::number(onCard)));
        QVERIFY2(inPicture >= 100, qPrintable(QString::number(inPicture)));
        QVERIFY(picture.colorTable().contains(colour.rgb()));
    }

    void writesWholeOrNothing_data()
    {
        QTest::addColumn<QString>("file");     // in a fresh folder; "/" starts a path of its own
        QTest::addColumn<bool>("older");       // a file of that name is there before
        QTest::addColumn<qint64>("sizeLimit"); // on the files the process writes, when not 0
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("small"); // a picture smaller than a file's write buffer, not a card
        QTest::newRow("a new file") << "card.png" << false << qint64(0) << true << false;
        QTest::newRow("over an older file") << "card.png" << true << qint64(0) << true << false;
        // /proc takes no new files, not even from root.
        QTest::newRow("a folder no one can write")
            << "/proc/travamint-card.png" << false << qint64(0) << false << false;
        QTest::newRow("a folder that is not there") << "missing/card.png" << false << qint64(0) << false << false;
        // A disk that fills up halfway through: the write fails after 64 KiB.
        QTest::newRow("a write cut short") << "card.png" << false << qint64(64 * 1024) << false << false;
        QTest::newRow("a write cut short, over an older file")
            << "card.png" << true << qint64(64 * 1024) << false << false;
        // Written in one go from a buffer, which the disk takes only part of when the file is closed.
        QTest::newRow("a small picture cut short") << "card.png" << false << qint64(1024) << false << true;
        QTest::newRow("a small picture") << "card.png" << false << qint64(0) << true << true;
    }

    void writesWholeOrNothing()
    {
        QFETCH(QString, file);
        QFETCH(bool, older);
        QFETCH(qint64, sizeLimit);
        QFETCH(bool, written);
        QFETCH(bool, small);
        const QTemporaryDir folder;
        const QString path = file.startsWith('/') ? file : folder.filePath(file);
        const QByteArray before = "an older picture";
        if (older) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(before);
        }
        // Noise, which no PNG compresses: some 5 KiB.
        QImage picture(40, 40, QImage::Format_RGB32);
        quint32 noise = 1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, noise = noise * 1664525 + 1013904223);
        if (!small)
            picture = travamint::card::chartPicture(datedChart({"Turkey", "Germany", QString(), QString()}));
        QString reason;
        bool ok = false;
        {
            std::optional<FileSizeLimit> limit;
            if (sizeLimit > 0)
                limit.emplace(rlim_t(sizeLimit));
            ok = travamint::card::writeChartPicture(picture, path, &reason);
        }
        QCOMPARE(ok, written);
        // Nothing beside it: no temporary file left behind, whichever way it went.
        const QStringList expected = written || older ? QStringList{"card.png"} : QStringList{};
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), expected);
        if (written) {
            QVERIFY(reason.isEmpty());
            const QImage back(path, "png");
            QCOMPARE(back.size(), picture.size());
            QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
        } else {
            QVERIFY(!reason.isEmpty());
            qInfo("%s: %s", qPrintable(path), qPrintable(reason));
            if (older) {
                QFile old(path);
                QVERIFY(old.open(QIODevice::ReadOnly));
                QCOMPARE(old.readAll(), before);
            } else {
                QVERIFY(!QFileInfo::exists(path));
            }
        }
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestChartPicture)
#include "tst_chartpicture.moc"
