#include "ui/hints.h"

namespace travamint::ui {
QString copyrightNotice() { return {}; }
QList<HintRow> hintTable() { return {}; }
void installHints(QWidget *, std::function<void(const QString &)>) {}
} // namespace travamint::ui
