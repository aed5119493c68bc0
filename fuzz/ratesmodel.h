// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the rate-file targets share: rate entries drawn from the fuzzer's bytes, a model of the rules
// every reader applies to them, written apart from the readers, and the checks of what a reader gave.

#include "fuzzsupport.h"

#include "rates/ratecollector.h"
#include "rates/successors.h"
#include "core/calculate.h"

#include <map>
#include <set>
#include <vector>

namespace fuzz {

// One entry as a file writes it: the code in the file's case, and its rate as a number, or as
// something else (empty value) that no reader may take for a rate.
struct RateEntry {
    QString code;
    std::optional<double> value;
};

// Codes the program uses, gone and in use, successors and units of a catalogue rate, and some it has
// no use for, in both cases.
inline QString drawCode(Bytes &in)
{
    static const char *const codes[] = {"USD", "EUR", "JPY", "GBP", "DEM", "TRL", "BGN",  "XCG",
                                        "XAU", "IRR", "KWD", "BTC", "XDR", "ETH", "1INCH"};
    const std::uint8_t pick = in.u8();
    const QString code = QString::fromLatin1(codes[pick % std::size(codes)]);
    return (pick & 0x80) ? code.toLower() : code;
}

// A rate of any size and sign, zero among them; one in eight is no number at all.
inline std::optional<double> drawValue(Bytes &in)
{
    if (in.u8() % 8 == 0)
        return std::nullopt;
    return plausibleNumber(in);
}

inline std::vector<RateEntry> drawEntries(Bytes &in)
{
    std::vector<RateEntry> entries(in.u8() % 12);
    for (RateEntry &entry : entries) {
        entry.code = drawCode(in);
        entry.value = drawValue(in);
    }
    return entries;
}

// A number text that reads back as the same double.
inline QByteArray numberText(double value)
{
    return QByteArray::number(value, 'g', 17);
}

// What a reader must make of one set of entries in a file of this base: the reasons it may give
// (any one of them, as a file can have several faults), or else the rates per dollar.
struct Expected {
    std::set<QString> reasons;
    std::map<QString, double> perDollar;
};

// The entries' own faults: an unusable rate, or a code given twice with two values.
inline std::map<QString, double> takeEntries(const std::vector<RateEntry> &entries, std::set<QString> &reasons)
{
    using travamint::rates::Refusal;
    std::map<QString, double> raw;
    for (const RateEntry &entry : entries) {
        const QString code = entry.code.toUpper();
        if (!travamint::rates::programUses(code))
            continue;
        if (!entry.value || !(*entry.value > 0) || !std::isfinite(*entry.value)) {
            reasons.insert(Refusal{Refusal::Unusable, {code}}.english());
            continue;
        }
        const auto [it, inserted] = raw.emplace(code, *entry.value);
        if (!inserted && it->second != *entry.value)
            reasons.insert(Refusal{Refusal::Twice, {code}}.english());
    }
    return raw;
}

// The rates per dollar of entries without faults of their own; the dollar alone is no rates.
inline Expected perDollar(const std::map<QString, double> &raw, const QString &base)
{
    using travamint::rates::Refusal;
    Expected out;
    const auto usd = raw.find(QStringLiteral("USD"));
    if (base != u"USD" && usd == raw.end()) {
        out.reasons.insert(Refusal(Refusal::NoDollar).english());
        return out;
    }
    const double dollar = base == u"USD" ? 1.0 : usd->second;
    for (const auto &[code, value] : raw) {
        if ((code == base && std::fabs(value - 1) > 1e-9) || !travamint::isUsableRate(value / dollar))
            out.reasons.insert(Refusal{Refusal::Unusable, {code}}.english());
        out.perDollar[code] = value / dollar;
    }
    if (travamint::rates::programUses(base)) {
        if (!travamint::isUsableRate(1 / dollar))
            out.reasons.insert(Refusal{Refusal::Unusable, {base}}.english());
        out.perDollar[base] = 1 / dollar;
    }
    out.perDollar[QStringLiteral("USD")] = 1;
    if (out.reasons.empty() && out.perDollar.size() == 1)
        out.reasons.insert(Refusal(Refusal::NoRates).english());
    if (!out.reasons.empty())
        out.perDollar.clear();
    return out;
}

// What holds of every reading, whatever the input.
inline void checkAnyReading(const travamint::rates::RatesRead &read, const char *what)
{
    if (!read.rates) {
        FUZZ_CHECK(!read.error.isEmpty(), "%s: refused without a reason", what);
        return;
    }
    const travamint::rates::TodaysRates &rates = *read.rates;
    FUZZ_CHECK(read.error.isEmpty(), "%s: read, and yet \"%s\"", what, utf8(read.error).c_str());
    FUZZ_CHECK(rates.date.isValid(), "%s: read without a date", what);
    FUZZ_CHECK(QDate::currentDate().daysTo(rates.date) <= 1, "%s: read with a date after tomorrow", what);
    FUZZ_CHECK(rates.perDollar.value(QStringLiteral("USD")) == 1.0, "%s: the dollar is not 1", what);
    for (auto it = rates.perDollar.cbegin(); it != rates.perDollar.cend(); ++it) {
        FUZZ_CHECK(travamint::rates::programUses(it.key()), "%s: kept %s", what, utf8(it.key()).c_str());
        FUZZ_CHECK(travamint::isUsableRate(it.value()), "%s: %s at %.17g", what, utf8(it.key()).c_str(), it.value());
    }
}

// A reading of a file built from entries against what the model expects of it.
inline void checkAgainst(const travamint::rates::RatesRead &read, const Expected &expected, const char *what)
{
    checkAnyReading(read, what);
    if (!expected.reasons.empty()) {
        FUZZ_CHECK(!read.rates && expected.reasons.count(read.error),
                   "%s: expected a refusal such as \"%s\", got \"%s\"", what, utf8(*expected.reasons.begin()).c_str(),
                   read.rates ? "read" : utf8(read.error).c_str());
        return;
    }
    FUZZ_CHECK(read.rates, "%s: refused: \"%s\"", what, utf8(read.error).c_str());
    FUZZ_CHECK(std::size_t(read.rates->perDollar.size()) == expected.perDollar.size(), "%s: %lld rates, expected %zu",
               what, (long long)read.rates->perDollar.size(), expected.perDollar.size());
    for (const auto &[code, value] : expected.perDollar) {
        const std::optional<double> got = read.rates->rate(code);
        FUZZ_CHECK(got && *got == value, "%s: %s read as %.17g, expected %.17g", what, utf8(code).c_str(),
                   got ? *got : NAN, value);
    }
}

// A reader over the bytes after the first, as they come; readRates, which tells the format by the
// first character, must come to the same answer for a file that starts with the reader's.
inline void checkRawReading(const std::uint8_t *data, std::size_t size,
                            travamint::rates::RatesRead (*reader)(const QByteArray &, QDate), char first,
                            const char *what)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - (size > 0 ? 1 : 0));
    const travamint::rates::RatesRead read = reader(bytes, QDate::currentDate());
    checkAnyReading(read, what);
    const qsizetype start = travamint::rates::detail::contentStart(bytes);
    if (start < bytes.size() && bytes[start] == first)
        FUZZ_CHECK(travamint::rates::readRates(bytes).error == read.error, "%s: readRates differs", what);
}

} // namespace fuzz
