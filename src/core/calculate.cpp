// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculate.h"

#include "core/numbers.h"
#include "core/tiers.h"

#include <QCoreApplication>

#include <cmath>

namespace travamint {

namespace {

// The texts of the Calculate command.
QString sameCountryMessage()
{
    return QCoreApplication::translate("Calculate",
                                       "You've picked the same country for Origin and Destination. Please try again.");
}

QString noOriginMessage()
{
    return QCoreApplication::translate(
        "Calculate", "You haven't picked an Origin Country yet! Please choose the country to convert from first.");
}

QString blankOriginMessage(const QString &rate)
{
    //: %1 is the rate the box gets back, the one its pick put there
    return QCoreApplication::translate(
               "Calculate", "You've left the Origin Country Rate Area blank! The Rate of %1 will be entered for you.")
        .arg(rate);
}

QString blankDestinationMessage(const QString &rate)
{
    //: %1 is the rate the box gets back, the one its pick put there
    return QCoreApplication::translate(
               "Calculate",
               "You've left the Destination Country Rate Area blank! The Rate of %1 will be entered for you.")
        .arg(rate);
}

QString checkRateMessage(const QString &entered, const QString &original)
{
    // Both parts in one arg() call, so a "%2" typed into the box stays as typed.
    //: %1 is what was typed into the rate box; %2 the rate it gets back, the one its pick put there
    return QCoreApplication::translate("Calculate",
                                       "Please check the Exchange Rate! You entered \r\n%1\r\nOriginal Rate of %2 "
                                       "will be entered.")
        .arg(isolated(entered), original);
}

CalcOutcome messageOnly(const QString &message)
{
    CalcOutcome out;
    out.message = message;
    return out;
}

CalcOutcome restoreDefault(RateSide box, const QString &text, const QString &defaultRate)
{
    CalcOutcome out;
    out.restore = box;
    out.restoreText = defaultRate;
    if (text.isEmpty()) {
        out.message = box == RateSide::Origin ? blankOriginMessage(defaultRate) : blankDestinationMessage(defaultRate);
        return out;
    }
    out.message = checkRateMessage(text, defaultRate);
    out.focus = box == RateSide::Origin ? FocusTarget::MaskEntry : FocusTarget::MaskEntry2;
    out.selectFocusedText = true;
    return out;
}

} // namespace

QString isolated(const QString &typed)
{
    const auto isDirectionControl = [](char16_t c) {
        return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
               (c >= 0x2066 && c <= 0x2069);
    };
    QString shown = QChar(0x2068);
    for (QChar c : typed) {
        if (isDirectionControl(c.unicode()))
            shown += QStringLiteral("<U+%1>").arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0'));
        else
            shown += c;
    }
    return shown + QChar(0x2069);
}

std::optional<double> usableRate(const QString &text, const QLocale &locale)
{
    if (hasAmbiguousGroup(text, locale))
        return std::nullopt;
    const std::optional<double> rate = ParseStrictNumber(text, locale);
    if (rate && isUsableRate(*rate))
        return rate;
    return std::nullopt;
}

bool isUsableRate(double rate)
{
    return std::isfinite(rate) && rate >= MinUsableRate && rate <= MaxUsableRate;
}

CalcOutcome decideCalculate(const CalcInput &input, const QLocale &locale)
{
    if (input.originCountry == input.destinationCountry)
        return messageOnly(sameCountryMessage());
    if (input.originCountry.isEmpty())
        return messageOnly(noOriginMessage());
    const auto restoreOrigin = [&] {
        return restoreDefault(RateSide::Origin, input.originRate, input.rateFromDefault);
    };
    const auto restoreDestination = [&] {
        return restoreDefault(RateSide::Destination, input.destinationRate, input.rateToDefault);
    };
    if (input.originRate.isEmpty())
        return restoreOrigin();
    if (input.destinationRate.isEmpty())
        return restoreDestination();

    // The box whose rate cannot be used is the one put back, the origin's first.
    const std::optional<double> origin = usableRate(input.originRate, locale);
    if (!origin)
        return restoreOrigin();
    const std::optional<double> destination = usableRate(input.destinationRate, locale);
    if (!destination)
        return restoreDestination();

    // The amounts follow the very value the equivalents are computed from.
    const std::optional<AmountTier> tier = FindAmountTier(*origin);
    static_assert(MaxUsableRate < NoTierFrom, "every usable origin rate has a tier");
    Q_ASSERT(tier);

    const double q = *destination / *origin;
    if (!(std::fabs(amountAt(*tier, 2, AmountRows) * q) <= MaxEquivalent)) {
        // No catalogue pair comes near: the box the user typed into is the one to check.
        const bool originTyped = input.originRate != input.rateFromDefault;
        const bool destinationTyped = input.destinationRate != input.rateToDefault;
        return !originTyped && destinationTyped ? restoreDestination() : restoreOrigin();
    }

    CalcOutcome out;
    for (int row = 1; row <= AmountRows; ++row) {
        out.column1.append(formatNumber(amountAt(*tier, 0, row) * q, NumberPattern::Money, locale));
        out.column3.append(formatNumber(amountAt(*tier, 2, row) * q, NumberPattern::Money, locale));
    }
    out.column0 = amountColumnTexts(*tier, 0, locale);
    out.column2 = amountColumnTexts(*tier, 2, locale);
    out.fill = true;
    out.originRate = *origin;
    out.destinationRate = *destination;
    return out;
}

} // namespace travamint
