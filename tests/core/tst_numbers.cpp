// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers.h"

#include "common/testsupport.h"
#include "localesupport.h"
#include "core/carddate.h"
#include "core/rateformat.h"

#include <QDate>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <optional>

using namespace travamint;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void strictNumber_data();
    void strictNumber();
    void format_data();
    void format();
    void rateText_data();
    void rateText();
    void ambiguousGroup_data();
    void ambiguousGroup();
    void figureDigits_data();
    void figureDigits();
};

namespace {

// Each of the core's ways of writing a figure.
enum class Writer { Money, Amount, BoxRate, CardRate, Year, Day, Count };

QString written(Writer writer, double value, const QLocale &locale)
{
    switch (writer) {
    case Writer::Money:
        return formatNumber(value, NumberPattern::Money, locale);
    case Writer::Amount:
        return formatNumber(value, NumberPattern::Grouped, locale);
    case Writer::BoxRate:
        return localeRateText(QString::number(value, 'g', 10), locale);
    case Writer::CardRate:
        return formatRate(value, locale);
    case Writer::Year:
        return yearText(int(value), locale);
    case Writer::Day:
        return cardDate(QDate(2026, 12, int(value)), locale);
    case Writer::Count:
        return figureText(qint64(value), locale);
    }
    return {};
}

} // namespace

void TestNumbers::strictNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<std::optional<double>>("expected");

    const std::optional<double> refused;
    struct Case {
        const char *name;
        const char *text; // "G": the locale's group separator, "P": its decimal separator
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"whole", "143", 143},
        {"blanks around", " 143 ", 143},
        {"tab and line feed around", "\t143\n", 143},
        {"decimal", "3P6727", 3.6727},
        {"grouped thousands", "1G000", 1000},
        {"grouped millions with decimals", "1G234G567P8", 1234567.8},
        {"negative", "-143", -143},
        {"plus sign", "+5", 5},
        {"exponent", "1P5e3", 1500},
        {"negative exponent", "25E-1", 2.5},
        {"largest usable rate", "1e12", 1e12},
        {"empty", "", refused},
        {"one blank", " ", refused},
        {"trailing letters", "12abc", refused},
        {"unit after a blank", "1P5 kg", refused},
        {"blank between digits", "1 2", refused},
        {"second decimal separator", "3P6P7", refused},
        {"group after the decimal separator", "1P000G000", refused},
        {"sign alone", "-", refused},
        {"exponent without digits", "1e", refused},
        {"hex prefix", "&H1F", refused},
        {"inf", "inf", refused},
        {"negative inf", "-inf", refused},
        {"INF", "INF", refused},
        {"Infinity", "Infinity", refused},
        {"nan", "nan", refused},
        {"NaN", "NaN", refused},
        {"overflow", "1E400", refused},
        {"negative overflow", "-1e309", refused},
    };
    for (const QString &name : threeDigitGroupLocales()) {
        const QLocale locale = testLocale(name);
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(name), c.name)
                << inLocale(QString::fromUtf8(c.text), locale) << name << c.expected;
    }

    // The two separators trade places between locales: the other one's decimal text is refused or
    // read as a group.
    QTest::newRow("en_US: comma decimal refused") << "3,6727"
                                                  << "en_US" << refused;
    QTest::newRow("de_DE: point decimal refused") << "3.6727"
                                                  << "de_DE" << refused;
    QTest::newRow("de_DE: point reads as a group") << "8.268"
                                                   << "de_DE" << std::optional<double>(8268);
    QTest::newRow("de_DE: catalogue rate in its own form") << "8,268"
                                                           << "de_DE" << std::optional<double>(8.268);
    QTest::newRow("fr_FR: narrow no-break space groups")
        << QStringLiteral("1\u202f234,5") << "fr_FR" << std::optional<double>(1234.5);
    QTest::newRow("C: comma groups") << "1,000"
                                     << "C" << std::optional<double>(1000);

    // The forms people type, locale by locale: grouped, with the other convention's separators, with
    // separators out of place, in the locale's digits or ASCII ones, and with an exponent.
    struct Typed {
        const char *locale;
        const char16_t *text;
        std::optional<double> expected;
    };
    const Typed typed[] = {
        {"en_US", u"1,270,000", 1270000},
        {"en_US", u"1,270,000.5", 1270000.5},
        {"en_US", u"1.270.000", refused},
        {"en_US", u"1,2,3", refused},
        {"en_US", u"12,34", refused},
        {"en_US", u"1,2345", refused},
        {"en_US", u"1234,567", refused},
        {"en_US", u"1,000,00", refused},
        {"en_US", u"1 270 000", refused},
        {"en_US", u"1,270", 1270}, // read; Calculate refuses it as ambiguous
        {"en_US", u"1.5E3", 1500},
        {"de_DE", u"1.270.000", 1270000},
        {"de_DE", u"1.270,5", 1270500.0 / 1000},
        {"de_DE", u"12.34", refused},
        {"de_DE", u"1.2.3", refused},
        {"de_DE", u"1.000.0000", refused},
        {"de_DE", u"1,5e3", 1500},
        {"de_DE", u"3,6727", 3.6727},
        {"fr_FR", u"1\u202f270\u202f000", 1270000},
        {"fr_FR", u"1\u00a0270\u00a0000", 1270000},
        {"fr_FR", u"1 270 000", 1270000},
        {"fr_FR", u"1\u00a0270,5", 1270.5},
        {"fr_FR", u"12 34", refused},
        {"fr_FR", u"1.270", refused},
        {"de_CH", u"1\u2019270\u2019000", 1270000},
        {"de_CH", u"1'270'000", 1270000},
        {"de_CH", u"1'270.5", 1270.5},
        {"de_CH", u"12'34", refused},
        {"de_CH", u"8.268", 8.268},
        {"de_CH", u"1,270", refused},
        {"hi_IN", u"12,70,000", 1270000},
        {"hi_IN", u"1,00,00,000.25", 10000000.25},
        {"hi_IN", u"1,270,000", refused},
        {"hi_IN", u"1,27,0000", refused},
        {"hi_IN", u"1,270", 1270},
        {"hi_IN", u"3.6727", 3.6727},
        {"ar_EG", u"\u0661\u0662\u0667\u0660\u0660\u0660\u0660", 1270000},
        {"ar_EG", u"\u0661\u066c\u0662\u0667\u0660\u066c\u0660\u0660\u0660", 1270000},
        {"ar_EG", u"\u0663\u066b\u0666\u0667\u0662\u0667", 3.6727},
        {"ar_EG", u"3\u066b6727", 3.6727},
        {"ar_EG", u"1270000", 1270000},
        {"ar_EG", u"\u0661\u0627\u0633\u0663", 1000}, // the locale's own exponent sign
        {"ar_EG", u"\u0661e\u0663", 1000},
        {"ar_EG", u"\u0661\u066c\u0662\u0667", refused},
        {"fa_IR", u"\u06f1\u06f2\u06f7\u06f0\u06f0\u06f0\u06f0", 1270000},
        {"fa_IR", u"\u06f3\u066b\u06f6\u06f7\u06f2\u06f7", 3.6727},
        {"fa_IR", u"\u06f1\u066c\u06f2\u06f7\u06f0\u066c\u06f0\u06f0\u06f0", 1270000},
        {"fa_IR", u"\u06f1\u00d7\u06f1\u06f0^\u06f3", 1000},
        {"fa_IR", u"\u200e\u2212\u06f1\u06f4\u06f3", -143},
        // Where neither separator is "." or ",", the Western form is read too, in either kind of digits
        // (the keypad's "." after the top row's digits), but never mixed with the locale's own signs.
        {"ar_EG", u"3.75", 3.75},
        {"ar_EG", u"1,270,000", 1270000},
        {"ar_EG", u"1,270,000.5", 1270000.5},
        {"ar_EG", u"1,270", 1270}, // read; Calculate refuses it as ambiguous
        {"ar_EG", u"-3.75", -3.75},
        {"ar_EG", u"1.5e3", 1500},
        {"ar_EG", u"\u0663.\u0666\u0667", 3.67},
        {"ar_EG", u"1.270.000", refused},
        {"ar_EG", u"12,34", refused},
        {"ar_EG", u"1,2345", refused},
        {"ar_EG", u"1,270\u066b5", refused},
        {"ar_EG", u"\u0661\u066c\u0662\u0667\u0660.5", refused},
        {"ar_EG", u"3.6\u066b7", refused},
        {"fa_IR", u"3.75", 3.75},
        {"fa_IR", u"1,270,000", 1270000},
        {"fa_IR", u"1,270", 1270},
        {"fa_IR", u"\u06f3.\u06f6\u06f7\u06f2\u06f7", 3.6727},
        {"fa_IR", u"\u06f1,\u06f2\u06f7\u06f0,\u06f0\u06f0\u06f0", 1270000},
        {"fa_IR", u"1,27,000", refused},
        {"fa_IR", u"1,270\u066c000", refused},
        // Every locale with a "." or "," of its own keeps to its own form.
        {"sv_SE", u"3.75", refused},
        {"sv_SE", u"1,270,000", refused},
        {"sv_SE", u"3,75", 3.75},
        {"fr_FR", u"3.75", refused},
        {"tr_TR", u"1.270.000", 1270000},
        {"tr_TR", u"3,6727", 3.6727},
        {"tr_TR", u"8.268", 8268},        // read; Calculate refuses it as ambiguous
        {"es_ES", u"1.270.000", 1270000}, // Qt 6.4 alone refuses a single leading digit here
        {"es_ES", u"12.700.000", 12700000},
        {"es_ES", u"1.270.000,5", 1270000.5},
        {"es_ES", u"3,6727", 3.6727},
        {"ja_JP", u"1,270,000", 1270000},
        {"ja_JP", u"3.6727", 3.6727},
        {"C", u"1,270,000", 1270000},
        {"C", u"1e-3", 0.001},
        {"C", u"1 270 000", refused},
    };
    for (const Typed &t : typed)
        QTest::addRow("%s typed: %s", t.locale, qPrintable(QString::fromUtf16(t.text)))
            << QString::fromUtf16(t.text) << QString::fromLatin1(t.locale) << t.expected;
}

void TestNumbers::strictNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, localeName);
    QFETCH(std::optional<double>, expected);

    const std::optional<double> got = ParseStrictNumber(text, testLocale(localeName));
    QCOMPARE(got.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*got, *expected);
}

void TestNumbers::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<NumberPattern>("pattern");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    struct Case {
        const char *name;
        double value;
        const char *expected; // "G" and "P" as for the strict reading
    };
    const Case grouped[] = {
        {"one", 1, "1"},
        {"hundreds", 500, "500"},
        {"thousand", 1000, "1G000"},
        {"millions", 2000000, "2G000G000"},
        {"largest amount", 100 * 1e12, "100G000G000G000G000"},
        {"zero is empty", 0, ""},
    };
    const Case money[] = {
        {"rounds up", 0.5683, "0P57"},
        {"rounds down", 38.9359, "38P94"},
        {"pads decimals", 12.5, "12P50"},
        {"grouped with decimals", 1234567.8, "1G234G567P80"},
        {"rounding carries into a new group", 999999.999, "1G000G000P00"},
        {"zero", 0, "0P00"},
        {"tiny negative is plain zero", -0.001, "0P00"},
        {"negative zero", -0.0, "0P00"},
        {"negative that rounds to a cent", -0.006, "-0P01"},
        {"negative", -38.9359, "-38P94"},
        {"negative grouped", -3893.59, "-3G893P59"},
    };
    for (const QString &name : threeDigitGroupLocales()) {
        const QLocale locale = testLocale(name);
        for (const Case &c : grouped)
            QTest::addRow("%s: ###,###: %s", qPrintable(name), c.name)
                << c.value << NumberPattern::Grouped << name << inLocale(c.expected, locale);
        for (const Case &c : money)
            QTest::addRow("%s: ###,##0.00: %s", qPrintable(name), c.name)
                << c.value << NumberPattern::Money << name << inLocale(c.expected, locale);
    }

    // The separators themselves, written out.
    QTest::newRow("en_US literal") << 1234567.8 << NumberPattern::Money << "en_US"
                                   << "1,234,567.80";
    QTest::newRow("C groups too") << 1234567.8 << NumberPattern::Money << "C"
                                  << "1,234,567.80";
    QTest::newRow("C amount groups") << 1000.0 << NumberPattern::Grouped << "C"
                                     << "1,000";
    QTest::newRow("de_DE literal") << 1234567.8 << NumberPattern::Money << "de_DE"
                                   << "1.234.567,80";
    QTest::newRow("infinity is no amount") << double(HUGE_VAL) << NumberPattern::Grouped << "en_US" << QString();
    QTest::newRow("infinity is no money") << double(-HUGE_VAL) << NumberPattern::Money << "en_US" << QString();
    QTest::newRow("NaN is no money") << std::nan("") << NumberPattern::Money << "de_DE" << QString();
    QTest::newRow("fr_FR literal") << 1234567.8 << NumberPattern::Money << "fr_FR"
                                   << QStringLiteral("1\u202f234\u202f567,80");

    // Every column groups alike: Qt leaves four digits ungrouped under es_ES, pl_PL, pt_PT and lv_LV.
    QTest::newRow("es_ES four digits") << 9000.0 << NumberPattern::Grouped << "es_ES"
                                       << "9.000";
    QTest::newRow("es_ES four digits with cents") << 9000.5 << NumberPattern::Money << "es_ES"
                                                  << "9.000,50";
    QTest::newRow("es_ES negative four digits") << -1234.5 << NumberPattern::Money << "es_ES"
                                                << "-1.234,50";
    QTest::newRow("es_ES five digits") << 10000.0 << NumberPattern::Grouped << "es_ES"
                                       << "10.000";
    // Qt 6.4 writes "2000.000" there: its rule drops the first separator of every number.
    QTest::newRow("es_ES millions") << 2e6 << NumberPattern::Grouped << "es_ES"
                                    << "2.000.000";
    QTest::newRow("pl_PL four digits") << 9000.0 << NumberPattern::Grouped << "pl_PL" << QStringLiteral("9\u00a0000");
    QTest::newRow("pt_PT four digits") << 1234.0 << NumberPattern::Money << "pt_PT" << QStringLiteral("1\u00a0234,00");
    QTest::newRow("lv_LV four digits") << 5000.0 << NumberPattern::Grouped << "lv_LV" << QStringLiteral("5\u00a0000");
    QTest::newRow("hi_IN lakhs") << 1270000.0 << NumberPattern::Grouped << "hi_IN"
                                 << "12,70,000";
    QTest::newRow("hi_IN lakhs with cents") << 1234567.8 << NumberPattern::Money << "hi_IN"
                                            << "12,34,567.80";
    QTest::newRow("hi_IN crores") << 100e12 << NumberPattern::Grouped << "hi_IN"
                                  << "10,00,00,00,00,00,000";
    QTest::newRow("hi_IN thousands") << 9000.0 << NumberPattern::Grouped << "hi_IN"
                                     << "9,000";
    QTest::newRow("de_CH apostrophe") << 1234567.8 << NumberPattern::Money << "de_CH"
                                      << QStringLiteral("1\u2019234\u2019567.80");
    QTest::newRow("ar_EG own digits") << 3893.59 << NumberPattern::Money << "ar_EG"
                                      << QStringLiteral("\u0663\u066c\u0668\u0669\u0663\u066b\u0665\u0669");
    QTest::newRow("fa_IR own digits") << 20.0 << NumberPattern::Grouped << "fa_IR" << QStringLiteral("\u06f2\u06f0");
}

void TestNumbers::format()
{
    QFETCH(double, value);
    QFETCH(NumberPattern, pattern);
    QFETCH(QString, localeName);
    QFETCH(QString, expected);
    QCOMPARE(formatNumber(value, pattern, testLocale(localeName)), expected);
}

void TestNumbers::rateText_data()
{
    QTest::addColumn<QString>("catalogueRate");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("de_DE: comma") << "3.6727"
                                  << "de_DE"
                                  << "3,6727";
    QTest::newRow("fr_FR: comma") << "0.286"
                                  << "fr_FR"
                                  << "0,286";
    QTest::newRow("en_US: unchanged") << "3.6727"
                                      << "en_US"
                                      << "3.6727";
    QTest::newRow("C: unchanged") << "3.6727"
                                  << "C"
                                  << "3.6727";
    QTest::newRow("de_DE: whole rate unchanged") << "1270000"
                                                 << "de_DE"
                                                 << "1270000";
    // The box shows the digits the table shows.
    QTest::newRow("ar_EG: own digits and decimal sign")
        << "3.6727"
        << "ar_EG" << QStringLiteral("\u0663\u066b\u0666\u0667\u0662\u0667");
    QTest::newRow("ar_EG: whole rate") << "1270000"
                                       << "ar_EG" << QStringLiteral("\u0661\u0662\u0667\u0660\u0660\u0660\u0660");
    QTest::newRow("fa_IR: own digits and decimal sign")
        << "0.00386494"
        << "fa_IR" << QStringLiteral("\u06f0\u066b\u06f0\u06f0\u06f3\u06f8\u06f6\u06f4\u06f9\u06f4");
    QTest::newRow("hi_IN: ungrouped") << "1270000"
                                      << "hi_IN"
                                      << "1270000";
    QTest::newRow("de_CH: point") << "8.268"
                                  << "de_CH"
                                  << "8.268";
}

void TestNumbers::rateText()
{
    QFETCH(QString, catalogueRate);
    QFETCH(QString, localeName);
    QFETCH(QString, expected);

    const QLocale locale = testLocale(localeName);
    const QString text = localeRateText(catalogueRate, locale);
    QCOMPARE(text, expected);
    // What the program writes into a rate box must read back as the catalogue's rate.
    const std::optional<double> back = ParseStrictNumber(text, locale);
    QVERIFY(back.has_value());
    bool catalogueRead = false;
    const double catalogueValue = catalogueRate.toDouble(&catalogueRead);
    QVERIFY(catalogueRead);
    QCOMPARE(*back, catalogueValue);
}

void TestNumbers::ambiguousGroup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<bool>("ambiguous");

    struct Case {
        const char *locale;
        const char16_t *text;
        bool ambiguous;
    };
    const Case cases[] = {
        {"de_DE", u"8.268", true},
        {"de_DE", u"1.270", true},
        {"de_DE", u"-8.268", true},
        {"de_DE", u"8,268", false},
        {"de_DE", u"1.270.000", false},
        {"de_DE", u"1.270,5", false},
        {"de_DE", u"8268", false},
        {"de_DE", u"8.2680", false},
        {"de_DE", u"8.268e2", true},
        {"en_US", u"8,268", true},
        {"en_US", u"1,270", true},
        {"en_US", u"100,000", true},
        {"en_US", u" 1,000 ", true},
        {"en_US", u"8.268", false},
        {"en_US", u"1,270.5", false},
        {"en_US", u"1,270,000", false},
        {"en_US", u"12,34", false},
        {"tr_TR", u"8.268", true},
        {"es_ES", u"9.000", true},
        {"es_ES", u"8,268", false},
        {"ja_JP", u"8,268", true},
        {"C", u"1,000", true},
        {"hi_IN", u"1,270", true},
        {"hi_IN", u"12,70,000", false},
        {"hi_IN", u"1,00,000", false},
        {"de_CH", u"8.268", false},
        {"de_CH", u"1'270", false},
        {"de_CH", u"1\u2019270", false},
        {"fr_FR", u"1\u202f270", false},
        {"fr_FR", u"8,268", false},
        {"ar_EG", u"\u0661\u066c\u0662\u0667\u0660", false},
        {"fa_IR", u"\u06f8\u066b\u06f2\u06f6\u06f8", false},
        // The Western form there carries the Western riddle.
        {"ar_EG", u"1,270", true},
        {"ar_EG", u"\u0661,\u0662\u0667\u0660", true},
        {"ar_EG", u"1,270,000", false},
        {"ar_EG", u"1,270.5", false},
        {"ar_EG", u"8.268", false},
        {"fa_IR", u"1,270", true},
        {"fa_IR", u"8.268", false},
        {"sv_SE", u"1,270", false},
        {"sv_SE", u"1.270", false},
    };
    for (const Case &c : cases)
        QTest::addRow("%s: %s", c.locale, qPrintable(QString::fromUtf16(c.text)))
            << QString::fromUtf16(c.text) << QString::fromLatin1(c.locale) << c.ambiguous;
}

void TestNumbers::ambiguousGroup()
{
    QFETCH(QString, text);
    QFETCH(QString, localeName);
    QFETCH(bool, ambiguous);
    QCOMPARE(hasAmbiguousGroup(text, testLocale(localeName)), ambiguous);
}

// Where the window finds no face for a locale's digits, every figure is written in 0-9 with the
// locale's own separators and grouping, and reads back as it did.
void TestNumbers::figureDigits_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("latinFor"); // the locale whose digits are chosen as 0-9; empty for none
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bn_BD money, in lakhs") << Writer::Money << 1234567.8 << "bn_BD"
                                           << "bn_BD"
                                           << "12,34,567.80";
    QTest::newRow("bn_BD money without the choice")
        << Writer::Money << 1234567.8 << ""
        << "bn_BD" << QStringLiteral("\u09e7\u09e8,\u09e9\u09ea,\u09eb\u09ec\u09ed.\u09ee\u09e6");
    QTest::newRow("bn_BD amount") << Writer::Amount << 1270000.0 << "bn_BD"
                                  << "bn_BD"
                                  << "12,70,000";
    QTest::newRow("bn_BD rate box") << Writer::BoxRate << 3.6727 << "bn_BD"
                                    << "bn_BD"
                                    << "3.6727";
    QTest::newRow("bn_BD card rate, decimals past the cents") << Writer::CardRate << 0.0001126 << "bn_BD"
                                                              << "bn_BD"
                                                              << "0.0001126";
    QTest::newRow("bn_BD card rate, whole") << Writer::CardRate << 1270000.0 << "bn_BD"
                                            << "bn_BD"
                                            << "12,70,000";
    QTest::newRow("bn_BD year") << Writer::Year << 2002.0 << "bn_BD"
                                << "bn_BD"
                                << "2002";
    QTest::newRow("bn_BD card's day") << Writer::Day << 18.0 << "bn_BD"
                                      << "bn_BD"
                                      << "18 Dec 2026";
    QTest::newRow("bn_BD count") << Writer::Count << 179.0 << "bn_BD"
                                 << "bn_BD"
                                 << "179";
    QTest::newRow("bn_IN writes bn_BD's digits") << Writer::Money << 1234567.8 << "bn_BD"
                                                 << "bn_IN"
                                                 << "12,34,567.80";
    QTest::newRow("mr_IN, Devanagari") << Writer::Money << 1234567.8 << "mr_IN"
                                       << "mr_IN"
                                       << "12,34,567.80";
    QTest::newRow("ne_NP writes mr_IN's digits") << Writer::Amount << 1270000.0 << "mr_IN"
                                                 << "ne_NP"
                                                 << "12,70,000";
    QTest::newRow("ccp_BD, digits beyond the first plane") << Writer::Amount << 1270000.0 << "ccp_BD"
                                                           << "ccp_BD"
                                                           << "12,70,000";
    QTest::newRow("ccp_BD without the choice")
        << Writer::Amount << 1270000.0 << ""
        << "ccp_BD" << QString::fromUcs4(U"\U00011137\U00011138,\U0001113d\U00011136,\U00011136\U00011136\U00011136");
    QTest::newRow("ar_EG keeps its digits beside bn_BD's choice")
        << Writer::Money << 1234567.8 << "bn_BD"
        << "ar_EG" << QStringLiteral("\u0661\u066c\u0662\u0663\u0664\u066c\u0665\u0666\u0667\u066b\u0668\u0660");
    QTest::newRow("ar_EG chosen keeps its separators") << Writer::Money << 1234567.8 << "ar_EG"
                                                       << "ar_EG" << QStringLiteral("1\u066c234\u066c567\u066b80");
    QTest::newRow("en_US, nothing to change") << Writer::Money << 1234567.8 << "en_US"
                                              << "en_US"
                                              << "1,234,567.80";
}

void TestNumbers::figureDigits()
{
    QFETCH(Writer, writer);
    QFETCH(double, value);
    QFETCH(QString, latinFor);
    QFETCH(QString, localeName);
    QFETCH(QString, expected);

    if (!latinFor.isEmpty())
        setFigureDigits(QLocale(latinFor), FigureDigits::Latin);
    const auto restore = qScopeGuard([&] {
        if (!latinFor.isEmpty())
            setFigureDigits(QLocale(latinFor), FigureDigits::Locale);
    });
    const QLocale locale(localeName);
    const QString text = written(writer, value, locale);
    QCOMPARE(text, expected);
    if (writer == Writer::Money || writer == Writer::Amount || writer == Writer::BoxRate ||
        writer == Writer::CardRate) {
        const std::optional<double> back = ParseStrictNumber(text, locale);
        QVERIFY2(back.has_value(), qPrintable(text));
        QCOMPARE(*back, value);
    }
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
