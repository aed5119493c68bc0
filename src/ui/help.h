// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace travamint::ui {

// The help file of a program in programFolder: beside it, as in the build tree, or else in the data
// folder the install puts it in, found from the program's folder. When neither is there, the latter,
// which the message then names.
QString helpFilePathFor(const QString &programFolder);

// Opens the help viewer at its contents, owned by the given window. Qt Help is loaded on first use.
void showHelpTopics(QWidget *owner);

} // namespace travamint::ui
