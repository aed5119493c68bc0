// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>

// Where a text's ink lies in a painted image: the bounding rectangle of the pixels, inside AREA, that
// differ visibly from BACKGROUND. Null when there is none.
inline QRect inkRect(const QImage &image, const QRect &area, const QColor &background)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & rgb.rect();
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = QColor::fromRgb(rgb.pixel(x, y));
            const int diff = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                             std::abs(c.blue() - background.blue());
            if (diff > 24)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// TEXT alone, in FONT and COLOUR on BACKGROUND, with room round it.
inline QImage textAlone(const QString &text, const QFont &font, const QColor &colour, const QColor &background)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPoint(10, 4 + metrics.ascent()), text);
    return image;
}

// Whether SHOWN, inside AREA, shows TEXT from its first ink on, as TEXT alone is drawn in FONT: pixel
// for pixel over the columns that SHOWN shows, and over all of TEXT's columns when WHOLE.
inline bool showsTextFromItsStart(const QImage &shown, const QRect &area, const QString &text, const QFont &font,
                                  const QColor &colour, const QColor &background, bool whole, QString *why)
{
    const QImage alone = textAlone(text, font, colour, background);
    const QRect want = inkRect(alone, alone.rect(), background);
    const QRect got = inkRect(shown, area, background);
    if (got.isNull()) {
        *why = QStringLiteral("no ink");
        return false;
    }
    if (whole && got.width() != want.width()) {
        *why = QStringLiteral("ink %1 px wide, the whole text %2 px").arg(got.width()).arg(want.width());
        return false;
    }
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const int columns = std::min(got.width(), want.width());
    for (int dx = 0; dx < columns; ++dx) {
        for (int dy = 0; dy < want.height(); ++dy) {
            if (a.pixel(got.left() + dx, got.top() + dy) != alone.pixel(want.left() + dx, want.top() + dy)) {
                *why = QStringLiteral("differs from the text's start in column %1 of its ink").arg(dx);
                return false;
            }
        }
    }
    return true;
}

// Inside a line edit's frame and what the style draws along it (shading, the focus frame): where its
// text's ink is looked for.
inline QRect insideLineEdit(const QWidget *edit)
{
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 2;
    return edit->rect().adjusted(frame, frame, -frame, -frame);
}
