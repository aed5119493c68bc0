// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fee.h"

#include "common/testsupport.h"
#include "localesupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace travamint;

Q_DECLARE_METATYPE(travamint::Fee)

class TestFee : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void readsAFeeInTheLocalesForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed"); // "P" is the locale's decimal sign, digits the locale's own
        QTest::addColumn<int>("hundredths");
        for (const QString locale : {"en_US", "de_DE", "fr_FR", "hi_IN", "ar_EG"}) {
            const auto row = [&](const char *what, const char *typed, int hundredths) {
                QTest::addRow("%s, %s", what, qPrintable(locale)) << locale << QString(typed) << hundredths;
            };
            row("none", "0", 0);
            row("empty is none", "", 0);
            row("one decimal", "2P5", 250);
            row("two decimals", "2P75", 275);
            row("the least", "0P01", 1);
            row("the most", "20", 2000);
            row("the most, with its decimals", "20P00", 2000);
            row("trailing zeros", "2P5000", 250);
            row("blanks round it", " 3 ", 300);
            row("a per cent sign typed after it", "2P5 %", 250);
            row("a decimal sign without decimals", "3P", 300);
        }
        // Under Arabic settings, the keyboard's "." and the Western digits too, and the locale's own sign.
        QTest::newRow("Western form, ar_EG") << "ar_EG"
                                             << "2.5" << 250;
        QTest::newRow("Arabic per cent sign, ar_EG") << "ar_EG" << QStringLiteral("\u0662\u066b\u0665\u066a") << 250;
    }

    void readsAFeeInTheLocalesForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(int, hundredths);
        const QLocale here(locale);
        const FeeReading reading = readFee(inLocale(typed, here), here);
        QVERIFY2(reading.fee, qPrintable(reading.reason));
        QCOMPARE(reading.fee->hundredths, hundredths);
        QCOMPARE(reading.reason, QString());
        // Written back as the box shows it, and read back as the same fee.
        QCOMPARE(readFee(feeText(*reading.fee, here), here).fee, reading.fee);
    }

    void refusesWhatIsNoFee_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text") << "en_US"
                              << "two"
                              << "Type the fee as a number, such as 2.5.";
        QTest::newRow("a per cent sign alone") << "en_US"
                                               << "%"
                                               << "Type the fee as a number, such as 2.5.";
        QTest::newRow("text, de_DE") << "de_DE"
                                     << "zwei"
                                     << "Type the fee as a number, such as 2,5.";
        QTest::newRow("inf") << "en_US"
                             << "inf"
                             << "Type the fee as a number, such as 2.5.";
        QTest::newRow("negative") << "en_US"
                                  << "-1"
                                  << "A fee cannot be negative.";
        QTest::newRow("negative, fr_FR") << "fr_FR"
                                         << "-0,5"
                                         << "A fee cannot be negative.";
        QTest::newRow("20.01") << "en_US"
                               << "20.01"
                               << "A fee can be at most 20 %.";
        QTest::newRow("100") << "en_US"
                             << "100"
                             << "A fee can be at most 20 %.";
        QTest::newRow("100, ar_EG") << "ar_EG" << QStringLiteral("\u0661\u0660\u0660")
                                    << QStringLiteral("A fee can be at most \u0662\u0660 %.");
        QTest::newRow("three decimals") << "en_US"
                                        << "2.555"
                                        << "A fee has at most two decimals, such as 2.75.";
        QTest::newRow("three decimals, de_DE") << "de_DE"
                                               << "2,555"
                                               << "A fee has at most two decimals, such as 2,75.";
        QTest::newRow("three decimals, hi_IN") << "hi_IN"
                                               << "0.001"
                                               << "A fee has at most two decimals, such as 2.75.";
        // "2,500" is two and a half to someone used to the decimal comma.
        QTest::newRow("an ambiguous group") << "en_US"
                                            << "2,500"
                                            << "Type the fee with . before its decimals, such as 2.5.";
        QTest::newRow("an ambiguous group, de_DE") << "de_DE"
                                                   << "2.500"
                                                   << "Type the fee with , before its decimals, such as 2,5.";
        QTest::newRow("a misplaced group") << "en_US"
                                           << "2,5"
                                           << "Type the fee as a number, such as 2.5.";
    }

    void refusesWhatIsNoFee()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        const FeeReading reading = readFee(typed, QLocale(locale));
        QVERIFY(!reading.fee);
        QCOMPARE(reading.reason, reason);
    }

    void feeIsChargedOnTopBothWays_data()
    {
        // The UAE dirham (3.6727 to the dollar) and the Albanian lek (143), computed by hand.
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("quotient");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<int>("way");
        QTest::addColumn<double>("expected");
        const double lekPerDirham = 143 / 3.6727;
        const double dirhamPerLek = 3.6727 / 143;
        QTest::newRow("1 AED buys, 2.5 %") << 1.0 << lekPerDirham << 250 << int(FeeWay::Buys) << 37.9862757976;
        QTest::newRow("100 ALL cost, 2.5 %") << 100.0 << dirhamPerLek << 250 << int(FeeWay::Costs) << 2.63252972028;
        QTest::newRow("37.50 AED buy, 20 %") << 37.5 << lekPerDirham << 2000 << int(FeeWay::Buys) << 1216.74789664;
        QTest::newRow("1,000 ALL cost, 0.01 %") << 1000.0 << dirhamPerLek << 1 << int(FeeWay::Costs) << 25.6857851049;
        QTest::newRow("no fee either way") << 37.5 << lekPerDirham << 0 << int(FeeWay::Costs) << 1460.09747597;
    }

    void feeIsChargedOnTopBothWays()
    {
        QFETCH(double, amount);
        QFETCH(double, quotient);
        QFETCH(int, hundredths);
        QFETCH(int, way);
        QFETCH(double, expected);
        const Fee fee{hundredths};
        const double worth = withFee(amount, quotient, fee, FeeWay(way));
        QVERIFY2(qAbs(worth - expected) < 1e-8, qPrintable(QString::number(worth, 'g', 17)));
        // What the worth costs, or buys, the other way round is the amount again: the two ways are
        // inverses. And a fee never makes a price cheaper or an amount buy more.
        const FeeWay back = FeeWay(way) == FeeWay::Buys ? FeeWay::Costs : FeeWay::Buys;
        const double again = withFee(worth, 1 / quotient, fee, back);
        QVERIFY2(qAbs(again - amount) <= 1e-12 * amount, qPrintable(QString::number(again, 'g', 17)));
        const double without = amount * quotient;
        QVERIFY(FeeWay(way) == FeeWay::Buys ? worth <= without : worth >= without);
        if (fee.none())
            QCOMPARE(worth, without);
    }

    void oneFeeForEveryPlace()
    {
        FeeSetting setting;
        QSignalSpy changed(&setting, &FeeSetting::changed);
        QCOMPARE(setting.value(), Fee{});
        setting.set(Fee{250});
        setting.set(Fee{250}); // the same fee again is no change
        setting.set(Fee{0});
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).value<Fee>(), Fee{250});
        QCOMPARE(changed.at(1).at(0).value<Fee>(), Fee{0});
        QCOMPARE(setting.value(), Fee{});
    }
};

QTEST_GUILESS_MAIN(TestFee)
#include "tst_fee.moc"
