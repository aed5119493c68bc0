#include "table/calculate.h"

namespace travamint {
CalcOutcome decideCalculate(const CalcInput &, const QLocale &) { return {}; }
bool isUsableRate(double) { return false; }
} // namespace travamint
