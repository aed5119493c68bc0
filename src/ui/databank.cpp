#include "ui/databank.h"

namespace travamint::ui {
QUrl databankUrl() { return {}; }
void openDatabank() {}
} // namespace travamint::ui
