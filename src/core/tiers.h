// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/numbers.h"

#include <QStringList>

#include <optional>

namespace travamint {

inline constexpr int AmountRows = 20;
// The conversion table: a header row over the amounts, and four columns, fixed by the two series of
// amounts: 0 and 2 hold the amounts, 1 and 3 their equivalents. The code writes 4 and these indexes
// as they are; there is no count of columns to change.
inline constexpr int TableRows = AmountRows + 1;

// One tier of amounts: row k (1..20) holds k*scale in column 0 and 5*k*scale in column 2. Their
// equivalents are written as money (NumberPattern::Money) in every tier.
struct AmountTier {
    double scale;
};

// No currency's rate reaches this; its amounts would no longer fit the table.
inline constexpr double NoTierFrom = 1e13;

// The tiers are half-open decades: a rate r in [10^k, 10^(k+1)) has the scale 10^k, every r below 10
// the scale 1 (fractions, zero and negative rates included). Rates of 10^13 and more, infinities and
// NaN have no tier.
std::optional<AmountTier> FindAmountTier(double r);

// The amount in a row (1..20) of an amount column (0 or 2).
double amountAt(const AmountTier &tier, int column, int row);

// The 20 texts of an amount column (0 or 2), formatted with "###,###".
QStringList amountColumnTexts(const AmountTier &tier, int column, const QLocale &locale = QLocale());

} // namespace travamint
