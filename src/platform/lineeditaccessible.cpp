// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lineeditaccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace travamint::platform {

namespace {

// Answers a screen reader's questions about a line edit: its text, cursor, selection, character
// positions and editing. The installed factory makes a LineEditAccessible for a QLineEdit; that
// object keeps no copy of the text and asks the widget each time. Questions about words,
// characters and sentences pass through answer() to textPiece, which has pieces() cut the text
// into spans and picks one by the offset. Changes to the text are built as a whole new string and
// pass through setWhole, which holds the length limit. Offsets count UTF-16 units, and an end
// offset is one past the last unit.
struct Span {
    int start;
    int end;
};

// The pieces a boundary cuts the text into, in order and covering it whole.
QList<Span> pieces(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    QList<Span> out;
    if (length == 0)
        return out;
    QTextBoundaryFinder::BoundaryType type;
    switch (boundary) {
    case QAccessible::CharBoundary:
        type = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    default:
        // A line edit shows one line.
        return {{0, length}};
    }
    // Word boundaries fall on both sides of a word, so the gaps are pieces too: "ab cd" gives 0 to
    // 2, 2 to 3 and 3 to 5.
    QTextBoundaryFinder finder(type, text);
    int start = 0;
    // Each step moves on by at least one unit, so the loop ends however the finder answers.
    while (start < length) {
        // The finder answers -1 when it has no further boundary; the last piece then runs to the
        // end of the text.
        const int next = int(finder.toNextBoundary());
        const int end = next > start && next <= length ? next : length;
        out.append({start, end});
        start = end;
    }
    return out;
}

// Tells a word from the spaces and punctuation that are also cut out as pieces; one letter or
// digit is enough.
bool isWord(const QString &text, Span span)
{
    return std::any_of(text.begin() + span.start, text.begin() + span.end,
                       [](QChar c) { return c.isLetterOrNumber(); });
}

TextPiece pieceOf(const QString &text, Span span)
{
    return {text.mid(span.start, span.end - span.start), span.start, span.end};
}

} // namespace

// An offset of -1 means the end of the text; others outside 0 to the length give a default piece.
// For words in "ab cd", offset 2 lies in the gap, so At gives "ab", which ends there; Before finds
// no earlier word and gives an empty piece at 0; After skips the gap and gives "cd".
TextPiece textPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary, PieceWhere where)
{
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return {};
    const QList<Span> all = pieces(text, boundary);
    const bool words = boundary == QAccessible::WordBoundary;
    const auto counts = [&](Span span) { return !words || isWord(text, span); };

    // The piece at the offset: the one holding it; in the gap after a word, or at the end, the word
    // or other piece that ends there, as a multi-line text edit answers. A character at the end is
    // the empty one there.
    const auto holding =
        std::find_if(all.begin(), all.end(), [&](Span s) { return s.start <= offset && offset < s.end; });
    const auto ending = std::find_if(all.begin(), all.end(), [&](Span s) { return s.end == offset; });
    auto at = all.end();
    // The order matters: a piece that counts is preferred, first the one holding the offset, then
    // the one ending there, and a gap is taken only for want of both. In ", ab" offset 0 has no
    // word, so the comma is the answer.
    if (holding != all.end() && counts(*holding))
        at = holding;
    else if (ending != all.end() && counts(*ending) && boundary != QAccessible::CharBoundary)
        at = ending;
    else if (holding != all.end())
        at = holding;
    else if (boundary != QAccessible::CharBoundary && ending != all.end())
        at = ending;
    // With nothing found, an empty span at the offset still lets Before search backwards: for
    // characters in "abc", offset 3 gives an empty piece for At and "c" for Before.
    const Span here = at != all.end() ? *at : Span{offset, offset};

    switch (where) {
    case PieceWhere::At:
        return at != all.end() ? pieceOf(text, here) : TextPiece{QString(), offset, offset};
    case PieceWhere::Before:
        // Searched from the back, so the first match is the nearest piece that ends by the start
        // of the current one.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->end <= here.start && counts(*it))
                return pieceOf(text, *it);
        return {QString(), 0, 0};
    case PieceWhere::After:
        // No piece was found only for a character at the very end or in an empty text, and nothing
        // follows either.
        if (at != all.end())
            for (const Span &s : all)
                if (s.start >= here.end && counts(s))
                    return pieceOf(text, s);
        return {QString(), length, length};
    }
    return {};
}

namespace {

// Qt's own line edit interface, but for the boundaries and attributes, on public API only.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        // Objects connected to these signals are reported as controlled by the line edit.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *lineEdit() const { return static_cast<QLineEdit *>(object()); }
    // The password modes count as not echoed, PasswordEchoOnEdit included, even while it shows
    // what is being typed.
    bool echoed() const { return lineEdit()->echoMode() == QLineEdit::Normal; }

    // Each interface is a separate base class at its own address, so the pointer must be cast to
    // the very type asked for before it becomes void; the caller casts it straight back to that
    // type.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        QString str;
        if (t == QAccessible::Value) {
            // Text in a password mode is given as asterisks of the same length, "abc" as "***";
            // NoEcho leaves the string empty.
            if (echoed())
                str = lineEdit()->text();
            else if (lineEdit()->echoMode() != QLineEdit::NoEcho)
                str = QString(lineEdit()->text().size(), QLatin1Char('*'));
        }
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        // The placeholder serves as the description only when the widget has none of its own.
        if (str.isEmpty() && t == QAccessible::Description)
            str = lineEdit()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString newText = text;
        // The line edit's own setText() does not ask the validator, so it is asked here.
        // validate() may change the string it is given, so it works on the copy, and that copy is
        // what is stored. A text that is merely Intermediate is refused too.
        if (const QValidator *validator = lineEdit()->validator()) {
            int pos = 0;
            if (validator->validate(newText, pos) != QValidator::Acceptable)
                return;
        }
        setWhole(newText);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // As Qt's own tells it: editable, and read-only besides where it is.
        state.editable = true;
        if (lineEdit()->isReadOnly())
            state.readOnly = true;
        if (!echoed())
            state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    // Selection and cursor.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, index 0; for another index, or with nothing
        // selected, both offsets stay 0.
        if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
            return;
        *startOffset = lineEdit()->selectionStart();
        *endOffset = lineEdit()->selectionEnd();
    }
    int selectionCount() const override { return lineEdit()->hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            lineEdit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The line edit takes a start and a length: offsets 2 and 5 become start 2, length 3.
        if (selectionIndex == 0)
            lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return lineEdit()->cursorPosition(); }
    void setCursorPosition(int position) override { lineEdit()->setCursorPosition(position); }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || !echoed())
            return QString();
        return lineEdit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(lineEdit()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return answer(offset, boundary, PieceWhere::Before, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return answer(offset, boundary, PieceWhere::After, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return answer(offset, boundary, PieceWhere::At, startOffset, endOffset);
    }

    // A line edit has no formatting: one run of no attributes covers the whole text.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = characterCount();
        // The special offsets follow IAccessible2: -2 is the cursor and -1 the end of the text.
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1)
            offset = length;
        // The end offset counts as inside, so a cursor after the last character still gets the
        // run.
        const bool inside = offset >= 0 && offset <= length;
        *startOffset = inside ? 0 : -1;
        *endOffset = inside ? length : -1;
        return QString();
    }

    // Geometry, from the text laid out as the line edit lays it out, placed by its cursor: Qt tells
    // an input method a rectangle centred on the cursor.
    QRect characterRect(int offset) const override
    {
        const QLineEdit *edit = lineEdit();
        const QString shown = edit->displayText();
        // The offset just past the last character has no character to measure, so it gets an empty
        // rectangle.
        if (edit->echoMode() == QLineEdit::NoEcho || offset < 0 || offset >= shown.size())
            return QRect();
        QTextLayout layout(shown, edit->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return QRect();
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The origin is where the text's x = 0 falls in the widget, scrolling included. A cursor
        // rectangle at x 40, 2 wide, has its centre at 41; if the layout puts the cursor at 30,
        // the origin is 11, and a character from 5 to 12 is drawn at 16, 7 wide.
        const qreal origin = cursor.x() + cursor.width() / 2.0 - line.cursorToX(edit->cursorPosition());
        const qreal left = line.cursorToX(offset);
        const qreal right = line.cursorToX(offset + 1);
        // In right-to-left text the next offset lies further left, hence the smaller edge and the
        // absolute width.
        const QRect rect(qRound(origin + std::min(left, right)), cursor.y(), qRound(std::abs(right - left)),
                         QFontMetrics(edit->font()).height());
        return QRect(edit->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The start comes last, so the cursor ends there and the line edit keeps that end in view.
        // The user's cursor really moves.
        lineEdit()->setCursorPosition(endIndex);
        lineEdit()->setCursorPosition(startIndex);
    }

    // Editing. A text longer than the box allows is refused, not cut into another.
    void deleteText(int startOffset, int endOffset) override
    {
        setWhole(lineEdit()->text().remove(startOffset, endOffset - startOffset));
    }
    // text() returns a copy, so the widget is untouched until setWhole accepts the result. With a
    // limit of 5, inserting "xy" into "abcd" would make 6, and the text stays "abcd".
    void insertText(int offset, const QString &text) override { setWhole(lineEdit()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Done in one step, so the limit applies to the finished text: at a limit of 5, two
        // characters of "abcde" can be replaced by two others, and listeners get one change rather
        // than two.
        setWhole(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QString answer(int offset, QAccessible::TextBoundaryType boundary, PieceWhere where, int *startOffset,
                   int *endOffset) const
    {
        // Hidden text yields no piece, and the -1 offsets keep even its word boundaries from being
        // told.
        if (!echoed()) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        // textPiece understands -1 but not -2, which it would reject as out of range, so the
        // cursor is filled in here.
        if (offset == -2)
            offset = cursorPosition();
        const TextPiece piece = textPiece(lineEdit()->text(), offset, boundary, where);
        *startOffset = piece.start;
        *endOffset = piece.end;
        return piece.text;
    }

    // The length is checked first because the line edit's setText() would cut a longer text to
    // fit. That call also clears the selection and the undo history and puts the cursor at the
    // end, so a caller that wants the cursor elsewhere must set it afterwards.
    void setWhole(const QString &text)
    {
        if (text.size() <= lineEdit()->maxLength())
            lineEdit()->setText(text);
    }
};

QAccessibleInterface *lineEditFactory(const QString &className, QObject *object)
{
    // Asked with each class name from the object's own up to QObject: "QLineEdit" covers every
    // subclass, and an installed factory comes before Qt's own.
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType())
        if (auto *edit = qobject_cast<QLineEdit *>(object))
            return new LineEditAccessible(edit);
    // Null passes the object on to the next factory, and in the end to Qt's own.
    return nullptr;
}

} // namespace

void installLineEditAccessibility()
{
    // The static runs its initialiser once, so repeated calls do not install the factory again. Qt
    // keeps the interface it has made for a widget, so this must run before a line edit is first
    // asked for one.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace travamint::platform
