// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ratesinsight.h"

#include "common/testsupport.h"
#include "localesupport.h"

#include <QTest>

using namespace travamint;

Q_DECLARE_METATYPE(RatesInSight)

namespace {

const QDate Today(2027, 1, 3);
const QDate EcbDay(2026, 12, 18);
const QString EcbLine = QStringLiteral("ECB, 18 Dec 2026");

// "Japan=day" (a rate of the rates brought in), "Japan=built-in", "Japan=typed", "Japan=empty"; an
// empty text for a side not picked.
SideInSight side(const QString &described)
{
    if (described.isEmpty())
        return {};
    const QString from = described.section(u'=', 1);
    const RateFrom kind = from == u"day"     ? RateFrom::Brought
                          : from == u"typed" ? RateFrom::Typed
                          : from == u"empty" ? RateFrom::NoRate
                                             : RateFrom::BuiltIn;
    return {described.section(u'=', 0, 0), kind, kind == RateFrom::Brought ? EcbLine : QString()};
}

// Rates of 18 Dec 2026 by "ECB", "currency-api", "host=<name>" or "base=<code>", or of another day
// after an "@" ("ECB@2027-01-02"); the built-in ones for an empty text.
RatesInSight sight(QString source, const QString &origin, const QString &destination,
                   const QLocale &locale = QLocale(QStringLiteral("en_US")))
{
    const QDate day = source.contains(u'@') ? QDate::fromString(source.section(u'@', 1), Qt::ISODate) : EcbDay;
    source = source.section(u'@', 0, 0);
    RatesInUse inUse{RatesInUse::BuiltIn, source.section(u'=', 1), day};
    if (source == u"ECB")
        inUse.publisher = RatesInUse::Ecb;
    else if (source == u"currency-api")
        inUse.publisher = RatesInUse::CurrencyApi;
    else if (source.startsWith(u"host="))
        inUse.publisher = RatesInUse::Host;
    else if (source.startsWith(u"base="))
        inUse.publisher = RatesInUse::Base;
    return ratesInSight(inUse, Today, {side(origin), side(destination)}, locale);
}

} // namespace

class TestRatesInSight : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void marks_data();
    void marks();
    void age_data();
    void age();
    void line_data();
    void line();
    void news_data();
    void news();
};

// The card's mark and the main window's are one: what the box holds decides it.
void TestRatesInSight::marks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("asPicked");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("mark");
    QTest::newRow("the day's rate") << "135.83588" << true << EcbLine << EcbLine;
    QTest::newRow("the built-in rate") << "123.75" << true << ""
                                       << "built-in rate (mid-2001)";
    QTest::newRow("typed over the day's rate") << "150" << false << EcbLine << "your rate";
    QTest::newRow("typed over the built-in rate") << "150" << false << ""
                                                  << "your rate";
    QTest::newRow("an emptied box") << "" << false << EcbLine << "no rate";
}

void TestRatesInSight::marks()
{
    QFETCH(QString, box);
    QFETCH(bool, asPicked);
    QFETCH(QString, source);
    QFETCH(QString, mark);
    QCOMPARE(rateMark(rateFrom(box, asPicked, source), source), mark);
}

void TestRatesInSight::age_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("age");
    const QDate t = Today;
    QTest::newRow("of today") << t << t << "en_US"
                              << "";
    QTest::newRow("three days: not out of date") << t.addDays(-3) << t << "en_US"
                                                 << "";
    QTest::newRow("four days") << t.addDays(-4) << t << "en_US"
                               << "4 days old";
    QTest::newRow("the ECB file of 18 Dec 2026") << EcbDay << t << "en_US"
                                                 << "16 days old";
    QTest::newRow("a day short of two months") << QDate(2026, 11, 4) << t << "en_US"
                                               << "60 days old";
    QTest::newRow("two months") << QDate(2026, 11, 3) << t << "en_US"
                                << "2 months old";
    QTest::newRow("two months and a week") << QDate(2026, 10, 27) << t << "en_US"
                                           << "2 months old";
    QTest::newRow("two months and two weeks") << QDate(2026, 10, 20) << t << "en_US"
                                              << "over 2 months old";
    QTest::newRow("two months and three weeks") << QDate(2026, 10, 13) << t << "en_US"
                                                << "over 2 months old";
    QTest::newRow("two months and 26 days") << QDate(2026, 10, 8) << t << "en_US"
                                            << "almost 3 months old";
    QTest::newRow("a week short of a year") << QDate(2026, 1, 10) << t << "en_US"
                                            << "almost a year old";
    QTest::newRow("a year") << QDate(2026, 1, 3) << t << "en_US"
                            << "a year old";
    QTest::newRow("a leap day a year on") << QDate(2024, 2, 29) << QDate(2025, 2, 28) << "en_US"
                                          << "a year old";
    QTest::newRow("a year and four months") << QDate(2025, 9, 1) << t << "en_US"
                                            << "over a year old";
    QTest::newRow("the ECB file of 8 Mar 2017") << QDate(2017, 3, 8) << t << "en_US"
                                                << "almost 10 years old";
    QTest::newRow("the same under German settings") << QDate(2017, 3, 8) << t << "de_DE"
                                                    << "almost 10 years old";
    QTest::newRow("eleven years") << QDate(2016, 1, 3) << t << "en_US"
                                  << "11 years old";
    QTest::newRow("the Arabic digits") << EcbDay << t << "ar_EG"
                                       << "\u0661\u0666 days old";
    QTest::newRow("ten years in Arabic digits") << QDate(2017, 3, 8) << t << "ar_EG"
                                                << "almost \u0661\u0660 years old";
    QTest::newRow("after today") << t.addDays(1) << t << "en_US"
                                 << "";
    QTest::newRow("no day") << QDate() << t << "en_US"
                            << "";
}

void TestRatesInSight::age()
{
    QFETCH(QDate, day);
    QFETCH(QDate, today);
    QFETCH(QString, locale);
    QFETCH(QString, age);
    QCOMPARE(ratesAge(day, today, testLocale(locale)), age);
}

void TestRatesInSight::line_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("sides"); // origin|destination
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shortLine");
    QTest::addColumn<QString>("briefLine");
    const QString builtIn = QStringLiteral("Built-in rates of mid-2001");
    const QString ecb = QStringLiteral("ECB rates of 18 Dec 2026, 16 days old");
    const QString ecbShort = QStringLiteral("ECB, 16 days old");
    const QString builtInShort = QStringLiteral("Built-in rates");
    QTest::newRow("nothing brought in or picked") << ""
                                                  << "|"
                                                  << "en_US" << builtIn << builtInShort << builtInShort;
    // The built-in rates are far older than three days, and say so by their name alone.
    QTest::newRow("built-in on both sides") << ""
                                            << "Albania=built-in|Japan=built-in"
                                            << "en_US" << builtIn << builtInShort << builtInShort;
    QTest::newRow("built-in, the destination typed") << ""
                                                     << "Albania=built-in|Japan=typed"
                                                     << "en_US"
                                                     << "Built-in rates of mid-2001; Japan: your rate"
                                                     << "Built-in rates; Japan: typed"
                                                     << "Built-in rates; Japan: typed";
    QTest::newRow("the day's on both sides") << "ECB"
                                             << "Germany=day|Japan=day"
                                             << "en_US" << ecb << ecbShort << ecbShort;
    QTest::newRow("a side the file lacks") << "ECB"
                                           << "Egypt=built-in|Thailand=day"
                                           << "en_US"
                                           << "ECB rates of 18 Dec 2026, 16 days old; Egypt: built-in rate (mid-2001)"
                                           << "ECB, 16 days old; Egypt: built-in"
                                           << "ECB; Egypt: built-in";
    QTest::newRow("both sides named")
        << "ECB"
        << "Germany=typed|Egypt=built-in"
        << "en_US"
        << "ECB rates of 18 Dec 2026, 16 days old; Germany: your rate; Egypt: built-in rate (mid-2001)"
        << "ECB, 16 days old; Germany: typed; Egypt: built-in"
        << "ECB; Germany: typed; Egypt: built-in";
    QTest::newRow("an emptied box") << "ECB"
                                    << "|Japan=empty"
                                    << "en_US"
                                    << "ECB rates of 18 Dec 2026, 16 days old; Japan: no rate"
                                    << "ECB, 16 days old; Japan: no rate"
                                    << "ECB; Japan: no rate";
    QTest::newRow("currency-api") << "currency-api"
                                  << "|India=typed"
                                  << "en_US"
                                  << "currency-api rates of 18 Dec 2026, 16 days old; India: your rate"
                                  << "currency-api, 16 days old; India: typed"
                                  << "currency-api; India: typed";
    // Rates not yet old keep their day in the shorter form: it is all the line has to say of them.
    QTest::newRow("currency-api of yesterday") << "currency-api@2027-01-02"
                                               << "|"
                                               << "en_US"
                                               << "currency-api rates of 2 Jan 2027"
                                               << "currency-api, 2 Jan 2027"
                                               << "currency-api, 2 Jan 2027";
    QTest::newRow("ECB of yesterday, a side typed") << "ECB@2027-01-02"
                                                    << "|Japan=typed"
                                                    << "en_US"
                                                    << "ECB rates of 2 Jan 2027; Japan: your rate"
                                                    << "ECB, 2 Jan 2027; Japan: typed"
                                                    << "ECB; Japan: typed";
    QTest::newRow("a service named by its host")
        << "host=exchangerate-api.com"
        << "|India=typed"
        << "en_US"
        << "exchangerate-api.com rates of 18 Dec 2026, 16 days old; India: your rate"
        << "exchangerate-api.com, 16 days old; India: typed"
        << "exchangerate-api.com; India: typed";
    QTest::newRow("a file named by its base") << "base=EUR"
                                              << "|India=typed"
                                              << "en_US"
                                              << "EUR-based rates of 18 Dec 2026, 16 days old; India: your rate"
                                              << "EUR-based rates, 16 days old; India: typed"
                                              << "EUR-based rates; India: typed";
    // Persian digits read left to right after Latin letters without a mark.
    const QString persianShort = QStringLiteral("ECB, \u06F1\u06F6 days old");
    QTest::newRow("Persian digits")
        << "ECB"
        << "|"
        << "fa_IR" << QStringLiteral("ECB rates of \u06F1\u06F8 Dec \u06F2\u06F0\u06F2\u06F6, \u06F1\u06F6 days old")
        << persianShort << persianShort;
    QTest::newRow("German settings") << "ECB"
                                     << "Germany=day|"
                                     << "de_DE" << ecb << ecbShort << ecbShort;
    const QString arabic =
        QStringLiteral("ECB rates of \u0661\u0668 Dec \u0662\u0660\u0662\u0666, \u200E\u0661\u0666 days old");
    const QString arabicShort = QStringLiteral("ECB, \u0661\u0666 days old");
    QTest::newRow("the Arabic digits") << "ECB"
                                       << "|"
                                       << "ar_EG" << arabic << arabicShort << arabicShort;
    QTest::newRow("the Arabic digits, a side named")
        << "ECB"
        << "|Japan=typed"
        << "ar_EG" << arabic + "; Japan: your rate" << arabicShort + "; Japan: typed"
        << "ECB; Japan: typed";
    QTest::newRow("the Arabic digits, rates of yesterday")
        << "ECB@2027-01-02"
        << "|"
        << "ar_EG" << QStringLiteral("ECB rates of \u0662 Jan \u0662\u0660\u0662\u0667")
        << QStringLiteral("ECB, \u0662 Jan \u0662\u0660\u0662\u0667")
        << QStringLiteral("ECB, \u0662 Jan \u0662\u0660\u0662\u0667");
}

void TestRatesInSight::line()
{
    QFETCH(QString, source);
    QFETCH(QString, sides);
    QFETCH(QString, locale);
    QFETCH(QString, line);
    QFETCH(QString, shortLine);
    QFETCH(QString, briefLine);
    const RatesInSight got = sight(source, sides.section(u'|', 0, 0), sides.section(u'|', 1), testLocale(locale));
    QCOMPARE(got.line(), line);
    QCOMPARE(got.shortLine(), shortLine);
    QCOMPARE(got.briefLine(), briefLine);
}

void TestRatesInSight::news_data()
{
    QTest::addColumn<RatesInSight>("before");
    QTest::addColumn<RatesInSight>("after");
    QTest::addColumn<QString>("news");
    const RatesInSight builtIn = sight("", "Germany=built-in", "Japan=built-in");
    const RatesInSight ecb = sight("ECB", "Germany=day", "Japan=day");
    QTest::newRow("nothing changed") << ecb << ecb << "";
    QTest::newRow("rates brought in") << builtIn << ecb << "ECB rates of 18 Dec 2026, 16 days old";
    QTest::newRow("rates brought in, a typed rate kept")
        << sight("", "Germany=built-in", "Japan=typed") << sight("ECB", "Germany=day", "Japan=typed")
        << "ECB rates of 18 Dec 2026, 16 days old; Japan: your rate";
    // The pick itself is heard; only a rate that is not of the rates in use needs saying.
    QTest::newRow("a pick the rates hold") << ecb << sight("ECB", "Germany=day", "Thailand=day") << "";
    QTest::newRow("a first pick of the built-in rates") << sight("", "", "") << sight("", "Albania=built-in", "") << "";
    QTest::newRow("a pick the rates lack")
        << ecb << sight("ECB", "Germany=day", "Egypt=built-in") << "Egypt: built-in rate (mid-2001)";
    QTest::newRow("from a lacking pick to a held one")
        << sight("ECB", "Germany=day", "Egypt=built-in") << ecb << "Japan: ECB, 18 Dec 2026";
    QTest::newRow("a refused rate put back")
        << sight("ECB", "Germany=day", "Japan=typed") << ecb << "Japan: ECB, 18 Dec 2026";
    QTest::newRow("a refused rate put back, built-in")
        << sight("", "Germany=built-in", "Japan=typed") << builtIn << "Japan: built-in rate (mid-2001)";
    QTest::newRow("both sides at once") << ecb << sight("ECB", "Germany=typed", "Egypt=built-in")
                                        << "Germany: your rate; Egypt: built-in rate (mid-2001)";
}

void TestRatesInSight::news()
{
    QFETCH(RatesInSight, before);
    QFETCH(RatesInSight, after);
    QFETCH(QString, news);
    QCOMPARE(ratesInSightNews(before, after), news);
}

QTEST_GUILESS_MAIN(TestRatesInSight)
#include "tst_ratesinsight.moc"
