// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/todaysrates.h"

#include "rates/ratecollector.h"
#include "rates/successors.h"
#include "core/calculate.h"
#include "core/carddate.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <string>

namespace travamint::rates {

namespace {

// Each reason twice: said of a file, and of the rates a kept file holds. Every wording starts with
// the file's name and ends with a full stop; what stands between, in English, is the reason for logs
// and tests. A wording names its details after the files, in their order.
const char *fileWording(Refusal::Reason reason)
{
    switch (reason) {
    case Refusal::None:
        break;
    case Refusal::TooLarge:
        return QT_TRANSLATE_NOOP("Rates", "%1 is larger than 4 MiB.");
    case Refusal::Empty:
        return QT_TRANSLATE_NOOP("Rates", "%1 is empty.");
    case Refusal::WebPage:
        return QT_TRANSLATE_NOOP("Rates", "%1 is a web page, not a rates file.");
    case Refusal::NotRates:
        return QT_TRANSLATE_NOOP("Rates", "%1 is not a rates file.");
    case Refusal::DocumentType:
        //: An XML file that declares a document type (a DOCTYPE), which a rates file never does
        return QT_TRANSLATE_NOOP("Rates", "%1 declares a document type.");
    case Refusal::CutShort:
        return QT_TRANSLATE_NOOP("Rates", "%1 is cut short.");
    case Refusal::NotXml:
        //: %2 and %3 are the line and the column of the file where its XML goes wrong
        return QT_TRANSLATE_NOOP("Rates", "%1 is not well-formed XML (line %2, column %3).");
    case Refusal::NotJson:
        //: %2 is the place in the file, counted in bytes, where its JSON goes wrong
        return QT_TRANSLATE_NOOP("Rates", "%1 is not well-formed JSON (near byte %2).");
    case Refusal::UnreadableNumber:
        //: %2 is the place in the file, counted in bytes, of the number
        return QT_TRANSLATE_NOOP("Rates", "%1 has a number that cannot be read (near byte %2).");
    case Refusal::NoDate:
        return QT_TRANSLATE_NOOP("Rates", "%1 has no date.");
    case Refusal::UnreadableDate:
        return QT_TRANSLATE_NOOP("Rates", "%1 has a date that cannot be read.");
    case Refusal::NoBase:
        return QT_TRANSLATE_NOOP("Rates", "%1 does not name its base currency.");
    case Refusal::NoDollar:
        return QT_TRANSLATE_NOOP("Rates", "%1 gives no US dollar rate.");
    case Refusal::NoRates:
        return QT_TRANSLATE_NOOP("Rates", "%1 gives no rate for any currency the program knows.");
    case Refusal::Future:
        //: %2 is the day the file is dated, "19 Dec 2026"
        return QT_TRANSLATE_NOOP("Rates", "%1 is dated %2, a day that has not come yet.");
    case Refusal::Twice:
        //: %2 is a currency's code, "JPY"
        return QT_TRANSLATE_NOOP("Rates", "%1 gives %2 twice.");
    case Refusal::Unusable:
        //: %2 is a currency's code, "JPY"
        return QT_TRANSLATE_NOOP("Rates", "%1 has an unusable rate for %2.");
    }
    return nullptr;
}

const char *keptWording(Refusal::Reason reason)
{
    switch (reason) {
    case Refusal::None:
        break;
    case Refusal::TooLarge:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which is larger than 4 MiB.");
    case Refusal::Empty:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which is empty.");
    case Refusal::WebPage:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which is a web page, not a rates file.");
    case Refusal::NotRates:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which is not a rates file.");
    case Refusal::DocumentType:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which declares a document type.");
    case Refusal::CutShort:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which is cut short.");
    case Refusal::NotXml:
        //: %1 is the file the rates are kept in, %2 the address or file they came from, %3 and %4 the line
        //: and the column where their XML goes wrong
        return QT_TRANSLATE_NOOP("KeptRates",
                                 "%1 keeps the rates of %2, which is not well-formed XML (line %3, column %4).");
    case Refusal::NotJson:
        //: %1 is the file the rates are kept in, %2 the address or file they came from, %3 the place in
        //: bytes where their JSON goes wrong
        return QT_TRANSLATE_NOOP("KeptRates",
                                 "%1 keeps the rates of %2, which is not well-formed JSON (near byte %3).");
    case Refusal::UnreadableNumber:
        //: %1 is the file the rates are kept in, %2 the address or file they came from, %3 the place in
        //: bytes of the number
        return QT_TRANSLATE_NOOP("KeptRates",
                                 "%1 keeps the rates of %2, which has a number that cannot be read (near byte %3).");
    case Refusal::NoDate:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which has no date.");
    case Refusal::UnreadableDate:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which has a date that cannot be read.");
    case Refusal::NoBase:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which does not name its base currency.");
    case Refusal::NoDollar:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which gives no US dollar rate.");
    case Refusal::NoRates:
        //: %1 is the file the rates are kept in, %2 the address or file they came from
        return QT_TRANSLATE_NOOP("KeptRates",
                                 "%1 keeps the rates of %2, which gives no rate for any currency the program knows.");
    case Refusal::Future:
        //: %1 is the file the rates are kept in, %2 the address or file they came from, %3 the day they are
        //: dated, "19 Dec 2026"
        return QT_TRANSLATE_NOOP("KeptRates",
                                 "%1 keeps the rates of %2, which is dated %3, a day that has not come yet.");
    case Refusal::Twice:
        //: %1 is the file the rates are kept in, %2 the address or file they came from, %3 a currency's
        //: code, "JPY"
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which gives %3 twice.");
    case Refusal::Unusable:
        //: %1 is the file the rates are kept in, %2 the address or file they came from, %3 a currency's
        //: code, "JPY"
        return QT_TRANSLATE_NOOP("KeptRates", "%1 keeps the rates of %2, which has an unusable rate for %3.");
    }
    return nullptr;
}

const QLatin1String BasedRates("-based rates");

} // namespace

using detail::filledIn;
using detail::reasonOf;

QString Refusal::sentence(const QString &file) const
{
    const char *wording = fileWording(m_reason);
    if (!wording)
        return {};
    return filledIn(QCoreApplication::translate("Rates", wording), QStringList{isolated(file)} + m_details);
}

QString Refusal::keptSentence(const QString &keptFile, const QString &from) const
{
    const char *wording = keptWording(m_reason);
    if (!wording)
        return {};
    return filledIn(QCoreApplication::translate("KeptRates", wording),
                    QStringList{isolated(keptFile), isolated(from)} + m_details);
}

QString Refusal::english() const
{
    return filledIn(reasonOf(fileWording(m_reason)), m_details);
}

QString Refusal::keptEnglish(const QString &from) const
{
    return filledIn(reasonOf(keptWording(m_reason)), QStringList{isolated(from)} + m_details);
}

QString shownSource(const QString &source, Wording wording)
{
    // The readers' own names; a host is shown as the file gives it.
    if (source == u"ECB")
        //: The European Central Bank, as the source of a rate: "ECB, 18 Dec 2026"
        return worded("Rates", QT_TRANSLATE_NOOP("Rates", "ECB"), wording);
    if (source == u"currency-api")
        //: The currency-api project, as the source of a rate: "currency-api, 18 Dec 2026"
        return worded("Rates", QT_TRANSLATE_NOOP("Rates", "currency-api"), wording);
    // No host ends so: it has no blank.
    if (!source.endsWith(BasedRates))
        return source;
    //: %1 is the code of the currency the file counts its rates in, "EUR"
    return worded("Rates", QT_TRANSLATE_NOOP("Rates", "%1-based rates"), wording)
        .arg(source.chopped(BasedRates.size()));
}

// Turns the bytes of a rates file into units per US dollar, or into the reason for refusing it.
// readRates looks at the first character after the blanks and hands the whole bytes to one reader.
// RateCollector gathers code and value pairs through add, which leaves its reason in m_error when
// it returns false, and finish then divides all of them by the dollar's value. The result is keyed
// by upper-case code, so rate finds nothing for "eur".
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

// The wording with each of args in its place, all in one pass, so that a "%2" in a name stays as
// written.
QString filledIn(const QString &wording, const QStringList &args)
{
    switch (args.size()) {
    case 0:
        return wording;
    case 1:
        return wording.arg(args[0]);
    case 2:
        return wording.arg(args[0], args[1]);
    case 3:
        return wording.arg(args[0], args[1], args[2]);
    default:
        return wording.arg(args[0], args[1], args[2], args[3]);
    }
}

// The source text without the file's name before it and the full stop after it.
QString reasonOf(const char *wording)
{
    return wording ? QString::fromUtf8(wording).mid(3).chopped(1) : QString();
}

// The whole text must be one number: "1,5" stops at the comma and is refused, not read as 1. "inf"
// and "nan" do pass here; add turns them away.
std::optional<double> numberText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    std::string ascii;
    ascii.reserve(std::size_t(trimmed.size()));
    for (QChar c : trimmed) {
        // Checked before the cast to char, which would cut U+0131 down to 0x31, the digit 1.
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

RatesRead refused(Refusal refusal)
{
    QString english = refusal.english();
    return {std::nullopt, std::move(english), std::move(refusal)};
}

QString baseNamedSource(const QString &base)
{
    return base + BasedRates;
}

bool RateCollector::add(QStringView code, std::optional<double> value)
{
    const QString upper = code.toString().toUpper();
    if (!programUses(upper))
        return true;
    if (!value || !std::isfinite(*value) || *value <= 0) {
        m_error = {Refusal::Unusable, {upper}};
        return false;
    }
    const auto known = m_index.constFind(upper);
    if (known != m_index.cend()) {
        if (m_rates[std::size_t(*known)].second == *value)
            return true;
        m_error = {Refusal::Twice, {upper}};
        return false;
    }
    m_index.insert(upper, qsizetype(m_rates.size()));
    m_rates.emplace_back(upper, *value);
    return true;
}

RatesRead RateCollector::finish(RatesFormat format, const QString &source, QDate date, QDate today) const
{
    if (today.daysTo(date) > 1)
        return refused({Refusal::Future, {cardDate(date)}});
    double dollar = 1;
    if (m_base != u"USD") {
        const auto it = m_index.constFind(QStringLiteral("USD"));
        if (it == m_index.cend())
            return refused(Refusal::NoDollar);
        dollar = m_rates[std::size_t(*it)].second;
    }

    TodaysRates out{format, source, m_base, date, {}, {}, {}};
    out.perDollar.reserve(qsizetype(m_rates.size()) + 1);
    for (const auto &[code, value] : m_rates) {
        // The base's own entry is 1 when a file gives it; anything else contradicts the rest.
        const bool contradictsBase = code == m_base && std::fabs(value - 1) > 1e-9;
        const double perDollar = value / dollar;
        if (contradictsBase || !isUsableRate(perDollar))
            return refused({Refusal::Unusable, {code}});
        out.perDollar.insert(code, perDollar);
    }
    if (programUses(m_base)) {
        if (!isUsableRate(1 / dollar))
            return refused({Refusal::Unusable, {m_base}});
        out.perDollar.insert(m_base, 1 / dollar);
    }
    out.perDollar.insert(QStringLiteral("USD"), 1.0);
    // The dollar alone, which every file has, is no rates at all.
    if (out.perDollar.size() == 1)
        return refused(Refusal::NoRates);
    return {std::move(out), {}};
}

} // namespace detail

RatesRead readRates(const QByteArray &bytes, QDate today)
{
    if (bytes.size() > MaxRatesFileBytes)
        return detail::refused(Refusal::TooLarge);
    const qsizetype at = detail::contentStart(bytes);
    if (at == bytes.size())
        return detail::refused(Refusal::Empty);
    if (bytes[at] == '<')
        return readEcbXml(bytes, today);
    if (bytes[at] == '{')
        return readJsonRates(bytes, today);
    return detail::refused(Refusal::NotRates);
}

} // namespace travamint::rates
