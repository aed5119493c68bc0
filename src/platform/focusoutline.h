// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace travamint::platform {

// A clear two-pixel outline in the highlight colour, drawn just inside the rectangle: the style's
// own dotted focus rectangle is hard to see on the program's grey.
inline void drawFocusOutline(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    painter.save();
    QPen pen(palette.color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace travamint::platform
