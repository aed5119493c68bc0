// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ratebox.h"

#include "drawing/fonts.h"
#include "core/numbers.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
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
    bool fitted = false;
    const QFont font = drawing::shrinkToFit(
        m_base, drawing::FigureFloorPoints,
        [&](const QFont &f) {
            return room > 0 ? widthTaken(displayText(), f) / double(room) : std::numeric_limits<double>::infinity();
        },
        &fitted);
    applyFont(font);
    // Too wide even at the floor: a box that is left shows where the figure starts.
    if (left && !m_parked && !fitted) {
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

std::optional<QString> RateBox::arriving(const QString &text, qsizetype kept)
{
    const QString trimmed = text.trimmed();
    const qsizetype room = std::max<qsizetype>(0, maxLength() - kept);
    if (trimmed.size() <= room)
        return trimmed;
    emit arrivalRefused(tr("The text was not put in the box: it has %1 characters, and the box has room for %2.")
                            .arg(figureText(trimmed.size()), figureText(room)));
    return std::nullopt;
}

void RateBox::pasteWhole(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    // In place of the selection, as any paste.
    const std::optional<QString> text =
        arriving(QGuiApplication::clipboard()->text(mode), this->text().size() - selectedText().size());
    if (text && !text->isEmpty())
        insert(*text);
}

void RateBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        // Ctrl+Shift+Insert pastes the X selection, as the line edit has it.
        const bool selection = QGuiApplication::platformName() == QLatin1String("xcb") &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               event->key() == Qt::Key_Insert;
        pasteWhole(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RateBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The menu's Paste is the action connected to paste() (by name, in Qt 6.4); it pastes whole instead.
    for (QAction *action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] { pasteWhole(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void RateBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        // Where the press put the cursor, as the line edit pastes the X selection.
        deselect();
        pasteWhole(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RateBox::dropEvent(QDropEvent *event)
{
    const QString text = event->mimeData()->text();
    // A move inside the box leaves its length as it was.
    if (text.isNull() || isReadOnly() || (event->source() == this && event->dropAction() == Qt::MoveAction)) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop goes in where it lands, beside all the box holds.
    const std::optional<QString> whole = arriving(text, this->text().size());
    if (!whole) {
        event->ignore();
        return;
    }
    QMimeData trimmed;
    trimmed.setText(*whole);
    QDropEvent drop(event->position(), event->possibleActions(), &trimmed, event->buttons(), event->modifiers(),
                    event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void RateBox::inputMethodEvent(QInputMethodEvent *event)
{
    // One character is a key typed through the input method: it stops at the limit as typing does.
    const QString commit = event->commitString();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, commit);
    if (isReadOnly() || commit.isEmpty() || characters.toNextBoundary() == commit.size()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const qsizetype kept = text().size() - selectedText().size() - event->replacementLength();
    const std::optional<QString> whole = arriving(commit, kept);
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    if (whole)
        changed.setCommitString(*whole, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&changed);
    event->setAccepted(changed.isAccepted());
}

} // namespace travamint::app
