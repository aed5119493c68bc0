#include "table/numbers.h"

namespace travamint {
double ParseLeadingNumber(QStringView) { return 0; }
std::optional<double> ParseStrictNumber(QStringView, const QLocale &) { return std::nullopt; }
QString formatNumber(double, NumberPattern, const QLocale &) { return {}; }
QString localeRateText(QStringView r, const QLocale &) { return r.toString(); }
} // namespace travamint
