// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tiers.h"

#include "common/testsupport.h"
#include "localesupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace travamint;

class TestTiers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void findTier_data();
    void findTier();
    void amountTexts_data();
    void amountTexts();
};

void TestTiers::findTier_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("scale"); // 0: no tier

    // Every decade bound, on it and on the closest doubles either side.
    struct Bound {
        double at;
        double scaleBelow;
        double scaleAt;
    };
    const Bound bounds[] = {
        {1e1, 1, 1e1},      {1e2, 1e1, 1e2},    {1e3, 1e2, 1e3}, {1e4, 1e3, 1e4}, {1e5, 1e4, 1e5},
        {1e6, 1e5, 1e6},    {1e7, 1e6, 1e7},    {1e8, 1e7, 1e8}, {1e9, 1e8, 1e9}, {1e10, 1e9, 1e10},
        {1e11, 1e10, 1e11}, {1e12, 1e11, 1e12}, {1e13, 1e12, 0},
    };
    for (const Bound &b : bounds) {
        QTest::addRow("just below %g", b.at) << std::nextafter(b.at, 0.0) << b.scaleBelow;
        QTest::addRow("at %g", b.at) << b.at << b.scaleAt;
        QTest::addRow("just above %g", b.at) << std::nextafter(b.at, HUGE_VAL) << b.scaleAt;
    }

    QTest::newRow("AED 3.6727") << 3.6727 << 1.0;
    QTest::newRow("9.99") << 9.99 << 1.0;
    QTest::newRow("99") << 99.0 << 10.0;
    QTest::newRow("99.5 between the old tiers") << 99.5 << 10.0;
    QTest::newRow("ALL 143") << 143.0 << 100.0;
    QTest::newRow("999.5") << 999.5 << 100.0;
    QTest::newRow("4750") << 4750.0 << 1000.0;
    QTest::newRow("9999.5") << 9999.5 << 1000.0;
    QTest::newRow("99999.5") << 99999.5 << 10000.0;
    QTest::newRow("999999") << 999999.0 << 100000.0;
    QTest::newRow("TRL 1270000") << 1270000.0 << 1e6;
    QTest::newRow("largest usable rate") << 1e12 << 1e12;
    QTest::newRow("fraction") << 0.286 << 1.0;
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative") << -3.0 << 1.0;
    QTest::newRow("hugely negative") << -1e300 << 1.0;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 0.0;
    QTest::newRow("infinity") << HUGE_VAL << 0.0;
    QTest::newRow("negative infinity") << -HUGE_VAL << 0.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestTiers::findTier()
{
    QFETCH(double, rate);
    QFETCH(double, scale);

    const std::optional<AmountTier> tier = FindAmountTier(rate);
    if (scale == 0) {
        QVERIFY2(!tier, qPrintable(QString::number(tier ? tier->scale : 0)));
        return;
    }
    QVERIFY(tier);
    QCOMPARE(tier->scale, scale);
}

void TestTiers::amountTexts_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    struct Case {
        const char *name;
        double rate;
        int column;
        const char *first; // "G": the locale's group separator
        const char *last;
    };
    const Case cases[] = {
        {"AED amounts", 3.6727, 0, "1", "20"},
        {"AED amounts by five", 3.6727, 2, "5", "100"},
        {"tens", 42, 0, "10", "200"},
        {"tens by five", 42, 2, "50", "1G000"},
        {"ALL amounts", 143, 0, "100", "2G000"},
        {"ALL amounts by five", 143, 2, "500", "10G000"},
        {"4750", 4750, 0, "1G000", "20G000"},
        {"4750 by five", 4750, 2, "5G000", "100G000"},
        {"100000", 100000, 0, "100G000", "2G000G000"},
        {"100000 by five", 100000, 2, "500G000", "10G000G000"},
        {"TRL amounts", 1270000, 0, "1G000G000", "20G000G000"},
        {"TRL amounts by five", 1270000, 2, "5G000G000", "100G000G000"},
        {"largest tier", 1e12, 0, "1G000G000G000G000", "20G000G000G000G000"},
        {"largest tier by five", 1e12, 2, "5G000G000G000G000", "100G000G000G000G000"},
    };
    for (const QString &name : threeDigitGroupLocales()) {
        const QLocale locale = testLocale(name);
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(name), c.name)
                << c.rate << name << c.column << inLocale(c.first, locale) << inLocale(c.last, locale);
    }
}

void TestTiers::amountTexts()
{
    QFETCH(double, rate);
    QFETCH(QString, localeName);
    QFETCH(int, column);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const QLocale locale = testLocale(localeName);
    const std::optional<AmountTier> tier = FindAmountTier(rate);
    QVERIFY(tier);
    const QStringList texts = amountColumnTexts(*tier, column, locale);
    QCOMPARE(texts.size(), AmountRows);
    QCOMPARE(texts.first(), first);
    QCOMPARE(texts.last(), last);

    // Even steps from the first amount, every row read back and matching amountAt.
    const std::optional<double> step = ParseStrictNumber(first, locale);
    QVERIFY(step);
    for (int row = 1; row <= AmountRows; ++row) {
        QCOMPARE(amountAt(*tier, column, row), row * *step);
        QCOMPARE(ParseStrictNumber(texts[row - 1], locale), std::optional<double>(row * *step));
    }
}

QTEST_GUILESS_MAIN(TestTiers)
#include "tst_tiers.moc"
