// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace travamint::app {

// A country list, in the order its names come, that asks for a pick whenever its selected item
// changes (mouse, arrow keys, dragging) and on a click on the item that is already selected, once
// per click. It has no way to end up with nothing selected once something was.
class CountryList : public QListWidget {
    Q_OBJECT
public:
    explicit CountryList(QWidget *parent = nullptr);

    // The selected item's text; empty while nothing is selected.
    QString currentText() const;

signals:
    void pickRequested();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pickedByThisPress = false;
    QPoint m_offset; // the items' scroll offset in pixels, as the last scroll left it
};

} // namespace travamint::app
