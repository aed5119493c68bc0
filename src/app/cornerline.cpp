// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cornerline.h"

#include "platform/announce.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyle>

namespace travamint::app {

CornerLine::CornerLine(QMenuBar *bar, const QFont &font) : QLabel(bar), m_bar(bar)
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    // Off the window's edge by as much as the items keep from each other.
    setContentsMargins(0, 0, fontMetrics().averageCharWidth(), 0);
    const QSize items = bar->sizeHint();
    m_itemsWidth = items.width();
    // QMenuBar grows to hold a corner widget taller than its height less these margins.
    const QStyle *style = bar->style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, bar) +
                        2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar) +
                        style->styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar, nullptr, bar);
    m_height = items.height() - margins;
    bar->setCornerWidget(this, Qt::TopRightCorner);
}

void CornerLine::setLine(const QString &text, const QString &shorter)
{
    m_shorter = shorter;
    platform::showNamedText(this, text);
    setToolTip(text);
    update();
}

QSize CornerLine::sizeHint() const
{
    // The last item's own padding keeps the line apart from it.
    return {qMax(0, m_bar->width() - m_itemsWidth), m_height};
}

QSize CornerLine::minimumSizeHint() const
{
    return {0, m_height};
}

QString CornerLine::shownText() const
{
    const int room = contentsRect().width();
    if (fontMetrics().horizontalAdvance(text()) <= room)
        return text();
    return fontMetrics().elidedText(m_shorter.isEmpty() ? text() : m_shorter, Qt::ElideRight, room);
}

void CornerLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(),
                          shownText(), foregroundRole());
}

} // namespace travamint::app
