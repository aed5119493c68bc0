#include "ui/about.h"

namespace travamint::ui {
void showAbout(QWidget *) {}
} // namespace travamint::ui
