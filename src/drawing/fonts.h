// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QLocale;
class QPaintDevice;

namespace travamint::drawing {

// The nearest installed equivalent of a font the layout names ("Arial", "MS Sans Serif", "Comic Sans MS").
QFont layoutFont(const QString &family, double pointSize, bool bold = false, bool italic = false);

// The font, or where neither its face nor any Qt falls back on for it draws every character of text
// (the italics of Liberation and DejaVu have no Arabic-Indic digits), the face that draws them
// upright, in the font's weight, slanted by Qt for an italic. The font itself where no face draws them
// all. Looked up once per face and characters.
QFont faceDrawing(const QFont &font, const QString &text);

// The narrow cut of the face "Arial" stands for, for figures too long for the regular one; empty when
// it is not installed.
QString narrowFamily();

// The faces a figure may take, in the order they are tried, each a copy of the font: its own face, the
// narrow cut, and for digits neither has (Arabic-Indic ones, which a fallback face draws), the face
// that draws the sample, condensed; none for a sample no installed face draws. The sample is laid out
// as the device draws it, or the screen.
QList<QFont> figureFaces(const QFont &font, const QString &sample, const QPaintDevice *device = nullptr);

// Whether an installed face draws the locale's ten digits, the figures' own face or one the font
// matcher falls back on. Asked once for each kind of digits; Bengali and Devanagari digits, for two,
// have no face among the fonts the program is packaged with.
bool drawsDigits(const QLocale &locale);

// The smallest size a figure is drawn in, in a rate box, in the table as on the printed card: smaller
// is no longer read at a glance.
inline constexpr double FigureFloorPoints = 7.0;

// The font at the largest size from its own down to floorPoints at which a text fits, and at the
// floor when it fits at none. overflow(font) says how far the text overruns its room in that font: the
// room it takes over the room it has, above 1 while it does not fit. Widths do not follow the size
// exactly, so each try shrinks in proportion and measures again. A font sized in pixels shrinks in
// whole pixels, down to one. fits, when given, says whether the text fits in the font returned, as
// the search last measured it.
QFont shrinkToFit(const QFont &font, double floorPoints, const std::function<double(const QFont &)> &overflow,
                  bool *fits = nullptr);

} // namespace travamint::drawing
