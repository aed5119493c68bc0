#include "ui/help.h"

namespace travamint::ui {
QString helpFilePath() { return {}; }
void showHelpTopics(QWidget *) {}
} // namespace travamint::ui
