// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Today's rates: the pure part, with no widget and no network.
//
//   1. readRates(bytes) reads a rates file, whatever its name says, and gives a TodaysRates or the
//      reason it refuses the file, a Refusal, said as a sentence that names the file once the caller
//      knows its name: "<address> gives no US dollar rate."
//   2. resolveSide(rates, entry, country) (rates/resolve.h) says what one side shows with those
//      rates: the currency the country paid in on the day of the rate, which for a catalogue
//      currency gone by then is its successor, that rate or none (keep the catalogue's), and the
//      one-line note; rateBoxText() writes the rate for a box.
//   3. coveredCurrencies() (rates/resolve.h) and ratesAge() (core/ratesinsight.h) are for the
//      dialog's summary.
// The successor table behind step 2 is rates/successors.h.
//
// Three formats are told apart by their content: the ECB's daily or 90-day XML (units per euro),
// the currency-api JSON ({"date": ..., "usd": {"eur": 0.86, ...}}, lower-case codes), and JSON
// with base/base_code, rates/conversion_rates and date/timestamp/time_last_update_unix. Rates of
// codes the program has no use for are skipped unread; one unusable rate for a code it uses, one
// such code given twice with two values, a JSON name given twice in one object, no rate but the
// dollar's, or a date later than the day after today refuses the file.

#include "core/wording.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

namespace travamint::rates {

// Reading stops here; a larger file is refused with a message of its own, and a fetch may stop
// receiving once it has this many bytes.
inline constexpr qsizetype MaxRatesFileBytes = 4 * 1024 * 1024;

enum class RatesFormat {
    Ecb,         // the ECB's eurofxref XML, daily or 90 days (the newest day is taken)
    CurrencyApi, // {"date": ..., "<base>": {...}}
    BaseAndRates // {"base": ..., "rates": {...}, "date": ...} and its variants
};

// One rate and the day it is for.
struct DatedRate {
    double perDollar;
    QDate day;
};

struct TodaysRates {
    RatesFormat format = RatesFormat::Ecb;
    // Who published them: "ECB", "currency-api", the provider's host, or for a file that names no one
    // "EUR-based rates", in English whatever the language, as shownSource() words it when shown.
    QString source;
    QString base; // the file's base code, upper case: "EUR"
    QDate date;   // the day the rates are for
    // Units per 1 US dollar, by upper-case code, for every code the file gives that the program uses;
    // USD itself is 1. Metals (XAU, XAG, XPT, XPD) are ounces per dollar, as their boxes hold them.
    QHash<QString, double> perDollar;
    // A rate's own day and source where they are not date and source: rates put together from more
    // than one file. A file's reader leaves them empty.
    QHash<QString, QDate> dayOf;
    QHash<QString, QString> sourceOf;

    std::optional<double> rate(QStringView code) const;
    // The rate with its day, which decides whether a replaced currency's successor applies to it.
    std::optional<DatedRate> dated(QStringView code) const;
};

// Why a file is refused: what is wrong with it and the details that say where, kept as such so that
// it is worded in the language in use when it is said, a whole sentence that names the file.
class Refusal {
public:
    enum Reason {
        None,
        TooLarge,
        Empty,
        WebPage,
        NotRates,
        DocumentType,
        CutShort,
        NotXml,           // the line and the column
        NotJson,          // the byte near which
        UnreadableNumber, // the byte near which
        NoDate,
        UnreadableDate,
        NoBase,
        NoDollar,
        NoRates,
        Future,   // the day, as the card writes it
        Twice,    // the code
        Unusable, // the code
    };

    Refusal() = default;
    Refusal(Reason reason, QStringList details = {}) : m_reason(reason), m_details(std::move(details)) {}

    // "⁨rates.json⁩ gives JPY twice.", the name isolated from the words around it.
    QString sentence(const QString &file) const;
    // The same of the rates a kept file holds, which came from `from`: "⁨kept-rates.json⁩ keeps the
    // rates of ⁨https://…⁩, which gives JPY twice."
    QString keptSentence(const QString &keptFile, const QString &from) const;
    // What those say after the kept file's or the file's name, in English whatever the language:
    // "gives JPY twice". For logs, checks and tests; never shown.
    QString english() const;
    QString keptEnglish(const QString &from) const;

private:
    Reason m_reason = None;
    QStringList m_details;
};

// Either the rates, or why the file is refused.
struct RatesRead {
    std::optional<TodaysRates> rates;
    QString error; // refusal.english() when rates is empty: "has no date", "gives JPY twice", ...
    Refusal refusal{};
};

// A source as shown, in the language in use or on the card in English: "ECB", "currency-api", a host
// as the file gives it, or for a file that names no publisher its base's, "EUR-based rates".
QString shownSource(const QString &source, Wording wording = Wording::Shown);

// One rates file as brought in: what was read, the bytes as they came (for "Save these rates…" and the
// kept rates), the address or file they came from, and when.
struct RatesSource {
    TodaysRates rates;
    QByteArray bytes;
    QString from;
    QDateTime broughtIn;
};

// Today's rates as brought in: the source brought in, and the one that filled in the rates it lacks
// when the traveller asked for that. `rates` are the rates in use: the first source's, and the fill's
// for every code the first has none of, each of those with the fill's own day and source.
struct BroughtRates : RatesSource {
    std::optional<RatesSource> fill = std::nullopt;

    // The sources in use, the one brought in first, each with its own rates alone: who published
    // them (rates.source), of which day (rates.date), and the file as it came.
    QList<RatesSource> sources() const;
};

// The rates in use once fill has filled in what first lacks.
BroughtRates filledRates(const RatesSource &first, const RatesSource &fill);

// Any of the formats, told apart by the first character after a byte-order mark and blanks.
RatesRead readRates(const QByteArray &bytes, QDate today = QDate::currentDate());

// One reader each, for a caller (or a fuzz target) that already knows what it holds.
RatesRead readEcbXml(const QByteArray &bytes, QDate today = QDate::currentDate());
RatesRead readJsonRates(const QByteArray &bytes, QDate today = QDate::currentDate());

} // namespace travamint::rates
