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

// Adds the command to the end of a tool bar; chart gives the card as it stands when it is chosen, and
// done hears where each choice saved the picture: the path, or none when it saved nothing. Returns
// the command's button, for the window's focus chain.
QToolButton *addSavePictureButton(QToolBar *bar, std::function<ChartData()> chart,
                                  std::function<void(const QString &path)> done);

// Asks where to save the card's picture and saves it there; a failure is told in a message box.
// Returns the path saved to, or none.
QString saveChartPicture(QWidget *owner, const ChartData &data);

// Where a picture went, as the preview says it: "Saved Travamint AED-ALL 2026-12-18.png in Pictures".
QString savedPictureText(const QString &path);

// What the file dialog suggests: the card's own name, in the Pictures folder when there is one,
// else in the home folder.
QString suggestedPicturePath(const ChartData &data);

} // namespace travamint::card
