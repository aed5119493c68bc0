// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QFont>
#include <QLineEdit>

#include <optional>

namespace travamint::app {

// A rate box that never hides the start of its figure: a text wider than the box is drawn in a
// smaller size of the box's font, down to the figures' floor, and a text still wider shows from its start
// whenever the box is left. The font given with setFont() stays the box's size for texts that fit.
// Text that comes at once (a paste by key, menu or middle click, a drop, an input method's commit of
// more than one character) comes without its leading and trailing white space, and whole or not at
// all: the length limit never cuts it into another number. Typing stops at the limit as in any
// line edit.
class RateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit RateBox(QWidget *parent = nullptr);

    // The font set on the box, as it draws a text that fits.
    QFont baseFont() const { return m_base; }
    // Whether the whole text shows in the box at the size it is drawn in now.
    bool textFits() const { return fits(font()); }

signals:
    // Text that came at once did not fit and the box kept what it had; why says so in a sentence.
    void arrivalRefused(const QString &why);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // The text that came at once, trimmed, if it fits with the number of characters the box keeps
    // of its own; none, and the refusal told, when it does not.
    std::optional<QString> arriving(const QString &text, qsizetype kept);
    void pasteWhole(QClipboard::Mode mode);
    int textRoom() const;
    bool fits(const QFont &font) const;
    // LEFT: the box does not have the focus, so a text too wide shows from its start.
    void fitText(bool left);
    void applyFont(const QFont &font);

    QFont m_base;
    bool m_applying = false;
    // Where the cursor and selection were when the box was left with its start brought into view.
    struct Parked {
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    std::optional<Parked> m_parked;
};

} // namespace travamint::app
