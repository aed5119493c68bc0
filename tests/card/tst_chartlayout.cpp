// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "card/chartlayout.h"
#include "card/chartmeasure.h"
#include "card/chartpicture.h"
#include "cardchecks.h"
#include "catalogue/catalogue.h"
#include "chartpair.h"
#include "common/exponentfinder.h"
#include "common/localesupport.h"
#include "common/ratesdata.h"
#include "common/testsupport.h"
#include "platform/messagebox.h"
#include "rates/resolve.h"
#include "rates/successors.h"
#include "core/carddate.h"
#include "core/numbers.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using travamint::card::CardPlacement;
using travamint::card::ChartData;
using travamint::card::ChartPart;
using travamint::card::ChartSide;
using travamint::card::ChartText;
using travamint::card::PanelLayout;

namespace {

// The smallest size the countries' names are drawn at on a card.
double countriesPoints(const ChartData &data, const QImage &device)
{
    double points = 100;
    for (const PanelLayout &panel : travamint::card::layoutPanels(data, device))
        for (const ChartText &t : panel.texts(ChartPart::Role::Countries))
            points = std::min(points, t.font.pointSizeF());
    return points;
}

// The countries whose names run longest in the chart's face.
QStringList longestCountries(int count)
{
    QFont font("Liberation Sans");
    font.setPointSizeF(7);
    const QFontMetricsF metrics(font);
    QStringList names = travamint::catalogue::countryNames();
    std::stable_sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        return metrics.horizontalAdvance(a) > metrics.horizontalAdvance(b);
    });
    return names.mid(0, count);
}

// Under a translation, every text of ours the program asks for comes back marked; Qt's own are left
// alone, as the windows need them as Qt wrote them.
class MarkingCatalogue : public QTranslator {
public:
    static constexpr QChar Mark = u'\u27e6';

    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (isQtContext(context) || !sourceText || !*sourceText)
            return {};
        return Mark + QString::fromUtf8(sourceText) + u'\u27e7';
    }
    bool isEmpty() const override { return false; }
};

// Both panels' texts, each line as laid out, joined with blanks: a sentence wrapped at its blanks reads whole.
QString cardWords(const ChartData &data)
{
    QStringList words;
    for (const PanelLayout &panel : travamint::card::layoutPanels(data, measuringDevice(1200)))
        for (const ChartText &t : panel.texts())
            words << t.text;
    return words.join(u' ');
}

} // namespace

class TestChartLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void placesTheCard_data()
    {
        QTest::addColumn<QPageLayout>("page");
        QTest::addColumn<QRectF>("onPaper");
        QTest::addColumn<QPointF>("inDevice");
        QTest::addColumn<bool>("stacked");

        const auto page = [](const QSizeF &mm, const QMarginsF &margins = {},
                             QPageLayout::Orientation orientation = QPageLayout::Portrait) {
            return QPageLayout(QPageSize(mm, QPageSize::Millimeter), orientation, margins, QPageLayout::Millimeter);
        };
        const QMarginsF margins(12, 15, 12, 15);
        QTest::newRow("A4") << page({210, 297}) << QRectF(6, 6, 110, 85) << QPointF(6, 6) << false;
        QTest::newRow("A4 within margins")
            << page({210, 297}, margins) << QRectF(18, 21, 110, 85) << QPointF(6, 6) << false;
        QPageLayout fullPage = page({210, 297}, margins);
        fullPage.setMode(QPageLayout::FullPageMode);
        QTest::newRow("A4, painted from the paper's corner")
            << fullPage << QRectF(18, 21, 110, 85) << QPointF(18, 21) << false;
        QTest::newRow("a narrow page turned wide")
            << page({100, 200}, {}, QPageLayout::Landscape) << QRectF(6, 6, 110, 85) << QPointF(6, 6) << false;
        QTest::newRow("US Letter") << page({215.9, 279.4}) << QRectF(6, 6, 110, 85) << QPointF(6, 6) << false;
        QTest::newRow("narrow page stacks the panels")
            << page({80, 220}) << QRectF(6, 6, 55, 170) << QPointF(6, 6) << true;
        QTest::newRow("A6 shrinks them side by side")
            << page({105, 148}) << QRectF(6, 6, 93, 93 * 85.0 / 110) << QPointF(6, 6) << false;
        QTest::newRow("narrow and short shrinks them stacked")
            << page({60, 150}) << QRectF(6, 6, 138 * 55.0 / 170, 138) << QPointF(6, 6) << true;
        QTest::newRow("no room at all still shows a card")
            << page({10, 10}) << QRectF(6, 6, 11, 8.5) << QPointF(6, 6) << false;
    }

    void placesTheCard()
    {
        QFETCH(QPageLayout, page);
        QFETCH(QRectF, onPaper);
        QFETCH(QPointF, inDevice);
        QFETCH(bool, stacked);
        const CardPlacement place = travamint::card::placeCard(page);
        QCOMPARE(place.onPaper, onPaper);
        QCOMPARE(place.inDevice, inDevice);
        QCOMPARE(place.stacked, stacked);
        QCOMPARE(place.scale, onPaper.width() / (stacked ? 55 : 110));

        // The back beside or below the front, and the fold dashed along the edge they share.
        const QPointF back = place.panelOrigin(1);
        QCOMPARE(back, stacked ? QPointF(0, 85) : QPointF(55, 0));
        const QList<travamint::card::ChartRule> rules = travamint::card::cardMarks(stacked).rules;
        const auto fold =
            std::find_if(rules.begin(), rules.end(), [](const auto &r) { return r.style == Qt::DashLine; });
        QVERIFY(fold != rules.end());
        QCOMPARE(fold->line, QLineF(back, back + (stacked ? QPointF(55, 0) : QPointF(0, 85))));
    }

    void everyCurrencyFitsItsPanels_data()
    {
        // Each currency both ways round against the largest and the smallest rate there is, under
        // the locales with the longest forms of the figures: lakh groups and Arabic digits. (German
        // figures are as long as American ones.)
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("locale");
        for (const auto *partner : extremes())
            for (const auto &entry : travamint::catalogue::entries())
                if (&entry != partner)
                    for (const QString locale : {"en_US", "hi_IN", "ar_EG"})
                        QTest::addRow("%s to %s, %s", qPrintable(entry.CODE.toString()),
                                      qPrintable(partner->CODE.toString()), qPrintable(locale))
                            << countryOf(entry) << countryOf(*partner) << locale;
    }

    void everyCurrencyFitsItsPanels()
    {
        QFETCH(QString, origin);
        QFETCH(QString, partner);
        QFETCH(QString, locale);
        const DefaultLocale scope{QLocale(locale)};
        const ChartData data = datedChart({origin, partner, QString(), QString()});
        QVERIFY(data.calculated);
        verifyCard(data, measuringDevice(1200));
    }

    void noCardTextHasAnExponent_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString &name : exponentLocales())
            QTest::newRow(qPrintable(name)) << name;
    }

    void noCardTextHasAnExponent()
    {
        // Every currency against the extremes Calculate accepts, typed in full in the locale's form:
        // both panels' texts as the PDF and the picture show them, calculated or, where Calculate
        // refuses the pair, as the window stands.
        QFETCH(QString, locale);
        const QLocale here(locale);
        const DefaultLocale scope(here);
        const ExponentFinder exponent(here);
        travamint::platform::recordMessages(true);
        const auto forget = qScopeGuard([] {
            travamint::platform::takeRecordedMessages();
            travamint::platform::recordMessages(false);
        });
        travamint::app::frmconvertDemo window;
        const QImage device = measuringDevice(1200);
        int calculated = 0;
        for (const auto &entry : travamint::catalogue::entries()) {
            const QString origin = countryOf(entry);
            for (const char *extreme : {"0.000000001", "1,000,000,000,000"}) {
                const QString rate = fromUsForm(QString::fromLatin1(extreme), here);
                const QString destination = origin == u"Albania" ? "Turkey" : "Albania";
                QVERIFY(requestPair(window, {origin, destination, QString(), rate}));
                const ChartData data = window.chartData();
                calculated += data.calculated;
                QStringList texts;
                for (const PanelLayout &panel : travamint::card::layoutPanels(data, device))
                    for (const ChartText &t : panel.texts())
                        texts << t.text;
                const QString found = exponent.in(texts);
                QVERIFY2(found.isEmpty(), qPrintable(entry.CODE.toString() + " / " + rate + ": " + found));
            }
        }
        // Most pairs are charted: the sweep reads their figures and direct rates, not only the headings.
        QVERIFY2(calculated > int(travamint::catalogue::entries().size()), qPrintable(QString::number(calculated)));
    }

    void longestNamesFitEveryWay_data()
    {
        // The longest names of the catalogue, each against each: the countries' line at its widest.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        const QStringList longest = longestCountries(6);
        QCOMPARE(longest.first(), "Heard Island & McDonald Islands");
        for (const QString &origin : longest)
            for (const QString &destination : longest)
                if (origin != destination)
                    QTest::addRow("%s to %s", qPrintable(origin), qPrintable(destination)) << origin << destination;
    }

    void longestNamesFitEveryWay()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        const ChartData data = datedChart({origin, destination, QString(), QString()});
        QVERIFY(data.calculated);
        const QImage device = measuringDevice(1200);
        verifyCard(data, device);
        // Two lines hold any two of them without going below the size of the figures.
        QCOMPARE(countriesPoints(data, device), 7.0);
    }

    void namesTooLongForTwoLinesGetSmallerNeverCut_data()
    {
        // Names no catalogue has, as long as a translation might make them.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<double>("lowest"); // the sizes the names may take
        QTest::addColumn<double>("highest");
        QTest::newRow("a little too long") << "Heard Island & McDonald Islands & South Georgia Isles"
                                           << "British Indian Ocean Territory & French Southern Lands" << 6.0 << 6.99;
        QTest::newRow("longer than the card at any size")
            << "The Most Serene Republic of Heard Island & McDonald Islands & the Southern Seas"
            << QString("Territory").repeated(8) << 6.0 << 6.0;
    }

    void namesTooLongForTwoLinesGetSmallerNeverCut()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        ChartData data =
            datedChart({"Heard Island & McDonald Islands", "British Indian Ocean Territory", QString(), QString()});
        data.origin.country = origin;
        data.destination.country = destination;
        const QImage device = measuringDevice(1200);
        const double points = countriesPoints(data, device);
        QVERIFY2(points >= lowest && points <= highest, qPrintable(QString::number(points)));
        // Whole however many lines it takes, and nothing else gives way.
        verifyCard(data, device);
    }

    void todaysRatesMarksAndNotesFit_data()
    {
        // Every country whose currency has gone, each way round against the one whose note runs
        // longest, so that both panels carry two notes under the names and rates.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("locale");
        const QStringList replaced = replacedCountries();
        QVERIFY(replaced.size() > 40);
        const QString longest = longestNoted(replaced);
        for (const QString &country : replaced)
            if (country != longest)
                for (const QString locale : {"en_US", "ar_EG"}) {
                    QTest::addRow("%s to %s, %s", qPrintable(country), qPrintable(longest), qPrintable(locale))
                        << country << longest << locale;
                    QTest::addRow("%s to %s, %s", qPrintable(longest), qPrintable(country), qPrintable(locale))
                        << longest << country << locale;
                }
    }

    void todaysRatesMarksAndNotesFit()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, locale);
        const DefaultLocale scope{QLocale(locale)};
        const ChartData data =
            datedChart({origin, destination, QString(), QString(), true, ratesDataFile("currency-api-usd.json")});
        QVERIFY(data.calculated);
        const QImage device = measuringDevice(1200);
        verifyCard(data, device);
        const std::array<PanelLayout, 2> panels = travamint::card::layoutPanels(data, device);
        for (int side = 0; side < 2; ++side) {
            // Each rate marked with the file's source and day; the notes whole, in reading order.
            // A rate line is its rate, then its mark; a side now in dollars says so instead.
            const QList<ChartText> rateTexts = panels[side].texts(ChartPart::Role::Rate);
            QVERIFY(!rateTexts.isEmpty());
            for (qsizetype k = 0; k < rateTexts.size(); ++k)
                if (rateTexts[k].text != "Every rate here is per US dollar")
                    QCOMPARE(rateTexts[++k].text, "currency-api, " + travamint::cardDate(QDate(2026, 12, 18)));
            QStringList notes;
            for (const ChartText &t : panels[side].texts(ChartPart::Role::Replaced)) {
                QVERIFY2(t.font.pointSizeF() >= 5, qPrintable(describe(t)));
                notes << t.text;
            }
            const QString from = side == 0 ? origin : destination;
            const QString to = side == 0 ? destination : origin;
            QCOMPARE(notes.join(u' '), noteOf(from) + u' ' + noteOf(to));
        }
    }

    void dollarSideSaysWhatItsRateMeans_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("typedOriginRate");
        QTest::addColumn<QStringList>("front"); // the front's rate lines, each with its mark
        const QString perDollar = "Every rate here is per US dollar";
        const QString built = " built-in rate (mid-2001)";
        QTest::newRow("the dollar first")
            << "en_US"
            << "United States"
            << "Gold" << QString() << QStringList{perDollar, "1 USD = 0.00386494 XAU" + built};
        QTest::newRow("the dollar second, in German")
            << "de_DE"
            << "Turkey"
            << "Puerto Rico" << QString() << QStringList{"1 USD = 1.270.000 TRL" + built, perDollar};
        QTest::newRow("under Arabic digits")
            << "ar_EG"
            << "Palau"
            << "Albania" << QString()
            << QStringList{perDollar, QStringLiteral("\u0661 USD = \u0661\u0664\u0663 ALL") + built};
        QTest::newRow("both sides in dollars, said once") << "en_US"
                                                          << "United States"
                                                          << "Guam" << QString() << QStringList{perDollar};
        QTest::newRow("typed as one") << "en_US"
                                      << "United States"
                                      << "Albania"
                                      << "1.00" << QStringList{perDollar, "1 USD = 143 ALL" + built};
        QTest::newRow("typed as another rate, as used")
            << "en_US"
            << "United States"
            << "Albania"
            << "2" << QStringList{"1 USD = 2 USD your rate", "1 USD = 143 ALL" + built};
    }

    void dollarSideSaysWhatItsRateMeans()
    {
        // On the card and on the phone picture, which paints these very panels.
        QFETCH(QString, locale);
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, typedOriginRate);
        QFETCH(QStringList, front);
        const DefaultLocale scope{QLocale(locale)};
        const ChartData data = datedChart({origin, destination, typedOriginRate, QString()});
        const auto panels = travamint::card::layoutPanels(data, travamint::card::pictureLayoutDevice());
        for (int side = 0; side < 2; ++side) {
            QStringList lines;
            QList<double> baselines;
            for (const ChartText &t : panels[side].texts(ChartPart::Role::Rate)) {
                if (!baselines.isEmpty() && qAbs(baselines.last() - t.origin.y()) < 1e-9)
                    lines.last() += ' ' + t.text;
                else
                    lines << t.text;
                baselines << t.origin.y();
            }
            QStringList expected = front;
            if (side == 1)
                std::reverse(expected.begin(), expected.end());
            QCOMPARE(lines, expected);
        }
    }

    void cardStaysEnglishUnderATranslation_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QByteArray>("rates");         // brought in before the picks, when not empty
        QTest::addColumn<QString>("typedDestination"); // before Calculate
        QTest::addColumn<QString>("retypedOrigin");    // after it: the preview's notice then speaks
        QTest::addColumn<int>("fee");                  // in hundredths of a per cent
        QTest::addColumn<QStringList>("english");      // on the card as the sources write it
        const QString uae = "United Arab Emirates";
        QTest::newRow("currency-api, a replaced currency, a fee")
            << "Germany"
            << "Japan" << ratesDataFile("currency-api-usd.json") << QString() << QString() << 250
            << QStringList{"currency-api, 18 Dec 2026", "Germany has used the euro since 2002 (1 EUR = 1.95583 DEM)",
                           QStringLiteral("Figures include a 2.5\u00a0% fee")};
        QTest::newRow("ECB") << "France"
                             << "Japan" << ratesDataFile("eurofxref-daily.xml") << QString() << QString() << 0
                             << QStringList{"ECB, 18 Dec 2026", "France has used the euro since 2002"};
        QTest::newRow("a file that names no publisher, and the notice")
            << "Japan"
            << "United Kingdom"
            << QByteArray(
                   R"({"base": "EUR", "date": "2026-12-18", "rates": {"USD": 1.165, "JPY": 182.5, "GBP": 0.8706}})")
            << QString() << "150" << 0 << QStringList{"EUR-based rates, 18 Dec 2026"};
        QTest::newRow("built-in and typed rates")
            << uae << "Albania" << QByteArray() << "150.5" << QString() << 0
            << QStringList{"built-in rate (mid-2001)", "1 USD = 150.5 ALL your rate"};
    }

    // The card is English whatever the desktop's language, its rates' marks and the notes of replaced
    // currencies too, while the window shows the same in the language in use.
    void cardStaysEnglishUnderATranslation()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QByteArray, rates);
        QFETCH(QString, typedDestination);
        QFETCH(QString, retypedOrigin);
        QFETCH(int, fee);
        QFETCH(QStringList, english);
        const DefaultLocale scope{QLocale("en_US")};
        MarkingCatalogue marking;
        QCoreApplication::installTranslator(&marking);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        travamint::app::frmconvertDemo window;
        QVERIFY(requestPair(window, {origin, destination, QString(), typedDestination, true, rates}));
        if (!retypedOrigin.isEmpty())
            window.findChild<QLineEdit *>("MaskEntry")->setText(retypedOrigin);
        ChartData data = window.chartData();
        QVERIFY(data.calculated);
        data.fee = travamint::Fee{fee};

        const QString card = cardWords(data);
        QVERIFY2(!card.contains(MarkingCatalogue::Mark), qPrintable(card));
        for (const QString &words : english)
            QVERIFY2(card.contains(words), qPrintable(card));
        // The window's line of the rates, the origin's note and the preview's notice are translated.
        const QString line = window.findChild<QWidget *>("lblRatesInUse")->toolTip();
        QVERIFY2(line.contains(MarkingCatalogue::Mark), qPrintable(line));
        if (!data.origin.note.isEmpty()) {
            const QString note = window.findChild<QLabel *>("Label1")->toolTip();
            QVERIFY2(note.contains(MarkingCatalogue::Mark), qPrintable(note));
        }
        QCOMPARE(data.notice.isEmpty(), retypedOrigin.isEmpty());
        QVERIFY2(data.notice.isEmpty() || data.notice.contains(MarkingCatalogue::Mark), qPrintable(data.notice));
    }

    // Every replaced currency's note, in each of its wordings, in English on the card and translated
    // in the window.
    void replacedCurrenciesNotesStayEnglishOnTheCard()
    {
        const QStringList replaced = replacedCountries();
        QHash<QString, QString> english;
        QVERIFY(replaced.size() > 40);
        for (const QString &country : replaced) {
            english[country] = noteOf(country);
            QVERIFY2(!english[country].isEmpty(), qPrintable(country));
        }
        MarkingCatalogue marking;
        QCoreApplication::installTranslator(&marking);
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        travamint::app::frmconvertDemo window;
        const QByteArray rates = ratesDataFile("currency-api-usd.json");
        const auto *shownNote = window.findChild<QLabel *>("Label1");
        for (const QString &country : replaced) {
            QVERIFY(requestPair(window, {country, "Japan", QString(), QString(), true, rates}));
            const ChartData data = window.chartData();
            QStringList notes;
            for (const ChartText &t :
                 travamint::card::layoutPanels(data, measuringDevice(1200))[0].texts(ChartPart::Role::Replaced))
                notes << t.text;
            QCOMPARE(notes.join(u' '), english[country]);
            QVERIFY2(shownNote->toolTip().contains(MarkingCatalogue::Mark), qPrintable(shownNote->toolTip()));
        }
    }

    void chartFileNameNamesThePairAndTheDay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("origin"); // empty: not picked
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("typedCode"); // put in place of the origin's code, when not empty
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        struct Row {
            const char *name;
            const char *locale;
            QString origin, destination, typedCode;
            bool dated;
            QString extension, expected;
        };
        const QString uae = "United Arab Emirates";
        const QString both = "Travamint AED-ALL 2026-12-18.pdf";
        const QList<Row> rows{
            {"a PDF", "en_US", uae, "Albania", "", true, "pdf", both},
            {"a picture", "en_US", uae, "Albania", "", true, "png", "Travamint AED-ALL 2026-12-18.png"},
            {"the other way", "en_US", "Albania", uae, "", true, "pdf", "Travamint ALL-AED 2026-12-18.pdf"},
            {"the date in the same form everywhere", "ar_EG", uae, "Albania", "", true, "pdf", both},
            {"no destination yet", "en_US", "Albania", "", "", true, "pdf", "Travamint ALL 2026-12-18.pdf"},
            {"nothing picked", "en_US", "", "", "", true, "pdf", "Travamint 2026-12-18.pdf"},
            {"no date", "en_US", uae, "Albania", "", false, "pdf", "Travamint AED-ALL.pdf"},
            {"no extension", "en_US", uae, "Albania", "", true, "", "Travamint AED-ALL 2026-12-18"},
            {"only letters and digits of a code", "en_US", uae, "Albania", "A/E:D\\*? é", true, "pdf", both},
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.locale << r.origin << r.destination << r.typedCode << r.dated << r.extension
                                  << r.expected;
    }

    void chartFileNameNamesThePairAndTheDay()
    {
        QFETCH(QString, locale);
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, typedCode);
        QFETCH(bool, dated);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        const DefaultLocale scope{QLocale(locale)};
        ChartData data = datedChart({origin, destination, QString(), QString(), false});
        if (!typedCode.isEmpty())
            data.origin.code = typedCode;
        if (!dated)
            data.printed = QDate();
        QCOMPARE(travamint::card::chartFileName(data, extension), expected);
    }

    void measuresEachFontApart_data()
    {
        // Fonts a fitting tries in turn, the second apart from the first in one setting only.
        QTest::addColumn<QFont>("first");
        QTest::addColumn<QFont>("second");
        const QFont chart = travamint::card::chartFont(7.5);
        QFont dejaVu = chart;
        dejaVu.setFamily("DejaVu Sans");
        const auto changed = [](QFont font, const auto &change) {
            change(font);
            return font;
        };
        QTest::newRow("a step smaller") << chart << changed(chart, [](QFont &f) { f.setPointSizeF(7.5 * 0.98); });
        QTest::newRow("the narrow face") << chart
                                         << changed(chart, [](QFont &f) { f.setFamily("Liberation Sans Narrow"); });
        QTest::newRow("condensed") << dejaVu << changed(dejaVu, [](QFont &f) { f.setStretch(QFont::Condensed); });
        QTest::newRow("bold") << chart << changed(chart, [](QFont &f) { f.setBold(true); });
        QTest::newRow("italic") << chart << changed(chart, [](QFont &f) { f.setItalic(true); });
        QTest::newRow("in pixels") << chart << changed(chart, [](QFont &f) { f.setPixelSize(124); });
    }

    // Each text is measured once per font: a width kept for one font is never handed out for another.
    void measuresEachFontApart()
    {
        QFETCH(QFont, first);
        QFETCH(QFont, second);
        const QImage device = measuringDevice(1200);
        const QString line = "1 USD = 1,270,000 TRL";
        const auto measured = [&](const QFont &font) {
            return QFontMetricsF(font, &device).horizontalAdvance(line) * 25.4 / 1200;
        };
        QVERIFY(measured(first) != measured(second));
        const travamint::card::ChartMeasure m(device);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(m.width(line, first), measured(first));
            QCOMPARE(m.width(line, second), measured(second));
        }
    }
};

QTEST_MAIN(TestChartLayout)
#include "tst_chartlayout.moc"
