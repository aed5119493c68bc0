// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/countrylist.h"

#include "drawing/focusoutline.h"

#include <QFocusEvent>
#include <QPainter>

namespace travamint::app {

CountryList::CountryList(QWidget *parent) : QListWidget(parent)
{
    // No sorting: the list widget collates by the user's locale, which moves names about (Estonian
    // puts Z after S). The names arrive in plain character order and stay in it.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (selectedItems().isEmpty())
            return;
        m_pickedByThisPress = true;
        emit pickRequested();
    });
    // The press already picked a new item; only a click on the selected one still needs a pick.
    connect(this, &QListWidget::clicked, this, [this](const QModelIndex &index) {
        const bool again = !m_pickedByThisPress && selectionModel()->isSelected(index);
        m_pickedByThisPress = false;
        if (again)
            emit pickRequested();
    });
}

QString CountryList::currentText() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QItemSelectionModel::SelectionFlags CountryList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, event);
    // Ctrl+click or Ctrl+Space would leave the list without a country.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

void CountryList::focusInEvent(QFocusEvent *event)
{
    // Taking the focus makes the first row current; keep nothing current until the user moves,
    // so that the first arrow key selects the first country rather than the second.
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (!hadCurrent && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void CountryList::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

void CountryList::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    // A frame round the list shows where the keys go, also while nothing is picked and no item is marked.
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    travamint::drawing::drawFocusOutline(painter, viewport()->rect(), palette());
}

void CountryList::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    // dx and dy count rows while the list scrolls by rows, and the offsets are new already: the
    // pixels' move is the offset's change since the last scroll.
    const QPoint offset(horizontalOffset(), verticalOffset());
    const QPoint moved = m_offset - offset;
    m_offset = offset;
    if (!hasFocus())
        return;
    // The scroll moves the pixels already drawn, the focus frame's edges with the items: a line of it
    // would stay across the list. The scroll repaints only what it uncovers, so the frame is drawn anew
    // where it stands and where its edges were carried to, and nowhere else.
    const QRegion frame = travamint::drawing::focusOutlineArea(viewport()->rect());
    viewport()->update(frame + frame.translated(moved));
}

void CountryList::mousePressEvent(QMouseEvent *event)
{
    m_pickedByThisPress = false;
    QListWidget::mousePressEvent(event);
}

void CountryList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click is not a click of its own.
    m_pickedByThisPress = true;
    QListWidget::mouseDoubleClickEvent(event);
}

} // namespace travamint::app
