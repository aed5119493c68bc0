// SPDX-License-Identifier: GPL-3.0-or-later
// The two JSON forms: currency-api's {"date": "2026-12-18", "usd": {"eur": 0.86, ...}}, and the
// {"base": "EUR", "rates": {...}, "date": ...} most rate services give, under its several names.

#include "rates/ratecollector.h"
#include "rates/successors.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace travamint::rates {

using detail::refused;

namespace {

// A JSON string's text from just after its opening quote; at ends on its closing quote. The text is
// known to be well-formed, so only the escapes need reading.
QString stringAt(const QByteArray &bytes, qsizetype &at)
{
    QString text;
    qsizetype run = at;
    const auto flush = [&](qsizetype end) { text += QString::fromUtf8(bytes.constData() + run, end - run); };
    while (at < bytes.size() && bytes[at] != '"') {
        if (bytes[at] != '\\') {
            ++at;
            continue;
        }
        flush(at);
        const char escaped = at + 1 < bytes.size() ? bytes[at + 1] : '\\';
        at += 2;
        if (escaped == 'u') {
            // One UTF-16 unit; a pair of them makes the character beyond the first plane.
            text += QChar(char16_t(bytes.mid(at, 4).toUShort(nullptr, 16)));
            at += 4;
        } else {
            static constexpr char from[] = "bfnrt";
            static constexpr char to[] = "\b\f\n\r\t";
            const char *known = std::strchr(from, escaped);
            text += QLatin1Char(known && escaped ? to[known - from] : escaped);
        }
        run = at;
    }
    flush(std::min(at, bytes.size()));
    return text;
}

// The first name one object of the text gives twice, or nothing. QJsonDocument keeps one of the two
// values without a word, so the names are read here from the text, already known to be well-formed,
// in one pass; its nesting is as deep as QJsonDocument allows.
std::optional<QString> nameGivenTwice(const QByteArray &bytes)
{
    // For each object or array open, innermost last: an object's names so far, or none for an array.
    std::vector<std::optional<QSet<QString>>> open;
    bool nameNext = false;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        switch (bytes[at]) {
        case '{':
            open.emplace_back(QSet<QString>());
            nameNext = true;
            break;
        case '[':
            open.emplace_back(std::nullopt);
            break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ',':
            nameNext = !open.empty() && open.back().has_value();
            break;
        case '"': {
            const QString text = stringAt(bytes, ++at);
            if (!nameNext)
                break;
            nameNext = false;
            QSet<QString> &names = *open.back();
            if (names.contains(text))
                return text;
            names.insert(text);
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

// The first of the names the object holds, or an undefined value.
QJsonValue firstOf(const QJsonObject &object, std::initializer_list<QLatin1String> names)
{
    // The order of the names is their rank. A null counts as held, so {"base": null, "base_code":
    // "EUR"} gives the null and base_code is not tried.
    for (QLatin1String name : names)
        if (const QJsonValue value = object.value(name); !value.isUndefined())
            return value;
    return QJsonValue(QJsonValue::Undefined);
}

// A date as "2026-12-18"; an error reason in place of the date otherwise.
std::optional<QDate> isoDate(const QJsonValue &value, Refusal &reason)
{
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    if (!value.isString() || !date.isValid()) {
        reason = Refusal::UnreadableDate;
        return std::nullopt;
    }
    return date;
}

// Seconds since 1970 in UTC, to the year 9999.
std::optional<QDate> unixDate(const QJsonValue &value, Refusal &reason)
{
    const double seconds = value.toDouble(-1);
    if (!value.isDouble() || !(seconds >= 0 && seconds <= 253402300799.0)) {
        reason = Refusal::UnreadableDate;
        return std::nullopt;
    }
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).date();
}

RatesRead collect(const QJsonObject &rates, const QString &base, RatesFormat format, const QString &source, QDate date,
                  QDate today)
{
    detail::RateCollector collector(base);
    for (auto it = rates.begin(); it != rates.end(); ++it) {
        const QJsonValue value = it.value();
        if (!collector.add(it.key(), value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt))
            return refused(collector.error());
    }
    return collector.finish(format, source, date, today);
}

RatesRead readCurrencyApi(const QJsonObject &root, const QString &baseKey, QDate today)
{
    Refusal reason = Refusal::NoDate;
    const QJsonValue dateValue = root.value(QLatin1String("date"));
    const std::optional<QDate> date = dateValue.isUndefined() ? std::nullopt : isoDate(dateValue, reason);
    if (!date)
        return refused(reason);
    return collect(root.value(baseKey).toObject(), baseKey.toUpper(), RatesFormat::CurrencyApi,
                   QStringLiteral("currency-api"), *date, today);
}

RatesRead readBaseAndRates(const QJsonObject &root, const QJsonObject &rates, QDate today)
{
    const QString base = firstOf(root, {QLatin1String("base"), QLatin1String("base_code")}).toString().toUpper();
    if (base.isEmpty())
        return refused(Refusal::NoBase);

    Refusal reason = Refusal::NoDate;
    std::optional<QDate> date;
    if (const QJsonValue iso = root.value(QLatin1String("date")); !iso.isUndefined())
        date = isoDate(iso, reason);
    else if (const QJsonValue epoch =
                 firstOf(root, {QLatin1String("timestamp"), QLatin1String("time_last_update_unix")});
             !epoch.isUndefined())
        date = unixDate(epoch, reason);
    if (!date)
        return refused(reason);

    // Some services name themselves ("provider": "https://www.exchangerate-api.com").
    QString source = QUrl(root.value(QLatin1String("provider")).toString()).host();
    if (source.startsWith(u"www."))
        source.remove(0, 4);
    if (source.isEmpty())
        source = detail::baseNamedSource(base);
    return collect(rates, base, RatesFormat::BaseAndRates, source, *date, today);
}

} // namespace

RatesRead readJsonRates(const QByteArray &bytes, QDate today)
{
    if (bytes.size() > MaxRatesFileBytes)
        return refused(Refusal::TooLarge);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qsizetype end = bytes.size();
        while (end > 0 && QByteArrayView(" \t\r\n").contains(bytes[end - 1]))
            --end;
        if (error.offset >= end)
            return refused(Refusal::CutShort);
        if (error.error == QJsonParseError::IllegalNumber)
            return refused({Refusal::UnreadableNumber, {QString::number(error.offset)}});
        return refused({Refusal::NotJson, {QString::number(error.offset)}});
    }
    if (!document.isObject())
        return refused(Refusal::NotRates);
    // A name given twice in one object contradicts itself whatever value QJsonDocument kept; a code
    // in two cases ("JPY" beside "jpy") is the collector's to judge by its values.
    if (const std::optional<QString> twice = nameGivenTwice(bytes))
        return refused({Refusal::Twice, {programUses(twice->toUpper()) ? twice->toUpper() : *twice}});
    const QJsonObject root = document.object();

    const QJsonValue rates = firstOf(root, {QLatin1String("rates"), QLatin1String("conversion_rates")});
    if (rates.isObject())
        return readBaseAndRates(root, rates.toObject(), today);
    if (!rates.isUndefined())
        return refused(Refusal::NotRates);

    // currency-api: the date, and one object named by its base.
    QString baseKey;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == u"date")
            continue;
        if (!it.value().isObject() || !baseKey.isEmpty())
            return refused(Refusal::NotRates);
        baseKey = it.key();
    }
    if (baseKey.isEmpty())
        return refused(Refusal::NotRates);
    return readCurrencyApi(root, baseKey, today);
}

} // namespace travamint::rates
