// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/fonts.h"

class QLabel;

namespace travamint::drawing {

// How far the label's text overruns the room its contents leave it in that font, laid out as the
// label lays it out (its alignment and indent, wrapped where it wraps): the room it takes over the
// room it has, above 1 while it does not fit.
double textOverflow(const QLabel *label, const QFont &font);

// For a label whose place stays where the window put it whatever the text, as the twips-placed
// windows' labels do: the text in the label's own font while it fits, or in the largest smaller size
// that fits, down to floorPoints, and failing that in the face's narrow cut, as a figure is drawn
// (figureFaces). The font the label had at the first call is the one each later call starts from;
// call it again after each change of the text.
void fitText(QLabel *label, double floorPoints = FigureFloorPoints);

} // namespace travamint::drawing
