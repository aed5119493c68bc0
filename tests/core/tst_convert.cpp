// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include "common/exponentfinder.h"
#include "common/testsupport.h"
#include "localesupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace travamint;

namespace {

// The locales every amount is read and written under: a point and a comma for the decimal sign, a
// narrow no-break space between groups, lakhs, and Arabic digits with the Western form beside them.
const QStringList kLocales{"en_US", "de_DE", "fr_FR", "hi_IN", "ar_EG"};

// The UAE to Albania as the main window holds them, the rates written the US way turned into the
// locale's form.
ConvertPair uaeToAlbania(const QLocale &locale, const QString &originRate = "3.6727",
                         const QString &destinationRate = "143")
{
    return {"United Arab Emirates",
            "AED",
            fromUsForm(originRate, locale),
            "Albania",
            "ALL",
            fromUsForm(destinationRate, locale)};
}

} // namespace

Q_DECLARE_METATYPE(ConvertPair)

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void readsAmountsInTheLocalesForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed"); // written the US way, turned into the locale's form
        QTest::addColumn<double>("amount");
        for (const QString &locale : kLocales) {
            const auto row = [&](const char *what, const char *typed, double amount) {
                QTest::addRow("%s, %s", what, qPrintable(locale)) << locale << QString(typed) << amount;
            };
            row("a price", "37.50", 37.5);
            row("whole", "1500", 1500);
            row("grouped", "12,345.5", 12345.5);
            row("nothing", "0", 0);
            row("a decimal sign first", ".5", 0.5);
            row("the largest figure", "10000000000000", 1e13);
        }
        QTest::newRow("lakhs, hi_IN") << "hi_IN"
                                      << "12,34,567.5" << 1234567.5;
    }

    void readsAmountsInTheLocalesForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, amount);
        const QLocale here(locale);
        const AmountReading reading = readAmount(fromUsForm(typed, here), here);
        QCOMPARE(reading.reason, QString());
        QVERIFY(reading.amount);
        QCOMPARE(*reading.amount, amount);
        // Under Arabic settings a keyboard's "." and Western digits read too.
        if (here.decimalPoint() != u'.' && here.decimalPoint() != u',')
            QCOMPARE(readAmount(typed, here).amount, reading.amount);
    }

    void refusesWhatIsNoAmount_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        const QString fsi = QStringLiteral("\u2068"), pdi = QStringLiteral("\u2069");
        QTest::newRow("text") << "en_US"
                              << "menu"
                              << "Type the amount as a number, such as 37.50.";
        QTest::newRow("text, de_DE") << "de_DE"
                                     << "Preis"
                                     << "Type the amount as a number, such as 37,50.";
        QTest::newRow("text, fr_FR") << "fr_FR"
                                     << "prix"
                                     << "Type the amount as a number, such as 37,50.";
        QTest::newRow("text, ar_EG") << "ar_EG"
                                     << "abc"
                                     << QStringLiteral(
                                            "Type the amount as a number, such as \u0663\u0667\u066b\u0665\u0660.");
        QTest::newRow("a misplaced group") << "en_US"
                                           << "12,34"
                                           << "Type the amount as a number, such as 37.50.";
        QTest::newRow("a misplaced lakh group") << "hi_IN"
                                                << "1,234,567"
                                                << "Type the amount as a number, such as 37.50.";
        QTest::newRow("infinity") << "en_US"
                                  << "inf"
                                  << "Type the amount as a number, such as 37.50.";
        QTest::newRow("an ambiguous group")
            << "en_US"
            << "1,500" << fsi + "1,500" + pdi + " can be read two ways: type 1500 or 1.5.";
        QTest::newRow("an ambiguous group, de_DE")
            << "de_DE"
            << "8.268" << fsi + "8.268" + pdi + " can be read two ways: type 8268 or 8,268.";
        QTest::newRow("an ambiguous group in the Western form, ar_EG")
            << "ar_EG"
            << "1,270"
            << fsi + "1,270" + pdi +
                   QStringLiteral(" can be read two ways: type \u0661\u0662\u0667\u0660 or \u0661\u066b\u0662\u0667.");
        QTest::newRow("negative") << "en_US"
                                  << "-5"
                                  << "Type an amount of 0 or more.";
        QTest::newRow("negative, hi_IN") << "hi_IN"
                                         << "-1,00,000"
                                         << "Type an amount of 0 or more.";
        QTest::newRow("past the largest figure") << "en_US"
                                                 << "10000000000000.01"
                                                 << "Too large: Convert shows figures up to 10,000,000,000,000.";
        QTest::newRow("past the largest figure, de_DE") << "de_DE"
                                                        << "1e14"
                                                        << "Too large: Convert shows figures up to 10.000.000.000.000.";
    }

    void refusesWhatIsNoAmount()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const AmountReading reading = readAmount(typed, QLocale(locale));
        QVERIFY(!reading.amount);
        QCOMPARE(reading.reason, reason);
    }

    void convertsBothWays_data()
    {
        // The UAE dirham (3.6727 to the dollar) against the Albanian lek (143), by hand.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("fromOrigin");
        QTest::addColumn<QString>("typed"); // both written the US way
        QTest::addColumn<int>("fee");       // hundredths of a per cent
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("announcement"); // under en_US
        for (const QString &locale : kLocales) {
            const auto row = [&](const char *what, bool fromOrigin, const char *typed, int fee, const char *result,
                                 const char *announcement) {
                QTest::addRow("%s, %s", what, qPrintable(locale))
                    << locale << fromOrigin << QString(typed) << fee << QString(result) << QString(announcement);
            };
            row("a price in dirhams", true, "37.50", 0, "1,460.10", "37.50 AED buys 1,460.10 ALL");
            row("a price in dirhams after a fee", true, "37.50", 250, "1,424.49", "37.50 AED buys 1,424.49 ALL");
            row("one dirham after a fee", true, "1", 250, "37.99", "1 AED buys 37.99 ALL");
            row("one dirham after the largest fee", true, "1", 2000, "32.45", "1 AED buys 32.45 ALL");
            row("one dirham after the least fee", true, "1", 1, "38.93", "1 AED buys 38.93 ALL");
            row("a price in leks", false, "1000", 0, "25.68", "1000 ALL costs 25.68 AED");
            row("a price in leks with a fee", false, "1000.00", 250, "26.33", "1000.00 ALL costs 26.33 AED");
            row("a hundred leks with a fee", false, "100", 250, "2.63", "100 ALL costs 2.63 AED");
            // Below one as the card's back writes it: three significant digits, never "0.00".
            row("ten leks with a fee", false, "10", 250, "0.263", "10 ALL costs 0.263 AED");
            row("one lek", false, "1", 0, "0.0257", "1 ALL costs 0.0257 AED");
            row("nothing", true, "0", 250, "0.00", "0 AED buys 0.00 ALL");
            row("grouped", true, "1,000,000", 0, "38,935,932.69", "1,000,000 AED buys 38,935,932.69 ALL");
        }
    }

    void convertsBothWays()
    {
        QFETCH(QString, locale);
        QFETCH(bool, fromOrigin);
        QFETCH(QString, typed);
        QFETCH(int, fee);
        QFETCH(QString, result);
        QFETCH(QString, announcement);
        const QLocale here(locale);
        QString shownTyped = fromUsForm(typed, here);
        QString expected = fromUsForm(result, here);
        if (locale == u"hi_IN" && typed == u"1,000,000") {
            shownTyped = "10,00,000";
            expected = "3,89,35,932.69";
        }
        const ConvertOutcome out =
            decideConvert(uaeToAlbania(here), fromOrigin ? ConvertFrom::Origin : ConvertFrom::Destination, shownTyped,
                          Fee{fee}, here);
        QCOMPARE(out.result, expected);
        QCOMPARE(out.reason, QString());
        if (locale == u"en_US")
            QCOMPARE(out.announcement, announcement);
    }

    void saysWhyThereIsNoFigure_data()
    {
        QTest::addColumn<ConvertPair>("pair");
        QTest::addColumn<int>("fee");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("announcement");
        const QLocale us("en_US");
        const ConvertPair pair = uaeToAlbania(us);
        const auto with = [&](auto change) {
            ConvertPair changed = pair;
            change(changed);
            return changed;
        };
        QTest::newRow("nothing picked") << with([](ConvertPair &p) { p = {}; }) << 0 << "37.50"
                                        << "Pick the country to convert from in the main window."
                                        << "Pick the country to convert from in the main window.";
        QTest::newRow("no destination yet")
            << with([](ConvertPair &p) { p.destinationCountry.clear(), p.destinationCode.clear(); }) << 0 << ""
            << "Pick the country to convert to in the main window."
            << "";
        QTest::newRow("the same country")
            << with([](ConvertPair &p) { p.destinationCountry = p.originCountry; }) << 0 << "1"
            << "Origin and destination are the same country: pick another one in the main window."
            << "Origin and destination are the same country: pick another one in the main window.";
        QTest::newRow("an empty origin box") << with([](ConvertPair &p) { p.originRate.clear(); }) << 0 << "1"
                                             << "The origin rate box in the main window is empty."
                                             << "The origin rate box in the main window is empty.";
        QTest::newRow("no rate in the destination box")
            << with([](ConvertPair &p) { p.destinationRate = "0"; }) << 0 << "1"
            << "The destination rate box in the main window holds \u20680\u2069, which is not a rate Convert can use."
            << "The destination rate box in the main window holds \u20680\u2069, which is not a rate Convert can use.";
        QTest::newRow("both boxes wrong: the origin's first")
            << with([](ConvertPair &p) { p.originRate = "1,270", p.destinationRate = "abc"; }) << 0 << "1"
            << "The origin rate box in the main window holds \u20681,270\u2069, which is not a rate Convert can use."
            << "The origin rate box in the main window holds \u20681,270\u2069, which is not a rate Convert can use.";
        QTest::newRow("the rate in use") << pair << 0 << ""
                                         << "At the main window's rates, 1 AED = 38.94 ALL."
                                         << "";
        QTest::newRow("the rate in use after a fee")
            << pair << 250 << ""
            << "At the main window's rates and a 2.5 % fee, 1 AED buys 37.99 ALL."
            << "";
        QTest::newRow("an amount that is none: the reason") << pair << 0 << "abc"
                                                            << "At the main window's rates, 1 AED = 38.94 ALL."
                                                            << "Type the amount as a number, such as 37.50.";
        // The smallest rate against the largest: a millionth of a unit comes to a trillion.
        QTest::newRow("a worth past the largest figure")
            << with([](ConvertPair &p) { p.originRate = "0.000000001", p.destinationRate = "1000000000000"; }) << 0
            << "0.0001"
            << "At the main window's rates, 1 AED = 1,000,000,000,000,000,000,000.00 ALL."
            << "Too large: Convert shows figures up to 10,000,000,000,000.";
    }

    void saysWhyThereIsNoFigure()
    {
        QFETCH(ConvertPair, pair);
        QFETCH(int, fee);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, announcement);
        const ConvertOutcome out = decideConvert(pair, ConvertFrom::Origin, typed, Fee{fee}, QLocale("en_US"));
        QCOMPARE(out.result, QString());
        QCOMPARE(out.pairLine, line);
        QCOMPARE(out.announcement, announcement);
    }

    void noFigureHasAnExponent_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString &name : exponentLocales())
            QTest::newRow(qPrintable(name)) << name;
    }

    void noFigureHasAnExponent()
    {
        // The extremes Calculate takes, each way round, with the smallest and the largest amounts that
        // still give a figure: written out in full.
        QFETCH(QString, locale);
        const QLocale here(locale);
        const ExponentFinder exponent(here);
        QStringList texts;
        for (const char *rates : {"0.000000001/1,000,000,000,000", "1,000,000,000,000/0.000000001"}) {
            const QStringList sides = QString(rates).split('/');
            const ConvertPair pair = uaeToAlbania(here, sides[0], sides[1]);
            for (const ConvertFrom from : {ConvertFrom::Origin, ConvertFrom::Destination})
                for (const char *amount : {"0.000000001", "0.001", "1", "10,000,000,000,000"})
                    for (const int fee : {0, 2000}) {
                        const ConvertOutcome out = decideConvert(pair, from, fromUsForm(amount, here), Fee{fee}, here);
                        texts << out.result << out.pairLine << out.reason;
                    }
        }
        QVERIFY(texts.filter(QRegularExpression("\\S")).size() > 40);
        const QString found = exponent.in(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
