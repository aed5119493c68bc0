// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/successors.h"
#include "rates/todaysrates.h"
#include "core/calculate.h"

#include "common/ratesdata.h"
#include "common/testsupport.h"

#include <QFile>
#include <QTest>

using namespace travamint::rates;

using Rates = QMap<QString, double>;

namespace {

// Table-driven tests feed whole files as bytes to readRates() and check what comes back. One table
// holds files that must be read, with the format, source, base, date and rates per US dollar
// expected from them; the other holds files that must be refused, with the exact error text. Small
// helpers wrap a few entries in a valid envelope, so that a row differs from a good file in just
// the detail under test. Qt Test fills each table first, then runs the matching check once per
// row.
const QByteArray EcbHead = "<?xml version='1.0' encoding='UTF-8'?>"
                           "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01' "
                           "xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'>"
                           "<gesmes:subject>Reference rates</gesmes:subject>";
// Closes the element that EcbHead leaves open, so whatever a row puts between the two must be
// balanced in itself.
const QByteArray EcbTail = "</gesmes:Envelope>";

// An ECB file of one day, 18 December 2026, with these currency cubes.
QByteArray ecb(const QByteArray &cubes)
{
    return EcbHead + "<Cube><Cube time='2026-12-18'>" + cubes + "</Cube></Cube>" + EcbTail;
}

// The dollar stays at a good 1.1650 while the caller picks the yen text, which goes in unescaped.
// A refusal can then be laid to the yen alone.
QByteArray usdAndJpy(const QByteArray &jpyRate)
{
    return ecb("<Cube currency='USD' rate='1.1650'/><Cube currency='JPY' rate='" + jpyRate + "'/>");
}

// A currency-api file of 18 December 2026 with a base of US dollars and these entries.
QByteArray currencyApi(const QByteArray &entries)
{
    return R"({"date": "2026-12-18", "usd": {)" + entries + "}}";
}

// The helpers spell this same day out as text, so a change here has to be made in them and in the
// rows' own literals too.
const QDate Day(2026, 12, 18);

} // namespace

class TestRatesReaders : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first table is filled.
    void initTestCase() { failOnQtWarnings(); }

    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void datesAfterToday_data();
    void datesAfterToday();
};

void TestRatesReaders::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<Rates>("expected");
    QTest::addColumn<bool>("complete"); // expected holds every rate the file gives

    const int ecbFormat = int(RatesFormat::Ecb);
    const int currencyApiFormat = int(RatesFormat::CurrencyApi);
    const int baseAndRates = int(RatesFormat::BaseAndRates);

    QTest::newRow("ECB daily") << ratesDataFile("eurofxref-daily.xml") << ecbFormat << "ECB"
                               << "EUR" << Day
                               << Rates{{"USD", 1.0},
                                        {"EUR", 1 / 1.1650},
                                        {"JPY", 182.50 / 1.1650},
                                        {"GBP", 0.87060 / 1.1650},
                                        {"TRY", 49.7620 / 1.1650},
                                        {"IDR", 19403.21 / 1.1650}}
                               << false;
    QTest::newRow("ECB 90 days, the newest day taken wherever it stands")
        << EcbHead +
               "<Cube><Cube time='2026-12-16'><Cube currency='USD' rate='1.1601'/>"
               "<Cube currency='JPY' rate='180.10'/></Cube>"
               "<Cube time='2026-12-18'><Cube currency='USD' rate='1.1650'/>"
               "<Cube currency='JPY' rate='182.50'/></Cube>"
               "<Cube time='2026-12-17'><Cube currency='USD' rate='1.1622'/></Cube></Cube>" +
               EcbTail
        << ecbFormat << "ECB"
        << "EUR" << Day << Rates{{"USD", 1.0}, {"EUR", 1 / 1.1650}, {"JPY", 182.50 / 1.1650}} << true;
    QTest::newRow("ECB, a code twice with one value")
        << ecb("<Cube currency='USD' rate='1.1650'/><Cube currency='JPY' rate='182.50'/>"
               "<Cube currency='JPY' rate=' 182.5 '/>")
        << ecbFormat << "ECB"
        << "EUR" << Day << Rates{{"USD", 1.0}, {"EUR", 1 / 1.1650}, {"JPY", 182.50 / 1.1650}} << true;
    QTest::newRow("ECB after a byte-order mark and blanks")
        << "\xEF\xBB\xBF\r\n  " + usdAndJpy("182.50") << ecbFormat << "ECB"
        << "EUR" << Day << Rates{{"USD", 1.0}, {"EUR", 1 / 1.1650}, {"JPY", 182.50 / 1.1650}} << true;
    QTest::newRow("ECB, codes of no use holding anything")
        << ecb("<Cube currency='USD' rate='1.1650'/><Cube currency='XDR' rate='none'/><Cube currency='BTC' "
               "rate='-1'/><Cube currency='XBT'/>")
        << ecbFormat << "ECB"
        << "EUR" << Day << Rates{{"USD", 1.0}, {"EUR", 1 / 1.1650}} << true;

    QTest::newRow("currency-api, 340 currencies in US dollars")
        << ratesDataFile("currency-api-usd.json") << currencyApiFormat << "currency-api"
        << "USD" << Day << Rates{{"USD", 1.0},        {"EUR", 0.85828}, {"JPY", 156.65236}, {"XAU", 0.00023172},
                                 {"XPD", 0.00068027}, {"SLL", 23650.0}, {"SLE", 23.65},     {"BGN", 1.6786}}
        << false;
    QTest::newRow("currency-api, euro base")
        << QByteArray(R"({"date": "2026-12-18", "eur": {"usd": 1.165, "jpy": 182.5, "eur": 1, "btc": "n/a"}})")
        << currencyApiFormat << "currency-api"
        << "EUR" << Day << Rates{{"USD", 1.0}, {"EUR", 1 / 1.165}, {"JPY", 182.5 / 1.165}} << true;
    QTest::newRow("currency-api, a base the program has no use for")
        << QByteArray(R"({"date": "2026-12-18", "btc": {"btc": 1, "usd": 87000, "eur": 74670.36}})")
        << currencyApiFormat << "currency-api"
        << "BTC" << Day << Rates{{"USD", 1.0}, {"EUR", 74670.36 / 87000}} << true;
    // Names alike in other objects, and inside texts, are no name given twice.
    QTest::newRow("base and rates, names alike in other objects and in texts")
        << QByteArray(R"({"disclaimer": "gives \"base\" {and} [\"rates\"], \\", "base": "USD", "date": "2026-12-18",
                          "rates": {"EUR": 0.86, "base": 5, "notes": [{"EUR": 1}, {"EUR": 2}]}})")
        << baseAndRates << "USD-based rates"
        << "USD" << Day << Rates{{"USD", 1.0}, {"EUR", 0.86}} << true;
    QTest::newRow("currency-api, old codes still listed")
        << currencyApi(R"("dem": 1.67869, "trl": 42714600, "usd": 1)") << currencyApiFormat << "currency-api"
        << "USD" << Day << Rates{{"USD", 1.0}, {"DEM", 1.67869}, {"TRL", 42714600.0}} << true;
    QByteArray padded = currencyApi(R"("eur": 0.85828)");
    padded += QByteArray(MaxRatesFileBytes - padded.size(), ' ');
    QTest::newRow("currency-api, padded to 4 MiB exactly")
        << padded << currencyApiFormat << "currency-api"
        << "USD" << Day << Rates{{"USD", 1.0}, {"EUR", 0.85828}} << true;

    QTest::newRow("base and rates, euro base")
        << QByteArray(R"({"amount": 1.0, "base": "EUR", "date": "2026-12-18",
                          "rates": {"USD": 1.165, "JPY": 182.5, "GBP": 0.8706}})")
        << baseAndRates << "EUR-based rates"
        << "EUR" << Day << Rates{{"USD", 1.0}, {"EUR", 1 / 1.165}, {"JPY", 182.5 / 1.165}, {"GBP", 0.8706 / 1.165}}
        << true;
    QTest::newRow("base_code, conversion_rates, time_last_update_unix and a provider")
        << QByteArray(R"({"result": "success", "provider": "https://www.exchangerate-api.com",
                          "time_last_update_unix": 1797552001, "base_code": "USD",
                          "conversion_rates": {"USD": 1, "EUR": 0.85828, "JPY": 156.65}})")
        << baseAndRates << "exchangerate-api.com"
        << "USD" << Day << Rates{{"USD", 1.0}, {"EUR", 0.85828}, {"JPY", 156.65}} << true;
    // 23:59:59 in UTC is already the next day east of it: the day is UTC's.
    QTest::newRow("timestamp only, late in the day")
        << QByteArray(R"({"disclaimer": "Usage subject to terms", "timestamp": 1797638399, "base": "usd",
                          "rates": {"eur": 0.85828, "XAU": 0.00023172}})")
        << baseAndRates << "USD-based rates"
        << "USD" << Day << Rates{{"USD", 1.0}, {"EUR", 0.85828}, {"XAU", 0.00023172}} << true;
}

void TestRatesReaders::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    QFETCH(QString, source);
    QFETCH(QString, base);
    QFETCH(QDate, date);
    // The alias is needed because QFETCH is a macro: the comma in QMap<QString, double> would
    // split it into two arguments.
    QFETCH(Rates, expected);
    QFETCH(bool, complete);

    const RatesRead read = readRates(bytes);
    // Compared before the rates are looked at, so that a failing row prints the reader's own
    // message.
    QCOMPARE(read.error, QString());
    // QVERIFY leaves the function on failure, which keeps the dereference below from running
    // without rates.
    QVERIFY(read.rates);
    const TodaysRates &rates = *read.rates;
    QCOMPARE(int(rates.format), format);
    QCOMPARE(rates.source, source);
    QCOMPARE(rates.base, base);
    QCOMPARE(rates.date, date);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(rates.rate(it.key()), qPrintable(it.key()));
        QCOMPARE(*rates.rate(it.key()), it.value()); // exactly: one division, as the test does it
    }
    // Goes through what was kept rather than what was expected. For rows with complete false, this
    // is the check that notices a stray code.
    for (auto it = rates.perDollar.cbegin(); it != rates.perDollar.cend(); ++it)
        QVERIFY2(programUses(it.key()), qPrintable(it.key() + " is kept but of no use"));
    // A code the program uses but the row does not list passes the loop above; the count gives it
    // away.
    if (complete)
        QCOMPARE(rates.perDollar.size(), expected.size());
}

void TestRatesReaders::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QString unusableJpy = QStringLiteral("has an unusable rate for JPY");
    const QByteArray daily = ratesDataFile("eurofxref-daily.xml");
    const QByteArray api = ratesDataFile("currency-api-usd.json");

    QTest::newRow("empty") << QByteArray() << "is empty";
    QTest::newRow("blanks only") << QByteArray("\xEF\xBB\xBF \r\n\t") << "is empty";
    QTest::newRow("5 MiB of padding after JSON")
        << currencyApi(R"("eur": 0.85828)") + QByteArray(5 * 1024 * 1024, ' ') << "is larger than 4 MiB";
    QTest::newRow("5 MiB of padding inside XML")
        << ecb("<!--" + QByteArray(5 * 1024 * 1024, '-').replace("--", "- ") + "-->") << "is larger than 4 MiB";
    QTest::newRow("4 MiB and one byte") << QByteArray(MaxRatesFileBytes + 1, '{') << "is larger than 4 MiB";

    QTest::newRow("error page with a doctype")
        << QByteArray("<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>"
                      "<body><h1>502 Bad Gateway</h1><hr><center>nginx</center></body></html>\n")
        << "is a web page, not a rates file";
    QTest::newRow("error page without a doctype")
        << QByteArray("<HTML><HEAD><TITLE>Not Found</TITLE></HEAD><BODY><P>No such page<BR></BODY></HTML>")
        << "is a web page, not a rates file";
    QTest::newRow("XHTML page") << QByteArray(
                                       "<?xml version='1.0'?><html xmlns='http://www.w3.org/1999/xhtml'><body/></html>")
                                << "is a web page, not a rates file";
    QTest::newRow("HTML5 page, its doctype in lower case")
        << QByteArray("<!doctype html>\n<html lang=en><meta charset=utf-8><title>Error 503</title><p>Try later")
        << "is a web page, not a rates file";
    QTest::newRow("plain text") << QByteArray("Service Unavailable\n") << "is not a rates file";
    QTest::newRow("other XML") << QByteArray("<rss version='2.0'><channel/></rss>") << "is not a rates file";
    QTest::newRow("JSON array") << QByteArray("[{\"usd\": 1}]") << "is not a rates file";
    QTest::newRow("JSON error report") << QByteArray(R"({"result": "error", "error-type": "invalid-key"})")
                                       << "is not a rates file";
    QTest::newRow("JSON with two bases") << QByteArray(
                                                R"({"date": "2026-12-18", "usd": {"eur": 0.86}, "eur": {"usd": 1.16}})")
                                         << "is not a rates file";
    QTest::newRow("JSON rates that are a list")
        << QByteArray(R"({"base": "USD", "date": "2026-12-18", "rates": [0.86]})") << "is not a rates file";

    QTest::newRow("XML cut short") << daily.left(daily.size() / 2) << "is cut short";
    QTest::newRow("XML cut before its last tag") << daily.left(daily.indexOf("</gesmes:Envelope>")) << "is cut short";
    QTest::newRow("JSON cut short") << api.left(api.size() / 2) << "is cut short";
    QTest::newRow("JSON cut after a number, then blanks")
        << QByteArray("{\"date\": \"2026-12-18\", \"usd\": {\"eur\": 0.8 \n") << "is cut short";
    QTest::newRow("XML with mismatched tags")
        << QByteArray("<gesmes:Envelope xmlns:gesmes='g'>\n<Cube>\n</gesmes:Envelope>")
        << "is not well-formed XML (line 3, column 18)";
    QTest::newRow("JSON missing a colon")
        << QByteArray(R"({"date": "2026-12-18", "usd": {"eur" 0.86}})") << "is not well-formed JSON (near byte 38)";

    QTest::newRow("doctype with entities")
        << QByteArray("<?xml version='1.0'?><!DOCTYPE gesmes:Envelope [<!ENTITY a 'aaaaaaaaaa'>"
                      "<!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'><!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]>"
                      "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01'>"
                      "<gesmes:subject>&c;</gesmes:subject></gesmes:Envelope>")
        << "declares a document type";
    QTest::newRow("doctype without entities")
        << usdAndJpy("182.50").replace("?>", "?><!DOCTYPE gesmes:Envelope>") << "declares a document type";

    QTest::newRow("XML rate 0") << usdAndJpy("0") << unusableJpy;
    QTest::newRow("XML rate negative") << usdAndJpy("-182.50") << unusableJpy;
    QTest::newRow("XML rate NaN") << usdAndJpy("NaN") << unusableJpy;
    QTest::newRow("XML rate infinite") << usdAndJpy("inf") << unusableJpy;
    QTest::newRow("XML rate 1e400") << usdAndJpy("1e400") << unusableJpy;
    QTest::newRow("XML rate text") << usdAndJpy("n/a") << unusableJpy;
    QTest::newRow("XML rate with a comma") << usdAndJpy("182,50") << unusableJpy;
    QTest::newRow("XML rate empty") << usdAndJpy("") << unusableJpy;
    QTest::newRow("XML rate missing") << ecb("<Cube currency='USD' rate='1.1650'/><Cube currency='JPY'/>")
                                      << unusableJpy;
    QTest::newRow("XML dollar rate 0") << ecb("<Cube currency='USD' rate='0'/><Cube currency='JPY' rate='182.50'/>")
                                       << "has an unusable rate for USD";
    QTest::newRow("XML unusable rate on an older day")
        << EcbHead +
               "<Cube><Cube time='2026-12-18'><Cube currency='USD' rate='1.1650'/></Cube>"
               "<Cube time='2026-12-17'><Cube currency='JPY' rate='-1'/></Cube></Cube>" +
               EcbTail
        << unusableJpy;

    QTest::newRow("JSON rate 0") << currencyApi(R"("jpy": 0)") << unusableJpy;
    QTest::newRow("JSON rate negative") << currencyApi(R"("jpy": -156.65)") << unusableJpy;
    QTest::newRow("JSON rate text") << currencyApi(R"("jpy": "n/a")") << unusableJpy;
    QTest::newRow("JSON rate as a string") << currencyApi(R"("jpy": "156.65")") << unusableJpy;
    QTest::newRow("JSON rate NaN as a string") << currencyApi(R"("jpy": "NaN")") << unusableJpy;
    QTest::newRow("JSON rate null") << currencyApi(R"("jpy": null)") << unusableJpy;
    QTest::newRow("JSON rate NaN") << currencyApi(R"("jpy": NaN)") << "has a number that cannot be read (near byte 38)";
    QTest::newRow("JSON rate 1e400") << currencyApi(R"("jpy": 1e400, "eur": 0.86)")
                                     << "has a number that cannot be read (near byte 43)";
    QTest::newRow("rate past what a box holds once in dollars")
        << QByteArray(R"({"base": "EUR", "date": "2026-12-18", "rates": {"USD": 1e-9, "IRR": 50000}})")
        << "has an unusable rate for IRR";
    QTest::newRow("dollar file whose dollar is not 1")
        << QByteArray(R"({"base": "USD", "date": "2026-12-18", "rates": {"USD": 2, "EUR": 0.86}})")
        << "has an unusable rate for USD";

    QTest::newRow("XML code twice") << ecb("<Cube currency='USD' rate='1.1650'/><Cube currency='JPY' rate='182.50'/>"
                                           "<Cube currency='JPY' rate='182.05'/>")
                                    << "gives JPY twice";
    QTest::newRow("XML code twice, in two cases")
        << ecb("<Cube currency='USD' rate='1.1650'/><Cube currency='jpy' rate='182.50'/>"
               "<Cube currency='JPY' rate='182.05'/>")
        << "gives JPY twice";
    QTest::newRow("XML day twice, code in both")
        << EcbHead +
               "<Cube><Cube time='2026-12-18'><Cube currency='JPY' rate='182.50'/></Cube>"
               "<Cube time='2026-12-18'><Cube currency='JPY' rate='182.05'/></Cube></Cube>" +
               EcbTail
        << "gives JPY twice";
    QTest::newRow("JSON code twice, in two cases")
        << currencyApi(R"("jpy": 156.65, "JPY": 165.65)") << "gives JPY twice";
    // QJsonDocument would keep one of the two without a word.
    QTest::newRow("JSON code twice") << currencyApi(R"("eur": 0.86, "jpy": 155.5, "eur": 86000)") << "gives EUR twice";
    QTest::newRow("JSON code twice, with one value") << currencyApi(R"("eur": 0.86, "eur": 0.86)") << "gives EUR twice";
    QTest::newRow("JSON code twice, once escaped")
        << currencyApi(R"("eur": 0.86, "\u0065ur": 86000)") << "gives EUR twice";
    QTest::newRow("JSON date twice") << QByteArray(
                                            R"({"date": "2026-12-18", "usd": {"eur": 0.86}, "date": "2025-12-18"})")
                                     << "gives date twice";
    QTest::newRow("JSON base twice")
        << QByteArray(R"({"base": "EUR", "date": "2026-12-18", "rates": {"USD": 1.165}, "base": "USD"})")
        << "gives base twice";

    const QString noRates = QStringLiteral("gives no rate for any currency the program knows");
    QTest::newRow("JSON without rates") << currencyApi("") << noRates;
    QTest::newRow("JSON of codes the program does not know")
        << currencyApi(R"("btc": 0.00001, "xdr": 0.75)") << noRates;
    QTest::newRow("JSON codes with blanks") << currencyApi(R"(" eur": 0.86, "jpy ": 155.5)") << noRates;
    QTest::newRow("JSON of the dollar alone")
        << QByteArray(R"({"base": "USD", "date": "2026-12-18", "rates": {"USD": 1}})") << noRates;
    QTest::newRow("XML of codes the program does not know")
        << ecb("<Cube currency='XDR' rate='0.85'/><Cube currency='BTC' rate='0.00001'/>") << "gives no US dollar rate";

    QTest::newRow("XML without a dollar")
        << ecb("<Cube currency='JPY' rate='182.50'/><Cube currency='GBP' rate='0.8706'/>") << "gives no US dollar rate";
    QTest::newRow("currency-api in euros without a dollar")
        << QByteArray(R"({"date": "2026-12-18", "eur": {"jpy": 182.5, "eur": 1}})") << "gives no US dollar rate";
    QTest::newRow("base and rates in euros without a dollar")
        << QByteArray(R"({"base": "EUR", "date": "2026-12-18", "rates": {"JPY": 182.5}})") << "gives no US dollar rate";

    QTest::newRow("XML rates outside a day")
        << EcbHead + "<Cube><Cube currency='USD' rate='1.1650'/></Cube>" + EcbTail << "has no date";
    QTest::newRow("XML without days") << EcbHead + "<Cube/>" + EcbTail << "has no date";
    QTest::newRow("currency-api without a date") << QByteArray(R"({"usd": {"eur": 0.86}})") << "has no date";
    QTest::newRow("base and rates without a date")
        << QByteArray(R"({"base": "USD", "rates": {"EUR": 0.86}, "time_last_update_utc": "Fri, 18 Dec 2026"})")
        << "has no date";
    QTest::newRow("XML date in another form")
        << EcbHead + "<Cube><Cube time='18.12.2026'><Cube currency='USD' rate='1'/></Cube></Cube>" + EcbTail
        << "has a date that cannot be read";
    QTest::newRow("XML date that is no day")
        << EcbHead + "<Cube><Cube time='2026-02-30'><Cube currency='USD' rate='1'/></Cube></Cube>" + EcbTail
        << "has a date that cannot be read";
    QTest::newRow("JSON date text") << QByteArray(R"({"date": "yesterday", "usd": {"eur": 0.86}})")
                                    << "has a date that cannot be read";
    QTest::newRow("JSON date as a number") << QByteArray(R"({"base": "USD", "date": 20261218, "rates": {"EUR": 0.86}})")
                                           << "has a date that cannot be read";
    QTest::newRow("JSON timestamp text") << QByteArray(
                                                R"({"base": "USD", "timestamp": "1797552000", "rates": {"EUR": 0.86}})")
                                         << "has a date that cannot be read";
    QTest::newRow("JSON timestamp negative")
        << QByteArray(R"({"base": "USD", "timestamp": -5, "rates": {"EUR": 0.86}})")
        << "has a date that cannot be read";
    QTest::newRow("JSON without a base") << QByteArray(R"({"date": "2026-12-18", "rates": {"EUR": 0.86}})")
                                         << "does not name its base currency";
}

void TestRatesReaders::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const RatesRead read = readRates(bytes);
    QVERIFY(!read.rates);
    QCOMPARE(read.error, error);
    // Said as one sentence that names the file, in the words of the reason; a "%2" in the name stays.
    const QString name = QStringLiteral("rates %2.json");
    QCOMPARE(read.refusal.sentence(name), travamint::isolated(name) + u' ' + error + u'.');
}

// A file may be dated the day after today, made where the day has begun already; not later.
void TestRatesReaders::datesAfterToday_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("error"); // empty when read

    const auto dated = [](QDate day) {
        return R"({"date": ")" + day.toString(Qt::ISODate).toLatin1() + R"(", "usd": {"eur": 0.86}})";
    };
    const QString notYet = QStringLiteral("is dated 20 Dec 2026, a day that has not come yet");
    QTest::newRow("JSON of tomorrow") << dated(Day.addDays(1)) << Day << QString();
    QTest::newRow("JSON of the day after tomorrow") << dated(Day.addDays(2)) << Day << notYet;
    QTest::newRow("a time the day after tomorrow")
        << QByteArray(R"({"base": "USD", "timestamp": 1797724800, "rates": {"EUR": 0.86}})") << Day << notYet;
    QTest::newRow("XML of tomorrow") << usdAndJpy("182.50") << Day.addDays(-1) << QString();
    QTest::newRow("XML, the newest of its days after tomorrow")
        << EcbHead +
               "<Cube><Cube time='2026-12-20'><Cube currency='USD' rate='1.1650'/></Cube>"
               "<Cube time='2026-12-17'><Cube currency='USD' rate='1.1622'/></Cube></Cube>" +
               EcbTail
        << Day << notYet;
    QTest::newRow("the year 9999, today")
        << dated(QDate(9999, 12, 31)) << QDate::currentDate() << "is dated 31 Dec 9999, a day that has not come yet";
}

void TestRatesReaders::datesAfterToday()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QDate, today);
    QFETCH(QString, error);

    const RatesRead read = readRates(bytes, today);
    QCOMPARE(read.error, error);
    QCOMPARE(read.rates.has_value(), error.isEmpty());
}

// Makes a main() with a core application and no GUI, so the test needs no display. The moc file is
// included after it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRatesReaders)
#include "tst_ratesreaders.moc"
