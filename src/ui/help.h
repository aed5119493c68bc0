// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace travamint::ui {

// The help file's path: the program's folder, the separator and "tv.qch", plainly concatenated.
QString helpFilePath();

// Opens the help viewer at its contents, owned by the given window. Qt Help is loaded on first use.
void showHelpTopics(QWidget *owner);

} // namespace travamint::ui
