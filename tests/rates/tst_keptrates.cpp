// SPDX-License-Identifier: GPL-3.0-or-later
// The kept rates' file without a window: what is written comes back as it went, what a later
// program adds is left alone, and every content that cannot be used says why.

#include "localesupport.h"
#include "rates/keptrates.h"
#include "ratesdata.h"
#include "core/calculate.h"
#include "temporaryhome.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace travamint;
using travamint::rates::BroughtRates;
using travamint::rates::KeptRates;

namespace {

BroughtRates brought(const QByteArray &bytes, const QString &from)
{
    return {*rates::readRates(bytes).rates, bytes, from, QDateTime(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC)};
}

KeptRates ecbKept()
{
    return {{brought(ratesDataFile("eurofxref-daily.xml"), QStringLiteral("http://127.0.0.1:8765/r.xml"))},
            {QUrl(QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml")),
             QStringLiteral("127.0.0.1:8765/r.xml")}};
}

QJsonObject keptObject()
{
    return QJsonDocument::fromJson(rates::keptRatesContent(ecbKept())).object();
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// The kept object with its first source changed by change.
QByteArray withSource(const std::function<void(QJsonObject &)> &change)
{
    QJsonObject root = keptObject();
    QJsonArray sources = root.value(QLatin1String("sources")).toArray();
    QJsonObject first = sources.first().toObject();
    change(first);
    sources.replace(0, first);
    root.insert(QLatin1String("sources"), sources);
    return json(root);
}

} // namespace

class tst_KeptRates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }
    void keptAsTheyCame();
    void whatALaterProgramAddsIsLeftAlone();
    void feeKeptInTheCLocale_data();
    void feeKeptInTheCLocale();
    void feeRead_data();
    void feeRead();
    void filledRatesComeBackFilled();
    void unusable_data();
    void unusable();
    void forgetting();
};

// Written and read back through a folder not made yet: the bytes as received, where they came from,
// when, the rates the readers make of them, and where the last fetch went.
void tst_KeptRates::keptAsTheyCame()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("data/Travamint/kept-rates.json"));
    const rates::KeptRead none = rates::loadKeptRates(path);
    QVERIFY(!none.kept);
    QCOMPARE(none.error, QString());

    const KeptRates kept = ecbKept();
    QString reason;
    QVERIFY2(rates::keepRates(path, kept, &reason), qPrintable(reason));
    const rates::KeptRead read = rates::loadKeptRates(path);
    QVERIFY2(read.kept, qPrintable(read.error));
    QCOMPARE(read.kept->sources.size(), 1);
    const rates::RatesSource &back = read.kept->sources.first();
    QCOMPARE(back.bytes, kept.sources.first().bytes);
    QCOMPARE(back.from, "http://127.0.0.1:8765/r.xml");
    QCOMPARE(back.broughtIn, QDateTime(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC));
    QCOMPARE(back.rates.source, "ECB");
    QCOMPARE(back.rates.date, QDate(2026, 12, 18));
    QCOMPARE(back.rates.perDollar, kept.sources.first().rates.perDollar);
    QCOMPARE(read.kept->web.source, kept.web.source);
    QCOMPARE(read.kept->web.address, "127.0.0.1:8765/r.xml");
    QCOMPARE(folderContents(home.path()), (QStringList{"data", "data/Travamint", "data/Travamint/kept-rates.json"}));

    // Kept again, over the first, from a file and with no fetch made: the last one kept is what stays.
    const QByteArray json = ratesDataFile("currency-api-usd.json");
    QVERIFY2(rates::keepRates(path, {{brought(json, QStringLiteral("/tmp/usd.json"))}, {}}, &reason),
             qPrintable(reason));
    const rates::KeptRead again = rates::loadKeptRates(path);
    QVERIFY2(again.kept, qPrintable(again.error));
    QCOMPARE(again.kept->sources.first().bytes, json);
    QCOMPARE(again.kept->web.address, QString());
}

// Fields this program does not know, such as a home currency or a second source's extra, are read past.
void tst_KeptRates::whatALaterProgramAddsIsLeftAlone()
{
    QJsonObject root = keptObject();
    root.insert(QLatin1String("home"), QJsonObject{{QLatin1String("currency"), QLatin1String("EUR")}});
    QJsonArray sources = root.value(QLatin1String("sources")).toArray();
    QJsonObject second =
        QJsonDocument::fromJson(rates::keptRatesContent({{brought(ratesDataFile("currency-api-usd.json"),
                                                                  QStringLiteral("https://example.org/usd.json"))},
                                                         {}}))
            .object()
            .value(QLatin1String("sources"))
            .toArray()
            .first()
            .toObject();
    second.insert(QLatin1String("fills"), QJsonArray{QLatin1String("VND")});
    sources.append(second);
    root.insert(QLatin1String("sources"), sources);

    const rates::KeptRead read = rates::readKeptRates(json(root));
    QVERIFY2(read.kept, qPrintable(read.error));
    QCOMPARE(read.kept->sources.size(), 2);
    QCOMPARE(read.kept->sources.first().rates.source, "ECB");
    QCOMPARE(read.kept->sources.last().from, "https://example.org/usd.json");
}

void tst_KeptRates::feeKeptInTheCLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("withRates");
    for (const QString &locale : {QStringLiteral("de_DE"), QStringLiteral("ar_EG")}) {
        QTest::addRow("with the rates, under %s", qPrintable(locale)) << locale << true;
        QTest::addRow("alone, under %s", qPrintable(locale)) << locale << false;
    }
}

// Kept under a locale that writes the fee otherwise, and read back the same, with the rates or alone;
// once there is neither rates nor fee to keep, the file goes.
void tst_KeptRates::feeKeptInTheCLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, withRates);
    const DefaultLocale scope{QLocale(locale)};
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Travamint/kept-rates.json"));
    KeptRates kept = withRates ? ecbKept() : KeptRates{};
    kept.fee = Fee{250};
    QString reason;
    QVERIFY2(rates::keepRates(path, kept, &reason), qPrintable(reason));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("fee")), QJsonValue("2.5"));
    const rates::KeptRead read = rates::loadKeptRates(path);
    QVERIFY2(read.kept, qPrintable(read.error));
    QCOMPARE(read.kept->fee, Fee{250});
    QCOMPARE(read.kept->sources.size(), withRates ? 1 : 0);

    kept.fee = Fee{};
    QVERIFY2(rates::keepRates(path, kept, &reason), qPrintable(reason));
    QCOMPARE(QFile::exists(path), withRates);
    if (withRates)
        QCOMPARE(rates::loadKeptRates(path).kept->fee, Fee{});
}

void tst_KeptRates::feeRead_data()
{
    QTest::addColumn<QJsonValue>("fee"); // undefined: no fee field
    QTest::addColumn<int>("hundredths");
    QTest::newRow("none kept") << QJsonValue(QJsonValue::Undefined) << 0;
    QTest::newRow("3 %") << QJsonValue("3") << 300;
    QTest::newRow("the smallest") << QJsonValue("0.01") << 1;
    QTest::newRow("the largest") << QJsonValue("20") << 2000;
    // Each unreadable one is no fee, and leaves the rates usable.
    QTest::newRow("a word") << QJsonValue("lots") << 0;
    QTest::newRow("a number, not a text") << QJsonValue(2.5) << 0;
    QTest::newRow("a comma for the point") << QJsonValue("2,5") << 0;
    QTest::newRow("more than 20 %") << QJsonValue("20.01") << 0;
    QTest::newRow("negative") << QJsonValue("-1") << 0;
    QTest::newRow("three decimals") << QJsonValue("2.125") << 0;
}

void tst_KeptRates::feeRead()
{
    QFETCH(QJsonValue, fee);
    QFETCH(int, hundredths);
    QJsonObject root = keptObject();
    if (!fee.isUndefined())
        root.insert(QLatin1String("fee"), fee);
    const rates::KeptRead read = rates::readKeptRates(json(root));
    QVERIFY2(read.kept, qPrintable(read.error));
    QCOMPARE(read.kept->fee, Fee{hundredths});
    QCOMPARE(read.kept->sources.size(), 1);
    QCOMPARE(read.kept->sources.first().rates.source, "ECB");
}

// Rates filled in from a second source are kept as both files, and make the same rates again: the
// first's own, the second's where the first has none, each with its day and source.
void tst_KeptRates::filledRatesComeBackFilled()
{
    const rates::RatesSource ecb = brought(ratesDataFile("eurofxref-daily.xml"), QStringLiteral("ecb.xml"));
    const rates::RatesSource api =
        brought(ratesDataFile("currency-api-usd-2026-09-29.json"), QStringLiteral("https://example.org/usd.json"));
    const BroughtRates filled = rates::filledRates(ecb, api);
    const rates::KeptRead read = rates::readKeptRates(rates::keptRatesContent({filled.sources(), {}}));
    QVERIFY2(read.kept, qPrintable(read.error));
    QCOMPARE(read.kept->sources.size(), 2);
    QCOMPARE(read.kept->sources[0].bytes, ecb.bytes);
    QCOMPARE(read.kept->sources[1].bytes, api.bytes);
    QCOMPARE(read.kept->sources[1].from, api.from);
    QCOMPARE(read.kept->sources[0].rates.perDollar, ecb.rates.perDollar);

    const BroughtRates back = read.kept->inUse();
    QVERIFY(back.fill);
    QCOMPARE(back.rates.perDollar, filled.rates.perDollar);
    QCOMPARE(back.rates.dayOf, filled.rates.dayOf);
    QCOMPARE(back.rates.sourceOf, filled.rates.sourceOf);
    QCOMPARE(back.rates.rate(u"JPY"), ecb.rates.rate(u"JPY"));
    QCOMPARE(back.rates.dated(u"VND")->day, QDate(2026, 9, 29));
    QCOMPARE(back.rates.sourceOf.value(QStringLiteral("VND")), "currency-api");
    QVERIFY(!back.rates.sourceOf.contains(QStringLiteral("JPY")));

    // One source kept is the rates in use as they are.
    const BroughtRates alone = KeptRates{{ecb}, {}}.inUse();
    QVERIFY(!alone.fill);
    QCOMPARE(alone.rates.perDollar, ecb.rates.perDollar);
}

void tst_KeptRates::unusable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray whole = rates::keptRatesContent(ecbKept());
    QTest::newRow("empty") << QByteArray() << "is empty";
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << "is cut short";
    QByteArray garbled = whole;
    garbled[garbled.indexOf(':')] = ';';
    QTest::newRow("a character changed") << garbled << "is damaged";
    QTest::newRow("someone else's JSON") << QByteArray(R"({"date": "2026-12-18", "usd": {"eur": 0.86}})")
                                         << "does not hold kept rates";
    QTest::newRow("a rates file itself") << ratesDataFile("eurofxref-daily.xml") << "is damaged";

    QJsonObject root = keptObject();
    root.insert(QLatin1String("version"), rates::KeptRatesVersion + 1);
    QTest::newRow("a newer format") << json(root) << "was written by a newer version of Travamint";
    root.insert(QLatin1String("version"), QLatin1String("1"));
    QTest::newRow("a version that is no number") << json(root) << "is damaged";
    root = keptObject();
    root.insert(QLatin1String("sources"), QJsonArray());
    QTest::newRow("no source") << json(root) << "is damaged";
    root.insert(QLatin1String("fee"), QLatin1String("lots"));
    QTest::newRow("no source, and a fee that cannot be read") << json(root) << "is damaged";
    const QJsonValue one = keptObject().value(QLatin1String("sources")).toArray().first();
    root.insert(QLatin1String("sources"), QJsonArray{one, one, one});
    QTest::newRow("three sources") << json(root) << "is damaged";

    QTest::newRow("bytes not in base64") << withSource([](QJsonObject &s) {
        s.insert(QLatin1String("bytes"), QLatin1String("PD94b*WwgdmVy"));
    }) << "is damaged";
    QTest::newRow("no time brought in") << withSource([](QJsonObject &s) { s.remove(QLatin1String("broughtIn")); })
                                        << "is damaged";
    QTest::newRow("no address or file") << withSource([](QJsonObject &s) { s.remove(QLatin1String("from")); })
                                        << "is damaged";
    // Kept by an older program, or changed since: the readers' rules hold for kept rates as for a file.
    QTest::newRow("rates the readers refuse")
        << withSource([](QJsonObject &s) {
               s.insert(QLatin1String("bytes"),
                        QString::fromLatin1(
                            QByteArray(R"({"date": "2026-12-18", "usd": {"eur": 0.86, "jpy": -1}})").toBase64()));
           })
        << QStringLiteral("keeps the rates of \u2068http://127.0.0.1:8765/r.xml\u2069, which has an unusable rate "
                          "for JPY");
}

void tst_KeptRates::unusable()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const rates::KeptRead read = rates::readKeptRates(content);
    QVERIFY(!read.kept);
    QCOMPARE(read.error, reason);
    const QString file = QStringLiteral("/home/a/kept-rates.json");
    QCOMPARE(read.refusal.sentence(file), isolated(file) + u' ' + reason + u'.');
}

// Forgetting removes the file, and forgetting what is not there is no fault.
void tst_KeptRates::forgetting()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("kept-rates.json"));
    QString reason;
    QVERIFY(rates::forgetKeptRates(path, &reason));
    QVERIFY2(rates::keepRates(path, ecbKept(), &reason), qPrintable(reason));
    QVERIFY(QFile::exists(path));
    QVERIFY2(rates::forgetKeptRates(path, &reason), qPrintable(reason));
    QCOMPARE(folderContents(home.path()), QStringList());
    QVERIFY(!rates::loadKeptRates(path).kept);
}

QTEST_GUILESS_MAIN(tst_KeptRates)
#include "tst_keptrates.moc"
