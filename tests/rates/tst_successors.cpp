// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/successors.h"

#include "catalogue/catalogue.h"

#include "common/testsupport.h"

#include <QTest>

using namespace travamint;
using namespace travamint::rates;

namespace {

// Takes the first entry with exactly this code, or null. The pointer refers to the catalogue's own
// entry and not to a copy, which lets factorsAgreeWithCatalogue_data compare two results by
// address.
const catalogue::CurrencyEntry *entryOf(QStringView code)
{
    for (const catalogue::CurrencyEntry &entry : catalogue::entries())
        if (entry.CODE == code)
            return &entry;
    return nullptr;
}

// A text that is no number would give 0, and the strict comparisons in factorsAgreeWithCatalogue
// fail for that even when both sides are 0.
double catalogueRate(const catalogue::CurrencyEntry &entry)
{
    return catalogue::ratePerDollar(entry).toDouble();
}

// The country is added where the row has one, since the codes alone may not identify a row: ANG
// has one successor for Bonaire and another for Curacao.
QString rowName(const Successor &row)
{
    const QString country = row.country.isEmpty() ? QString() : " (" + row.country.toString() + ")";
    return row.from.toString() + country + " to " + row.code.toString();
}

} // namespace

class TestSuccessors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void factorsAgreeWithCatalogue_data();
    void factorsAgreeWithCatalogue();
    void rowsWithoutFactor();
    void fixedFigures_data();
    void fixedFigures();
    void appliesOn_data();
    void appliesOn();
    void rowsLeadToToday();
    void programUses_data();
    void programUses();
};

// A factor off by a power of ten, or one counted from the wrong unit (BGL's 1,000 old leva), puts
// the old rate, converted, far from the successor's own rate of the same year. Between 2001 and a
// later euro entry rates drifted (Slovakia's koruna gained some 45 %), so the band is a factor of 2.
// A row without a factor has nothing to check here (rowsWithoutFactor names them).
void TestSuccessors::factorsAgreeWithCatalogue_data()
{
    QTest::addColumn<double>("converted");
    QTest::addColumn<double>("successorRate");

    for (const Successor &row : successors()) {
        const catalogue::CurrencyEntry *from = entryOf(row.from);
        const catalogue::CurrencyEntry *today = entryOf(row.code);
        QVERIFY2(from, qPrintable(rowName(row)));
        if (today && from != today && row.hasFactor())
            QTest::newRow(qPrintable(rowName(row))) << catalogueRate(*from) / row.factor << catalogueRate(*today);
    }
}

void TestSuccessors::factorsAgreeWithCatalogue()
{
    QFETCH(double, converted);
    QFETCH(double, successorRate);
    // The band is narrow enough for its purpose: if the right factor gives a ratio between 0.5 and
    // 2, one ten times too large or too small gives at most 0.2 or at least 5, which is outside.
    QVERIFY2(converted > successorRate / 2 && converted < successorRate * 2,
             qPrintable(QStringLiteral("%1 against %2").arg(converted).arg(successorRate)));
}

// The rows the factor check skips, so that a factor lost from any other row shows.
void TestSuccessors::rowsWithoutFactor()
{
    QStringList names;
    for (const Successor &row : successors())
        if (!row.hasFactor()) {
            names << rowName(row);
            QVERIFY2(row.factorText.isEmpty(), qPrintable(rowName(row)));
        }
    QCOMPARE(names, (QStringList{"ESP (American Samoa-ESP) to USD", "IDR (East Timor) to USD", "ZWD to ZWG"}));
}

// The irrevocable euro rates and the redenominations as the acts fix them, with the day of each.
void TestSuccessors::fixedFigures_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code"); // empty: no row
    QTest::addColumn<QString>("unitOf");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QDate>("since");

    const struct {
        const char *from;
        double factor;
        int year;
    } euro[] = {{"DEM", 1.95583, 2002}, {"FRF", 6.55957, 2002},  {"ITL", 1936.27, 2002},  {"ESP", 166.386, 2002},
                {"NLG", 2.20371, 2002}, {"BEF", 40.3399, 2002},  {"ATS", 13.7603, 2002},  {"PTE", 200.482, 2002},
                {"FIM", 5.94573, 2002}, {"IEP", 0.787564, 2002}, {"LUF", 40.3399, 2002},  {"GRD", 340.750, 2002},
                {"SIT", 239.640, 2007}, {"CYP", 0.585274, 2008}, {"MTL", 0.429300, 2008}, {"SKK", 30.1260, 2009},
                {"EEK", 15.6466, 2011}, {"LVL", 0.702804, 2014}, {"LTL", 3.45280, 2015},  {"HRK", 7.53450, 2023}};
    for (const auto &e : euro) {
        const catalogue::CurrencyEntry *entry = entryOf(QString::fromLatin1(e.from));
        const QString country = entry->Country.back().toString();
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(e.from, country)))
            << e.from << country << "EUR" << e.from << e.factor << QDate(e.year, 1, 1);
    }
    const struct {
        const char *name;
        const char *from;
        const char *country;
        const char *code;
        const char *unitOf;
        double factor;
        QDate since;
    } rows[] = {
        // The catalogue's lev is already the lev of 1999: 1.95583 of them to the euro, not 1,955.83.
        {"BGL", "BGL", "Bulgaria", "EUR", "BGN", 1.95583, {2026, 1, 1}},
        {"TRL", "TRL", "Turkey", "TRY", "TRL", 1e6, {2005, 1, 1}},
        {"ROL", "ROL", "Romania", "RON", "ROL", 1e4, {2005, 7, 1}},
        {"SLL", "SLL", "Sierra Leone", "SLE", "SLL", 1000, {2022, 7, 1}},
        {"BYR", "BYR", "Belarus", "BYN", "BYR", 10000, {2016, 7, 1}},
        {"MZM", "MZM", "Mozambique", "MZN", "MZM", 1000, {2006, 7, 1}},
        {"VEB", "VEB", "Venezuela", "VES", "VEB", 1e14, {2021, 10, 1}},
        {"ANG, Bonaire", "ANG", "Bonaire Netherland Antilles", "USD", "ANG", 1.79, {2011, 1, 1}},
        {"ANG, Curacao", "ANG", "Curacao", "XCG", "ANG", 1.0, {2025, 3, 31}},
        {"XAF, Guinea-Bissau", "XAF", "Guinea-Bissau", "XOF", "XAF", 1.0, {1997, 5, 2}},
        {"ETB, Eritrea", "ETB", "Eritrea-ETB", "ERN", "ETB", 1.0, {1997, 11, 8}},
        {"YUN", "YUN", "Montenegro & Serbia", "RSD", "RSD", 1.0, {2006, 10, 25}},
        {"ZWD: no fixed factor", "ZWD", "Zimbabwe", "ZWG", "ZWD", 0.0, {2024, 4, 5}},
        {"IDR, East Timor: no factor", "IDR", "East Timor", "USD", "IDR", 0.0, {2000, 1, 24}},
        {"ESP, American Samoa: always in dollars", "ESP", "American Samoa-ESP", "USD", "ESP", 0.0, {}},
        // The rows for one key leave the entry's other keys alone.
        {"XAF, Chad: in use", "XAF", "Chad", "", "", 0.0, {}},
        {"ETB, Ethiopia: in use", "ETB", "Ethiopia", "", "", 0.0, {}},
        {"IDR, Indonesia: in use", "IDR", "Indonesia", "", "", 0.0, {}},
        {"ERN: in use", "ERN", "Eritrea-ERN", "", "", 0.0, {}},
        {"JPY: in use", "JPY", "Japan", "", "", 0.0, {}},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.from << r.country << r.code << r.unitOf << r.factor << r.since;
}

void TestSuccessors::fixedFigures()
{
    QFETCH(QString, from);
    QFETCH(QString, country);
    QFETCH(QString, code);
    QFETCH(QString, unitOf);
    QFETCH(double, factor);
    QFETCH(QDate, since);

    QVERIFY2(catalogue::lookup(country) == entryOf(from), "the country is not one of the entry's keys");
    const Successor *row = successorOf(from, country);
    if (code.isEmpty()) {
        QVERIFY(!row);
        return;
    }
    QVERIFY(row);
    QCOMPARE(row->code.toString(), code);
    QCOMPARE(row->unitOf.toString(), unitOf);
    QCOMPARE(row->factor, factor);
    QCOMPARE(row->since.date(), since);
}

// A rate of the changeover day is today's currency's; one of the day before is the old one's.
void TestSuccessors::appliesOn_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QDate>("rateDay");
    QTest::addColumn<bool>("applies");

    QTest::newRow("Croatia, last day of the kuna") << "Croatia" << QDate(2022, 12, 31) << false;
    QTest::newRow("Croatia, first day of the euro") << "Croatia" << QDate(2023, 1, 1) << true;
    QTest::newRow("Croatia, July 2022") << "Croatia" << QDate(2022, 7, 8) << false;
    QTest::newRow("Zimbabwe, the day before the ZiG") << "Zimbabwe" << QDate(2024, 4, 4) << false;
    QTest::newRow("Zimbabwe, the ZiG's first day") << "Zimbabwe" << QDate(2024, 4, 5) << true;
    QTest::newRow("Sierra Leone, June 2022") << "Sierra Leone" << QDate(2022, 6, 30) << false;
    QTest::newRow("Sierra Leone, July 2022") << "Sierra Leone" << QDate(2022, 7, 1) << true;
    QTest::newRow("American Samoa-ESP, any day") << "American Samoa-ESP" << QDate(1999, 1, 4) << true;
}

void TestSuccessors::appliesOn()
{
    QFETCH(QString, country);
    QFETCH(QDate, rateDay);
    QFETCH(bool, applies);
    const Successor *row = successorOf(catalogue::lookup(country)->CODE, country);
    QVERIFY(row);
    QCOMPARE(row->appliesOn(rateDay), applies);
}

// Every row ends at a currency in use today, with what a side needs to show it.
void TestSuccessors::rowsLeadToToday()
{
    for (const Successor &row : successors()) {
        const QString name = rowName(row);
        const catalogue::CurrencyEntry *from = entryOf(row.from);
        QVERIFY2(from, qPrintable(name));
        if (!row.country.isEmpty())
            QVERIFY2(std::find(from->Country.begin(), from->Country.end(), row.country) != from->Country.end(),
                     qPrintable(name + ": no such country in the entry"));
        // successorOf takes the first row that fits: a country's own row after the general one is never read.
        QVERIFY2(successorOf(row.from, row.country) == &row, qPrintable(name + ": hidden by an earlier row"));
        QVERIFY2(!successorOf(row.code, {}), qPrintable(name + ": the chain goes on"));

        const TodaysCurrency *today = todaysCurrency(row.code);
        QVERIFY2(today && !today->unitLine.isEmpty() && !today->name.isEmpty() && !today->noun.isEmpty(),
                 qPrintable(name + ": no texts"));
        QVERIFY2(!row.source.isEmpty(), qPrintable(name + ": no source"));
        // Only a key its country never paid in lacks a day.
        if (row.since.year)
            QVERIFY2(row.since.date() >= QDate(1986, 1, 1) && row.since.date() <= QDate(2026, 12, 31),
                     qPrintable(name));
        else
            QVERIFY2(!row.hasFactor(), qPrintable(name + ": a factor without a day"));
        if (row.hasFactor())
            QCOMPARE(row.factorText.toString().remove(u',').toDouble(), row.factor);
        // A row that only renames has nothing to convert.
        if (row.unitOf == row.code)
            QCOMPARE(row.factor, 1.0);
    }
}

void TestSuccessors::programUses_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("uses");

    // A code counts if the catalogue lists it, if a successor row leads to it, or if a factor is
    // counted in it. BGN is the last kind: it is BGL's unit, neither its catalogue code nor its
    // successor.
    QTest::newRow("catalogue code in use") << "JPY" << true;
    QTest::newRow("catalogue code gone") << "DEM" << true;
    QTest::newRow("successor in the catalogue") << "EUR" << true;
    QTest::newRow("successor only") << "XCG" << true;
    QTest::newRow("unit of a catalogue rate") << "BGN" << true;
    QTest::newRow("metal") << "XAU" << true;
    QTest::newRow("crypto") << "BTC" << false;
    QTest::newRow("special drawing rights") << "XDR" << false;
    // The match is case-sensitive, so a caller holding a file's lower-case codes has to raise them
    // first.
    QTest::newRow("lower case") << "eur" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSuccessors::programUses()
{
    QFETCH(QString, code);
    QFETCH(bool, uses);
    // Qualified because the unqualified name would find the test slot of the same name.
    QCOMPARE(rates::programUses(code), uses);
}

QTEST_GUILESS_MAIN(TestSuccessors)
#include "tst_successors.moc"
