// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/resolve.h"

#include "core/calculate.h"

#include "common/testsupport.h"
#include "localesupport.h"
#include "ratesdata.h"

#include <QTest>

using namespace travamint;
using namespace travamint::rates;

namespace {

// Rates in US dollars in currency-api's form, of 18 December 2026 unless told.
TodaysRates ratesOf(const QByteArray &entries, QDate date = QDate(2026, 12, 18))
{
    const RatesRead read =
        readRates(R"({"date": ")" + date.toString(Qt::ISODate).toLatin1() + R"(", "usd": {)" + entries + "}}");
    if (!read.rates)
        qFatal("fixture refused: %s", qPrintable(read.error));
    return *read.rates;
}

// A side's code, its rate (0: the catalogue's stays) and its note.
void compareSide(const SideView &side, const QString &code, double rate, const QString &note)
{
    QCOMPARE(side.code, code);
    QCOMPARE(side.rate.has_value(), rate != 0);
    if (side.rate)
        QCOMPARE(*side.rate, rate);
    QCOMPARE(side.note, note);
}

// The expected texts that several rows of resolve_data share. They are written out in full, not
// built from the successor table, so a changed figure or wording there shows up as a failed row.
const QString EuroLine = QStringLiteral("1 Euro = 100 euro-cents");
const QString EuroName = QStringLiteral("Euro Dollars");
// Also expected where the file has neither euro nor Mark and the side stays in DEM: the note
// depends on the country having a successor, not on a rate being found.
const QString GermanyNote = QStringLiteral("Germany has used the euro since 2002 (1 EUR = 1.95583 DEM)");
const QString TurkeyNote = QStringLiteral("Turkey has used the lira since 2005 (1 TRY = 1,000,000 TRL)");

} // namespace

class TestResolve : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the first test function, so what is set here holds
    // for the rows of every test below.
    void initTestCase() { failOnQtWarnings(); }

    void resolve_data();
    void resolve();
    void byTheRatesDay_data();
    void byTheRatesDay();
    void eachRateItsOwnDay_data();
    void eachRateItsOwnDay();
    void filledInFromAnotherFile_data();
    void filledInFromAnotherFile();
    void rateBoxText_data();
    void rateBoxText();
    void covered_data();
    void covered();
    void sourceLine_data();
    void sourceLine();
    void noteInTheLocale_data();
    void noteInTheLocale();
};

void TestResolve::resolve_data()
{
    QTest::addColumn<bool>("withRates");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("unitLine");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("rate"); // 0: the side keeps the catalogue's rate
    QTest::addColumn<QString>("note");

    const QByteArray all = R"("usd": 1, "eur": 0.85828, "try": 42.7146, "jpy": 156.65, "xau": 0.00023172,
                              "ars": 1452, "xcg": 1.79, "awg": 1.79, "dem": 1.5, "trl": 99000000)";

    QTest::newRow("without rates, the catalogue") << false << QByteArray() << "Germany"
                                                  << "DEM"
                                                  << "1 Mark = 100 Pfennig"
                                                  << "Deutsche Marks" << 0.0 << "";
    QTest::newRow("Germany in euros") << true << all << "Germany"
                                      << "EUR" << EuroLine << EuroName << 0.85828 << GermanyNote;
    QTest::newRow("Germany through the Mark a file still lists")
        << true << QByteArray(R"("usd": 1, "dem": 1.67869)") << "Germany"
        << "EUR" << EuroLine << EuroName << 1.67869 / 1.95583 << GermanyNote;
    QTest::newRow("Germany, the file gives neither") << true << QByteArray(R"("usd": 1, "jpy": 156.65)") << "Germany"
                                                     << "DEM"
                                                     << "1 Mark = 100 Pfennig"
                                                     << "Deutsche Marks" << 0.0 << GermanyNote;
    QTest::newRow("Turkey in new lira") << true << all << "Turkey"
                                        << "TRY"
                                        << "1 Lira = 100 Kuru\u015F"
                                        << "Turkish Liras" << 42.7146 << TurkeyNote;
    QTest::newRow("Turkey through the old lira") << true << QByteArray(R"("usd": 1, "trl": 42714600)") << "Turkey"
                                                 << "TRY"
                                                 << "1 Lira = 100 Kuru\u015F"
                                                 << "Turkish Liras" << 42714600 / 1e6 << TurkeyNote;
    // The catalogue's BGL figure is in leva of 1999, which the file lists as BGN.
    QTest::newRow("Bulgaria through the lev of 1999")
        << true << QByteArray(R"("usd": 1, "bgn": 1.6786, "bgl": 1678.6)") << "Bulgaria"
        << "EUR" << EuroLine << EuroName << 1.6786 / 1.95583
        << "Bulgaria has used the euro since 2026 (1 EUR = 1.95583 BGN)";
    QTest::newRow("Bonaire in dollars")
        << true << all << "Bonaire Netherland Antilles"
        << "USD"
        << "1 Dollar = 100 Cents"
        << "US Dollar" << 1.0 << "Bonaire Netherland Antilles has used the US dollar since 2011 (1 USD = 1.79 ANG)";
    QTest::newRow("Curacao in Caribbean guilders")
        << true << all << "Curacao"
        << "XCG"
        << "1 Guilder = 100 Cents"
        << "Caribbean Guilders" << 1.79 << "Curacao has used the Caribbean guilder since 2025 (1 XCG = 1 ANG)";
    QTest::newRow("Curacao through the Antillean guilder")
        << true << QByteArray(R"("usd": 1, "ang": 1.79)") << "Curacao"
        << "XCG"
        << "1 Guilder = 100 Cents"
        << "Caribbean Guilders" << 1.79 << "Curacao has used the Caribbean guilder since 2025 (1 XCG = 1 ANG)";
    QTest::newRow("Argentina: a new code only")
        << true << all << "Argentina"
        << "ARS"
        << "1 Peso = 100 Centavos"
        << "Argentine Pesos" << 1452.0 << "Argentina has used the code ARS for the peso since 1992";
    QTest::newRow("Japan, in use") << true << all << "Japan"
                                   << "JPY"
                                   << "Yen"
                                   << "Japanese Yens" << 156.65 << "";
    QTest::newRow("Japan, not in the file") << true << QByteArray(R"("usd": 1, "eur": 0.86)") << "Japan"
                                            << "JPY"
                                            << "Yen"
                                            << "Japanese Yens" << 0.0 << "";
    QTest::newRow("gold, ounces per dollar") << true << all << "Gold"
                                             << "XAU"
                                             << "1 OZ"
                                             << "Gold" << 0.00023172 << "";
    QTest::newRow("Zimbabwe in ZiG") << true << QByteArray(R"("usd": 1, "zwg": 26.35, "zwl": 26.35)") << "Zimbabwe"
                                     << "ZWG"
                                     << "1 ZiG = 100 Cents"
                                     << "Zimbabwe Gold" << 26.35 << "Zimbabwe has used the ZiG since 2024";
    QTest::newRow("American Samoa-ESP, never in pesetas")
        << true << all << "American Samoa-ESP"
        << "USD"
        << "1 Dollar = 100 Cents"
        << "US Dollar" << 1.0 << "American Samoa-ESP uses the US dollar";
    QTest::newRow("Spain, the same entry, in euros")
        << true << all << "Spain"
        << "EUR" << EuroLine << EuroName << 0.85828 << "Spain has used the euro since 2002 (1 EUR = 166.386 ESP)";
}

void TestResolve::resolve()
{
    QFETCH(bool, withRates);
    QFETCH(QByteArray, entries);
    QFETCH(QString, country);
    QFETCH(QString, code);
    QFETCH(QString, unitLine);
    QFETCH(QString, name);
    QFETCH(double, rate);
    QFETCH(QString, note);

    const catalogue::CurrencyEntry *entry = catalogue::lookup(country);
    QVERIFY(entry);
    const TodaysRates rates = withRates ? ratesOf(entries) : TodaysRates{};
    const SideView side = resolveSide(withRates ? &rates : nullptr, *entry, country);
    QCOMPARE(side.unitLine, unitLine);
    QCOMPARE(side.name, name);
    compareSide(side, code, rate, note);
}

// Each side in the currency its country used on the rates' day: a successor from its changeover day
// on, the old currency before it, and a code listed after its withdrawal never as its own.
void TestResolve::byTheRatesDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("rate"); // 0: the side keeps the catalogue's rate
    QTest::addColumn<QString>("note");

    const QString croatia = QStringLiteral("Croatia has used the euro since 2023 (1 EUR = 7.53450 HRK)");
    const QString sierraLeone = QStringLiteral("Sierra Leone has used the leone since 2022 (1 SLE = 1,000 SLL)");
    const QString zimbabwe = QStringLiteral("Zimbabwe has used the ZiG since 2024");
    const QString eastTimor = QStringLiteral("East Timor has used the US dollar since 2000");
    const QString guineaBissau =
        QStringLiteral("Guinea-Bissau has used the West African CFA franc since 1997 (1 XOF = 1 XAF)");
    const QString eritrea = QStringLiteral("Eritrea-ETB has used the nakfa since 1997 (1 ERN = 1 ETB)");
    const QByteArray euroAndKuna = R"("eur": 0.98396, "hrk": 7.39547)";

    QTest::newRow("Croatia, 8 July 2022: the kuna at its rate") << QDate(2022, 7, 8) << euroAndKuna << "Croatia"
                                                                << "HRK" << 7.39547 << "";
    QTest::newRow("Croatia, 31 December 2022: still the kuna") << QDate(2022, 12, 31) << euroAndKuna << "Croatia"
                                                               << "HRK" << 7.39547 << "";
    QTest::newRow("Croatia, 2022, no kuna rate: the built-in one")
        << QDate(2022, 7, 8) << QByteArray(R"("eur": 0.98396)") << "Croatia"
        << "HRK" << 0.0 << "";
    QTest::newRow("Croatia, 1 January 2023: the euro") << QDate(2023, 1, 1) << euroAndKuna << "Croatia"
                                                       << "EUR" << 0.98396 << croatia;
    QTest::newRow("Croatia, 2023, only a leftover kuna: through the factor")
        << QDate(2023, 1, 2) << QByteArray(R"("hrk": 7.39547)") << "Croatia"
        << "EUR" << 7.39547 / 7.5345 << croatia;
    QTest::newRow("Sierra Leone, 30 June 2022: the old leone")
        << QDate(2022, 6, 30) << QByteArray(R"("sll": 12913.5, "sle": 12.9135)") << "Sierra Leone"
        << "SLL" << 12913.5 << "";
    QTest::newRow("Sierra Leone, 1 July 2022: the new leone")
        << QDate(2022, 7, 1) << QByteArray(R"("sll": 12913.5, "sle": 12.9135)") << "Sierra Leone"
        << "SLE" << 12.9135 << sierraLeone;
    QTest::newRow("Zimbabwe, 29 September 2026: the ZiG, not the leftover dollar")
        << QDate(2026, 9, 29) << QByteArray(R"("zwd": 361.9, "zwg": 26.849)") << "Zimbabwe"
        << "ZWG" << 26.849 << zimbabwe;
    QTest::newRow("Zimbabwe, 2026, only the leftover dollar: the built-in rate")
        << QDate(2026, 9, 29) << QByteArray(R"("zwd": 361.9)") << "Zimbabwe"
        << "ZWD" << 0.0 << zimbabwe;
    QTest::newRow("Zimbabwe, 4 April 2024: the dollar of then")
        << QDate(2024, 4, 4) << QByteArray(R"("zwd": 361.9)") << "Zimbabwe"
        << "ZWD" << 361.9 << "";
    QTest::newRow("East Timor, 1999: the rupiah") << QDate(1999, 12, 30) << QByteArray(R"("idr": 7085)") << "East Timor"
                                                  << "IDR" << 7085.0 << "";
    QTest::newRow("East Timor, 2026: the US dollar, whatever the rupiah")
        << QDate(2026, 12, 18) << QByteArray(R"("idr": 16655)") << "East Timor"
        << "USD" << 1.0 << eastTimor;
    QTest::newRow("Indonesia, the same entry: the rupiah")
        << QDate(2026, 12, 18) << QByteArray(R"("idr": 16655)") << "Indonesia"
        << "IDR" << 16655.0 << "";
    QTest::newRow("American Samoa-ESP, 1999: dollars already")
        << QDate(1999, 1, 4) << QByteArray(R"("esp": 142.5)") << "American Samoa-ESP"
        << "USD" << 1.0 << "American Samoa-ESP uses the US dollar";
    QTest::newRow("Guinea-Bissau in West African francs")
        << QDate(2026, 12, 18) << QByteArray(R"("xaf": 562.99, "xof": 562.99)") << "Guinea-Bissau"
        << "XOF" << 562.99 << guineaBissau;
    // Central Africa's franc is no leftover: its rate is its own.
    QTest::newRow("Guinea-Bissau, only the Central African franc listed")
        << QDate(2026, 12, 18) << QByteArray(R"("xaf": 562.99)") << "Guinea-Bissau"
        << "XAF" << 0.0 << guineaBissau;
    QTest::newRow("Chad, the same entry: the Central African franc")
        << QDate(2026, 12, 18) << QByteArray(R"("xaf": 562.99, "xof": 562.99)") << "Chad"
        << "XAF" << 562.99 << "";
    QTest::newRow("Eritrea-ETB in nakfa")
        << QDate(2026, 12, 18) << QByteArray(R"("etb": 154.2, "ern": 15)") << "Eritrea-ETB"
        << "ERN" << 15.0 << eritrea;
    // Ethiopia's birr floats apart from the nakfa: at par only in 1997.
    QTest::newRow("Eritrea-ETB, only the birr listed")
        << QDate(2026, 12, 18) << QByteArray(R"("etb": 154.2)") << "Eritrea-ETB"
        << "ETB" << 0.0 << eritrea;
    QTest::newRow("Eritrea-ETB, 1996: the birr") << QDate(1996, 6, 28) << QByteArray(R"("etb": 6.32)") << "Eritrea-ETB"
                                                 << "ETB" << 6.32 << "";
    QTest::newRow("Montenegro & Serbia in Serbian dinars")
        << QDate(2026, 12, 18) << QByteArray(R"("rsd": 100.58, "eur": 0.85828)") << "Montenegro & Serbia"
        << "RSD" << 100.58
        << "Serbia has used the code RSD for the Serbian dinar since 2006; Montenegro has used the euro since 2002";
}

void TestResolve::byTheRatesDay()
{
    QFETCH(QDate, date);
    QFETCH(QByteArray, entries);
    QFETCH(QString, country);
    QFETCH(QString, code);
    QFETCH(double, rate);
    QFETCH(QString, note);

    const TodaysRates rates = ratesOf(R"("usd": 1, )" + entries, date);
    compareSide(resolveSide(&rates, *catalogue::lookup(country), country), code, rate, note);
}

// Rates put together from two files of two days: the day of the rate used decides, not the newest.
void TestResolve::eachRateItsOwnDay_data()
{
    QTest::addColumn<QDate>("euroDay");
    QTest::addColumn<QDate>("kunaDay");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("rate");

    const QDate kuna(2022, 12, 30);
    const QDate euro(2023, 1, 2);
    QTest::newRow("both of 2023") << euro << euro << "EUR" << 0.93;
    QTest::newRow("a euro rate of 2023, a kuna rate of 2022") << euro << kuna << "EUR" << 0.93;
    QTest::newRow("both of 2022, in a set of 2023") << kuna << kuna << "HRK" << 7.01;
    QTest::newRow("a euro rate of 2022, a leftover kuna rate of 2023") << kuna << euro << "EUR" << 7.01 / 7.5345;
}

void TestResolve::eachRateItsOwnDay()
{
    QFETCH(QDate, euroDay);
    QFETCH(QDate, kunaDay);
    QFETCH(QString, code);
    QFETCH(double, rate);

    TodaysRates rates = ratesOf(R"("eur": 0.93, "hrk": 7.01)", QDate(2023, 1, 2));
    rates.dayOf.insert(QStringLiteral("EUR"), euroDay);
    rates.dayOf.insert(QStringLiteral("HRK"), kunaDay);
    const SideView side = resolveSide(&rates, *catalogue::lookup(u"Croatia"), u"Croatia");
    QCOMPARE(side.code, code);
    QVERIFY(side.rate);
    QCOMPARE(*side.rate, rate);
}

// The ECB's rates of 2022 filled in from currency-api's of 2026: each side on the first file's rate
// where it has one, else on the other's, marked with the source and day of the rate it shows.
void TestResolve::filledInFromAnotherFile_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("mark");

    const QString ecb = QStringLiteral("ECB, 8 Jul 2022");
    const QString api = QStringLiteral("currency-api, 29 Sep 2026");
    QTest::newRow("Japan, in both") << "Japan"
                                    << "JPY" << 138.05 / 1.0163 << ecb;
    QTest::newRow("Vietnam, which the ECB lacks") << "Vietnam"
                                                  << "VND" << 26350.0 << api;
    // currency-api's euro is of the day Croatia paid in euros, but the ECB's kuna of 2022 comes first.
    QTest::newRow("Croatia, in kuna of the ECB's day") << "Croatia"
                                                       << "HRK" << 7.5172 / 1.0163 << ecb;
    QTest::newRow("Germany, in the ECB's euro") << "Germany"
                                                << "EUR" << 1 / 1.0163 << ecb;
    QTest::newRow("Zimbabwe, on its successor") << "Zimbabwe"
                                                << "ZWG" << 26.849 << api;
}

void TestResolve::filledInFromAnotherFile()
{
    QFETCH(QString, country);
    QFETCH(QString, code);
    QFETCH(double, rate);
    QFETCH(QString, mark);
    const auto source = [](const char *name) {
        const QByteArray bytes = ratesDataFile(name);
        return RatesSource{*readRates(bytes).rates, bytes, QString::fromLatin1(name), {}};
    };
    const BroughtRates filled =
        filledRates(source("eurofxref-2022-07-08.xml"), source("currency-api-usd-2026-09-29.json"));
    const SideView side = resolveSide(&filled.rates, *catalogue::lookup(country), country);
    QCOMPARE(side.code, code);
    QVERIFY(side.rate);
    QCOMPARE(*side.rate, rate);
    QCOMPARE(rates::sourceLine(filled.rates, side.rateCode), mark);
}

void TestResolve::rateBoxText_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("usForm"); // the text under en_US

    // The texts pin down eight significant digits, trailing zeros dropped, no grouping and no
    // exponent. 182.50 / 1.1650 = 156.6523605... becomes 156.65236, 123456789.5 becomes 123456790
    // with its last digit rounded away, and 9.999999999 carries into 10 without leaving
    // "10.000000" behind.
    const struct {
        const char *name;
        double rate;
        const char *text;
    } cases[] = {
        {"four decimals", 3.6727, "3.6727"},
        {"eight digits", 182.50 / 1.1650, "156.65236"},
        {"carry into a new digit", 9.999999999, "10"},
        {"a sum that is not exact", 0.1 + 0.2, "0.3"},
        {"gold", 0.00023172, "0.00023172"},
        {"tenth of a millionth", 1e-7, "0.0000001"},
        {"whole", 42.0, "42"},
        {"million and more", 1270000.0, "1270000"},
        {"nine whole digits", 123456789.5, "123456790"},
        {"a hundred billion", 1e11, "100000000000"},
    };
    for (const QString &localeName : localeMatrix())
        for (const auto &c : cases)
            QTest::newRow(qPrintable(localeName + ", " + c.name)) << localeName << c.rate << QString(c.text);
}

void TestResolve::rateBoxText()
{
    QFETCH(QString, localeName);
    QFETCH(double, rate);
    QFETCH(QString, usForm);

    const QLocale locale = testLocale(localeName);
    // The namespace is spelled out because inside this member function the plain name would find
    // the test slot rateBoxText and not the function under test.
    const QString text = rates::rateBoxText(rate, locale);
    QCOMPARE(text, fromUsForm(usForm, locale));
    // What the box shows is what Calculate reads from it.
    const std::optional<double> read = usableRate(text, locale);
    QVERIFY2(read, qPrintable(text));
    // Compared with the rounded text, not with rate: the box holds 156.65236 while rate is
    // 156.6523605..., a difference larger than QCOMPARE accepts.
    QCOMPARE(*read, usForm.toDouble());
}

// A catalogue entry counts when every one of its countries gets a rate.
void TestResolve::covered_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<int>("covered");

    // USD, EUR, JPY; the 21 euro currencies; ECS and SVC through the dollar. ANG is not: Aruba's
    // florin and Curacao's guilder are missing.
    QTest::newRow("dollar, euro, yen") << QByteArray(R"("eur": 0.86, "jpy": 156.65)") << 26;
    QTest::newRow("and both guilders of the Antilles")
        << QByteArray(R"("eur": 0.86, "jpy": 156.65, "awg": 1.79, "xcg": 1.79)") << 28;
    QTest::newRow("Curacao through the old guilder")
        << QByteArray(R"("eur": 0.86, "jpy": 156.65, "awg": 1.79, "ang": 1.79)") << 28;
    QTest::newRow("dollar and yen: the dollarised too") << QByteArray(R"("usd": 1, "jpy": 156.65)") << 4;
}

void TestResolve::covered()
{
    QFETCH(QByteArray, entries);
    QFETCH(int, covered);
    QCOMPARE(coveredCurrencies(ratesOf(entries)), covered);
}

// The same words and date under every locale, as the card prints its own date.
void TestResolve::sourceLine_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");

    // The date sits in the time attribute of the middle Cube, one level above the rates. The day
    // 04 is expected to print as 4, without its leading zero.
    const QByteArray ecb = R"(<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01"><Cube>)"
                           R"(<Cube time="2027-01-04"><Cube currency="USD" rate="1.165"/></Cube></Cube>)"
                           R"(</gesmes:Envelope>)";
    const QByteArray provider = R"({"provider": "https://www.exchangerate-api.com", "base": "EUR",)"
                                R"( "date": "2026-12-18", "rates": {"USD": 1.165}})";
    // The day in the locale's digits, as the card's date: the month in the card's English.
    for (const QString &localeName : {QStringLiteral("en_US"), QStringLiteral("de_DE")}) {
        QTest::newRow(qPrintable(localeName + ", ECB")) << localeName << ecb << "ECB, 4 Jan 2027";
        QTest::newRow(qPrintable(localeName + ", a provider's host"))
            << localeName << provider << "exchangerate-api.com, 18 Dec 2026";
    }
    QTest::newRow("ar_EG, ECB") << "ar_EG" << ecb << QStringLiteral("ECB, \u0664 Jan \u0662\u0660\u0662\u0667");
    QTest::newRow("ar_EG, a provider's host")
        << "ar_EG" << provider << QStringLiteral("exchangerate-api.com, \u0661\u0668 Dec \u0662\u0660\u0662\u0666");
}

void TestResolve::sourceLine()
{
    QFETCH(QString, localeName);
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    // sourceLine takes no locale argument, so the row's locale has to be in force as the default
    // before the call. The object needs a name: an unnamed temporary would be destroyed at the end
    // of its own statement.
    const DefaultLocale scope{QLocale(localeName)};
    const RatesRead read = readRates(file);
    QVERIFY2(read.rates, qPrintable(read.error));
    const QString got = rates::sourceLine(*read.rates);
    QCOMPARE(got, line);
}

// The note's figures in the reader's number form, as the card's others are; the year in its digits, ungrouped.
void TestResolve::noteInTheLocale_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("note");
    // Both placeholders are filled by one arg call with two texts, which replaces them in a single
    // pass. The year is part of the template because it is the same in the locales with Western
    // digits.
    const QString germany = QStringLiteral("Germany has used the euro since 2002 (%1 EUR = %2 DEM)");
    const QString turkey = QStringLiteral("Turkey has used the lira since 2005 (%1 TRY = %2 TRL)");
    // A template of its own, because the year takes the locale's digits as well. It stays
    // ungrouped: four digits with no separator between them.
    const QString germanyArabic =
        QStringLiteral("Germany has used the euro since \u0662\u0660\u0660\u0662 (%1 EUR = %2 DEM)");
    QTest::newRow("en_US, Germany") << "en_US"
                                    << "Germany" << germany.arg("1", "1.95583");
    QTest::newRow("de_DE, Germany") << "de_DE"
                                    << "Germany" << germany.arg("1", "1,95583");
    QTest::newRow("de_DE, Turkey") << "de_DE"
                                   << "Turkey" << turkey.arg("1", "1.000.000");
    QTest::newRow("fr_FR, Turkey") << "fr_FR"
                                   << "Turkey" << turkey.arg("1", "1\u202F000\u202F000");
    QTest::newRow("hi_IN, Turkey: in lakhs") << "hi_IN"
                                             << "Turkey" << turkey.arg("1", "10,00,000");
    QTest::newRow("ar_EG, Germany: its own digits")
        << "ar_EG"
        << "Germany" << germanyArabic.arg("\u0661", "\u0661\u066B\u0669\u0665\u0665\u0668\u0663");
    QTest::newRow("C, Turkey: no groups") << "C"
                                          << "Turkey" << turkey.arg("1", "1000000");
}

void TestResolve::noteInTheLocale()
{
    QFETCH(QString, localeName);
    QFETCH(QString, country);
    QFETCH(QString, note);
    const DefaultLocale scope{testLocale(localeName)};
    // Both successors are listed directly, so this one fixture serves the German and the Turkish
    // rows.
    const TodaysRates rates = ratesOf(R"("eur": 0.86, "try": 42.7146)");
    QCOMPARE(resolveSide(&rates, *catalogue::lookup(country), country).note, note);
}

// Runs the class under a QCoreApplication, which needs no display. The include below it is
// required because a class with Q_OBJECT declared in a .cpp file has its generated code compiled
// in from there.
QTEST_GUILESS_MAIN(TestResolve)
#include "tst_resolve.moc"
