/*
 * Draws exchange charts into PDF files in a temporary directory and checks the result from the
 * outside, with pdftotext giving the words and their boxes and pdftoppm the inked pixels. chart()
 * builds the data, render() draws it on one of three paint devices, and Page gathers the words
 * into lines that the tests search. The placement tests compare the boxes, in millimetres from the
 * paper's corner, with the card rectangle from chartRectMm(). The last test goes through the print
 * preview dialog instead. Both command-line tools must be installed, since run() yields an empty
 * string when a program fails.
 */
#include "common/testsupport.h"
#include "ui/chartpreview.h"
#include "ui/printchart.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using travamint::ui::ChartData;

namespace {

// PDF lengths are in points, 72 to the inch of 25.4 mm. Dividing by this turns them into
// millimetres: A4's width of 595 points gives about 210.
constexpr double kPtPerMm = 72.0 / 25.4;

// The locale is fixed so that the amounts do not change with the default locale, which one test
// switches to German. 3893.589 becomes "3,893.59".
QString formatted(double v)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(v, 'f', 2);
}

// The table as the window shows it for an origin rate below 10 (amounts 1..20 and 5..100).
ChartData chart(const QString &from, const QString &fromCode, const QString &fromRate, const QString &to,
                const QString &toCode, const QString &toRate, double quotient)
{
    // The quotient is how many destination units one origin unit buys. Zero stands for a chart not
    // calculated yet: the two columns of equivalents stay empty and the flag stays false.
    ChartData d;
    d.origin = {from, fromCode, fromRate, true};
    d.destination = {to, toCode, toRate, true};
    d.printed = QDate(2001, 4, 28);
    d.cells[0] = {from, to, from, to};
    // Each row holds two pairs, the amount k with its equivalent and 5k with its own. For 143 /
    // 3.6727, or about 38.936, row 20 reads 20, 778.72, 100 and 3,893.59.
    for (int k = 1; k <= 20; ++k) {
        d.cells[k][0] = QString::number(k);
        d.cells[k][2] = QString::number(5 * k);
        if (quotient != 0) {
            d.cells[k][1] = formatted(k * quotient);
            d.cells[k][3] = formatted(5 * k * quotient);
        }
    }
    d.calculated = quotient != 0;
    return d;
}

// The origin keeps its built-in rate and the destination counts as typed by the user, so one chart
// shows both wordings, "built-in rate" and "your rate".
ChartData uaeToAlbania()
{
    ChartData d = chart("United Arab Emirates", "AED", "3.6727", "Albania", "ALL", "143", 143 / 3.6727);
    d.destination.builtInRate = false;
    return d;
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot be started makes waitForFinished() return false, so it ends here just
    // like a timeout, a crash or a non-zero exit. The exit status comes first because the exit
    // code means something only after a normal exit.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word as pdftotext reports it. The box spans the full line height, 0.905 + 0.212 = 1.117 em,
// so the type size and the baseline can be worked out from it. A box 11.17 mm high means an em of
// 10 mm, a baseline 9.05 mm below the top, and capitals reaching 7.16 mm above that.
struct Word {
    QString text;
    QRectF box; // millimetres from the paper's top-left

    // Liberation Sans reaches 0.905 em above the baseline and 0.212 em below it.
    double em() const { return box.height() / 1.117; }
    double baseline() const { return box.top() + 0.905 * em(); }
    // Where the capitals and digits stand: neighbouring table rows may share line boxes, never this.
    QRectF inked() const { return QRectF(box.left(), baseline() - 0.716 * em(), box.width(), 0.716 * em()); }
};

QList<Word> words(const QString &pdf)
{
    // Matches the exact order of attributes that pdftotext writes with -bbox. The text part stops
    // at the next "<", since a "<" in the text itself arrives as an entity.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> found;
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    for (const auto &m : word.globalMatch(html)) {
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
        // The ampersand must be decoded last. A typed "&amp;143" arrives as "&amp;amp;143" and
        // becomes "&amp;143" again; decoding it earlier would let a typed "&amp;lt;" turn into
        // "<".
        found << Word{text.replace("&amp;", "&"), QRectF(a / kPtPerMm, b / kPtPerMm)};
    }
    return found;
}

// The page's text as lines: words on one baseline, left to right, joined by blanks. Built from the word
// boxes rather than from pdftotext's column guessing, which splits a tight table unpredictably.
QStringList lines(const QList<Word> &all)
{
    QStringList found;
    for (const Word &w : all) {
        QList<Word> line;
        // Gathers everything within 0.25 mm of this word's baseline, the word itself included.
        // Baselines are compared, not box tops, so that type of different sizes on one line stays
        // together.
        for (const Word &other : all)
            if (qAbs(other.baseline() - w.baseline()) < 0.25)
                line << other;
        std::sort(line.begin(), line.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const Word &l : line)
            texts << l.text;
        // A line of five words is built five times, once from each word, and kept once. Equal
        // texts on different baselines also become a single entry, so the number of lines counts
        // distinct texts.
        if (!found.contains(texts.join(' ')))
            found << texts.join(' ');
    }
    return found;
}

struct Page {
    // Must stay declared before lines, because members are initialised in this order and lines is
    // built from words. The leading :: in the constructor reaches the functions of the same names,
    // which the members hide.
    QList<Word> words;
    QStringList lines;

    explicit Page(const QString &pdf) : words(::words(pdf)), lines(::lines(words)) {}

    // A plain, case-sensitive search for part of a line. As words are joined by one blank, the
    // needle may span several of them.
    QStringList linesWith(const QString &needle) const { return lines.filter(needle); }
    bool has(const QString &needle) const { return !linesWith(needle).isEmpty(); }
    qsizetype count(const QString &word) const
    {
        return std::count_if(words.begin(), words.end(), [&](const Word &w) { return w.text == word; });
    }
    // Whether some line holds the cells next to each other, in this order.
    bool hasRow(const QStringList &cells) const
    {
        // Slides a window as wide as the cells along the line's words, so other text may stand
        // before or after them. Each cell must be a single word, as lines are split at blanks.
        // {"1", "5"} matches an uncalculated row but not "1 38.94 5 194.68", where an equivalent
        // stands between.
        for (const QString &line : lines) {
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
    constexpr int dpi = 100;
    const QString stem = dir + "/ink";
    // With -singlefile the output is the stem plus ".png", without a page number, which is the
    // name read back below.
    run("pdftoppm", {"-gray", "-png", "-r", QString::number(dpi), "-singlefile", pdf, stem});
    const QImage image(stem + ".png");
    QRect box;
    // The rectangle starts empty and grows by each pixel darker than 245 of 255, so faint, nearly
    // white shades do not count as ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 245)
                box |= QRect(x, y, 1, 1);
    // At 100 dpi a pixel is 0.254 mm wide, which is also how finely the ink can be measured.
    const double mmPerPx = 25.4 / dpi;
    return QRectF(box.x() * mmPerPx, box.y() * mmPerPx, box.width() * mmPerPx, box.height() * mmPerPx);
}

// The three differ in where the painter's origin lies: a QPrinter starts at its margins, unless
// full page is set, which puts the origin at the paper's corner. The card must land in the right
// place on each.
enum class Device { Writer, Printer, FullPagePrinter };

// Returns the path it was given, so that a call can stand directly inside Page(...). The device is
// destroyed on return, before the caller opens the file.
QString render(const ChartData &data, const QString &pdf, const QPageSize &page = QPageSize(QPageSize::A4),
               QRectF *card = nullptr, Device kind = Device::Writer)
{
    std::unique_ptr<QPagedPaintDevice> device;
    if (kind == Device::Writer) {
        device = std::make_unique<QPdfWriter>(pdf);
    } else {
        // Set up through its own type, since the output format, file name and full-page mode are
        // not part of the common base class that holds it afterwards.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        // Margins the writer lacks, so that a painter starting at the paper's corner would show.
        printer->setPageMargins(QMarginsF(12, 15, 12, 15), QPageLayout::Millimeter);
        printer->setFullPage(kind == Device::FullPagePrinter);
        device = std::move(printer);
    }
    // Has to come before chartRectMm() and renderChart(), so that the measured card and the drawn
    // one are based on the same paper.
    device->setPageSize(page);
    if (card)
        *card = travamint::ui::chartRectMm(device.get());
    travamint::ui::renderChart(device.get(), data);
    return pdf;
}

} // namespace

// Needed for test columns of these types, and therefore placed before the class whose data
// functions use them.
Q_DECLARE_METATYPE(ChartData)
Q_DECLARE_METATYPE(Device)

class TestPrintChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnQtWarnings();
        QVERIFY(m_dir.isValid());
    }

    void filledChartShowsSidesRatesAndEveryCell()
    {
        const ChartData data = uaeToAlbania();
        const QString pdf = m_dir.filePath("filled.pdf");
        QElapsedTimer timer;
        timer.start();
        render(data, pdf);
        // For information only; no check depends on the time taken.
        qInfo("one render to PDF: %lld ms", static_cast<long long>(timer.elapsed()));

        const Page page(pdf);
        QVERIFY2(page.has("Travamint"), qPrintable(page.dump()));
        // Once on the cover, once over each column of its side.
        QVERIFY(page.has("United Arab Emirates"));
        QCOMPARE(page.count("Emirates"), 3);
        QCOMPARE(page.count("Albania"), 3);
        QVERIFY(page.hasRow({"AED", "ALL", "AED", "ALL"}));

        const QStringList origin = page.linesWith("1 USD = 3.6727 AED");
        // One line only, so the wording checked next is known to stand beside this rate and not
        // beside the other side's.
        QCOMPARE(origin.size(), 1);
        QVERIFY(origin[0].contains("built-in rate"));
        QVERIFY(!origin[0].contains("your rate"));
        const QStringList destination = page.linesWith("1 USD = 143 ALL");
        QCOMPARE(destination.size(), 1);
        QVERIFY(destination[0].contains("your rate"));
        QVERIFY(!destination[0].contains("built-in rate"));

        QVERIFY(page.has("Printed Saturday, April 28, 2001"));
        QVERIFY(!page.has("not calculated"));
        // The written-out rows tie the page to known results: 1 × 38.936 is 38.94 and 5 × 38.936
        // is 194.68. The loop after them then looks for all twenty rows as the data holds them.
        QVERIFY(page.hasRow({"1", "38.94", "5", "194.68"}));
        QVERIFY(page.hasRow({"20", "778.72", "100", "3,893.59"}));
        for (int r = 1; r <= 20; ++r) {
            const auto &row = data.cells[r];
            QVERIFY2(page.hasRow({row[0], row[1], row[2], row[3]}), qPrintable(row[0]));
        }
    }

    void dateFollowsTheUsersLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Page page(render(uaeToAlbania(), m_dir.filePath("de.pdf")));
        // Put back before the check, because a failing QVERIFY2 leaves the function at once and
        // later tests would run with German dates. The page has been drawn and read by this point.
        QLocale::setDefault(QLocale::system());
        QVERIFY2(page.has("Printed Samstag, 28. April 2001"), qPrintable(page.dump()));
    }

    void uncalculatedChartShowsAmountsAndSaysSo()
    {
        ChartData data = chart("United Arab Emirates", "AED", "3.6727", "Albania", "ALL", "143", 0);
        const Page page(render(data, m_dir.filePath("uncalculated.pdf")));
        QVERIFY2(page.has("Equivalents not calculated yet"), qPrintable(page.dump()));
        // The amounts can be neighbours only if nothing is printed in the column of equivalents
        // between them.
        QVERIFY(page.hasRow({"1", "5"}));
        QVERIFY(page.hasRow({"20", "100"}));
        QCOMPARE(page.count("38.94"), 0);
        QVERIFY(page.has("1 USD = 143 ALL"));
    }

    void typedTextIsDrawnAsTyped_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("expected");
        // The tags have to appear on paper letter by letter and must not turn the digit bold. The
        // entity row asks the same for "&amp;", and the line break is expected to print as a
        // blank.
        QTest::newRow("markup in a rate") << "<b>1</b>"
                                          << "Albania"
                                          << "1 USD = <b>1</b> ALL";
        QTest::newRow("entity in a rate") << "&amp;143"
                                          << "Albania"
                                          << "1 USD = &amp;143 ALL";
        QTest::newRow("markup in a name") << "143"
                                          << "<i>Nowhere</i> & Co"
                                          << "<i>Nowhere</i> & Co";
        QTest::newRow("line break in a rate") << "14\n3"
                                              << "Albania"
                                              << "1 USD = 14 3 ALL";
    }

    void typedTextIsDrawnAsTyped()
    {
        QFETCH(QString, rate);
        QFETCH(QString, country);
        QFETCH(QString, expected);
        ChartData data = uaeToAlbania();
        data.destination.country = country;
        data.destination.rateText = rate;
        const Page page(render(data, m_dir.filePath("typed.pdf")));
        const QStringList lines = page.linesWith(expected);
        QVERIFY2(lines.size() == 1, qPrintable(page.dump()));
        // The row with markup in the country name has no rate in its expected line, so the wording
        // is checked for the rate rows alone.
        if (expected.startsWith("1 USD"))
            QVERIFY(lines[0].contains("your rate"));
    }

    void chartStaysOnTheCard_data()
    {
        QTest::addColumn<QPageSize>("page");
        QTest::addColumn<ChartData>("data");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<Device>("device");

        // Both shapes have the same two panels: side by side they take 170 × 55 mm, stacked 85 ×
        // 110 mm. A6 is 105 mm wide, too narrow for the first, so it gets the second.
        const QSizeF wide(170, 55);
        const QSizeF tall(85, 110);
        const ChartData filled = uaeToAlbania();
        QTest::newRow("A4") << QPageSize(QPageSize::A4) << filled << wide << QStringList{"3,893.59"} << Device::Writer;
        QTest::newRow("printer") << QPageSize(QPageSize::A4) << filled << wide << QStringList{"3,893.59"}
                                 << Device::Printer;
        QTest::newRow("printer, full page")
            << QPageSize(QPageSize::A4) << filled << wide << QStringList{"3,893.59"} << Device::FullPagePrinter;
        QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << filled << wide << QStringList{"3,893.59"}
                                << Device::Writer;
        QTest::newRow("A6 stacks the panels") << QPageSize(QPageSize::A6) << filled << tall
                                              << QStringList{"3,893.59", "1 USD = 3.6727 AED"} << Device::Writer;

        ChartData names = chart("South Georgia and the South Sandwich Islands", "GBP", "0.6",
                                "Saint Vincent and "
                                "the Grenadines, with a name typed far too long to fit any card at all, and more",
                                "XCD", "2.7", 2.7 / 0.6);
        QTest::newRow("long names") << QPageSize(QPageSize::A4) << names << wide
                                    << QStringList{"South Georgia", "Saint Vincent", "…"} << Device::Writer;

        // Typed rates far apart make long equivalents: the table's type shrinks to keep them whole,
        // and only beyond its smallest size are they cut short, visibly.
        const auto tierOne = [](double quotient) {
            // Starts from an uncalculated chart and replaces rows 1 to 20 with amounts in steps of
            // 100,000. With a quotient of 2e10 the first equivalent is 100,000 × 2e10 = 2e15 and
            // the last 10,000,000 × 2e10 = 2e17, the figures that "wide numbers" expects whole.
            ChartData d = chart("Vietnam", "VND", "0.5", "Utopia", "UTO", "999999999", 0);
            const QLocale english(QLocale::English);
            for (int k = 1; k <= 20; ++k) {
                d.cells[k] = {english.toString(k * 100000), formatted(k * 100000 * quotient),
                              english.toString(5 * k * 100000), formatted(5 * k * 100000 * quotient)};
            }
            // chart() left this false because it was given a quotient of 0, though the equivalents
            // are now filled in.
            d.calculated = true;
            return d;
        };
        QTest::newRow("wide numbers") << QPageSize(QPageSize::A4) << tierOne(2e10) << wide
                                      << QStringList{"2,000,000,000,000,000.00", "200,000,000,000,000,000.00"}
                                      << Device::Writer;
        // Equivalents from 1e45 upwards cannot fit even in the smallest type, so an ellipsis must
        // show, while the amount 10,000,000 next to them stays whole.
        QTest::newRow("absurd numbers") << QPageSize(QPageSize::A4) << tierOne(1e40) << wide
                                        << QStringList{"10,000,000", "…"} << Device::Writer;

        ChartData empty = chart("Albania", "ALL", "143", QString(), QString(), QString(), 0);
        QTest::newRow("no destination") << QPageSize(QPageSize::A4) << empty << wide
                                        << QStringList{"Not chosen yet", "1 USD = 143 ALL"} << Device::Writer;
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

        QCOMPARE(card.size(), size);
        // At the top-left of the page, clear of the paper's edge.
        QVERIFY2(card.left() >= 3 && card.top() >= 3 && card.left() <= 25 && card.top() <= 25,
                 qPrintable(QString("card at %1, %2 mm").arg(card.left()).arg(card.top())));

        const Page text(pdf);
        for (const QString &s : shown)
            QVERIFY2(text.has(s), qPrintable(s + " missing from:\n" + text.dump()));

        // Keeps the loops below from passing on an empty page. The amounts alone make 40 words,
        // two in each of 20 rows, even when no destination is chosen.
        QVERIFY(text.words.size() > 40);
        // Allows 0.3 mm for rounding in the reported boxes.
        const QRectF inside = card.adjusted(-0.3, -0.3, 0.3, 0.3);
        for (const Word &w : text.words)
            QVERIFY2(
                inside.contains(w.box),
                qPrintable(QString("\"%1\" at %2, %3 mm leaves the card").arg(w.text).arg(w.box.x()).arg(w.box.y())));

        // Takes each pair of words once. The inked parts are compared rather than the full boxes,
        // because line boxes of neighbouring rows may touch without any letters meeting.
        for (qsizetype i = 0; i < text.words.size(); ++i)
            for (qsizetype j = i + 1; j < text.words.size(); ++j) {
                const Word &a = text.words[i];
                const Word &b = text.words[j];
                QVERIFY2(!a.inked().intersects(b.inked()),
                         qPrintable(QString("\"%1\" runs into \"%2\"").arg(a.text, b.text)));
            }

        // Only the cut and fold marks reach beyond the card, and not far.
        const QRectF ink = inkMm(pdf, m_dir.path());
        QVERIFY(card.adjusted(-4.5, -4.5, 4.5, 4.5).contains(ink));
        // Ink wider than the card proves that the marks outside it were drawn at all; the check
        // before this one limits them to 4.5 mm beyond each edge.
        QVERIFY(ink.width() > card.width());
    }

    void previewOpensOnceAndRedraws()
    {
        QWidget window;
        QVERIFY(window.findChildren<QPrintPreviewDialog *>().isEmpty());

        // Becomes null if the dialog is destroyed, so checking it after printChart() shows that
        // the preview outlives the call and can be used again.
        QPointer<QPrintPreviewDialog> shown;
        int pages = 0;
        // Must be called before printChart(), which returns only after the dialog closes. The
        // timer then fires inside the dialog's own event loop, waits until it is visible, notes
        // the page count and closes it. The captured variables belong to the test function, which
        // is still running at that time.
        const auto closeWhenDrawn = [&] {
            QTimer::singleShot(0, &window, [&] {
                shown = window.findChild<QPrintPreviewDialog *>();
                QTRY_VERIFY(shown && shown->isVisible());
                pages = shown->findChild<QPrintPreviewWidget *>()->pageCount();
                shown->reject();
            });
        };

        closeWhenDrawn();
        travamint::ui::printChart(&window, uaeToAlbania());
        QVERIFY(shown);
        QCOMPARE(pages, 1);
        QCOMPARE(shown->printer()->docName(), QString("Travamint chart"));
        QVERIFY(!shown->isVisible());

        // The second time the same preview comes back, drawn afresh.
        QPrintPreviewDialog *first = shown;
        // Created after the first preview has closed, so it counts only the paint requests of the
        // second one.
        QSignalSpy drawn(first, &QPrintPreviewDialog::paintRequested);
        // Reset so that the 1 left from the first preview cannot satisfy the later check.
        pages = 0;
        closeWhenDrawn();
        travamint::ui::printChart(&window, chart("Albania", "ALL", "143", "Japan", "JPY", "110", 0));
        QCOMPARE(shown.data(), first);
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(pages, 1);
        // The window still owns a single dialog: the second call reused the first and did not add
        // another.
        QCOMPARE(window.findChildren<QPrintPreviewDialog *>().size(), 1);
    }

private:
    // Holds the PDFs and the page image; the directory is removed together with the test object.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPrintChart)
#include "tst_printchart.moc"
