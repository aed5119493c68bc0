// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "card/chartpicture.h"
#include "card/chartpreview.h"
#include "card/printchart.h"
#include "catalogue/catalogue.h"
#include "chartpair.h"
#include "common/localesupport.h"
#include "common/modal.h"
#include "common/projectfonts.h"
#include "common/ratesdata.h"
#include "common/temporaryhome.h"
#include "common/testsupport.h"
#include "pdftools.h"
#include "core/calculate.h"
#include "core/numbers.h"
#include "core/tiers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <memory>

using travamint::CalcInput;
using travamint::CalcOutcome;
using travamint::decideCalculate;
using travamint::app::frmconvertDemo;
using travamint::card::ChartData;

namespace {

// 72 points to the inch over 25.4 mm to the inch, about 2.835 points to the millimetre. Divide by
// it to turn PDF points into millimetres, as words() does; multiply to go back, as Word::points()
// does.
constexpr double kPtPerMm = 72.0 / 25.4;

// Decoded as UTF-8 whatever locale a test has set as default. Callers that want only the file a
// tool writes, such as inkMm(), drop the result.
QString run(const QString &program, const QStringList &args)
{
    return QString::fromUtf8(runTool(program, args));
}

// A face the card is drawn in, with how far poppler's word boxes reach above and below the baseline
// in it, in em: measured once from a PDF the way the cards are measured, since poppler does not read
// the same font metrics as Qt.
struct Face {
    // The size is fixed at 100 pt so that an advance measured on pointDevice() and divided by 100
    // is in em.
    QFont font; // at 100 pt
    double ascent = 0;
    double descent = 0;
};

// A device at 72 dpi, on which a pixel is a point.
const QImage &pointDevice()
{
    // QFontMetricsF turns point sizes into pixels by the device's resolution. 72 / 0.0254 rounds
    // to 2835 dots per metre, so a 100 pt font gets a 100 pixel em here, whatever the screen's
    // resolution is.
    static const QImage image = [] {
        QImage points(1, 1, QImage::Format_ARGB32);
        points.setDotsPerMeterX(qRound(72 / 0.0254));
        points.setDotsPerMeterY(qRound(72 / 0.0254));
        return points;
    }();
    return image;
}

const QList<Face> &faces()
{
    // Measured on the first call and kept, since it writes a PDF and runs a tool. It stays inside
    // a function because fonts need the application object, which does not exist yet when globals
    // are set up.
    static const QList<Face> all = [] {
        const QStringList families{"Liberation Sans", "Liberation Sans Narrow"};
        constexpr double size = 10; // points, drawn on baselines 100 points apart
        QTemporaryDir dir;
        const QString pdf = dir.filePath("faces.pdf");
        {
            // The block ends the painter, then the writer, so that the PDF is complete before
            // pdftotext opens it.
            QPdfWriter writer(pdf);
            // At 72 dpi and with no margins, painter coordinates are points from the paper's
            // corner, the same system as poppler's boxes. Without this the baselines below could
            // not be subtracted from yMin and yMax.
            writer.setResolution(72);
            writer.setPageMargins(QMarginsF());
            QPainter painter(&writer);
            for (qsizetype i = 0; i < families.size(); ++i) {
                QFont font(families[i]);
                font.setPointSizeF(size);
                painter.setFont(font);
                // One string without blanks gives one word box for each family, on the baselines
                // at 100 and 200. The matching below relies on this order.
                painter.drawText(QPointF(72, 100 * (i + 1)), "0123456789");
            }
        }
        // Picks yMin and yMax from each word's box; the horizontal extent is matched but not kept.
        static const QRegularExpression box(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)")re");
        const QString html = run("pdftotext", {"-bbox", pdf, "-"});
        QList<Face> list;
        qsizetype i = 0;
        for (const auto &m : box.globalMatch(html)) {
            // Keeps the index within families should the tool report more boxes than strings
            // drawn.
            if (i == families.size())
                break;
            QFont font(families[i]);
            font.setPointSizeF(100);
            // The same baseline as drawn above. With it at 100, a yMin of 90.95 would give an
            // ascent of (100 - 90.95) / 10 = 0.905 em, and a yMax of 102.12 a descent of 0.212 em.
            const double baseline = 100.0 * (i + 1);
            list.append(
                {font, (baseline - m.captured(1).toDouble()) / size, (m.captured(2).toDouble() - baseline) / size});
            ++i;
        }
        return list;
    }();
    return all;
}

// The face a word was drawn in: the one whose advance, at the size the word's height gives in it, comes
// nearest the word's width. The narrow cut is a fifth narrower, bold only a little wider.
const Face &faceOf(const QString &text, const QRectF &boxPoints)
{
    // The first face is taken without a comparison, so best is set as soon as faces() holds one
    // entry. On a tie the earlier face stays.
    const Face *best = nullptr;
    double bestError = 0;
    for (const Face &face : faces()) {
        // The box height covers ascent plus descent, so it gives the size in points: a box 11.17
        // points high in a face of 0.905 + 0.212 em means a 10 point em.
        const double em = boxPoints.height() / (face.ascent + face.descent);
        // The advance in em times the em just found gives the width the word would have in this
        // face at that size, which can be held against the box's real width.
        const double advance = QFontMetricsF(face.font, &pointDevice()).horizontalAdvance(text) / 100 * em;
        const double error = qAbs(advance - boxPoints.width());
        if (!best || error < bestError) {
            best = &face;
            bestError = error;
        }
    }
    return *best;
}

// A word read back from the PDF. Nothing tells its font size directly: size and baseline are
// worked out from the box height and the face's proportions, so a word matched to the wrong face
// gets a wrong size too.
struct Word {
    QString text;
    QRectF box;            // millimetres from the paper's top-left
    double ascent = 0.905; // of the face's line box, in em
    double descent = 0.212;

    // In millimetres, like the box. A box 2.74 mm high over 1.117 em is an em of 2.453 mm, which
    // points() turns into about 6.95 pt.
    double em() const { return box.height() / (ascent + descent); }
    double points() const { return em() * kPtPerMm; }
    double baseline() const { return box.top() + ascent * em(); }
    // Where the capitals and digits stand: neighbouring table rows may share line boxes, never this.
    QRectF inked() const { return QRectF(box.left(), baseline() - 0.716 * em(), box.width(), 0.716 * em()); }
};

QList<Word> words(const QString &pdf)
{
    // The face is matched while the box is still in points, as faceOf() expects; only then are the
    // corners turned into millimetres.
    QList<Word> found;
    for (const PdfWord &w : pdfWords(pdf)) {
        const Face &face = faceOf(w.text, w.points);
        found << Word{w.text, QRectF(w.points.topLeft() / kPtPerMm, w.points.bottomRight() / kPtPerMm), face.ascent,
                      face.descent};
    }
    return found;
}

// The words on the baseline of one, left to right, and their texts joined by blanks.
QList<Word> lineOf(const QList<Word> &all, const Word &w)
{
    // Baselines are compared rather than box tops, so that words of different sizes on one line
    // stay together. The tolerance is in millimetres: 40.0 and 40.2 are one line, 40.0 and 40.3
    // are two. The word itself is part of the result.
    QList<Word> line;
    for (const Word &other : all)
        if (qAbs(other.baseline() - w.baseline()) < 0.25)
            line << other;
    std::sort(line.begin(), line.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
    return line;
}

QString joined(const QList<Word> &line)
{
    QStringList texts;
    for (const Word &w : line)
        texts << w.text;
    return texts.join(' ');
}

// The page's text as lines: words on one baseline, left to right, joined by blanks. Built from the word
// boxes rather than from pdftotext's column guessing, which splits a tight table unpredictably.
QStringList lines(const QList<Word> &all)
{
    // Every word of a line yields the same string, so the repeats are dropped. Two separate lines
    // that read alike are kept once as well, which means the list cannot be used to count
    // occurrences.
    QStringList found;
    for (const Word &w : all)
        if (const QString line = joined(lineOf(all, w)); !found.contains(line))
            found << line;
    return found;
}

// What a PDF shows, as words with their boxes and as the lines derived from them. On a card with
// its panels side by side a line of the whole page runs across both, so checks of one panel go
// through within() first.
struct Page {
    QList<Word> words;
    QStringList lines;

    Page() = default;
    // The order of the members matters: words is declared first and so is filled before lines is
    // built from it. The leading :: reaches the free functions, which the members of the same
    // names hide.
    explicit Page(const QString &pdf) : words(::words(pdf)), lines(::lines(words)) {}

    // Only the words within a part of the page.
    Page within(const QRectF &area) const
    {
        // A word belongs to the area that holds its centre, so one that slightly overruns an edge
        // is still found and can be reported by the layout check.
        Page part;
        for (const Word &w : words)
            if (area.contains(w.box.center()))
                part.words << w;
        // Built afresh from the words kept, as the lines of the whole page may also hold words of
        // the other panel.
        part.lines = ::lines(part.words);
        return part;
    }
    // All of it in reading order, lines joined by blanks, so that wrapped text reads as one.
    QString text() const
    {
        // Sorts a copy, so words keeps the order in which the PDF gave them. Baselines less than
        // 0.25 mm apart count as one line, the same tolerance as in lineOf().
        QList<Word> sorted = words;
        std::sort(sorted.begin(), sorted.end(), [](const Word &a, const Word &b) {
            return qAbs(a.baseline() - b.baseline()) < 0.25 ? a.box.left() < b.box.left() : a.baseline() < b.baseline();
        });
        QStringList texts;
        for (const Word &w : sorted)
            texts << w.text;
        return texts.join(' ');
    }
    // A substring match within a single line. Text that may wrap has to be looked for in text()
    // instead.
    QStringList linesWith(const QString &needle) const { return lines.filter(needle); }
    // The words of the line that reads so, left to right; none when no line does.
    QList<Word> wordsOf(const QString &line) const
    {
        // The line must read exactly so, not just contain the text. Returning the words rather
        // than a yes or no lets the caller measure how large they are printed.
        for (const Word &w : words)
            if (const QList<Word> on = lineOf(words, w); joined(on) == line)
                return on;
        return {};
    }
    bool has(const QString &needle) const { return !linesWith(needle).isEmpty(); }
    // Compares whole words, so "0.00" is not counted inside "10.00".
    qsizetype count(const QString &word) const
    {
        return std::count_if(words.begin(), words.end(), [&](const Word &w) { return w.text == word; });
    }
    // Whether some line holds the cells next to each other, in this order.
    bool hasRow(const QStringList &cells) const
    {
        for (const QString &line : lines) {
            // Cells are compared token by token, so "1" does not match "11", and a cell that
            // itself holds a blank could never match. With six tokens and four cells the starts
            // tried are 0, 1 and 2; with fewer tokens than cells there are none.
            const QStringList tokens = line.split(' ', Qt::SkipEmptyParts);
            for (qsizetype i = 0; i + cells.size() <= tokens.size(); ++i)
                if (tokens.mid(i, cells.size()) == cells)
                    return true;
        }
        return false;
    }
    QString dump() const { return lines.join('\n'); }
};

// Everything inked on the page, in millimetres from the paper's top-left.
QRectF inkMm(const QString &pdf, const QString &dir)
{
    // One pixel is 0.254 mm at this resolution, which is the finest step the result can show.
    constexpr int dpi = 100;
    const QString stem = dir + "/ink";
    // With -singlefile the tool adds only .png to the stem, no page number, so the name read back
    // below is known. Each call overwrites the last image.
    run("pdftoppm", {"-gray", "-png", "-r", QString::number(dpi), "-singlefile", pdf, stem});
    const QImage image(stem + ".png");
    // Starts empty and grows to the smallest rectangle around every pixel darker than near-white.
    // A page without ink leaves it empty, and the result is then a rectangle of no size at 0, 0.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 245)
                box |= QRect(x, y, 1, 1);
    const double mmPerPx = 25.4 / dpi;
    return QRectF(box.x() * mmPerPx, box.y() * mmPerPx, box.width() * mmPerPx, box.height() * mmPerPx);
}

// What the chart is painted on. All three end in a PDF file; the two printers differ only in full
// page mode, which moves the painter's origin from the margins to the paper's corner.
enum class Device { Writer, Printer, FullPagePrinter };

QString render(const ChartData &data, const QString &pdf, const QPageSize &page = QPageSize(QPageSize::A4),
               QRectF *card = nullptr, Device kind = Device::Printer)
{
    // Local to this function, so the device is gone by the time a caller opens the file. The path
    // is handed back so that calls can be nested, as in Page(render(...)).
    std::unique_ptr<QPagedPaintDevice> device;
    if (kind == Device::Writer) {
        device = std::make_unique<QPdfWriter>(pdf);
    } else {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        // Margins the writer lacks, so that a painter starting at the paper's corner would show.
        printer->setPageMargins(QMarginsF(12, 15, 12, 15), QPageLayout::Millimeter);
        printer->setFullPage(kind == Device::FullPagePrinter);
        device = std::move(printer);
    }
    device->setPageSize(page);
    // Asked only after page size, margins and full page mode are set, because the card's place is
    // worked out from the finished layout.
    if (card)
        *card = travamint::card::placeCard(device->pageLayout()).onPaper;
    travamint::card::renderChart(device.get(), data);
    return pdf;
}

// The catalogue's rate as the window shows it, or the typed one.
QString boxText(const QString &country, const QString &typed)
{
    // Typed text is passed on untouched, even if it is no number. Otherwise the country must be
    // one the catalogue holds, since the result of the lookup is used at once.
    if (!typed.isEmpty())
        return typed;
    return travamint::localeRateText(travamint::catalogue::ratePerDollar(*travamint::catalogue::lookup(country)));
}

// The two panels of a card: the front first, on the left or on top.
std::pair<QRectF, QRectF> panels(const QRectF &card)
{
    // Either way a panel of a full-size card is 55 by 85 mm: a card of 110 by 85 is halved across
    // its width, one of 55 by 170 across its height.
    if (card.width() > card.height())
        return {QRectF(card.topLeft(), QSizeF(card.width() / 2, card.height())),
                QRectF(QPointF(card.center().x(), card.top()), QSizeF(card.width() / 2, card.height()))};
    return {QRectF(card.topLeft(), QSizeF(card.width(), card.height() / 2)),
            QRectF(QPointF(card.left(), card.center().y()), QSizeF(card.width(), card.height() / 2))};
}

// The words of a panel's table, below the codes over its four columns.
QList<Word> tableWords(const Page &side, const QString &from, const QString &to)
{
    // Stays negative if no heading is found; the table is then empty and the callers' check for 80
    // figures fails.
    double header = -1;
    for (const Word &w : side.words) {
        // Counts the words on this baseline that are one of the two codes. Only the table's
        // heading has four; the line above it, such as "1 AED = 38.94 ALL", has two.
        const qsizetype codes = std::count_if(side.words.begin(), side.words.end(), [&](const Word &other) {
            return qAbs(other.baseline() - w.baseline()) < 0.25 && (other.text == from || other.text == to);
        });
        if (codes == 4)
            header = w.baseline();
    }
    QList<Word> table;
    // Half a millimetre below the heading's baseline, so that the heading's own codes are not
    // taken for figures.
    for (const Word &w : side.words)
        if (header >= 0 && w.baseline() > header + 0.5)
            table << w;
    return table;
}

double smallest(const QList<Word> &words)
{
    // Also the result for an empty list, which would pass any minimum size. Callers therefore
    // check first that there are words to measure.
    double points = 100;
    for (const Word &w : words)
        points = std::min(points, w.points());
    return points;
}

// A chart printed on A4, read back whole and panel by panel.
struct Card {
    QRectF rect;
    Page page;
    Page front;
    Page back;
};

// Prints through a QPrinter with margins, the default of render(). That call also fills in the
// card's rectangle, so the panels can be cut out only afterwards.
Card printCard(const ChartData &data, const QString &pdf)
{
    Card card;
    card.page = Page(render(data, pdf, QPageSize(QPageSize::A4), &card.rect));
    const auto [front, back] = panels(card.rect);
    card.front = card.page.within(front);
    card.back = card.page.within(back);
    return card;
}

// Every word whole on the card, within one panel, and clear of every other word.
void verifyLegibleLayout(const Page &page, const QRectF &card)
{
    // Without a floor the loops below would pass on a blank page. A failed check leaves only this
    // function, so a caller with more to do has to ask QTest::currentTestFailed().
    QVERIFY(page.words.size() > 40);
    const auto [front, back] = panels(card);
    for (const Word &w : page.words) {
        // The 0.3 mm allows for boxes slightly wider than the drawn letters. A word lying across
        // the fold by more than that is in neither panel and fails.
        const bool inFront = front.adjusted(-0.3, -0.3, 0.3, 0.3).contains(w.box);
        const bool inBack = back.adjusted(-0.3, -0.3, 0.3, 0.3).contains(w.box);
        QVERIFY2(inFront || inBack,
                 qPrintable(QString("\"%1\" at %2, %3 mm lies in no panel").arg(w.text).arg(w.box.x()).arg(w.box.y())));
    }
    // Each pair is compared once and no word with itself. It takes the inked parts, as whole boxes
    // of neighbouring rows may overlap though the figures are clear of each other.
    for (qsizetype i = 0; i < page.words.size(); ++i)
        for (qsizetype j = i + 1; j < page.words.size(); ++j) {
            const Word &a = page.words[i];
            const Word &b = page.words[j];
            QVERIFY2(!a.inked().intersects(b.inked()),
                     qPrintable(QString("\"%1\" runs into \"%2\"").arg(a.text, b.text)));
        }
}

// The two panels of a card the preview printed, wherever its printer's margins put it: the front's
// left edge is found by its leftmost word, the code at its corner.
std::pair<Page, Page> printedPanels(const QString &pdf)
{
    const Page page(pdf);
    double left = 1e9;
    for (const Word &w : page.words)
        left = std::min(left, w.box.left());
    const double fold = left - 2.6 + travamint::card::ChartPanelWidth;
    return {page.within(QRectF(0, 0, fold, 1000)), page.within(QRectF(fold, 0, 1000, 1000))};
}

// Answers the print dialog, once it is up, with a PDF file at path, as a traveller without a printer
// does. Returns a flag that turns true once it has.
std::shared_ptr<bool> printToPdfWhenAsked(const QString &path)
{
    auto answered = std::make_shared<bool>(false);
    QTimer::singleShot(0, [=] {
        QTRY_VERIFY(qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (auto *destinations = dialog->findChild<QComboBox *>("printers"))
            destinations->setCurrentIndex(destinations->count() - 1);
        auto *field = dialog->findChild<QLineEdit *>("filename");
        if (!field) {
            dialog->reject();
            QFAIL("no print dialog with a file field");
        }
        field->setText(path);
        *answered = true;
        dialog->accept();
    });
    return answered;
}

// Key by key, each with its character, as a keyboard of the locale's script sends them.
void typeKeyByKey(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Needed for the types to be stored in QTest::addColumn() and read back with QFETCH; the macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(ChartData)
Q_DECLARE_METATYPE(Device)

class TestPrintChart : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before all the tests, and a failure here keeps them from running, so none
    // starts without a directory to write to.
    void initTestCase()
    {
        failOnQtWarnings();
        QVERIFY(m_dir.isValid());
    }

    void chartsBothWays_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("typedDestinationRate"); // "P" is the locale's decimal point
        QTest::addColumn<QStringList>("heading");          // codes, then names, as read on the front
        QTest::addColumn<QStringList>("rates");            // origin's, destination's; "G" groups, "P" points
        QTest::addColumn<QStringList>("direct");           // front's, back's

        struct Expected {
            QStringList heading, rates, direct;
        };
        // Keyed by the name of the chart case. The direct rates are the quotient of the two rates:
        // 143 / 3.6727 = 38.94 one way and 3.6727 / 143 = 0.02568 the other, so the reversed case
        // has the same numbers swapped.
        const QHash<QByteArray, Expected> expected{
            {"UAE to Albania",
             {{"AED", "ALL", "UAE Dirhams", "Albanian Leks"}, {"3P6727", "143"}, {"38P94", "0P02568"}}},
            {"Albania to UAE",
             {{"ALL", "AED", "Albanian Leks", "UAE Dirhams"}, {"143", "3P6727"}, {"0P02568", "38P94"}}},
            {"Turkey to Germany",
             {{"TRL", "DEM", "Turkish Liras", "Deutsche Marks"},
              {"1G270G000", "2P16841"},
              {"0P000001707", "585G682P60"}}},
            {"Gold to United States",
             {{"XAU", "USD", "Gold", "US Dollar"}, {"0P00386494", "1"}, {"258P74", "0P003865"}}},
            {"United States to Gold",
             {{"USD", "XAU", "US Dollar", "Gold"}, {"1", "0P00386494"}, {"0P003865", "258P74"}}},
            {"longest names",
             {{"ANG", "TTD", "Netherland Antilles Guilders", "Trinidad and Tobago Dollars"},
              {"1P78", "6P205"},
              {"3P49", "0P2869"}}},
            {"typed rate", {{"AED", "ALL", "UAE Dirhams", "Albanian Leks"}, {"3P6727", "150P5"}, {"40P98", "0P02440"}}},
        };
        // Each case runs in each locale. The expectations are written once, with placeholders for
        // the separators, and inLocale() turns them into the locale's form.
        for (const QString &locale : chartCaseLocales())
            for (const ChartCase &c : chartCases()) {
                // A new chart case has to be given expectations here. Stopping at once says so by
                // name, where empty lists would only fail later when they are indexed.
                if (!expected.contains(c.name))
                    qFatal("no expectations for \"%s\"", c.name);
                const Expected &e = expected[c.name];
                QTest::addRow("%s, %s", c.name, qPrintable(locale))
                    << locale << c.origin << c.destination << c.typedDestinationRate << e.heading << e.rates
                    << e.direct;
            }
    }

    void chartsBothWays()
    {
        QFETCH(QString, locale);
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, typedDestinationRate);
        QFETCH(QStringList, heading);
        QFETCH(QStringList, rates);
        QFETCH(QStringList, direct);
        const QLocale here(locale);
        // The card is drawn and boxText() is called without a locale being passed, so the default
        // one has to match the locale given to decideCalculate() below.
        const DefaultLocale scope(here);
        const QString typed = inLocale(typedDestinationRate, here);

        const ChartData data = datedChart({origin, destination, QString(), typed});
        QVERIFY(data.calculated);
        const Card card = printCard(data, m_dir.filePath("both.pdf"));
        QCOMPARE(card.rect.size(), QSizeF(110, 85));
        verifyLegibleLayout(card.page, card.rect);
        // A QVERIFY that fails inside the helper returns from the helper only, so the test has to
        // leave by itself.
        if (QTest::currentTestFailed())
            return;

        // What the core decides each way round, asked afresh.
        CalcInput input;
        input.originCountry = origin;
        input.destinationCountry = destination;
        input.originRate = boxText(origin, {});
        input.destinationRate = boxText(destination, typed);
        CalcInput swapped;
        swapped.originCountry = destination;
        swapped.destinationCountry = origin;
        // Countries and rates change places together: the text in the destination's box becomes
        // the origin's rate, a typed one included.
        swapped.originRate = input.destinationRate;
        swapped.destinationRate = input.originRate;
        const CalcOutcome ways[] = {decideCalculate(input, here), decideCalculate(swapped, here)};
        QVERIFY(ways[0].fill && ways[1].fill);

        // From here on index 0 is the front and 1 the back, in sides, ways and direct alike.
        const Page sides[] = {card.front, card.back};
        const QString date = "Printed 18 Dec 2026";
        const QString built = "built-in rate (mid-2001)";
        // Indexed by currency, not by side: 0 is the origin's line and 1 the destination's. Only
        // the destination's rate is typed in these cases, so only its line can end in "your rate".
        QString rateOf[] = {"1 USD = " + inLocale(rates[0], here) + ' ' + heading[0] + ' ' + built,
                            "1 USD = " + inLocale(rates[1], here) + ' ' + heading[1] + ' ' +
                                (typed.isEmpty() ? built : QStringLiteral("your rate"))};
        // The dollar's own line says what it means rather than "1 USD = 1 USD".
        for (int side = 0; side < 2; ++side)
            if (heading[side] == u"USD")
                rateOf[side] = "Every rate here is per US dollar";
        for (int way = 0; way < 2; ++way) {
            const Page &side = sides[way];
            const QString text = side.text();
            // On the back the two swap. For UAE to Albania way 1 gives from = 1 and to = 0, so the
            // heading reads ALL → AED, and the names at 2 + from and 2 + to read Albanian Leks →
            // UAE Dirhams.
            const int from = way, to = 1 - way;
            const QString codes = heading[from] + " → " + heading[to];
            const QString countries = (way == 0 ? origin : destination) + " → " + (way == 0 ? destination : origin);
            QVERIFY2(text.startsWith(codes + ' ' + date + ' ' + countries + ' ' + heading[2 + from] + " → " +
                                     heading[2 + to] + ' '),
                     qPrintable(text));
            // The date and the countries as easy to read as the figures (measured from the page).
            const QList<Word> dateLine = side.wordsOf(codes + ' ' + date);
            // Two codes, the arrow and the four words of "Printed 18 Dec 2026". Dropping the first
            // three leaves the date, as the codes' size must not count for it.
            QCOMPARE(dateLine.size(), 7);
            QVERIFY2(smallest(dateLine.mid(3)) >= 6.95,
                     qPrintable(QString("the date at %1 pt").arg(smallest(dateLine.mid(3)))));
            const QList<Word> countriesLine = side.wordsOf(countries);
            // Fails when the countries do not stand on a line of their own. It has to come before
            // the size check, which an empty list would pass.
            QVERIFY2(!countriesLine.isEmpty(), qPrintable(side.dump()));
            QVERIFY2(smallest(countriesLine) >= 6.95,
                     qPrintable(QString("the countries at %1 pt").arg(smallest(countriesLine))));
            // One string for all three, so that it also checks their order: the rate of the side's
            // own currency, the other rate, then the direct rate with nothing in between.
            QVERIFY2(text.contains(rateOf[from] + ' ' + rateOf[to] + " 1 " + heading[from] + " = " +
                                   inLocale(direct[way], here) + ' ' + heading[to]),
                     qPrintable(text));
            QVERIFY(!text.contains("not calculated"));
            QVERIFY(side.hasRow({heading[from], heading[to], heading[from], heading[to]}));

            // The front exactly the table, "0.00" included; the back, the card's own, writes an
            // equivalent below one in three significant digits.
            const CalcOutcome &core = ways[way];
            // Gives the text expected in row r, counted from 0 here but from 1 in amountAt(). The
            // value is worked out again from the unrounded rates, since the core's text has
            // already lost the digits of a small figure.
            const auto equivalent = [&](const QStringList &table, int amountColumn, int r) {
                const double value =
                    travamint::amountAt(*travamint::FindAmountTier(core.originRate), amountColumn, r + 1) *
                    (core.destinationRate / core.originRate);
                // The decimals follow from the place of the first significant digit. For 0.02568
                // the logarithm is about -1.59, its floor -2, so 2 + 2 = 4 decimals and 0.0257;
                // for 0.2568 it is 3 decimals and 0.257.
                return way == 1 && value < 1 ? here.toString(value, 'f', 2 - int(std::floor(std::log10(value))))
                                             : table[r];
            };
            for (int r = 0; r < 20; ++r) {
                const QStringList row{core.column0[r], equivalent(core.column1, 0, r), core.column2[r],
                                      equivalent(core.column3, 2, r)};
                QVERIFY2(side.hasRow(row), qPrintable(row.join(' ') + " missing from:\n" + side.dump()));
            }
            const QString zero = travamint::formatNumber(0, travamint::NumberPattern::Money, here);
            // The front must show as many zeros as the core's two columns of equivalents hold. The
            // back must show none, because a value that would round to zero is written out there.
            QCOMPARE(side.count(zero), way == 0 ? core.column1.count(zero) + core.column3.count(zero) : 0);
            // The 80 figures and nothing else, the smallest of them still easy to read (measured from
            // the page).
            const QList<Word> table = tableWords(side, heading[from], heading[to]);
            // Twenty rows of four. The row checks above would miss an extra figure, this one does
            // not.
            QCOMPARE(table.size(), 80);
            QVERIFY2(smallest(table) >= 6.95, qPrintable(QString("a figure at %1 pt").arg(smallest(table))));
            qInfo("%s: smallest figure %.2f pt", way == 0 ? "front" : "back", smallest(table));
        }
    }

    void dateIsWrittenInTheLocalesDigits_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date"); // 18 Dec 2026, the day datedChart() prints on
        QTest::newRow("en_US") << "en_US"
                               << "18 Dec 2026";
        // A year formatted as an ordinary number would come out as 2.026 in this locale.
        QTest::newRow("de_DE, the year without a group separator") << "de_DE"
                                                                   << "18 Dec 2026";
        // Arabic and Persian use separate sets of digits in Unicode, U+0660 onwards and U+06F0
        // onwards. Several look alike on paper, so each set has a row of its own.
        QTest::newRow("ar_EG") << "ar_EG" << QStringLiteral("\u0661\u0668 Dec \u0662\u0660\u0662\u0666");
        QTest::newRow("fa_IR") << "fa_IR" << QStringLiteral("\u06f1\u06f8 Dec \u06f2\u06f0\u06f2\u06f6");
    }

    void dateIsWrittenInTheLocalesDigits()
    {
        // Like every figure of the card; the month is the card's English word.
        QFETCH(QString, locale);
        QFETCH(QString, date);
        const DefaultLocale scope{QLocale(locale)};
        const ChartData data = datedChart({"United Arab Emirates", "Albania", QString(), QString()});
        const Card card = printCard(data, m_dir.filePath("dated.pdf"));
        for (const Page &side : {card.front, card.back})
            QVERIFY2(side.has("Printed " + date), qPrintable(side.dump()));
    }

    void embedsOnlyTheFacesThatShow_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("direct"); // the front's direct rate, as a reader reads it
        QTest::newRow("en_US") << "en_US"
                               << "1 DEM = 585,682.60 TRL";
        QTest::newRow("de_DE") << "de_DE"
                               << "1 DEM = 585.682,60 TRL";
        // Its groups stand apart by the narrow no-break space, which no Liberation face has: the face
        // Qt falls back on for it would be embedded for a blank.
        QTest::newRow("fr_FR") << "fr_FR"
                               << "1 DEM = 585 682,60 TRL";
    }

    void embedsOnlyTheFacesThatShow()
    {
        // Germany to Turkey: the heading's regular, bold and italic, and the front's narrow figures.
        QFETCH(QString, locale);
        QFETCH(QString, direct);
        const DefaultLocale scope{QLocale(locale)};
        const QString pdf = m_dir.filePath("faces-" + locale + ".pdf");
        const Card card = printCard(datedChart({"Germany", "Turkey", QString(), QString()}), pdf);
        QStringList faces;
        for (const QString &row : run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2))
            faces << row.section(' ', 0, 0, QString::SectionSkipEmpty).section('+', -1);
        faces.sort();
        QCOMPARE(faces, (QStringList{"LiberationSans", "LiberationSans-Bold", "LiberationSans-Italic",
                                     "LiberationSansNarrow"}));
        QVERIFY2(card.front.has(direct), qPrintable(card.front.dump()));
    }

    void todaysRatesReadInTheLocalesDigitsAndOrder_data()
    {
        // Germany to Turkey with today's rates: each rate line marked in italics with the file's day,
        // and both notes broken inside their brackets.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("rates"); // Germany's line, then Turkey's
        QTest::addColumn<QStringList>("notes"); // Germany's, then Turkey's
        QTest::newRow("en_US") << "en_US"
                               << QStringList{"1 USD = 0.85828 EUR currency-api, 18 Dec 2026",
                                              "1 USD = 42.7146 TRY currency-api, 18 Dec 2026"}
                               << QStringList{"Germany has used the euro since 2002 (1 EUR = 1.95583 DEM)",
                                              "Turkey has used the lira since 2005 (1 TRY = 1,000,000 TRL)"};
        QTest::newRow("de_DE") << "de_DE"
                               << QStringList{"1 USD = 0,85828 EUR currency-api, 18 Dec 2026",
                                              "1 USD = 42,7146 TRY currency-api, 18 Dec 2026"}
                               << QStringList{"Germany has used the euro since 2002 (1 EUR = 1,95583 DEM)",
                                              "Turkey has used the lira since 2005 (1 TRY = 1.000.000 TRL)"};
        QTest::newRow("ar_EG")
            << "ar_EG"
            << QStringList{QStringLiteral("\u0661 USD = \u0660\u066b\u0668\u0665\u0668\u0662\u0668 EUR currency-api, "
                                          "\u0661\u0668 Dec \u0662\u0660\u0662\u0666"),
                           QStringLiteral("\u0661 USD = \u0664\u0662\u066b\u0667\u0661\u0664\u0666 TRY currency-api, "
                                          "\u0661\u0668 Dec \u0662\u0660\u0662\u0666")}
            << QStringList{QStringLiteral("Germany has used the euro since \u0662\u0660\u0660\u0662 (\u0661 EUR = "
                                          "\u0661\u066b\u0669\u0665\u0665\u0668\u0663 DEM)"),
                           QStringLiteral("Turkey has used the lira since \u0662\u0660\u0660\u0665 (\u0661 TRY = "
                                          "\u0661\u066c\u0660\u0660\u0660\u066c\u0660\u0660\u0660 TRL)")};
        QTest::newRow("fa_IR")
            << "fa_IR"
            << QStringList{QStringLiteral("\u06f1 USD = \u06f0\u066b\u06f8\u06f5\u06f8\u06f2\u06f8 EUR currency-api, "
                                          "\u06f1\u06f8 Dec \u06f2\u06f0\u06f2\u06f6"),
                           QStringLiteral("\u06f1 USD = \u06f4\u06f2\u066b\u06f7\u06f1\u06f4\u06f6 TRY currency-api, "
                                          "\u06f1\u06f8 Dec \u06f2\u06f0\u06f2\u06f6")}
            << QStringList{QStringLiteral("Germany has used the euro since \u06f2\u06f0\u06f0\u06f2 (\u06f1 EUR = "
                                          "\u06f1\u066b\u06f9\u06f5\u06f5\u06f8\u06f3 DEM)"),
                           QStringLiteral("Turkey has used the lira since \u06f2\u06f0\u06f0\u06f5 (\u06f1 TRY = "
                                          "\u06f1\u066c\u06f0\u06f0\u06f0\u066c\u06f0\u06f0\u06f0 TRL)")};
    }

    void todaysRatesReadInTheLocalesDigitsAndOrder()
    {
        // As a PDF reader reads the card: every digit drawn, every line in its sentence's order.
        QFETCH(QString, locale);
        QVERIFY2(desktopFontsAmiss().isEmpty(), qPrintable(desktopFontsAmiss()));
        QFETCH(QStringList, rates);
        QFETCH(QStringList, notes);
        const DefaultLocale scope{QLocale(locale)};
        const ChartData data =
            datedChart({"Germany", "Turkey", QString(), QString(), true, ratesDataFile("currency-api-usd.json")});
        const Card card = printCard(data, m_dir.filePath("todays.pdf"));
        for (int way = 0; way < 2; ++way) {
            const Page &side = way == 0 ? card.front : card.back;
            const int from = way, to = 1 - way;
            for (const QString &line : {rates[from], rates[to]})
                QVERIFY2(side.lines.contains(line), qPrintable(line + " missing from:\n" + side.dump()));
            QVERIFY2(side.text().contains(notes[from] + ' ' + notes[to]), qPrintable(side.dump()));
            // Each note broken into lines, each line a part of its sentence.
            for (const QString &note : notes)
                QVERIFY2(!side.has(note), qPrintable(note + " on one line"));
        }
    }

    void everyCurrencyChartsWholeAgainstTheLargestRate_data()
    {
        // Against Turkey's 1,270,000 to the dollar, each currency meets the longest figures it can
        // have, both ways round.
        QTest::addColumn<QString>("origin");
        // Turkey's own currency is left out, as it would be charted against itself. A currency
        // shared by several countries is charted once, under the first of them.
        for (const travamint::catalogue::CurrencyEntry &entry : travamint::catalogue::entries())
            if (entry.CODE != u"TRL")
                QTest::newRow(entry.CODE.toLatin1()) << entry.Country.front().toString();
    }

    void everyCurrencyChartsWholeAgainstTheLargestRate()
    {
        QFETCH(QString, origin);
        const ChartData data = datedChart({origin, "Turkey", QString(), QString()});
        QVERIFY(data.calculated);
        const Card card = printCard(data, m_dir.filePath("catalogue.pdf"));
        verifyLegibleLayout(card.page, card.rect);
        // The row names only a country, so the code to look for in the headings comes from the
        // chart itself.
        const QString code = data.origin.code;
        for (const QList<Word> &table : {tableWords(card.front, code, "TRL"), tableWords(card.back, "TRL", code)}) {
            QCOMPARE(table.size(), 80);
            QVERIFY2(smallest(table) >= 6.95, qPrintable(QString("a figure at %1 pt").arg(smallest(table))));
        }
    }

    void backSaysWhenTheRatesCannotBeChartedThatWay()
    {
        // The way back would need figures beyond what Calculate allows: a note, never a cut or wrong figure.
        const ChartData data = datedChart({"Albania", "United Arab Emirates", QString(), "0.000000001"});
        QVERIFY(data.calculated);
        const Card card = printCard(data, m_dir.filePath("refused.pdf"));
        verifyLegibleLayout(card.page, card.rect);
        const Page &front = card.front;
        const Page &back = card.back;
        QVERIFY(front.hasRow({"2,000", "0.00", "10,000", "0.00"}));
        QVERIFY2(back.text().contains("These rates give figures too large to chart this way round."),
                 qPrintable(back.dump()));
        // Matches a money figure such as 3,893.59 as a whole word. Rates like 143 or 0.000000001
        // do not match, so the rate lines may stay on the back while no equivalent does.
        static const QRegularExpression figure(R"(^[\d,]+\.\d\d$)");
        QCOMPARE(std::count_if(back.words.begin(), back.words.end(),
                               [](const Word &w) { return figure.match(w.text).hasMatch(); }),
                 0);
    }

    void uncalculatedChartShowsAmountsBothWaysAndSaysSo()
    {
        const DefaultLocale scope(QLocale(QLocale::German, QLocale::Germany));
        const ChartData data = datedChart({"Turkey", "Germany", QString(), QString(), false});
        QVERIFY(!data.calculated);
        const Card card = printCard(data, m_dir.filePath("uncalculated.pdf"));
        verifyLegibleLayout(card.page, card.rect);
        const Page &front = card.front;
        const Page &back = card.back;
        for (const Page &side : {front, back})
            QVERIFY2(side.text().contains("Equivalents not calculated yet"), qPrintable(side.dump()));
        // The two amounts are neighbours only because the column of equivalents between them is
        // empty; in a filled table a figure would stand between and the row would not be found.
        QVERIFY(front.hasRow({"1.000.000", "5.000.000"}));
        QVERIFY(front.hasRow({"20.000.000", "100.000.000"}));
        QVERIFY(back.hasRow({"1", "5"}));
        QVERIFY(back.hasRow({"20", "100"}));
        // What 1,000,000 liras would come to if the table were filled: 1,000,000 × 2.16841 /
        // 1,270,000 = 1.71, with the German decimal comma.
        QCOMPARE(card.page.count("1,71"), 0);
        QVERIFY(front.text().contains("1 USD = 1.270.000 TRL built-in rate (mid-2001)"));
    }

    void typedTextIsDrawnAsTyped_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("expected");
        // Text drawn as rich text would lose its tags, and the entity in the next row would come
        // out as a bare ampersand. The expected strings keep every character.
        QTest::newRow("markup in a rate") << "<b>1</b>"
                                          << "1 USD = <b>1</b> ALL your rate";
        QTest::newRow("entity in a rate") << "&amp;143"
                                          << "1 USD = &amp;143 ALL your rate";
        // Sixty digits without a blank leave no natural place to wrap, so this row tests that the
        // panel's width holds even then.
        const QString longText = QString("9").repeated(60);
        QTest::newRow("a rate longer than the card") << longText << "1 USD = " + longText + " ALL your rate";
    }

    void typedTextIsDrawnAsTyped()
    {
        QFETCH(QString, rate);
        QFETCH(QString, expected);
        // Asked for uncalculated, so the rate need not be a number for the chart to be made.
        const ChartData data = datedChart({"United Arab Emirates", "Albania", QString(), rate, false});
        QRectF card;
        const Page page(render(data, m_dir.filePath("typed.pdf"), QPageSize(QPageSize::A4), &card));
        QVERIFY2(page.text().contains(expected), qPrintable(page.dump()));
        verifyLegibleLayout(page, card);
    }

    void chartStaysOnTheCard_data()
    {
        QTest::addColumn<QPageSize>("page");
        QTest::addColumn<ChartData>("data");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<Device>("device");

        // The two shapes of a full-size card, panels side by side or stacked. Both have the same
        // area.
        const QSizeF wide(110, 85);
        const QSizeF tall(55, 170);
        // The figure looked for in these rows is the equivalent of 100 dirhams: 100 × 143 / 3.6727
        // = 3,893.59.
        const ChartData filled = datedChart({"United Arab Emirates", "Albania", QString(), QString()});
        QTest::newRow("A4") << QPageSize(QPageSize::A4) << filled << wide << QStringList{"3,893.59"} << Device::Writer;
        // The same chart and page as the row above. The printer's margins, with or without full
        // page mode, must not change the card's size.
        QTest::newRow("printer") << QPageSize(QPageSize::A4) << filled << wide << QStringList{"3,893.59"}
                                 << Device::Printer;
        QTest::newRow("printer, full page")
            << QPageSize(QPageSize::A4) << filled << wide << QStringList{"3,893.59"} << Device::FullPagePrinter;
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << filled << wide << QStringList{"3,893.59"}
                                << Device::Writer;
        // A page 80 mm wide cannot take a card of 110 mm, but has the height for one of 170.
        QTest::newRow("narrow page stacks the panels")
            << QPageSize(QSizeF(80, 220), QPageSize::Millimeter) << filled << tall
            << QStringList{"3,893.59", "1 USD = 3.6727 AED"} << Device::Writer;
        // A6 is 105 by 148 mm, too narrow for the wide card and too short for the tall one. The
        // empty size is not valid and tells the test to check the proportions instead.
        QTest::newRow("A6 shrinks the card")
            << QPageSize(QPageSize::A6) << filled << QSizeF() << QStringList{"3,893.59"} << Device::Writer;

        // Typed rates far apart make long equivalents: a figure too wide for its column is drawn
        // smaller, whole.
        QTest::newRow("wide numbers") << QPageSize(QPageSize::A4)
                                      << datedChart({"United Arab Emirates", "Albania", "0.01", "999999999"}) << wide
                                      << QStringList{"1,999,999,998,000.00", "9,999,999,990,000.00"} << Device::Writer;
        QTest::newRow("no destination") << QPageSize(QPageSize::A4)
                                        << datedChart({"Albania", QString(), QString(), QString(), false}) << wide
                                        << QStringList{"not chosen yet", "1 USD = 143 ALL"} << Device::Writer;
    }

    void chartStaysOnTheCard()
    {
        QFETCH(QPageSize, page);
        QFETCH(ChartData, data);
        QFETCH(QSizeF, size);
        QFETCH(QStringList, shown);
        QFETCH(Device, device);
        QRectF card;
        const QString pdf = render(data, m_dir.filePath("card.pdf"), page, &card, device);

        if (size.isValid()) {
            QCOMPARE(card.size().width(), size.width());
            QCOMPARE(card.size().height(), size.height());
        } else {
            // No exact size is expected of a shrunk card, only that it is smaller and keeps the
            // proportions of 110 to 85.
            QVERIFY(card.width() < 110);
            QCOMPARE(card.width() / card.height(), 110.0 / 85);
        }
        // At the top-left of the page, clear of the paper's edge.
        QVERIFY2(card.left() >= 3 && card.top() >= 3 && card.left() <= 25 && card.top() <= 25,
                 qPrintable(QString("card at %1, %2 mm").arg(card.left()).arg(card.top())));

        const Page text(pdf);
        for (const QString &s : shown)
            QVERIFY2(text.text().contains(s), qPrintable(s + " missing from:\n" + text.dump()));
        verifyLegibleLayout(text, card);

        // Only the cut and fold marks reach beyond the card, and not far.
        const QRectF ink = inkMm(pdf, m_dir.path());
        // Reads the drawn page rather than its text, so lines and marks that poppler reports no
        // word for are covered too.
        QVERIFY(card.adjusted(-4.5, -4.5, 4.5, 4.5).contains(ink));
        // Ink wider than the card shows that marks beyond its edge were drawn at all; the check
        // above would pass without them.
        QVERIFY(ink.width() > card.width());
    }

    void previewOpensOnceAndRedraws()
    {
        QWidget window;
        QVERIFY(window.findChildren<QPrintPreviewDialog *>().isEmpty());

        // Becomes null if the dialog is deleted, so finding it set after printChart() has returned
        // proves that the preview outlives its closing.
        QPointer<QPrintPreviewDialog> shown;
        int pages = 0;
        const auto closeWhenDrawn = [&] {
            // Has to be queued before printChart(), which does not return while the preview is
            // open. The timer fires inside the dialog's event loop, and rejecting the dialog there
            // lets printChart() return.
            QTimer::singleShot(0, &window, [&] {
                shown = window.findChild<QPrintPreviewDialog *>();
                QTRY_VERIFY(shown && shown->isVisible());
                pages = shown->findChild<QPrintPreviewWidget *>()->pageCount();
                shown->reject();
            });
        };

        closeWhenDrawn();
        travamint::card::printChart(&window, datedChart({"United Arab Emirates", "Albania", QString(), QString()}));
        QVERIFY(shown);
        QCOMPARE(pages, 1);
        QCOMPARE(shown->printer()->docName(), QString("Travamint AED-ALL 2026-12-18"));
        QVERIFY(!shown->isVisible());

        // The second time the same preview comes back, drawn afresh.
        QPrintPreviewDialog *first = shown;
        // Attached after the first showing, so it counts the drawing of the second chart alone.
        QSignalSpy drawn(first, &QPrintPreviewDialog::paintRequested);
        // Reset so that the page count read afterwards cannot be left over from the first showing.
        pages = 0;
        closeWhenDrawn();
        travamint::card::printChart(&window, datedChart({"Albania", "Japan", QString(), QString(), false}));
        QCOMPARE(shown.data(), first);
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(pages, 1);
        QCOMPARE(window.findChildren<QPrintPreviewDialog *>().size(), 1);
        QCOMPARE(shown->printer()->docName(), QString("Travamint ALL-JPY 2026-12-18"));
    }

    void savesEachCardUnderItsOwnNameOnTheLocalesPaper_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("paper"); // as pdfinfo names it
        // In points, 8.5 by 11 inches are 612 by 792, and A4's 210 by 297 mm round to 595 by 842.
        QTest::newRow("en_US: US Letter") << "en_US"
                                          << "612 x 792 pts (letter)";
        QTest::newRow("de_DE: A4") << "de_DE"
                                   << "595 x 842 pts (A4)";
    }

    void savesEachCardUnderItsOwnNameOnTheLocalesPaper()
    {
        // Two cards printed to PDF from one window, as a traveller does before a journey of two legs.
        QFETCH(QString, locale);
        QFETCH(QString, paper);
        const DefaultLocale scope{QLocale(locale)};
        frmconvertDemo window;
        // One folder for each locale, so that neither row finds the files of the other already
        // there.
        const QDir folder(m_dir.filePath(locale));
        QVERIFY(folder.mkpath("."));
        // The window prints the real day, unlike datedChart(), so the expected file names are
        // built from the current date.
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        const QList<std::pair<PairRequest, QString>> cards{
            {{"United Arab Emirates", "Albania", QString(), QString()}, "Travamint AED-ALL " + today + ".pdf"},
            {{"Albania", "Japan", QString(), QString()}, "Travamint ALL-JPY " + today + ".pdf"},
        };
        for (qsizetype i = 0; i < cards.size(); ++i) {
            QVERIFY(requestPair(window, cards[i].first));
            QString suggested;
            // In the preview, Print; in the print dialog that follows, the file it suggests. The first
            // card goes to this test's folder, where the second must then be suggested.
            QTimer::singleShot(0, &window, [&] {
                auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
                QVERIFY(preview);
                // Queued before Print is triggered, since the print dialog blocks in turn. This
                // inner step then runs inside the print dialog's loop.
                QTimer::singleShot(0, preview, [&] {
                    auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                    auto *field = dialog ? dialog->findChild<QLineEdit *>("filename") : nullptr;
                    if (!field) {
                        // Closes whatever is open before failing, otherwise the modal loop would
                        // go on and the test would never get back to report it.
                        QApplication::activeModalWidget()->close();
                        QFAIL("no print dialog with a file field");
                    }
                    // A PDF file, as the traveller picks it where a printer queue is the default.
                    if (auto *destinations = dialog->findChild<QComboBox *>("printers"))
                        destinations->setCurrentIndex(destinations->count() - 1);
                    // Read only after the destination has been switched to a file, so that it is
                    // the name suggested for a PDF.
                    suggested = field->text();
                    // Leaves without printing, so no file is written under an unexpected name. The
                    // checks after the loop's trigger then report the suggestion.
                    if (!suggested.endsWith('/' + cards[i].second)) {
                        dialog->reject();
                        return;
                    }
                    // Only the first card is redirected. The second accepts what is suggested,
                    // which shows that the folder was remembered and the name was not.
                    if (i == 0)
                        field->setText(folder.filePath(cards[i].second));
                    dialog->accept();
                });
                const QList<QAction *> actions = preview->findChild<QToolBar *>()->actions();
                const auto print =
                    std::find_if(actions.begin(), actions.end(), [](const QAction *a) { return a->text() == "Print"; });
                QVERIFY(print != actions.end());
                (*print)->trigger();
                // The preview may have closed by itself after printing; if not, it has to be
                // closed here for the menu action to return.
                if (preview->isVisible())
                    preview->reject();
            });
            window.findChild<QAction *>("mnuPrint")->trigger();
            // Failed checks in the two timers return only from their own lambda, so the outcome is
            // asked for here before the files are looked at.
            if (QTest::currentTestFailed())
                return;

            const QString written = folder.filePath(cards[i].second);
            if (i == 0)
                QVERIFY2(suggested.endsWith('/' + cards[i].second), qPrintable(suggested));
            else
                QCOMPARE(suggested, written);
            QVERIFY2(QFileInfo::exists(written), qPrintable(written));
            static const QRegularExpression pageSize(R"(Page size:\s+(.*)\n)");
            QCOMPARE(pageSize.match(run("pdfinfo", {written})).captured(1), paper);
            // The card at the page's top-left whatever the paper.
            const Page page(written);
            // The second word of the file name, cut to its first code: "Travamint AED-ALL ..."
            // gives "AED-ALL" and then "AED", the first code in the card's heading.
            const QString code = cards[i].second.section(' ', 1, 1).left(3);
            const auto first =
                std::find_if(page.words.begin(), page.words.end(), [&](const Word &w) { return w.text == code; });
            QVERIFY(first != page.words.end());
            QVERIFY2(first->box.left() < 25 && first->box.top() < 25,
                     qPrintable(QString("%1 at %2, %3 mm").arg(code).arg(first->box.left()).arg(first->box.top())));
        }
    }

    void previewShowsTheNoticeAboveThePage()
    {
        QWidget window;
        window.resize(400, 300);
        // Filled while the preview is open, because visibility and geometry can no longer be
        // relied on once it has been closed.
        struct Seen {
            bool shown = false;
            QString text, description;
            QRect notice, page, bar; // in the dialog
        } seen;
        const auto look = [&] {
            QTimer::singleShot(0, &window, [&] {
                auto *preview = window.findChild<QPrintPreviewDialog *>();
                QTRY_VERIFY(preview && preview->isVisible());
                // Maps each widget into the dialog's coordinates. Their own positions are relative
                // to different parents and could not be compared.
                const auto in = [preview](QWidget *w) { return QRect(w->mapTo(preview, QPoint()), w->size()); };
                auto *notice = preview->findChild<QLabel *>(QStringLiteral("chartNotice"));
                // Replaces all the fields at once, so the second look keeps nothing of the first.
                // A label that is missing counts as not shown.
                seen = {notice && notice->isVisible(),
                        notice ? notice->text() : QString(),
                        preview->accessibleDescription(),
                        notice ? in(notice) : QRect(),
                        in(preview->findChild<QPrintPreviewWidget *>()),
                        in(preview->findChild<QToolBar *>())};
                preview->reject();
            });
        };

        // Printed before Calculate: the window's notice stands between the tool bar and the page.
        const ChartData before = datedChart({"Algeria", "Albania", QString(), QString(), false});
        QVERIFY(before.notice.startsWith("This card shows the amounts only"));
        look();
        travamint::card::printChart(&window, before);
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, before.notice);
        QCOMPARE(seen.description, before.notice);
        // QRect::bottom() is the last row of pixels inside, so a notice whose bottom is less than
        // the page's top does not overlap it.
        QVERIFY2(seen.notice.top() >= seen.bar.bottom() && seen.notice.bottom() < seen.page.top(),
                 qPrintable(QString("notice %1-%2, tool bar to %3, page from %4")
                                .arg(seen.notice.top())
                                .arg(seen.notice.bottom())
                                .arg(seen.bar.bottom())
                                .arg(seen.page.top())));
        QVERIFY(seen.notice.width() >= seen.page.width());
        // Never on the card itself.
        const Page printed(render(before, m_dir.filePath("notice.pdf")));
        QVERIFY2(!printed.has("preview") && !printed.has("Close"), qPrintable(printed.dump()));

        // Calculated: the same preview comes back without it.
        const ChartData after = datedChart({"Algeria", "Albania", QString(), QString()});
        // An empty notice is what marks the calculated chart; the label must then be hidden and
        // the description return to the plain one.
        QCOMPARE(after.notice, QString());
        look();
        travamint::card::printChart(&window, after);
        QVERIFY(!seen.shown);
        QCOMPARE(seen.description, QString("Print preview of the currency chart"));
    }

    void feeSetInThePreviewIsPrintedAndPictured_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"en_US", "de_DE", "ar_EG"})
            QTest::newRow(locale) << QString(locale);
    }

    void feeSetInThePreviewIsPrintedAndPictured()
    {
        // From the keyboard, in the real preview of the real window: the fee, the picture, the PDF.
        QFETCH(QString, locale);
        const QLocale here(locale);
        const DefaultLocale scope(here);
        // The fee set here is kept for the next start: in a home of its own.
        const TemporaryHome home(false);
        frmconvertDemo window;
        QVERIFY(requestPair(window, {"United Arab Emirates", "Albania", QString(), QString()}));
        const QString pdf = m_dir.filePath(locale + "-fee.pdf");
        const QString png = m_dir.filePath(locale + "-fee.png");
        const QString fee = fromUsForm("2.5", here);

        struct Seen {
            bool shown = false;
            QString focused;    // where three Tabs from Print lead
            bool notice = true; // as it opened
            QString feeBox;
        };
        // Opens the preview with Print and runs step in it; what it saw once it is closed.
        const auto inPreview = [&](const std::function<void(QDialog *, Seen &)> &step) {
            Seen seen;
            QTimer::singleShot(0, &window, [&] {
                auto *preview = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                QVERIFY(preview && preview->objectName() == "chartPreview");
                QVERIFY(QTest::qWaitFor([preview] { return preview->isActiveWindow(); }));
                seen.shown = true;
                seen.notice = preview->findChild<QLabel *>("chartNotice")->isVisible();
                seen.feeBox = preview->findChild<QLineEdit *>("feeBox")->text();
                step(preview, seen);
                if (QTest::currentTestFailed() && preview->isVisible())
                    preview->reject();
            });
            window.findChild<QAction *>("mnuPrint")->trigger();
            return seen;
        };

        const Seen first = inPreview([&](QDialog *preview, Seen &seen) {
            // As wide as a screen of 1280 px opens it, with every tool of its bar shown: the offscreen
            // screen is 800 px wide, and a tool behind the bar's extension button takes no focus.
            preview->resize(preview->findChild<QToolBar *>()->sizeHint().width() + 24, preview->height());
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(preview->focusWidget(), Qt::Key_Tab);
            seen.focused = preview->focusWidget()->objectName();
            QTest::keyClick(preview->focusWidget(), Qt::Key_A, Qt::ControlModifier);
            typeKeyByKey(preview->focusWidget(), fee);
            // The fee changes the card, not what the card says of the rate boxes.
            QVERIFY(!preview->findChild<QLabel *>("chartNotice")->isVisible());
            const auto saved = onModal("pictureDialog", [&](QWidget *dialog) { answerFileDialog(dialog, png); });
            QTest::keyClick(preview->focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(*saved);
            // Without a window manager the preview takes the keyboard back from the closed dialog only
            // when asked. Printing ends it.
            preview->activateWindow();
            QVERIFY(QTest::qWaitFor([preview] { return preview->isActiveWindow(); }));
            const auto printed = printToPdfWhenAsked(pdf);
            QTest::keyClick(preview->focusWidget(), Qt::Key_P, Qt::ControlModifier);
            QVERIFY(*printed);
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(first.shown);
        QCOMPARE(first.focused, "feeBox");
        QCOMPARE(first.notice, false);
        QCOMPARE(window.fee().value(), travamint::Fee{250});

        // The PDF: the fee line under the rates and the figures after the fee, both ways round, against
        // figures worked out by hand.
        const auto us = [&](const char *text) { return fromUsForm(text, here); };
        const QString line = "Figures include a " + fee + " % fee";
        // The table keeps the plain rate of the boxes.
        QCOMPARE(window.chartData().cells[1][1], us("38.94"));
        const Card card = printCard(window.chartData(), m_dir.filePath("again.pdf"));
        verifyLegibleLayout(card.page, card.rect);
        for (const auto &[there, backAgain] : {printedPanels(pdf), std::pair(card.front, card.back)}) {
            for (const Page &panel : {there, backAgain})
                QVERIFY2(panel.has(line), qPrintable(panel.dump()));
            QVERIFY2(there.text().contains(us("1") + " AED buys " + us("37.99") + " ALL after a " + fee + " % fee (" +
                                           us("38.94") + " before)"),
                     qPrintable(there.text()));
            QVERIFY2(backAgain.text().contains(us("1") + " ALL costs " + us("0.02633") + " AED after a " + fee +
                                               " % fee (" + us("0.02568") + " before)"),
                     qPrintable(backAgain.text()));
            QVERIFY2(there.hasRow({us("1"), us("37.99"), us("5"), us("189.93")}), qPrintable(there.dump()));
            QVERIFY2(there.hasRow({us("20"), us("759.73"), us("100"), us("3,798.63")}), qPrintable(there.dump()));
            QVERIFY2(backAgain.hasRow({us("100"), us("2.63"), us("500"), us("13.16")}), qPrintable(backAgain.dump()));
        }

        // The picture: the card's own, with the fee; without it the picture would differ.
        const QImage saved = QImage(png, "png").convertToFormat(QImage::Format_RGB32);
        ChartData charged = window.chartData();
        QCOMPARE(saved, travamint::card::chartPicture(charged).convertToFormat(QImage::Format_RGB32));
        ChartData free = charged;
        free.fee = {};
        QVERIFY(saved != travamint::card::chartPicture(free).convertToFormat(QImage::Format_RGB32));
        QStringList pictured;
        for (const auto &panel : travamint::card::layoutPanels(charged, travamint::card::pictureLayoutDevice()))
            for (const auto &t : panel.texts())
                pictured << QString(t.text).replace(QChar(0xa0), ' '); // the fee keeps to its sign
        QVERIFY2(pictured.count(line) == 2, qPrintable(pictured.join('|')));
        QVERIFY(pictured.contains(us("37.99")) && pictured.contains(us("13.16")));

        // A rate box edited since: the notice says so, and the fee is still the card's.
        auto *box = window.findChild<QLineEdit *>("MaskEntry2");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeKeyByKey(box, us("150"));
        const QString again = m_dir.filePath(locale + "-fee-again.pdf");
        const Seen second = inPreview([&](QDialog *preview, Seen &) {
            const auto printed = printToPdfWhenAsked(again);
            QTest::keyClick(preview->focusWidget(), Qt::Key_P, Qt::ControlModifier);
            QVERIFY(*printed);
        });
        QVERIFY(second.shown);
        QCOMPARE(second.notice, true);
        QCOMPARE(second.feeBox, fee);
        const Page reprinted = printedPanels(again).first;
        QVERIFY2(reprinted.has(line), qPrintable(reprinted.dump()));
        QVERIFY2(reprinted.hasRow({us("1"), us("37.99"), us("5"), us("189.93")}), qPrintable(reprinted.dump()));

        // The Convert window shows the same fee.
        window.findChild<QAction *>("mnuConvert")->trigger();
        auto *convert = window.findChild<QDialog *>("frmConvert");
        QVERIFY(convert && convert->isVisible());
        QCOMPARE(convert->findChild<QLineEdit *>("feeBox")->text(), fee);
    }

private:
    // Shared by all tests and removed with the object. Many rows write to the same file name,
    // which works because each reads its PDF back before the next one is rendered.
    QTemporaryDir m_dir;
};

// Creates the QApplication that fonts, dialogs and printers need, then runs the tests. The moc
// file is included below because the class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(TestPrintChart)
#include "tst_printchart.moc"
