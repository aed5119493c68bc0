// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/localesupport.h"
#include "common/testsupport.h"
#include "table/chartpanels.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using travamint::CalcInput;
using travamint::ChartPanel;

namespace {

// Checks the figures the chart's panels write: rates, direct rates and equivalents, in a range of
// locales. Inputs are built as the texts a user would type, in the locale under test, and passed
// through chartPanel() or decideCalculate(); swapSides() turns the same input round for the back.
// The results are compared with formatNumber() or with short forms that inLocale() turns into the
// locale's own signs, P being the decimal sign and G the group sign. One test instead collects
// every text of a card and searches it for exponents. The tests share no state.
CalcInput uaeToAlbania(const QString &destinationRate, const QLocale &locale)
{
    CalcInput input;
    input.originCountry = "United Arab Emirates";
    input.destinationCountry = "Albania";
    input.originRate = locale.toString(3.6727);
    input.destinationRate = destinationRate;
    input.rateFromDefault = input.originRate;
    input.rateToDefault = "143";
    return input;
}

// The matrix but es_ES: the rates the chart writes are read back with QLocale, which on Qt 6.4 does not
// read es_ES's own grouped figures ("1.270.000").
QStringList chartLocales()
{
    return localeMatrixWithout(QStringLiteral("es_ES"));
}

QStringList fromForm(const QStringList &texts, const QLocale &locale)
{
    QStringList out;
    for (const QString &text : texts)
        out << inLocale(text, locale);
    return out;
}

} // namespace

class TestChartPanels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void ratesReadAsTheTableWritesThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("expected"); // empty: an exponent form, checked by reading it back
        for (const QString &name : chartLocales()) {
            const auto row = [&](const char *what, double rate, const char *expected) {
                QTest::addRow("%s, %s", what, qPrintable(name)) << name << rate << QString(expected);
            };
            row("decimals", 3.6727, "3P6727");
            row("whole", 143, "143");
            row("grouped", 1270000, "1G270G000");
            row("below one", 0.694396, "0P694396");
            row("grouped with decimals", 12345678.5, "12G345G678P5");
            row("typed tiny", 1e-308, "");
        }
    }

    void ratesReadAsTheTableWritesThem()
    {
        QFETCH(QString, locale);
        QFETCH(double, rate);
        QFETCH(QString, expected);
        const QLocale here = testLocale(locale);
        const QString text = travamint::formatRate(rate, here);
        // The whole part grouped as the table groups it (lakhs under hi_IN), the decimals as typed.
        if (!expected.isEmpty()) {
            const qsizetype point = expected.indexOf(u'P');
            const QString whole = travamint::formatNumber(std::floor(rate), travamint::NumberPattern::Money, here);
            const QString decimals =
                point < 0 ? QString() : here.decimalPoint() + inLocale(expected.mid(point + 1), here);
            QCOMPARE(text,
                     rate < 1 ? inLocale(expected, here) : whole.chopped(2 + here.decimalPoint().size()) + decimals);
        }
        // Whatever the form, it is the very rate, never a rounded zero; Qt cannot read back its own
        // exponent form of some locales (ar_EG writes one with a word for "exponent").
        if (here.exponential().compare(u"e", Qt::CaseInsensitive) != 0)
            return;
        bool ok = false;
        QCOMPARE(here.toDouble(text, &ok), rate);
        QVERIFY2(ok, qPrintable(text));
    }

    void directRatesKeepFourSignificantDigitsBelowOne_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("like the table") << 143 / 3.6727 << "38P94";
        QTest::newRow("below one") << 3.6727 / 143 << "0P02568";
        QTest::newRow("far below one") << 2.16841 / 1270000 << "0P000001707";
        QTest::newRow("rounds up to one") << 0.99996 << "1P0000";
    }

    void directRatesKeepFourSignificantDigitsBelowOne()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        for (const QString &name : chartLocales()) {
            const QLocale here = testLocale(name);
            QCOMPARE(travamint::formatDirectRate(value, here), inLocale(expected, here));
            // From one up, the table's own form.
            QCOMPARE(travamint::formatDirectRate(1270000 / 2.16841, here),
                     travamint::formatNumber(1270000 / 2.16841, travamint::NumberPattern::Money, here));
        }
        const QString tiny = travamint::formatDirectRate(1e-311 * 7, QLocale::c());
        QVERIFY2(tiny.contains(u'e'), qPrintable(tiny));
    }

    void panelsFollowTheDecisionEachWayRound()
    {
        for (const QString &name : chartLocales()) {
            const QLocale here = testLocale(name);
            const CalcInput input = uaeToAlbania("143", here);

            const ChartPanel front = travamint::chartPanel(input, true, here);
            QCOMPARE(front.state, ChartPanel::State::Calculated);
            // The first origin amount is 1, so row 0 holds the direct rate itself: 143 / 3.6727,
            // about 38.94.
            QCOMPARE(front.columns[1].value(0),
                     travamint::formatNumber(143 / 3.6727, travamint::NumberPattern::Money, here));
            const ChartPanel back = travamint::chartPanel(travamint::swapSides(input), true, here);
            QCOMPARE(back.state, ChartPanel::State::Calculated);
            // The destination's tier: 143 gives 100, 200, ... beside 3.6727 / 143 of each.
            QCOMPARE(back.columns[0].value(0), travamint::formatNumber(100, travamint::NumberPattern::Grouped, here));
            // Row 19 is the last of the twenty; its amount in column 2 is 10000, and 10000 *
            // 3.6727 / 143 is about 256.83.
            QCOMPARE(back.columns[3].value(19),
                     travamint::formatNumber(10000 * 3.6727 / 143, travamint::NumberPattern::Money, here));
            QCOMPARE(back.fromRate, inLocale("143", here));
            QCOMPARE(back.toRate, inLocale("3P6727", here));

            // Before Calculate: the amounts, and neither equivalents nor a direct rate.
            const ChartPanel before = travamint::chartPanel(travamint::swapSides(input), false, here);
            QCOMPARE(before.state, ChartPanel::State::NotCalculated);
            QCOMPARE(before.columns[0], back.columns[0]);
            QVERIFY(before.columns[1].isEmpty() && before.columns[3].isEmpty() && before.directRate.isEmpty());
        }
    }

    void smallEquivalentsKeepThreeSignificantDigits_data()
    {
        QTest::addColumn<QString>("originRate"); // in the form of inLocale()
        QTest::addColumn<QString>("destinationRate");
        QTest::addColumn<QStringList>("firstRow");      // the two equivalents of row 1, as the back writes them
        QTest::addColumn<QStringList>("lastRow");       // of row 20
        QTest::addColumn<QStringList>("tableFirstRow"); // as the table writes row 1
        // At 0.00386494 per dollar, amounts 1 and 5 open the columns and 20 and 100 close them,
        // giving 0.00386 and 0.0193, then 0.0773 and 0.386. With two decimals the first would be
        // 0.00.
        QTest::newRow("gold for dollars") << "1"
                                          << "0P00386494" << QStringList{"0P00386", "0P0193"}
                                          << QStringList{"0P0773", "0P386"} << QStringList{"0P00", "0P02"};
        // The rate of 1270000 moves the amounts up to millions: 1000000 * 2.16841 / 1270000 is
        // 1.707, written 1.71. From one up both forms keep two decimals, so the back and the table
        // agree.
        QTest::newRow("marks for millions of lira") << "1270000"
                                                    << "2P16841" << QStringList{"1P71", "8P54"}
                                                    << QStringList{"34P15", "170P74"} << QStringList{"1P71", "8P54"};
        QTest::newRow("a typed rate far below one")
            << "1"
            << "0P000000001" << QStringList{"0P00000000100", "0P00000000500"}
            << QStringList{"0P0000000200", "0P000000100"} << QStringList{"0P00", "0P00"};
    }

    void smallEquivalentsKeepThreeSignificantDigits()
    {
        // The back is the card's own: there an equivalent below one never reads "0.00". The table, and
        // with it the front, writes it as it always has.
        QFETCH(QString, originRate);
        QFETCH(QString, destinationRate);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, lastRow);
        QFETCH(QStringList, tableFirstRow);
        // The whole matrix will do here, as the rates go in without group signs and no figure is
        // read back.
        for (const QString &name : localeMatrix()) {
            const QLocale here = testLocale(name);
            CalcInput input;
            input.originCountry = "United States";
            input.destinationCountry = "Gold";
            input.originRate = inLocale(originRate, here);
            input.destinationRate = inLocale(destinationRate, here);
            input.rateFromDefault = input.originRate;
            input.rateToDefault = input.destinationRate;
            const ChartPanel own =
                travamint::chartPanel(input, true, here, travamint::Equivalents::SignificantBelowOne);
            const ChartPanel table = travamint::chartPanel(input, true, here);
            QCOMPARE(own.state, ChartPanel::State::Calculated);
            QCOMPARE((QStringList{own.columns[1].first(), own.columns[3].first()}), fromForm(firstRow, here));
            QCOMPARE((QStringList{own.columns[1].last(), own.columns[3].last()}), fromForm(lastRow, here));
            QCOMPARE((QStringList{table.columns[1].first(), table.columns[3].first()}), fromForm(tableFirstRow, here));
            // Only the equivalents below one differ; the amounts are the table's.
            for (int c : {1, 3})
                for (int r = 0; r < 20; ++r)
                    if (!table.columns[c][r].startsWith(inLocale("0P", here)))
                        QCOMPARE(own.columns[c][r], table.columns[c][r]);
            QCOMPARE(own.columns[0], table.columns[0]);
            QCOMPARE(own.columns[2], table.columns[2]);
        }
    }

    void backIsRefusedRatherThanWrong()
    {
        // 3.6727 / 1e-308 is beyond any double: the way back has no table, the way there has one.
        const CalcInput input = uaeToAlbania("1e-308", QLocale::c());
        QCOMPARE(travamint::chartPanel(input, true, QLocale::c()).state, ChartPanel::State::Calculated);
        const ChartPanel back = travamint::chartPanel(travamint::swapSides(input), true, QLocale::c());
        QCOMPARE(back.state, ChartPanel::State::Refused);
        for (const QStringList &column : back.columns)
            QVERIFY(column.isEmpty());
        QVERIFY(back.directRate.isEmpty());
        QCOMPARE(QLocale::c().toDouble(back.fromRate), 1e-308);
    }

    void ambiguousRateIsNotChartedAsANumber()
    {
        // "1.270" under de_DE may be 1270 or 1.27: Calculate refuses it, and the chart reads it no other way.
        const QLocale german("de_DE");
        const CalcInput input = uaeToAlbania("1.270", german);
        // Both values are tried because the flag alone must not be enough: with true, an
        // unreadable rate still keeps the panel from being Calculated.
        for (bool calculated : {false, true}) {
            const ChartPanel front = travamint::chartPanel(input, calculated, german);
            QVERIFY(front.state != ChartPanel::State::Calculated);
            QVERIFY2(front.toRate.isEmpty(), qPrintable(front.toRate));
            QCOMPARE(front.fromRate, "3,6727");
        }
    }
};

// QCoreApplication is enough, as the panels are tested as data and not as widgets. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChartPanels)
#include "tst_chartpanels.moc"
