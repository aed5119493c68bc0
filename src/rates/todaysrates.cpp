// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/todaysrates.h"

#include "rates/ratecollector.h"
#include "rates/successors.h"
#include "table/calculate.h"
#include "table/carddate.h"

#include <charconv>
#include <cmath>
#include <string>

namespace travamint::rates {

std::optional<double> TodaysRates::rate(QStringView code) const
{
    const auto it = perDollar.constFind(code.toString());
    if (it == perDollar.cend())
        return std::nullopt;
    return *it;
}

std::optional<DatedRate> TodaysRates::dated(QStringView code) const
{
    const std::optional<double> value = rate(code);
    if (!value)
        return std::nullopt;
    return DatedRate{*value, dayOf.value(code.toString(), date)};
}

QList<RatesSource> BroughtRates::sources() const
{
    if (!fill)
        return {*this};
    RatesSource first = *this;
    for (auto it = rates.sourceOf.cbegin(); it != rates.sourceOf.cend(); ++it) {
        first.rates.perDollar.remove(it.key());
        first.rates.dayOf.remove(it.key());
    }
    first.rates.sourceOf.clear();
    return {first, *fill};
}

BroughtRates filledRates(const RatesSource &first, const RatesSource &fill)
{
    BroughtRates out{first};
    out.fill = fill;
    TodaysRates &rates = out.rates;
    const TodaysRates &more = fill.rates;
    for (auto it = more.perDollar.cbegin(); it != more.perDollar.cend(); ++it) {
        if (rates.perDollar.contains(it.key()))
            continue;
        rates.perDollar.insert(it.key(), it.value());
        rates.dayOf.insert(it.key(), more.dayOf.value(it.key(), more.date));
        rates.sourceOf.insert(it.key(), more.sourceOf.value(it.key(), more.source));
    }
    return out;
}

namespace detail {

std::optional<double> numberText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    std::string ascii;
    ascii.reserve(std::size_t(trimmed.size()));
    for (QChar c : trimmed) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii += char(c.unicode());
    }
    double value = 0;
    // from_chars reads no sign "+", no hexadecimal and no blanks, and is free of the C locale.
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

qsizetype contentStart(const QByteArray &bytes)
{
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[at]))
        ++at;
    return at;
}

RatesRead refused(const QString &reason)
{
    return {std::nullopt, reason};
}

bool RateCollector::add(QStringView code, std::optional<double> value)
{
    const QString upper = code.toString().toUpper();
    if (!programUses(upper))
        return true;
    if (!value || !std::isfinite(*value) || *value <= 0) {
        m_error = Reasons::unusable(upper);
        return false;
    }
    const auto known = m_index.constFind(upper);
    if (known != m_index.cend()) {
        if (m_rates[std::size_t(*known)].second == *value)
            return true;
        m_error = Reasons::twice(upper);
        return false;
    }
    m_index.insert(upper, qsizetype(m_rates.size()));
    m_rates.emplace_back(upper, *value);
    return true;
}

RatesRead RateCollector::finish(RatesFormat format, const QString &source, QDate date, QDate today) const
{
    if (today.daysTo(date) > 1)
        return refused(Reasons::future(cardDate(date)));
    double dollar = 1;
    if (m_base != u"USD") {
        const auto it = m_index.constFind(QStringLiteral("USD"));
        if (it == m_index.cend())
            return refused(Reasons::noDollar());
        dollar = m_rates[std::size_t(*it)].second;
    }

    TodaysRates out{format, source, m_base, date, {}, {}, {}};
    out.perDollar.reserve(qsizetype(m_rates.size()) + 1);
    for (const auto &[code, value] : m_rates) {
        // The base's own entry is 1 when a file gives it; anything else contradicts the rest.
        const bool contradictsBase = code == m_base && std::fabs(value - 1) > 1e-9;
        const double perDollar = value / dollar;
        if (contradictsBase || !isUsableRate(perDollar))
            return refused(Reasons::unusable(code));
        out.perDollar.insert(code, perDollar);
    }
    if (programUses(m_base)) {
        if (!isUsableRate(1 / dollar))
            return refused(Reasons::unusable(m_base));
        out.perDollar.insert(m_base, 1 / dollar);
    }
    out.perDollar.insert(QStringLiteral("USD"), 1.0);
    // The dollar alone, which every file has, is no rates at all.
    if (out.perDollar.size() == 1)
        return refused(Reasons::noRates());
    return {std::move(out), {}};
}

} // namespace detail

RatesRead readRates(const QByteArray &bytes, QDate today)
{
    if (bytes.size() > MaxRatesFileBytes)
        return detail::refused(detail::Reasons::tooLarge());
    const qsizetype at = detail::contentStart(bytes);
    if (at == bytes.size())
        return detail::refused(detail::Reasons::empty());
    if (bytes[at] == '<')
        return readEcbXml(bytes, today);
    if (bytes[at] == '{')
        return readJsonRates(bytes, today);
    return detail::refused(detail::Reasons::notRates());
}

} // namespace travamint::rates
