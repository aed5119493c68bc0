// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include "core/calculate.h"
#include "core/numbers.h"
#include "core/rateformat.h"

#include <QCoreApplication>

#include <cmath>

namespace travamint {

namespace {

// Every text of the Convert window that depends on what it converts, in one place.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Convert)

public:
    static QString pickOrigin() { return tr("Pick the country to convert from in the main window."); }
    static QString pickDestination() { return tr("Pick the country to convert to in the main window."); }
    static QString sameCountry()
    {
        return tr("Origin and destination are the same country: pick another one in the main window.");
    }
    static QString originEmpty() { return tr("The origin rate box in the main window is empty."); }
    static QString destinationEmpty() { return tr("The destination rate box in the main window is empty."); }
    static QString originUnusable(const QString &typed)
    {
        //: %1 is what the box holds, as typed
        return tr("The origin rate box in the main window holds %1, which is not a rate Convert can use.")
            .arg(isolated(typed));
    }
    static QString destinationUnusable(const QString &typed)
    {
        //: %1 is what the box holds, as typed
        return tr("The destination rate box in the main window holds %1, which is not a rate Convert can use.")
            .arg(isolated(typed));
    }
    static QString rate()
    {
        //: %1 is the origin's currency code, "EUR"; %2 what 1 of it is worth in the destination's, %3
        return tr("At the main window's rates, 1 %1 = %2 %3.");
    }
    static QString rateAfterFee()
    {
        //: %1 is the fee in per cent, "2.5"; %2 the origin's currency code, "EUR"; %3 what 1 of it buys of
        //: the destination's, %4
        return tr("At the main window's rates and a %1 % fee, 1 %2 buys %3 %4.");
    }

    static QString notAnAmount(const QLocale &locale)
    {
        //: %1 is an amount as the user's number form writes it, "37.50"
        return tr("Type the amount as a number, such as %1.").arg(formatNumber(37.5, NumberPattern::Money, locale));
    }
    static QString twoWays(const QString &typed, const QString &grouped, const QString &decimal)
    {
        //: %1 is what was typed, "1,500"; %2 and %3 the two numbers it may mean, typed plainly: "1500", "1.5"
        return tr("%1 can be read two ways: type %2 or %3.").arg(isolated(typed), grouped, decimal);
    }
    static QString negative() { return tr("Type an amount of 0 or more."); }
    static QString tooLarge(const QLocale &locale)
    {
        //: %1 is the largest figure Convert shows
        return tr("Too large: Convert shows figures up to %1.")
            .arg(formatNumber(MaxEquivalent, NumberPattern::Grouped, locale));
    }
    // What a screen reader is told of a conversion.
    static QString buys()
    {
        //: %1 is the amount typed, %2 its currency's code; %3 what it buys of the other currency, %4 its code
        return tr("%1 %2 buys %3 %4");
    }
    static QString costs()
    {
        //: %1 is the amount typed, %2 its currency's code; %3 what it costs of the other currency, %4 its code
        return tr("%1 %2 costs %3 %4");
    }
};

// The two readings of "1,500" under en_US: the grouped one as typed without its group, and the one
// someone used to the other convention means.
QString twoWays(const QString &typed, double grouped, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Texts::twoWays(typed, plain.toString(grouped, 'f', 0),
                          plain.toString(grouped / 1000, 'f', QLocale::FloatingPointShortest));
}

// The rate a side's box holds, or why it holds none.
std::optional<double> sideRate(const QString &text, QString (*empty)(), QString (*unusable)(const QString &),
                               const QLocale &locale, QString &problem)
{
    const std::optional<double> rate = usableRate(text, locale);
    if (!rate && problem.isEmpty())
        problem = text.isEmpty() ? empty() : unusable(text);
    return rate;
}

} // namespace

AmountReading readAmount(QStringView text, const QLocale &locale)
{
    const QString typed = text.trimmed().toString();
    if (typed.isEmpty())
        return {};
    const std::optional<double> amount = ParseStrictNumber(typed, locale);
    if (!amount)
        return {std::nullopt, Texts::notAnAmount(locale)};
    if (hasAmbiguousGroup(typed, locale))
        return {std::nullopt, twoWays(typed, *amount, locale)};
    if (*amount < 0)
        return {std::nullopt, Texts::negative()};
    if (*amount > MaxEquivalent)
        return {std::nullopt, Texts::tooLarge(locale)};
    return {amount, QString()};
}

ConvertOutcome decideConvert(const ConvertPair &pair, ConvertFrom from, const QString &typed, Fee fee,
                             const QLocale &locale)
{
    ConvertOutcome out;
    std::optional<double> origin, destination;
    if (pair.originCountry.isEmpty()) {
        out.pairLine = Texts::pickOrigin();
    } else if (pair.destinationCountry.isEmpty()) {
        out.pairLine = Texts::pickDestination();
    } else if (pair.originCountry == pair.destinationCountry) {
        out.pairLine = Texts::sameCountry();
    } else {
        // The origin's box first, as Calculate checks them.
        origin = sideRate(pair.originRate, Texts::originEmpty, Texts::originUnusable, locale, out.pairLine);
        destination =
            sideRate(pair.destinationRate, Texts::destinationEmpty, Texts::destinationUnusable, locale, out.pairLine);
    }
    const bool rates = origin && destination;
    if (rates) {
        const double q = *destination / *origin;
        const QString one = formatDirectRate(withFee(1, q, fee, FeeWay::Buys), locale);
        out.pairLine =
            fee.none() ? Texts::rate().arg(pair.originCode, one, pair.destinationCode)
                       : Texts::rateAfterFee().arg(feeText(fee, locale), pair.originCode, one, pair.destinationCode);
    }

    const AmountReading reading = readAmount(typed, locale);
    out.reason = reading.reason;
    if (!rates || !reading.amount) {
        out.announcement = out.reason.isEmpty() && !typed.trimmed().isEmpty() ? out.pairLine : out.reason;
        return out;
    }
    const bool fromOrigin = from == ConvertFrom::Origin;
    const double quotient = fromOrigin ? *destination / *origin : *origin / *destination;
    const double worth = withFee(*reading.amount, quotient, fee, fromOrigin ? FeeWay::Buys : FeeWay::Costs);
    if (!(worth <= MaxEquivalent)) {
        out.reason = Texts::tooLarge(locale);
        out.announcement = out.reason;
        return out;
    }
    out.result = formatEquivalent(worth, Equivalents::SignificantBelowOne, locale);
    const QString &typedCode = fromOrigin ? pair.originCode : pair.destinationCode;
    const QString &otherCode = fromOrigin ? pair.destinationCode : pair.originCode;
    out.announcement =
        (fromOrigin ? Texts::buys() : Texts::costs()).arg(typed.trimmed(), typedCode, out.result, otherCode);
    return out;
}

} // namespace travamint
