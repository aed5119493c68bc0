// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

namespace travamint::platform {

// Every line edit of the program (the rate boxes, the help window's filter and search boxes, the
// file dialogs' name fields) answers a screen reader through an accessible text of our own. Qt
// 6.4's own spins for good when a client asks for the word or the line at the offset just past the
// last character, where the cursor stands after typing, and tells each offset's text attributes as
// an empty range, from which Orca rebuilds the text one character short. Ours answers every
// boundary at every offset from 0 to the length, and its attributes cover the whole text. Install
// it once, before the first line edit is shown to a client.
void installLineEditAccessibility();

// One piece of a text at an offset, as the accessible text answers for a boundary: the piece
// that holds the offset ("at"), the one before it or the one after it.
struct TextPiece {
    QString text;
    int start = -1;
    int end = -1;
    bool operator==(const TextPiece &other) const = default;
};
enum class PieceWhere { At, Before, After };

// The piece of text for a boundary at offset (0 to the length; -1 for the length). A single line:
// a line and a paragraph are the whole text. At the end, a word, a sentence or a line is the one
// that ends there ("143", 0, 3), and a character is the empty one there. Where there is no piece
// before (after) it, the answer is empty at the start (the end); an offset out of range is -1, -1.
TextPiece textPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary, PieceWhere where);

} // namespace travamint::platform
