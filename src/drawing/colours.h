// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace travamint::drawing {

// The program's colours, shared by its windows and the printed chart.
inline constexpr QColor Grey(192, 192, 192);
// Dimmed text that stays readable on Grey, and the dark side of an etched line.
inline constexpr QColor DarkGrey(128, 128, 128);
inline constexpr QColor OriginGreen(0, 128, 0);
inline constexpr QColor DestinationRed(192, 0, 0);

inline void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// Text and background colours; an invalid background leaves the widget see-through.
inline void setColours(QWidget *widget, const QColor &text, const QColor &background = QColor())
{
    setColour(widget, QPalette::WindowText, text);
    if (background.isValid()) {
        setColour(widget, QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
}

} // namespace travamint::drawing
