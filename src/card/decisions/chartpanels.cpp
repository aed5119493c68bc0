// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/decisions/chartpanels.h"

#include "core/numbers.h"
#include "core/rateformat.h"

#include <cmath>

namespace travamint {

namespace {

// The equivalents as the panel writes them, from the same quotient and products as Calculate's, so that
// without a fee every figure from 1 up stays the table's; false when the fee takes one past what
// Calculate charts.
bool writeEquivalents(ChartPanel &panel, const CalcOutcome &outcome, Equivalents equivalents, Fee fee, FeeWay way,
                      const QLocale &locale)
{
    const std::optional<AmountTier> tier = FindAmountTier(outcome.originRate);
    if (!tier)
        return false;
    const double q = outcome.destinationRate / outcome.originRate;
    for (int row = 1; row <= AmountRows; ++row)
        for (const int column : {0, 2}) {
            const double value = withFee(amountAt(*tier, column, row), q, fee, way);
            if (!(std::fabs(value) <= MaxEquivalent))
                return false;
            panel.columns[std::size_t(column + 1)][row - 1] = formatEquivalent(value, equivalents, locale);
        }
    return true;
}

} // namespace

CalcInput swapSides(const CalcInput &input)
{
    CalcInput swapped;
    swapped.originCountry = input.destinationCountry;
    swapped.destinationCountry = input.originCountry;
    swapped.originRate = input.destinationRate;
    swapped.destinationRate = input.originRate;
    swapped.rateFromDefault = input.rateToDefault;
    swapped.rateToDefault = input.rateFromDefault;
    return swapped;
}

ChartPanel chartPanel(const CalcInput &input, bool calculated, const QLocale &locale, Equivalents equivalents, Fee fee,
                      FeeWay way)
{
    ChartPanel panel;
    const CalcOutcome outcome = decideCalculate(input, locale);
    if (outcome.fill) {
        panel.columns = {outcome.column0, outcome.column1, outcome.column2, outcome.column3};
        panel.fromRate = formatRate(outcome.originRate, locale);
        panel.toRate = formatRate(outcome.destinationRate, locale);
        const double q = outcome.destinationRate / outcome.originRate;
        panel.directRate = formatDirectRate(withFee(1, q, fee, way), locale);
        if (!fee.none()) {
            panel.fee = feeText(fee, locale);
            panel.directBefore = formatDirectRate(q, locale);
        }
        panel.state = ChartPanel::State::Calculated;
        if (calculated && (equivalents != Equivalents::AsTable || !fee.none()) &&
            !writeEquivalents(panel, outcome, equivalents, fee, way, locale)) {
            panel.columns = {};
            panel.state = ChartPanel::State::Refused;
        }
    } else {
        // Rates that are still numbers are shown as read; the decision says whether they make a table.
        const std::optional<double> from = usableRate(input.originRate, locale);
        const std::optional<double> to = usableRate(input.destinationRate, locale);
        panel.fromRate = from ? formatRate(*from, locale) : QString();
        panel.toRate = to ? formatRate(*to, locale) : QString();
        panel.state = calculated ? ChartPanel::State::Refused : ChartPanel::State::NotCalculated;
    }
    if (!calculated && panel.state == ChartPanel::State::Calculated) {
        panel.columns[1].clear();
        panel.columns[3].clear();
        panel.state = ChartPanel::State::NotCalculated;
    }
    if (panel.state != ChartPanel::State::Calculated) {
        panel.directRate.clear();
        panel.fee.clear();
        panel.directBefore.clear();
    }
    return panel;
}

} // namespace travamint
