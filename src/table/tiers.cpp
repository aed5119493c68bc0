#include "table/tiers.h"

namespace travamint {
std::optional<AmountTier> FindAmountTier(double) { return std::nullopt; }
double amountAt(const AmountTier &, int, int) { return 0; }
QStringList amountColumnTexts(const AmountTier &, int, const QLocale &) { return {}; }
} // namespace travamint
