// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegion>

namespace travamint::drawing {

constexpr int FocusOutlineWidth = 2;

// A clear two-pixel outline in the highlight colour, drawn just inside the rectangle: the style's
// own dotted focus rectangle is hard to see on the program's grey.
inline void drawFocusOutline(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    painter.save();
    QPen pen(palette.color(QPalette::Active, QPalette::Highlight), FocusOutlineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

// Every pixel drawFocusOutline may touch in the rectangle, with one more for the pen's rounding.
inline QRegion focusOutlineArea(const QRect &rect)
{
    const int band = FocusOutlineWidth + 1;
    return QRegion(rect) - QRegion(rect.adjusted(band, band, -band, -band));
}

} // namespace travamint::drawing
