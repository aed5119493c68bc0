// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tiers.h"

#include <QtGlobal>

#include <array>
#include <cmath>

namespace travamint {

namespace {

// Half-open decades, highest first: a tier takes the rates from its scale up to the scale of the tier
// above. The last one takes every rate below 10: fractions, zero and negative rates. The bounds are
// exact powers of ten, so a rate such as 1000 never slips into the decade below through a rounded
// logarithm.
constexpr std::array<double, 13> TierScales{1e12, 1e11, 1e10, 1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1};

} // namespace

std::optional<AmountTier> FindAmountTier(double r)
{
    if (std::isnan(r) || std::isinf(r) || r >= NoTierFrom)
        return std::nullopt;
    for (const double scale : TierScales)
        if (r >= scale)
            return AmountTier{scale};
    return AmountTier{TierScales.back()};
}

double amountAt(const AmountTier &tier, int column, int row)
{
    Q_ASSERT(column == 0 || column == 2);
    Q_ASSERT(row >= 1 && row <= AmountRows);
    return (column == 2 ? 5.0 : 1.0) * row * tier.scale;
}

QStringList amountColumnTexts(const AmountTier &tier, int column, const QLocale &locale)
{
    QStringList texts;
    texts.reserve(AmountRows);
    for (int row = 1; row <= AmountRows; ++row)
        texts.append(formatNumber(amountAt(tier, column, row), NumberPattern::Grouped, locale));
    return texts;
}

} // namespace travamint
