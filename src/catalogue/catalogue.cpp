#include "catalogue/catalogue.h"

namespace travamint::catalogue {
std::span<const CurrencyEntry> entries() { return {}; }
const CurrencyEntry *lookup(QStringView) { return nullptr; }
const QStringList &countryNames() { static const QStringList names; return names; }
} // namespace travamint::catalogue
