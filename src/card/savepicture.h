// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"

#include <QString>

#include <functional>

class QToolBar;
class QToolButton;
class QWidget;

// "Save as picture…": the card as a PNG for a phone, written only where and when the user says.
namespace travamint::card {

// Adds the command to the end of a tool bar; chart gives the card as it stands when it is chosen.
// Returns the command's button, for the window's focus chain.
QToolButton *addSavePictureButton(QToolBar *bar, std::function<ChartData()> chart);

// Asks where to save the card's picture and saves it there; a failure is told in a message box.
void saveChartPicture(QWidget *owner, const ChartData &data);

// What the file dialog suggests: the card's own name, in the Pictures folder when there is one,
// else in the home folder.
QString suggestedPicturePath(const ChartData &data);

} // namespace travamint::card
