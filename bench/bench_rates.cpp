// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of today's rates, in the same program as the window's: reading a currency-api file of 340
// currencies and the ECB's daily file, the same 340 currencies as kept for the next start, and, with
// rates in, resolving both sides of a pick (Germany to Turkey, two replaced currencies) down to the
// texts of their rate boxes.

#include "rates/keptrates.h"
#include "rates/resolve.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TRAVAMINT_RATES_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readFile(benchmark::State &state, const char *name, int atLeast)
{
    const QByteArray bytes = fixture(name);
    qsizetype rates = 0;
    for (auto _ : state) {
        const travamint::rates::RatesRead read = travamint::rates::readRates(bytes);
        rates = read.rates ? read.rates->perDollar.size() : 0;
        benchmark::DoNotOptimize(rates);
    }
    if (rates < atLeast)
        state.SkipWithError("the file was not read");
}

void BM_ReadCurrencyApi340(benchmark::State &state)
{
    readFile(state, "currency-api-usd.json", 150);
}

void BM_ReadEcbDaily(benchmark::State &state)
{
    readFile(state, "eurofxref-daily.xml", 25);
}

// What a start with kept rates reads before they are in use: the kept file's content, and in it the
// currency-api file read again with every check.
void BM_ReadKept340(benchmark::State &state)
{
    using namespace travamint;
    const QByteArray bytes = fixture("currency-api-usd.json");
    const rates::RatesRead read = rates::readRates(bytes);
    const QByteArray content = rates::keptRatesContent({{{read.rates.value_or(rates::TodaysRates{}), bytes,
                                                          QStringLiteral("r.json"), QDateTime::currentDateTimeUtc()}},
                                                        {}});
    qsizetype kept = 0;
    for (auto _ : state) {
        const rates::KeptRead back = rates::readKeptRates(content);
        kept = back.kept ? back.kept->sources.constFirst().rates.perDollar.size() : 0;
        benchmark::DoNotOptimize(kept);
    }
    if (kept < 150)
        state.SkipWithError("the kept rates were not read");
}

void BM_ResolveBothSides(benchmark::State &state)
{
    using namespace travamint;
    const rates::RatesRead read = rates::readRates(fixture("currency-api-usd.json"));
    const catalogue::CurrencyEntry *germany = catalogue::lookup(u"Germany");
    const catalogue::CurrencyEntry *turkey = catalogue::lookup(u"Turkey");
    if (!read.rates || !germany || !turkey) {
        state.SkipWithError("no rates or no such countries");
        return;
    }
    const QLocale locale;
    QString texts;
    for (auto _ : state) {
        const rates::SideView from = rates::resolveSide(&*read.rates, *germany, u"Germany");
        const rates::SideView to = rates::resolveSide(&*read.rates, *turkey, u"Turkey");
        texts = rates::rateBoxText(from.rate.value_or(0), locale) + rates::rateBoxText(to.rate.value_or(0), locale);
        benchmark::DoNotOptimize(texts);
    }
    if (texts.isEmpty())
        state.SkipWithError("the sides got no rates");
}

} // namespace

BENCHMARK(BM_ReadCurrencyApi340)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEcbDaily)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadKept340)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResolveBothSides)->Unit(benchmark::kMicrosecond);
