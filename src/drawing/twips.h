// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace travamint::drawing {

// Twips (1/1440 inch) to device-independent pixels through the screen's logical DPI,
// so 15 twips are 1 pixel at 96 DPI and layouts keep their proportions at any scale.
double twipsPerPixel();
int twips(double t);
QPoint twips(double left, double top);
QSize twips(QSizeF size);
QRect twipsRect(double left, double top, double width, double height);
double pixelsToTwips(double px);

} // namespace travamint::drawing
