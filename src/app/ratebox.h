// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLineEdit>

#include <optional>

namespace travamint::app {

// A rate box that never hides the start of its figure: a text wider than the box is drawn in a
// smaller size of the box's font, down to the figures' floor, and a text still wider shows from its start
// whenever the box is left. The font given with setFont() stays the box's size for texts that fit.
class RateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit RateBox(QWidget *parent = nullptr);

    // The font set on the box, as it draws a text that fits.
    QFont baseFont() const { return m_base; }
    // Whether the whole text shows in the box at the size it is drawn in now.
    bool textFits() const { return fits(font()); }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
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
