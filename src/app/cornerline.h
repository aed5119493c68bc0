// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QStringList>

class QMenuBar;

namespace travamint::app {

// Where the bar's last command ends, its own padding included.
int commandsEnd(const QMenuBar *bar);

// One line of text over the free right-hand end of a window's menu bar, from after its last command
// to its end, at its height, following it as it resizes. It is the window's child, not the bar's
// corner widget: a corner widget joins the bar's size and is no child a screen reader finds among the
// bar's commands, where this one stands among the window's parts. A text too long for the room is
// drawn in the first of its shorter forms that fits, the last in a smaller size where even that does
// not, down to the floor, and cut short with an ellipsis there; the whole text is the tooltip and,
// as it says what it is, the accessible name.
class CornerLine : public QLabel {
    Q_OBJECT
public:
    CornerLine(QMenuBar *bar, const QFont &font);

    // The shorter forms longest first.
    void setLine(const QString &text, const QStringList &shorter);

    // What the line draws in the room it has.
    QString shownText() const;
    // Where it draws it: off the window's edge by as much as the commands keep from each other.
    QRect textRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shown {
        QString text;
        QFont font;
    };
    Shown shown() const;
    void place();

    QMenuBar *m_bar;
    QStringList m_shorter;
};

} // namespace travamint::app
