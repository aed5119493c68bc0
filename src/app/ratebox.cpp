// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ratebox.h"

#include "platform/fonts.h"

#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <limits>
#include <utility>

namespace travamint::app {

namespace {

// QLineEdit keeps this margin on either side of its text inside the style's contents rectangle.
constexpr int LineEditMargin = 2;

// The width the line edit lays the text out in, measured as it measures it.
qreal naturalWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

// The line edit scrolls as soon as the text and one pixel for the cursor pass the room.
int widthTaken(const QString &text, const QFont &font)
{
    return qRound(naturalWidth(text, font)) + 1;
}

} // namespace

RateBox::RateBox(QWidget *parent) : QLineEdit(parent), m_base(font())
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A text set while the box is left puts the cursor at its end, not where the user left it.
        if (!hasFocus())
            m_parked.reset();
        fitText(!hasFocus());
    });
}

int RateBox::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return contents.width() - 2 * LineEditMargin;
}

bool RateBox::fits(const QFont &font) const
{
    return widthTaken(displayText(), font) <= textRoom();
}

void RateBox::fitText(bool left)
{
    if (m_base.pointSizeF() <= 0)
        return; // a pixel-sized font has no floor in points
    const int room = textRoom();
    const QFont font = platform::shrinkToFit(m_base, platform::FigureFloorPoints, [&](const QFont &f) {
        return room > 0 ? widthTaken(displayText(), f) / double(room) : std::numeric_limits<double>::infinity();
    });
    applyFont(font);
    // Too wide even at the floor: a box that is left shows where the figure starts.
    if (left && !m_parked && !fits(font)) {
        m_parked = Parked{cursorPosition(), selectionStart(), int(selectedText().size())};
        if (selectionStart() == 0)
            setSelection(m_parked->selectionLength, -m_parked->selectionLength); // kept, cursor at its start
        else
            setCursorPosition(0);
    }
}

void RateBox::applyFont(const QFont &font)
{
    if (font == this->font())
        return;
    m_applying = true;
    setFont(font);
    m_applying = false;
}

void RateBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_applying) {
        m_base = font();
        fitText(!hasFocus());
    } else if (event->type() == QEvent::StyleChange) {
        fitText(!hasFocus());
    }
}

void RateBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fitText(!hasFocus());
}

void RateBox::focusInEvent(QFocusEvent *event)
{
    // Back to where the user left off, before the line edit acts on the focus as it always does.
    if (const std::optional<Parked> parked = std::exchange(m_parked, std::nullopt)) {
        if (parked->selectionStart < 0)
            setCursorPosition(parked->cursor);
        else if (parked->cursor == parked->selectionStart)
            setSelection(parked->selectionStart + parked->selectionLength, -parked->selectionLength);
        else
            setSelection(parked->selectionStart, parked->selectionLength);
    }
    QLineEdit::focusInEvent(event);
}

void RateBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    fitText(true);
}

} // namespace travamint::app
