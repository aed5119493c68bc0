// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "common/exponentfinder.h"
#include "common/localesupport.h"
#include "common/testsupport.h"
#include "card/decisions/chartnotice.h"
#include "card/decisions/chartpanels.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using travamint::CalcInput;
using travamint::CalcOutcome;
using travamint::ChartPanel;

namespace {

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

// A pair with the origin's rate as picked and the destination's typed over its own.
CalcInput typedPair(const QString &origin, const QString &destination, const QString &originRate,
                    const QString &typedRate, const QString &destinationDefault)
{
    CalcInput input;
    input.originCountry = origin;
    input.destinationCountry = destination;
    input.originRate = input.rateFromDefault = originRate;
    input.destinationRate = typedRate;
    input.rateToDefault = destinationDefault;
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

// Every text of both panels, each way round, of the notice against the other rates and of the decision.
QStringList everyText(const CalcInput &input, const travamint::CalculatedRates &other, const QLocale &locale)
{
    QStringList texts;
    for (const CalcInput &way : {input, travamint::swapSides(input)}) {
        for (const auto equivalents : {travamint::Equivalents::AsTable, travamint::Equivalents::SignificantBelowOne}) {
            const ChartPanel panel = travamint::chartPanel(way, true, locale, equivalents);
            for (const QStringList &column : panel.columns)
                texts << column;
            texts << panel.fromRate << panel.toRate << panel.directRate;
        }
        texts << travamint::decideCalculate(way, locale).message;
    }
    texts << travamint::chartNotice(input.originRate, input.destinationRate, other, locale).text;
    return texts;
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
        QTest::addColumn<QString>("expected");
        for (const QString &name : chartLocales()) {
            const auto row = [&](const char *what, double rate, const char *expected) {
                QTest::addRow("%s, %s", what, qPrintable(name)) << name << rate << QString(expected);
            };
            row("decimals", 3.6727, "3P6727");
            row("whole", 143, "143");
            row("grouped", 1270000, "1G270G000");
            row("below one", 0.694396, "0P694396");
            row("grouped with decimals", 12345678.5, "12G345G678P5");
            // The extremes Calculate takes, and every digit a double keeps, written out in full.
            row("smallest usable", 1e-9, "0P000000001");
            row("long, in the smallest decade", 1.5e-9, "0P0000000015");
            row("largest usable", 1e12, "1G000G000G000G000");
            row("typed with forty digits", 1.234567890123456789012345678901234567890, "1P2345678901234567");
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
        const qsizetype point = expected.indexOf(u'P');
        const QString whole = travamint::formatNumber(std::floor(rate), travamint::NumberPattern::Money, here);
        const QString decimals = point < 0 ? QString() : here.decimalPoint() + inLocale(expected.mid(point + 1), here);
        QCOMPARE(text, rate < 1 ? inLocale(expected, here) : whole.chopped(2 + here.decimalPoint().size()) + decimals);
        // It is the very rate, never a rounded one.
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
        QTest::newRow("a euro in yen at 50 billion") << 0.926 / 5e10 << "0P00000000001852";
        QTest::newRow("the smallest rate in the largest") << 1e-9 / 1e12 << "0P000000000000000000001000";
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
    }

    void noFigureIsWrittenWithAnExponent_data()
    {
        QTest::addColumn<QString>("locale");
        for (const QString &name : exponentLocales())
            QTest::newRow(qPrintable(name)) << name;
    }

    void noFigureIsWrittenWithAnExponent()
    {
        // Every currency of the catalogue against the extremes Calculate takes, typed in full or with
        // an exponent, each way round: the figures the card, the notice and the messages write.
        QFETCH(QString, locale);
        const QLocale here(locale);
        const ExponentFinder exponent(here);
        QCOMPARE(exponent.in({"1,852", here.toString(1.852e-11, 'e', 3)}), here.toString(1.852e-11, 'e', 3));
        QCOMPARE(exponent.in({here.toString(1e-9, 'g', 4)}), here.toString(1e-9, 'g', 4));
        const QString extremes[] = {
            travamint::localeRateText(u"0.000000001", here),
            travamint::localeRateText(u"0.0000000012345678901234567", here),
            travamint::localeRateText(u"1000000000000", here),
            travamint::localeRateText(u"999999999999.99999", here),
            travamint::localeRateText(u"1.234567890123456789012345678901234567890", here),
            QStringLiteral("1e-9"),
            QStringLiteral("1e12"),
            QStringLiteral("1e-10"), // refused: the message shows it as typed
        };
        bool reachedTiny = false; // a direct rate below 10^-12, where the exponents began
        for (const travamint::catalogue::CurrencyEntry &entry : travamint::catalogue::entries()) {
            const QString country = entry.Country.front().toString();
            const QString rate = travamint::localeRateText(travamint::catalogue::ratePerDollar(entry), here);
            const double rateValue = *travamint::ParseStrictNumber(rate, here);
            for (const QString &extreme : extremes) {
                CalcInput input;
                input.originCountry = country;
                input.destinationCountry = country == u"Albania" ? "Turkey" : "Albania";
                input.originRate = input.rateFromDefault = rate;
                input.destinationRate = extreme;
                input.rateToDefault = "143";
                const CalcOutcome outcome = travamint::decideCalculate(input, here);
                reachedTiny |= outcome.fill && outcome.destinationRate / outcome.originRate < 1e-12;
                const QString found = exponent.in(everyText(input, {rateValue, 143}, here));
                QVERIFY2(found.isEmpty(), qPrintable(entry.CODE.toString() + " / " + extreme + ": " + found));
            }
        }
        for (const QString &origin : extremes)
            for (const QString &destination : extremes) {
                const QString found =
                    exponent.in(everyText(uaeToAlbania(destination, here), {3.6727, 143}, here) +
                                everyText({"Turkey", "Albania", origin, destination, "1", "1"}, {1270000, 143}, here));
                QVERIFY2(found.isEmpty(), qPrintable(origin + " / " + destination + ": " + found));
            }
        QVERIFY(reachedTiny);
    }

    void panelsFollowTheDecisionEachWayRound()
    {
        for (const QString &name : chartLocales()) {
            const QLocale here = testLocale(name);
            const CalcInput input = uaeToAlbania("143", here);

            const ChartPanel front = travamint::chartPanel(input, true, here);
            QCOMPARE(front.state, ChartPanel::State::Calculated);
            QCOMPARE(front.columns[1].value(0),
                     travamint::formatNumber(143 / 3.6727, travamint::NumberPattern::Money, here));
            const ChartPanel back = travamint::chartPanel(travamint::swapSides(input), true, here);
            QCOMPARE(back.state, ChartPanel::State::Calculated);
            // The destination's tier: 143 gives 100, 200, ... beside 3.6727 / 143 of each.
            QCOMPARE(back.columns[0].value(0), travamint::formatNumber(100, travamint::NumberPattern::Grouped, here));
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
        QTest::newRow("gold for dollars") << "1"
                                          << "0P00386494" << QStringList{"0P00386", "0P0193"}
                                          << QStringList{"0P0773", "0P386"} << QStringList{"0P00", "0P02"};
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

    void feeCountsOnEveryEquivalentBothWays_data()
    {
        // The UAE to Albania at 2.5 %, by hand: a dirham buys 143 / 3.6727 / 1.025 = 37.986 leks, and
        // 100 leks cost 100 × 3.6727 / 143 × 1.025 = 2.6325 dirhams, which the back writes as 2.63.
        QTest::addColumn<bool>("front");
        QTest::addColumn<QStringList>("firstRow"); // the two equivalents of row 1, "G" groups, "P" points
        QTest::addColumn<QStringList>("lastRow");  // of row 20
        QTest::addColumn<QString>("direct");
        QTest::addColumn<QString>("before");
        QTest::newRow("the front: what dirhams buy")
            << true << QStringList{"37P99", "189P93"} << QStringList{"759P73", "3G798P63"} << "37P99"
            << "38P94";
        QTest::newRow("the back: what leks cost")
            << false << QStringList{"2P63", "13P16"} << QStringList{"52P65", "263P25"} << "0P02633"
            << "0P02568";
    }

    void feeCountsOnEveryEquivalentBothWays()
    {
        QFETCH(bool, front);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, lastRow);
        QFETCH(QString, direct);
        QFETCH(QString, before);
        for (const QString &name : chartLocales()) {
            const QLocale here = testLocale(name);
            const CalcInput there = uaeToAlbania("143", here);
            const CalcInput input = front ? there : travamint::swapSides(there);
            const auto equivalents =
                front ? travamint::Equivalents::AsTable : travamint::Equivalents::SignificantBelowOne;
            const auto way = front ? travamint::FeeWay::Buys : travamint::FeeWay::Costs;
            const ChartPanel panel = travamint::chartPanel(input, true, here, equivalents, travamint::Fee{250}, way);
            QCOMPARE(panel.state, ChartPanel::State::Calculated);
            QCOMPARE((QStringList{panel.columns[1].first(), panel.columns[3].first()}), fromForm(firstRow, here));
            QCOMPARE((QStringList{panel.columns[1].last(), panel.columns[3].last()}), fromForm(lastRow, here));
            QCOMPARE(panel.directRate, inLocale(direct, here));
            QCOMPARE(panel.directBefore, inLocale(before, here));
            QCOMPARE(panel.fee, inLocale("2P5", here));
            // The amounts and the rates are those without a fee.
            const ChartPanel without = travamint::chartPanel(input, true, here, equivalents);
            QCOMPARE(panel.columns[0], without.columns[0]);
            QCOMPARE(panel.columns[2], without.columns[2]);
            QCOMPARE(panel.fromRate, without.fromRate);
            QCOMPARE(panel.toRate, without.toRate);
            QCOMPARE(without.fee, QString());
            QCOMPARE(without.directBefore, QString());
            // Before Calculate there are no figures for a fee to count on.
            const ChartPanel uncalculated =
                travamint::chartPanel(input, false, here, equivalents, travamint::Fee{250}, way);
            QCOMPARE(uncalculated.state, ChartPanel::State::NotCalculated);
            QVERIFY(uncalculated.fee.isEmpty() && uncalculated.directBefore.isEmpty());
        }
    }

    void feeNeverTakesAFigurePastTheLargest()
    {
        // 100 dollars at 10^11 a dollar reach the largest figure exactly: a price with a fee on top
        // passes it and the panel says so, an amount that buys less still charts.
        const CalcInput input = typedPair("United States", "Albania", "1", "100000000000", "143");
        const auto panel = [&](int fee, travamint::FeeWay way) {
            return travamint::chartPanel(input, true, QLocale::c(), travamint::Equivalents::AsTable,
                                         travamint::Fee{fee}, way);
        };
        QCOMPARE(panel(0, travamint::FeeWay::Costs).state, ChartPanel::State::Calculated);
        QCOMPARE(panel(0, travamint::FeeWay::Costs).columns[3].last(), "10,000,000,000,000.00");
        QCOMPARE(panel(2000, travamint::FeeWay::Buys).state, ChartPanel::State::Calculated);
        const ChartPanel refused = panel(1, travamint::FeeWay::Costs);
        QCOMPARE(refused.state, ChartPanel::State::Refused);
        for (const QStringList &column : refused.columns)
            QVERIFY(column.isEmpty());
        QVERIFY(refused.directRate.isEmpty() && refused.fee.isEmpty());
    }

    void backIsRefusedRatherThanWrong()
    {
        // 100 lek at the smallest usable rate pass 10^13: the way back has no table, the way there has one.
        const CalcInput input = typedPair("Albania", "United Arab Emirates", "143", "0.000000001", "3.6727");
        QCOMPARE(travamint::chartPanel(input, true, QLocale::c()).state, ChartPanel::State::Calculated);
        const ChartPanel back = travamint::chartPanel(travamint::swapSides(input), true, QLocale::c());
        QCOMPARE(back.state, ChartPanel::State::Refused);
        for (const QStringList &column : back.columns)
            QVERIFY(column.isEmpty());
        QVERIFY(back.directRate.isEmpty());
        QCOMPARE(back.fromRate, "0.000000001");
    }

    void ambiguousRateIsNotChartedAsANumber()
    {
        // "1.270" under de_DE may be 1270 or 1.27: Calculate refuses it, and the chart reads it no other way.
        const QLocale german("de_DE");
        const CalcInput input = uaeToAlbania("1.270", german);
        for (bool calculated : {false, true}) {
            const ChartPanel front = travamint::chartPanel(input, calculated, german);
            QVERIFY(front.state != ChartPanel::State::Calculated);
            QVERIFY2(front.toRate.isEmpty(), qPrintable(front.toRate));
            QCOMPARE(front.fromRate, "3,6727");
        }
    }
};

QTEST_GUILESS_MAIN(TestChartPanels)
#include "tst_chartpanels.moc"
