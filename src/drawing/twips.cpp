// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace travamint::drawing {

double twipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int twips(double t)
{
    return int(std::lround(t / twipsPerPixel()));
}

QPoint twips(double left, double top)
{
    return {twips(left), twips(top)};
}

QSize twips(QSizeF size)
{
    return {twips(size.width()), twips(size.height())};
}

QRect twipsRect(double left, double top, double width, double height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

double pixelsToTwips(double px)
{
    return px * twipsPerPixel();
}

} // namespace travamint::drawing
