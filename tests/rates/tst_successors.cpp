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

// Checks the table that leads from old currencies to today's. The factors are tested twice,
// roughly against the catalogue's own rates and exactly against figures written out here; the
// remaining tests walk the table for its internal rules and ask programUses which codes matter.
class TestSuccessors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void factorsAgreeWithCatalogue_data();
    void factorsAgreeWithCatalogue();
    void fixedFigures_data();
    void fixedFigures();
    void rowsLeadToToday();
    void programUses_data();
    void programUses();
};

// A factor off by a power of ten, or one counted from the wrong unit (BGL's 1,000 old leva), puts
// the old rate, converted, far from the successor's own rate of the same year. Between 2001 and a
// later euro entry rates drifted (Slovakia's koruna gained some 45 %), so the band is a factor of 2.
void TestSuccessors::factorsAgreeWithCatalogue_data()
{
    QTest::addColumn<double>("converted");
    QTest::addColumn<double>("successorRate");

    // Adds a test row only where there are two catalogue rates to compare. A successor without an
    // entry of its own, such as XCG, is passed over, and so is a row whose old and new code share
    // one entry.
    for (const Successor &row : successors()) {
        const catalogue::CurrencyEntry *from = entryOf(row.from);
        const catalogue::CurrencyEntry *today = entryOf(row.code);
        // In a data function a failed check returns at once, so a missing entry is reported by
        // name and isn't dereferenced below.
        QVERIFY2(from, qPrintable(rowName(row)));
        if (today && from != today)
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

// The irrevocable euro rates and the redenominations as the acts fix them.
void TestSuccessors::fixedFigures_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code");
    // The currency whose units the factor counts. It is usually the old code itself, but BGL's
    // factor counts BGN. An empty code column means that no successor is expected, and the columns
    // after it are then not compared.
    QTest::addColumn<QString>("unitOf");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("year");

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
        // successorOf is asked with a country as well as a code, so the first country of the entry
        // serves for the lookup. In these twenty rows the factor counts units of the old code,
        // which is why e.from appears again as unitOf.
        const catalogue::CurrencyEntry *entry = entryOf(QString::fromLatin1(e.from));
        QTest::newRow(e.from) << e.from << entry->Country.front().toString() << "EUR" << e.from << e.factor << e.year;
    }
    // The catalogue's lev is already the lev of 1999: 1.95583 of them to the euro, not 1,955.83.
    QTest::newRow("BGL") << "BGL"
                         << "Bulgaria"
                         << "EUR"
                         << "BGN" << 1.95583 << 2026;
    QTest::newRow("TRL") << "TRL"
                         << "Turkey"
                         << "TRY"
                         << "TRL" << 1e6 << 2005;
    QTest::newRow("ROL") << "ROL"
                         << "Romania"
                         << "RON"
                         << "ROL" << 1e4 << 2005;
    // This row and the next share the code ANG and differ in everything they expect, so a lookup
    // that ignored the country would fail one of them.
    QTest::newRow("ANG, Bonaire") << "ANG"
                                  << "Bonaire Netherland Antilles"
                                  << "USD"
                                  << "ANG" << 1.79 << 2011;
    QTest::newRow("ANG, Curacao") << "ANG"
                                  << "Curacao"
                                  << "XCG"
                                  << "ANG" << 1.0 << 2025;
    QTest::newRow("ZWD: no fixed factor") << "ZWD"
                                          << "Zimbabwe"
                                          << ""
                                          << "" << 0.0 << 0;
    QTest::newRow("JPY: in use") << "JPY"
                                 << "Japan"
                                 << ""
                                 << "" << 0.0 << 0;
}

void TestSuccessors::fixedFigures()
{
    QFETCH(QString, from);
    QFETCH(QString, country);
    QFETCH(QString, code);
    QFETCH(QString, unitOf);
    QFETCH(double, factor);
    QFETCH(int, year);

    const Successor *row = successorOf(from, country);
    // For these rows the absence of a successor is the expected result, and the return keeps the
    // comparisons below from dereferencing a null row.
    if (code.isEmpty()) {
        QVERIFY(!row);
        return;
    }
    QVERIFY(row);
    QCOMPARE(row->code.toString(), code);
    QCOMPARE(row->unitOf.toString(), unitOf);
    QCOMPARE(row->factor, factor);
    QCOMPARE(row->year, year);
}

// Every row ends at a currency in use today, with what a side needs to show it.
void TestSuccessors::rowsLeadToToday()
{
    for (const Successor &row : successors()) {
        const QString name = rowName(row);
        const catalogue::CurrencyEntry *from = entryOf(row.from);
        QVERIFY2(from, qPrintable(name));
        // A row may leave its country empty, in which case there is nothing to look for. One that
        // names a country must spell it as the catalogue does, or a lookup with the catalogue's
        // name could not match it.
        if (!row.country.isEmpty())
            QVERIFY2(std::find(from->Country.begin(), from->Country.end(), row.country) != from->Country.end(),
                     qPrintable(name + ": no such country in the entry"));
        // A successor must not have a successor itself. One step then always ends at a currency of
        // today, and the factors of two rows need not be multiplied.
        QVERIFY2(!successorOf(row.code, {}), qPrintable(name + ": the chain goes on"));

        const TodaysCurrency *today = todaysCurrency(row.code);
        QVERIFY2(today && !today->unitLine.isEmpty() && !today->name.isEmpty() && !today->noun.isEmpty(),
                 qPrintable(name + ": no texts"));
        QVERIFY2(!row.source.isEmpty(), qPrintable(name + ": no source"));
        QVERIFY2(row.year >= 1986 && row.year <= 2026, qPrintable(name));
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
