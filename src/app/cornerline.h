// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QMenuBar;

namespace travamint::app {

// One line of text in the free right-hand corner of a menu bar. A corner widget joins the bar's size,
// so this one is exactly as tall as the bar's items and as wide as the room they leave: the bar keeps
// its height and every item its place. A text too long for the room is drawn in its shorter form, cut
// short with an ellipsis where even that does not fit; the whole text is the tooltip and, as it says
// what it is, the accessible name.
class CornerLine : public QLabel {
    Q_OBJECT
public:
    // Measures the bar's items as they stand, then takes its corner.
    CornerLine(QMenuBar *bar, const QFont &font);

    void setLine(const QString &text, const QString &shorter);

    // What the line draws in the room it has.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMenuBar *m_bar;
    QString m_shorter;
    int m_itemsWidth; // the bar's own width for its items and margins
    int m_height;     // the room the bar gives a corner without growing
};

} // namespace travamint::app
