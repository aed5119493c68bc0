// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/fonts.h"

class QLabel;

namespace travamint::drawing {

// For a label whose place stays where the window put it whatever the text, as the twips-placed
// windows' labels do: the text in the label's own font while it fits, or in the largest smaller size
// that fits, down to FigureFloorPoints, and failing that in the face's narrow cut, as a figure is drawn
// (figureFaces). The font the label had at the first call is the one each later call starts from;
// call it again after each change of the text.
void fitText(QLabel *label);

} // namespace travamint::drawing
