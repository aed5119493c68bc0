// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculate.h"

#include "core/tiers.h"

#include "common/testsupport.h"
#include "localesupport.h"
#include "messages.h"

#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
#include <cmath>

using namespace travamint;

namespace {

const QString SameCountry =
    QStringLiteral("You've picked the same country for Origin and Destination. Please try again.");
const QString NoOrigin =
    QStringLiteral("You haven't picked an Origin Country yet! Please choose the country to convert from first.");

QString blankOrigin(const QString &rate)
{
    return "You've left the Origin Country Rate Area blank! The Rate of " + rate + " will be entered for you.";
}

QString blankDestination(const QString &rate)
{
    return "You've left the Destination Country Rate Area blank! The Rate of " + rate + " will be entered for you.";
}

CalcInput input(const QString &originRate, const QString &destinationRate)
{
    CalcInput in;
    in.originCountry = QStringLiteral("United Arab Emirates");
    in.destinationCountry = QStringLiteral("Albania");
    in.originRate = originRate;
    in.destinationRate = destinationRate;
    in.rateFromDefault = QStringLiteral("3.6727");
    in.rateToDefault = QStringLiteral("143");
    return in;
}

} // namespace

class TestCalculate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void refused_data();
    void refused();
    void echoShowsWhatWasTyped_data();
    void echoShowsWhatWasTyped();
    void fill_data();
    void fill();
    void typedOrigin_data();
    void typedOrigin();
    void equivalentsToTheCent_data();
    void equivalentsToTheCent();
};

void TestCalculate::refused_data()
{
    QTest::addColumn<CalcInput>("in");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<RateSide>("restore");
    QTest::addColumn<QString>("restoreText");
    QTest::addColumn<FocusTarget>("focus");

    const auto none = RateSide::None;
    const auto origin = RateSide::Origin;
    const auto destination = RateSide::Destination;
    const auto stay = FocusTarget::Unchanged;

    CalcInput same = input("3.6727", "143");
    same.destinationCountry = same.originCountry;
    QTest::newRow("same country") << same << "en_US" << SameCountry << none << QString() << stay;
    same.originRate.clear();
    QTest::newRow("same country before a blank rate") << same << "en_US" << SameCountry << none << QString() << stay;
    CalcInput nothing;
    QTest::newRow("nothing picked: two empty names are equal")
        << nothing << "en_US" << SameCountry << none << QString() << stay;

    CalcInput noOrigin = input("", "143");
    noOrigin.originCountry.clear();
    noOrigin.rateFromDefault.clear();
    QTest::newRow("destination picked, no origin") << noOrigin << "en_US" << NoOrigin << none << QString() << stay;

    QTest::newRow("blank origin") << input("", "143") << "en_US" << blankOrigin("3.6727") << origin << "3.6727" << stay;
    QTest::newRow("blank origin literal")
        << input("", "143") << "en_US"
        << "You've left the Origin Country Rate Area blank! The Rate of 3.6727 will be entered for you." << origin
        << "3.6727" << stay;
    QTest::newRow("both blank: origin first")
        << input("", "") << "en_US" << blankOrigin("3.6727") << origin << "3.6727" << stay;
    QTest::newRow("blank destination") << input("3.6727", "") << "en_US" << blankDestination("143") << destination
                                       << "143" << stay;
    QTest::newRow("blank destination before an unusable origin")
        << input("abc", "") << "en_US" << blankDestination("143") << destination << "143" << stay;

    // Each kind of unusable rate, on each side.
    const char *const unusable[] = {
        " ",     "abc",    "12abc",         "0",           "-0",           "-3.6727", "inf", "nan",
        "1E400", "1.5e12", "1000000000001", "9.99999e-10", "0.0000000001", "1e-300"};
    for (const char *text : unusable) {
        QTest::addRow("unusable origin \"%s\"", text) << input(text, "143") << "en_US" << checkRate(text, "3.6727")
                                                      << origin << "3.6727" << FocusTarget::MaskEntry;
        QTest::addRow("unusable destination \"%s\"", text) << input("3.6727", text) << "en_US" << checkRate(text, "143")
                                                           << destination << "143" << FocusTarget::MaskEntry2;
    }
    QTest::newRow("unusable origin literal")
        << input("abc", "143") << "en_US"
        << QStringLiteral("Please check the Exchange Rate! You entered \r\n\u2068abc\u2069\r\nOriginal Rate of 3.6727 "
                          "will be entered.")
        << origin << "3.6727" << FocusTarget::MaskEntry;
    QTest::newRow("both unusable: origin first")
        << input("0", "x") << "en_US" << checkRate("0", "3.6727") << origin << "3.6727" << FocusTarget::MaskEntry;
    QTest::newRow("percent signs stay as typed") << input("%2%1", "143") << "en_US" << checkRate("%2%1", "3.6727")
                                                 << origin << "3.6727" << FocusTarget::MaskEntry;

    CalcInput german = input("3.6727", "143");
    german.rateFromDefault = "3,6727";
    QTest::newRow("de_DE: point decimal is no rate")
        << german << "de_DE" << checkRate("3.6727", "3,6727") << origin << "3,6727" << FocusTarget::MaskEntry;

    // A direction override typed into the box turns neither the message round it nor the typed text:
    // it shows as its code point, inside the isolate.
    const QString overridden = QStringLiteral("\u202e5.1");
    QTest::newRow("typed override shown inside its isolate")
        << input(overridden, "143") << "en_US"
        << QStringLiteral("Please check the Exchange Rate! You entered \r\n\u2068<U+202E>5.1\u2069\r\nOriginal Rate of "
                          "3.6727 will be entered.")
        << origin << "3.6727" << FocusTarget::MaskEntry;

    // A pair whose largest equivalent passes 10^13 could no longer be shown to the cent: the box typed
    // into is put back, the origin's when both were typed.
    CalcInput typedDestination = input("3.6727", "1e12");
    QTest::newRow("past 10^13: destination typed")
        << typedDestination << "en_US" << checkRate("1e12", "143") << destination << "143" << FocusTarget::MaskEntry2;
    QTest::newRow("past 10^13: origin typed")
        << input("0.000000001", "143") << "en_US" << checkRate("0.000000001", "3.6727") << origin << "3.6727"
        << FocusTarget::MaskEntry;
    QTest::newRow("past 10^13: both typed, origin first")
        << input("0.001", "1e9") << "en_US" << checkRate("0.001", "3.6727") << origin << "3.6727"
        << FocusTarget::MaskEntry;
    QTest::newRow("past 10^13: the smallest rate against the largest")
        << input("1e-9", "1e12") << "en_US" << checkRate("1e-9", "3.6727") << origin << "3.6727"
        << FocusTarget::MaskEntry;
}

void TestCalculate::refused()
{
    QFETCH(CalcInput, in);
    QFETCH(QString, localeName);
    QFETCH(QString, message);
    QFETCH(RateSide, restore);
    QFETCH(QString, restoreText);
    QFETCH(FocusTarget, focus);

    const CalcOutcome out = decideCalculate(in, testLocale(localeName));
    QCOMPARE(out.message, message);
    QCOMPARE(out.restore, restore);
    QCOMPARE(out.restoreText, restoreText);
    QCOMPARE(out.focus, focus);
    // The typed text is selected only when its own box takes the focus.
    QCOMPARE(out.selectFocusedText, focus == FocusTarget::MaskEntry || focus == FocusTarget::MaskEntry2);
    QVERIFY(!out.fill);
    QVERIFY(out.column0.isEmpty() && out.column1.isEmpty() && out.column2.isEmpty() && out.column3.isEmpty());
}

void TestCalculate::echoShowsWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Every control that reorders text: marks, embeddings, overrides, isolates. Before "051", each
    // could make a refused text read as a rate ("\u202E051" as 150).
    const struct {
        char16_t control;
        const char *name;
        const char *shown;
    } controls[] = {
        {0x200E, "LEFT-TO-RIGHT MARK", "<U+200E>051"},      {0x200F, "RIGHT-TO-LEFT MARK", "<U+200F>051"},
        {0x061C, "ARABIC LETTER MARK", "<U+061C>051"},      {0x202A, "LEFT-TO-RIGHT EMBEDDING", "<U+202A>051"},
        {0x202B, "RIGHT-TO-LEFT EMBEDDING", "<U+202B>051"}, {0x202C, "POP DIRECTIONAL FORMATTING", "<U+202C>051"},
        {0x202D, "LEFT-TO-RIGHT OVERRIDE", "<U+202D>051"},  {0x202E, "RIGHT-TO-LEFT OVERRIDE", "<U+202E>051"},
        {0x2066, "LEFT-TO-RIGHT ISOLATE", "<U+2066>051"},   {0x2067, "RIGHT-TO-LEFT ISOLATE", "<U+2067>051"},
        {0x2068, "FIRST STRONG ISOLATE", "<U+2068>051"},    {0x2069, "POP DIRECTIONAL ISOLATE", "<U+2069>051"},
    };
    for (const auto &c : controls)
        QTest::addRow("%s", c.name) << QString(QChar(c.control)) + "051" << QString::fromLatin1(c.shown);
    QTest::newRow("an override closed again")
        << QStringLiteral("\u202e051\u202c1") << QStringLiteral("<U+202E>051<U+202C>1");
    // A closing isolate typed early cannot end the message's isolate round the echo.
    QTest::newRow("isolate closed early") << QStringLiteral("\u2069\u202e051") << QStringLiteral("<U+2069><U+202E>051");
    QTest::newRow("Hebrew letters stay letters")
        << QStringLiteral("\u05d0\u05d1 15") << QStringLiteral("\u05d0\u05d1 15");
    QTest::newRow("nothing to mark") << "abc"
                                     << "abc";
}

void TestCalculate::echoShowsWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const CalcOutcome out = decideCalculate(input(typed, "143"), QLocale(QStringLiteral("en_US")));
    const QString before = QStringLiteral("You entered \r\n\u2068"), after = QStringLiteral("\u2069\r\nOriginal");
    const qsizetype start = out.message.indexOf(before) + before.size();
    const qsizetype end = out.message.lastIndexOf(after);
    QVERIFY2(start >= before.size() && end >= start, qPrintable(out.message));
    const QString echo = out.message.mid(start, end - start);
    QCOMPARE(echo, shown);
    for (QChar c : echo)
        QVERIFY2(c.direction() != QChar::DirLRE && c.direction() != QChar::DirRLE && c.direction() != QChar::DirLRO &&
                     c.direction() != QChar::DirRLO && c.direction() != QChar::DirPDF &&
                     c.direction() != QChar::DirLRI && c.direction() != QChar::DirRLI &&
                     c.direction() != QChar::DirFSI && c.direction() != QChar::DirPDI && c.unicode() != 0x200E &&
                     c.unicode() != 0x200F && c.unicode() != 0x061C,
                 qPrintable(QStringLiteral("U+%1 left bare").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
}

void TestCalculate::fill_data()
{
    QTest::addColumn<QString>("originRate");
    QTest::addColumn<QString>("destinationRate");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QStringList>("row1");
    QTest::addColumn<QStringList>("row20");

    QTest::newRow("AED to ALL") << "3.6727"
                                << "143"
                                << "en_US" << QStringList{"1", "38.94", "5", "194.68"}
                                << QStringList{"20", "778.72", "100", "3,893.59"};
    QTest::newRow("AED to ALL, C") << "3.6727"
                                   << "143"
                                   << "C" << QStringList{"1", "38.94", "5", "194.68"}
                                   << QStringList{"20", "778.72", "100", "3,893.59"};
    QTest::newRow("AED to ALL, de_DE") << "3,6727"
                                       << "143"
                                       << "de_DE" << QStringList{"1", "38,94", "5", "194,68"}
                                       << QStringList{"20", "778,72", "100", "3.893,59"};
    QTest::newRow("AED to ALL, fr_FR") << "3,6727"
                                       << "143"
                                       << "fr_FR" << QStringList{"1", "38,94", "5", "194,68"}
                                       << QStringList{"20", "778,72", "100", QStringLiteral("3\u202f893,59")};
    QTest::newRow("blanks around both rates")
        << " 3.6727 "
        << "\t143"
        << "en_US" << QStringList{"1", "38.94", "5", "194.68"} << QStringList{"20", "778.72", "100", "3,893.59"};
    QTest::newRow("ALL to AED") << "143"
                                << "3.6727"
                                << "en_US" << QStringList{"100", "2.57", "500", "12.84"}
                                << QStringList{"2,000", "51.37", "10,000", "256.83"};
    QTest::newRow("tens") << "42"
                          << "84"
                          << "en_US" << QStringList{"10", "20.00", "50", "100.00"}
                          << QStringList{"200", "400.00", "1,000", "2,000.00"};
    QTest::newRow("thousands") << "4750"
                               << "9.5"
                               << "en_US" << QStringList{"1,000", "2.00", "5,000", "10.00"}
                               << QStringList{"20,000", "40.00", "100,000", "200.00"};
    QTest::newRow("ten thousands") << "20000"
                                   << "1"
                                   << "en_US" << QStringList{"10,000", "0.50", "50,000", "2.50"}
                                   << QStringList{"200,000", "10.00", "1,000,000", "50.00"};
    QTest::newRow("hundred thousands") << "100000"
                                       << "3"
                                       << "en_US" << QStringList{"100,000", "3.00", "500,000", "15.00"}
                                       << QStringList{"2,000,000", "60.00", "10,000,000", "300.00"};
    QTest::newRow("TRL to AED") << "1270000"
                                << "3.6727"
                                << "en_US" << QStringList{"1,000,000", "2.89", "5,000,000", "14.46"}
                                << QStringList{"20,000,000", "57.84", "100,000,000", "289.19"};
    QTest::newRow("AED to TRL, de_DE") << "3,6727"
                                       << "1270000"
                                       << "de_DE" << QStringList{"1", "345.794,65", "5", "1.728.973,23"}
                                       << QStringList{"20", "6.915.892,94", "100", "34.579.464,70"};
    QTest::newRow("largest usable origin rate")
        << "1e12"
        << "1"
        << "en_US" << QStringList{"1,000,000,000,000", "1.00", "5,000,000,000,000", "5.00"}
        << QStringList{"20,000,000,000,000", "20.00", "100,000,000,000,000", "100.00"};
    QTest::newRow("smallest usable rates")
        << "0.000000001"
        << "2e-9"
        << "en_US" << QStringList{"1", "2.00", "5", "10.00"} << QStringList{"20", "40.00", "100", "200.00"};
    // Just below the bound: 100 x 1e11 = 10^13 exactly.
    QTest::newRow("largest equivalent at 10^13")
        << "1"
        << "1e11"
        << "en_US" << QStringList{"1", "100,000,000,000.00", "5", "500,000,000,000.00"}
        << QStringList{"20", "2,000,000,000,000.00", "100", "10,000,000,000,000.00"};
    // Samoa's rate under a comma locale: leading number 0, still the lowest tier.
    QTest::newRow("WST, de_DE") << "0,286"
                                << "143"
                                << "de_DE" << QStringList{"1", "500,00", "5", "2.500,00"}
                                << QStringList{"20", "10.000,00", "100", "50.000,00"};
    QTest::newRow("ETB, de_DE") << "8,268"
                                << "143"
                                << "de_DE" << QStringList{"1", "17,30", "5", "86,48"}
                                << QStringList{"20", "345,91", "100", "1.729,56"};
}

void TestCalculate::fill()
{
    QFETCH(QString, originRate);
    QFETCH(QString, destinationRate);
    QFETCH(QString, localeName);
    QFETCH(QStringList, row1);
    QFETCH(QStringList, row20);

    const QLocale locale = testLocale(localeName);
    const CalcOutcome out = decideCalculate(input(originRate, destinationRate), locale);
    QCOMPARE(out.message, QString());
    QCOMPARE(out.restore, RateSide::None);
    QCOMPARE(out.focus, FocusTarget::Unchanged);
    QVERIFY(out.fill);
    for (const QStringList *column : {&out.column0, &out.column1, &out.column2, &out.column3})
        QCOMPARE(column->size(), AmountRows);
    QCOMPARE((QStringList{out.column0[0], out.column1[0], out.column2[0], out.column3[0]}), row1);
    QCOMPARE((QStringList{out.column0[19], out.column1[19], out.column2[19], out.column3[19]}), row20);
    QCOMPARE(out.originRate, *ParseStrictNumber(originRate, locale));
    QCOMPARE(out.destinationRate, *ParseStrictNumber(destinationRate, locale));
}

void TestCalculate::typedOrigin_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("originRate");
    QTest::addColumn<QStringList>("row1"); // empty: refused with the check-rate message
    QTest::addColumn<QStringList>("row20");

    // Each row's origin rate against Albania's 143. The figures are written the US way and put into the
    // row's locale form; hi_IN's are written in its own grouping.
    const QStringList millions1{"1,000,000", "112.60", "5,000,000", "562.99"};
    const QStringList millions20{"20,000,000", "2,251.97", "100,000,000", "11,259.84"};
    const QStringList lakhs1{"10,00,000", "112.60", "50,00,000", "562.99"};
    const QStringList lakhs20{"2,00,00,000", "2,251.97", "10,00,00,000", "11,259.84"};
    const QStringList aed1{"1", "38.94", "5", "194.68"};
    const QStringList aed20{"20", "778.72", "100", "3,893.59"};
    const QStringList etb1{"1", "17.30", "5", "86.48"};
    const QStringList etb20{"20", "345.91", "100", "1,729.56"};
    const QStringList thousands1{"1,000", "112.60", "5,000", "562.99"};
    const QStringList thousands20{"20,000", "2,251.97", "100,000", "11,259.84"};
    const QStringList lakhThousands20{"20,000", "2,251.97", "1,00,000", "11,259.84"};
    const QStringList refused;

    struct Row {
        const char *locale;
        const char16_t *rate;
        const QStringList &first;
        const QStringList &last;
    };
    const Row rows[] = {
        // Grouped, as each convention groups.
        {"en_US", u"1,270,000", millions1, millions20},
        {"ja_JP", u"1,270,000", millions1, millions20},
        {"C", u"1,270,000", millions1, millions20},
        {"de_DE", u"1.270.000", millions1, millions20},
        {"tr_TR", u"1.270.000", millions1, millions20},
        {"es_ES", u"1.270.000", millions1, millions20},
        {"hi_IN", u"12,70,000", lakhs1, lakhs20},
        {"de_CH", u"1\u2019270\u2019000", millions1, millions20},
        {"de_CH", u"1'270'000", millions1, millions20},
        {"fr_FR", u"1\u202f270\u202f000", millions1, millions20},
        {"fr_FR", u"1\u00a0270\u00a0000", millions1, millions20},
        {"fr_FR", u"1 270 000", millions1, millions20},
        {"ar_EG", u"\u0661\u066c\u0662\u0667\u0660\u066c\u0660\u0660\u0660", millions1, millions20},
        {"fa_IR", u"\u06f1\u066c\u06f2\u06f7\u06f0\u066c\u06f0\u06f0\u06f0", millions1, millions20},
        // Plain, in the locale's digits and in ASCII ones.
        {"en_US", u"1270000", millions1, millions20},
        {"hi_IN", u"1270000", lakhs1, lakhs20},
        {"ar_EG", u"\u0661\u0662\u0667\u0660\u0660\u0660\u0660", millions1, millions20},
        {"ar_EG", u"1270000", millions1, millions20},
        {"fa_IR", u"\u06f1\u06f2\u06f7\u06f0\u06f0\u06f0\u06f0", millions1, millions20},
        {"fa_IR", u"1270000", millions1, millions20},
        {"ar_EG", u"\u0663\u066b\u0666\u0667\u0662\u0667", aed1, aed20},
        {"fa_IR", u"\u06f3\u066b\u06f6\u06f7\u06f2\u06f7", aed1, aed20},
        {"ar_EG", u"3\u066b6727", aed1, aed20},
        // The Western form where neither separator is "." or ",": the keypad's "." works there too.
        {"ar_EG", u"1,270,000", millions1, millions20},
        {"fa_IR", u"1,270,000", millions1, millions20},
        {"ar_EG", u"3.6727", aed1, aed20},
        {"fa_IR", u"3.6727", aed1, aed20},
        {"ar_EG", u"\u0663.\u0666\u0667\u0662\u0667", aed1, aed20},
        {"fa_IR", u"1,270.0", thousands1, thousands20},
        {"ar_EG", u"8.268", etb1, etb20},
        {"de_DE", u"3,6727", aed1, aed20},
        {"es_ES", u"3,6727", aed1, aed20},
        {"de_CH", u"3.6727", aed1, aed20},
        // With an exponent.
        {"en_US", u"1.27e6", millions1, millions20},
        {"de_DE", u"1,27E6", millions1, millions20},
        {"ar_EG", u"\u0661\u066b\u0662\u0667\u0627\u0633\u0666", millions1, millions20},
        {"C", u"1.27e+6", millions1, millions20},
        // Grouped with decimals: one group separator beside the decimal separator is no riddle.
        {"en_US", u"1,270.0", thousands1, thousands20},
        {"de_DE", u"1.270,0", thousands1, thousands20},
        {"hi_IN", u"1,270.0", thousands1, lakhThousands20},
        // A lone "." or "," group before three digits could mean a thousandth of it.
        {"de_DE", u"8.268", refused, refused},
        {"tr_TR", u"8.268", refused, refused},
        {"es_ES", u"8.268", refused, refused},
        {"en_US", u"8,268", refused, refused},
        {"en_US", u"1,270", refused, refused},
        {"ja_JP", u"1,270", refused, refused},
        {"C", u"1,000", refused, refused},
        {"hi_IN", u"1,270", refused, refused},
        {"ar_EG", u"1,270", refused, refused},
        {"fa_IR", u"1,270", refused, refused},
        // The same digits where they hold no riddle: a decimal point, or an apostrophe that groups.
        {"de_CH", u"8.268", etb1, etb20},
        {"en_US", u"8.268", etb1, etb20},
        {"hi_IN", u"8.268", etb1, etb20},
        {"de_DE", u"8,268", etb1, etb20},
        {"fr_FR", u"8,268", etb1, etb20},
        {"de_CH", u"1'270", thousands1, thousands20},
        {"fr_FR", u"1 270", thousands1, thousands20},
        // Groups out of place would change the value: refused.
        {"en_US", u"1,2,3", refused, refused},
        {"en_US", u"12,34", refused, refused},
        {"ja_JP", u"1,27,0000", refused, refused},
        {"hi_IN", u"1,270,000", refused, refused},
        {"de_DE", u"12.34", refused, refused},
        {"de_CH", u"12'34", refused, refused},
        // The other convention's whole form.
        {"en_US", u"1.270.000", refused, refused},
        {"de_DE", u"1,270,000", refused, refused},
        {"sv_SE", u"3.6727", refused, refused},
        {"C", u"1 270 000", refused, refused},
        // The two forms in one text.
        {"ar_EG", u"1,270\u066b0", refused, refused},
        {"fa_IR", u"\u06f1\u066c\u06f2\u06f7\u06f0.0", refused, refused},
    };
    for (const Row &r : rows) {
        const QLocale locale = testLocale(QString::fromLatin1(r.locale));
        QTest::addRow("%s: %s", r.locale, qPrintable(QString::fromUtf16(r.rate)))
            << QString::fromLatin1(r.locale) << QString::fromUtf16(r.rate) << fromUsForm(r.first, locale)
            << fromUsForm(r.last, locale);
    }
}

// What Calculate does with an origin rate typed in each form: the table, compared exactly, or the
// check-rate message for that box.
void TestCalculate::typedOrigin()
{
    QFETCH(QString, localeName);
    QFETCH(QString, originRate);
    QFETCH(QStringList, row1);
    QFETCH(QStringList, row20);

    const CalcOutcome out = decideCalculate(input(originRate, "143"), testLocale(localeName));
    if (row1.isEmpty()) {
        QCOMPARE(out.message, checkRate(originRate, "3.6727"));
        QCOMPARE(out.restore, RateSide::Origin);
        QCOMPARE(out.focus, FocusTarget::MaskEntry);
        QVERIFY(!out.fill);
        return;
    }
    QCOMPARE(out.message, QString());
    QVERIFY(out.fill);
    QCOMPARE((QStringList{out.column0[0], out.column1[0], out.column2[0], out.column3[0]}), row1);
    QCOMPARE((QStringList{out.column0[19], out.column1[19], out.column2[19], out.column3[19]}), row20);
}

void TestCalculate::equivalentsToTheCent_data()
{
    QTest::addColumn<QString>("localeName");
    for (const QString &name : localeMatrix())
        QTest::newRow(qPrintable(name)) << name;
}

// Over rates of every size, each equivalent reads back as amount x destination / origin to the cent,
// and the amounts are those of the origin rate's decade.
void TestCalculate::equivalentsToTheCent()
{
    QFETCH(QString, localeName);
    QLocale locale = testLocale(localeName);
    QLocale plain = locale; // rate texts as a user types them: no group separators
    plain.setNumberOptions(QLocale::OmitGroupSeparator);

    QRandomGenerator random(20260418);
    for (int i = 0; i < 3000; ++i) {
        const int decade = random.bounded(-3, 12); // origin from 0.001 up to 10^12
        const double origin = (1 + random.bounded(8.99)) * std::pow(10.0, decade);
        const double destination = (1 + random.bounded(8.99)) * std::pow(10.0, random.bounded(-3, 12));
        CalcInput in = input(plain.toString(origin, 'f', 6), plain.toString(destination, 'f', 6));
        const CalcOutcome out = decideCalculate(in, locale);
        const double scale = decade >= 1 ? std::pow(10.0, decade) : 1;
        const double o = *ParseStrictNumber(in.originRate, locale);
        const double d = *ParseStrictNumber(in.destinationRate, locale);
        if (100 * scale * (d / o) > MaxEquivalent) {
            QVERIFY2(!out.fill && out.restore == RateSide::Origin,
                     qPrintable(in.originRate + " / " + in.destinationRate));
            continue;
        }
        QVERIFY2(out.fill, qPrintable(in.originRate + " / " + in.destinationRate + ": " + out.message));
        QCOMPARE(out.column0[0], formatNumber(scale, NumberPattern::Grouped, locale));
        for (int row = 1; row <= AmountRows; ++row) {
            for (const auto &[amount, text] :
                 {std::pair{row * scale, out.column1[row - 1]}, std::pair{5 * row * scale, out.column3[row - 1]}}) {
                const double expected = amount * d / o;
                QString digits = text;
                digits.remove(locale.groupSeparator());
                bool ok = false;
                const double shown = locale.toDouble(digits, &ok);
                QVERIFY2(ok, qPrintable(text));
                // A cent either way of the rounding, and beyond 10^13 the spacing of doubles.
                const double tolerance = 0.005 + std::fabs(expected) * 4 * DBL_EPSILON;
                QVERIFY2(std::fabs(shown - expected) <= tolerance,
                         qPrintable(QStringLiteral("%1 x %2 / %3 shown as %4").arg(amount).arg(d).arg(o).arg(text)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestCalculate)
#include "tst_calculate.moc"
