// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers share: a file's refusal, and the collector that applies the rules every format has
// in common to the rates a reader finds.

#include "rates/todaysrates.h"

#include <optional>
#include <utility>
#include <vector>

namespace travamint::rates::detail {

// A wording with each of args in its place, all in one pass, so that a "%2" in a name stays as written.
QString filledIn(const QString &wording, const QStringList &args);
// A sentence's source text ("%1 is cut short.") without the file's name before it and the full stop
// after it: the reason in English, for logs and tests.
QString reasonOf(const char *wording);

// A rate written as text (the XML's attributes): a plain decimal number, nothing around it but blanks.
std::optional<double> numberText(QStringView text);

RatesRead refused(Refusal refusal);

// What the readers call the source of a file that names no publisher: "EUR-based rates", in English
// whatever the language, so that it reads the same from one run to the next; shownSource() words it.
QString baseNamedSource(const QString &base);

// Where the content starts: after a UTF-8 byte-order mark and blanks.
qsizetype contentStart(const QByteArray &bytes);

// Takes a file's rates one by one, as units of each code per 1 unit of the base.
class RateCollector {
public:
    explicit RateCollector(QString base) : m_base(std::move(base)) {}

    // An entry of the file, its code in any case; value is empty for a rate that is no number.
    // False when the entry refuses the file, with error() saying why.
    bool add(QStringView code, std::optional<double> value);

    // The rates per dollar, through the file's own dollar rate, of a day no later than the day after
    // today: a file made east of here may be dated tomorrow already.
    RatesRead finish(RatesFormat format, const QString &source, QDate date, QDate today) const;

    const Refusal &error() const { return m_error; }

private:
    QString m_base;
    QHash<QString, qsizetype> m_index;               // code -> place in m_rates
    std::vector<std::pair<QString, double>> m_rates; // in the file's order, for the first fault's name
    Refusal m_error;
};

} // namespace travamint::rates::detail
