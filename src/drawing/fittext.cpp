// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace travamint::drawing {

namespace {

// The font a label had before its first fitting, kept on the label.
const char *const OwnFont = "travamintOwnFont";

// How far the label's text overruns the room its contents leave it in that font, laid out as the
// label lays it out (its alignment and indent, wrapped where it wraps): the room it takes over the
// room it has, above 1 while it does not fit.
double textOverflow(const QLabel *label, const QFont &font)
{
    const QString text = label->text();
    if (text.isEmpty())
        return 0;
    // As QLabel draws a plain text: inside its margin, and where it has a frame and no indent of its
    // own, half an "x" in from the side it is aligned to.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(font);
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = metrics.horizontalAdvance(u'x') / 2 - label->margin();
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    if (room.width() <= 0 || room.height() <= 0)
        return HUGE_VAL;
    int flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QRect taken = metrics.boundingRect(room, flags, text);
    const double wide = double(taken.width()) / room.width();
    const double high = double(taken.height()) / room.height();
    // Wrapped, a text takes lines in proportion to its area, which goes with the square of the size.
    return std::max(wide, label->wordWrap() ? std::sqrt(high) : high);
}

} // namespace

void fitText(QLabel *label)
{
    QVariant own = label->property(OwnFont);
    if (!own.isValid()) {
        own = label->font();
        label->setProperty(OwnFont, own);
    }
    // The label's own face as far down as the floor, then the other faces a figure takes; its own
    // face at the floor where none fits.
    const auto overflow = [label](const QFont &font) { return textOverflow(label, font); };
    const QFont base = own.value<QFont>();
    bool fits = false;
    const QFont inOwn = shrinkToFit(base, FigureFloorPoints, overflow, &fits);
    QFont fitted = inOwn;
    if (!fits) {
        for (const QFont &face : figureFaces(base, label->text()).mid(1)) {
            fitted = shrinkToFit(face, FigureFloorPoints, overflow, &fits);
            if (fits)
                break;
        }
        if (!fits)
            fitted = inOwn;
    }
    if (fitted != label->font())
        label->setFont(fitted);
}

} // namespace travamint::drawing
