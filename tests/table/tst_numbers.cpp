#include "table/numbers.h"

#include "common/testsupport.h"
#include "localesupport.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace travamint;

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name once, ahead of the test slots, so what
    // failOnQtWarnings() sets up is in place before the first row runs.
    void initTestCase() { failOnQtWarnings(); }

    void leadingNumber_data();
    void leadingNumber();
    void strictNumber_data();
    void strictNumber();
    void format_data();
    void format();
    void rateText_data();
    void rateText();
};

void TestNumbers::leadingNumber_data()
{
    // The column names and types here must match the QFETCH lines in leadingNumber(), which look
    // the values up by name at run time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // A blank inside the number is skipped and does not end it: "12 .5" joins to 12.5, and the "k"
    // of "kg" is what stops the reading.
    QTest::newRow("blanks before and inside") << " 12 .5 kg" << 12.5;
    QTest::newRow("tabs and line feeds anywhere") << "\t1\n2\t.\n5" << 12.5;
    // Were the carriage return skipped like the tab and line feed above, the result would be 12.
    // It ends the number instead, leaving 1.
    QTest::newRow("carriage return is no blank") << "1\r2" << 1.0;
    QTest::newRow("blanks inside the exponent") << "1 e 3" << 1000.0;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("sign after blanks") << "  - 2" << -2.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("upper-case negative exponent") << "25E-1" << 2.5;
    // D serves as an exponent letter beside E, in either case: "1d2" is 1 times 10 to the 2nd, so
    // 100.
    QTest::newRow("D exponent") << "1d2" << 100.0;
    QTest::newRow("D exponent with sign") << "4D+1" << 40.0;
    // An exponent letter counts only if a digit follows it, directly or after a sign. Otherwise
    // the number ends before the letter, and "5e", "5e-x" and "5ex3" all give 5.
    QTest::newRow("e without digits ends the number") << "5e" << 5.0;
    QTest::newRow("e and sign without digits") << "5e-x" << 5.0;
    QTest::newRow("e followed by a letter") << "5ex3" << 5.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("negative leading point") << "-.25" << -0.25;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("trailing point and exponent") << "5.e1" << 50.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::newRow("leading zeros") << "00012" << 12.0;
    // Thirty digits do not fit a 64-bit integer, so this row fails if the digits are ever gathered
    // in one. The result is the nearest double, about 1.23e29.
    QTest::newRow("many digits") << "123456789012345678901234567890" << 1.2345678901234568e29;
    // This reading takes no locale: the point is its decimal sign and a comma just ends the
    // number, so "1,250" is 1 and not 1250.
    QTest::newRow("comma ends the number") << "1,250" << 1.0;
    QTest::newRow("comma decimal is not read") << "3,6727" << 3.0;
    QTest::newRow("currency sign ends the number") << "12$" << 12.0;
    // Text that does not start with a number gives 0, so a caller cannot tell "abc" or an empty
    // text from a real "0" by the result.
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "  \t " << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    // These are the Arabic-Indic digits for 34. Only the strict reading knows a locale's own
    // digits; here they count as letters and give 0.
    QTest::newRow("non-ASCII digits") << QStringLiteral("\u0663\u0664") << 0.0;
    // A double ends near 1.8e308. A value beyond that becomes 0 rather than infinity, and a
    // negative one does too.
    QTest::newRow("overflowing exponent") << "1e400" << 0.0;
    QTest::newRow("overflowing negative") << "-2D999" << 0.0;
    // &H starts a hexadecimal number: 1F is 1 * 16 + 15 = 31. Reading stops at the first character
    // that is no digit of the base, so "&hffg1" keeps ff, which is 255.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex, lower case, stops at non-digit") << "&hffg1" << 255.0;
    // Blanks are skipped within the prefix as well, so this reads as &H10, which is 16.
    QTest::newRow("hex after blanks") << " & H 10" << 16.0;
    // &O starts an octal number: 17 is 1 * 8 + 7 = 15. In the next row the 8 is no octal digit and
    // ends the number, which leaves 15 again.
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&o178" << 15.0;
    QTest::newRow("hex without digits") << "&H" << 0.0;
    QTest::newRow("ampersand and another letter") << "&X12" << 0.0;
    // The ampersand needs an H or O after it. Without one the digits behind it are not read as
    // decimal either, and the result is 0.
    QTest::newRow("ampersand and digits") << "&12" << 0.0;
}

void TestNumbers::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a small relative difference. Against an expected 0 that tolerance
    // shrinks to nothing, so those rows accept only zero.
    QCOMPARE(ParseLeadingNumber(text), expected);
}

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
    for (const QString &name : testLocaleNames()) {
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
}

void TestNumbers::strictNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, localeName);
    QFETCH(std::optional<double>, expected);

    const std::optional<double> got = ParseStrictNumber(text, testLocale(localeName));
    // QCOMPARE leaves the function when it fails. Comparing has_value() first therefore guarantees
    // that got holds a number when it is dereferenced below.
    QCOMPARE(got.has_value(), expected.has_value());
    // For a refused row the comparison above was the whole test, and there is no value to look at.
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
    for (const QString &name : testLocaleNames()) {
        const QLocale locale = testLocale(name);
        for (const Case &c : grouped)
            QTest::addRow("%s: ###,###: %s", qPrintable(name), c.name)
                << c.value << NumberPattern::Grouped << name << inLocale(c.expected, locale);
        // Both money patterns give the same text for every value.
        for (const Case &c : money) {
            QTest::addRow("%s: ###,##0.00: %s", qPrintable(name), c.name)
                << c.value << NumberPattern::Money << name << inLocale(c.expected, locale);
            QTest::addRow("%s: ###,###,##0.00: %s", qPrintable(name), c.name)
                << c.value << NumberPattern::LargeMoney << name << inLocale(c.expected, locale);
        }
    }

    // The separators themselves, written out.
    QTest::newRow("en_US literal") << 1234567.8 << NumberPattern::Money << "en_US"
                                   << "1,234,567.80";
    QTest::newRow("C groups too") << 1234567.8 << NumberPattern::Money << "C"
                                  << "1,234,567.80";
    QTest::newRow("C amount groups") << 1000.0 << NumberPattern::Grouped << "C"
                                     << "1,000";
    QTest::newRow("de_DE literal") << 1234567.8 << NumberPattern::LargeMoney << "de_DE"
                                   << "1.234.567,80";
    QTest::newRow("infinity is no amount") << double(HUGE_VAL) << NumberPattern::Grouped << "en_US" << QString();
    QTest::newRow("infinity is no money") << double(-HUGE_VAL) << NumberPattern::Money << "en_US" << QString();
    QTest::newRow("NaN is no money") << std::nan("") << NumberPattern::LargeMoney << "de_DE" << QString();
    QTest::newRow("fr_FR literal") << 1234567.8 << NumberPattern::Money << "fr_FR"
                                   << QStringLiteral("1\u202f234\u202f567,80");
}

void TestNumbers::format()
{
    QFETCH(double, value);
    QFETCH(NumberPattern, pattern);
    QFETCH(QString, localeName);
    QFETCH(QString, expected);
    // The texts must match character for character, so a plain space in place of a no-break space
    // fails.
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
    // Stops the test here if the text was refused, because the next line dereferences the result.
    QVERIFY(back.has_value());
    // The lenient reading supplies the expected value, since it takes the point as decimal sign in
    // any locale. Under de_DE "3.6727" becomes "3,6727", and both readings must give 3.6727.
    QCOMPARE(*back, ParseLeadingNumber(catalogueRate));
}

// The guiless main creates a QCoreApplication, so the tests need no display. As the Q_OBJECT class
// is defined in a .cpp file, moc's output is included after it, where the class is already known.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
