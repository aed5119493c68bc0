// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace travamint::ui {

// showHelpTopics() with the module's folder and the help file given, so that a test can point it
// at a build folder or at a folder without the module.
void showHelpTopicsFrom(QWidget *owner, const QString &moduleFolder, const QString &helpFile);

} // namespace travamint::ui
