// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cornerline.h"

#include "platform/announce.h"
#include "drawing/fonts.h"

#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>

namespace travamint::app {

CornerLine::CornerLine(QMenuBar *bar, const QFont &font) : QLabel(bar->parentWidget()), m_bar(bar)
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    bar->installEventFilter(this);
    place();
    raise();
}

void CornerLine::setLine(const QString &text, const QStringList &shorter)
{
    m_shorter = shorter;
    platform::showNamedText(this, text);
    setToolTip(text);
    update();
}

QRect CornerLine::textRect() const
{
    // Not the label's contents margins: a frame sets its own from its frame's width when polished.
    return contentsRect().adjusted(0, 0, -fontMetrics().averageCharWidth(), 0);
}

CornerLine::Shown CornerLine::shown() const
{
    const int room = textRect().width();
    const QStringList forms = QStringList(text()) + m_shorter;
    for (const QString &form : forms)
        if (fontMetrics().horizontalAdvance(form) <= room)
            return {form, font()};
    // The briefest form in a smaller size, as another language's may need; cut short at the floor.
    bool fits = false;
    const QFont smaller = drawing::shrinkToFit(
        font(), drawing::FigureFloorPoints,
        [&](const QFont &f) { return double(QFontMetrics(f).horizontalAdvance(forms.constLast())) / room; }, &fits);
    if (fits)
        return {forms.constLast(), smaller};
    return {QFontMetrics(smaller).elidedText(forms.constLast(), Qt::ElideRight, room), smaller};
}

QString CornerLine::shownText() const
{
    return shown().text;
}

bool CornerLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                             event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        place();
    return QLabel::eventFilter(watched, event);
}

int commandsEnd(const QMenuBar *bar)
{
    int end = 0;
    for (QAction *action : bar->actions())
        end = qMax(end, bar->actionGeometry(action).right() + 1);
    return end;
}

void CornerLine::place()
{
    // The last item's own padding keeps the line apart from it.
    const int itemsEnd = commandsEnd(m_bar);
    const QRect bar = m_bar->geometry();
    setGeometry(bar.left() + itemsEnd, bar.top(), qMax(0, bar.width() - itemsEnd), bar.height());
}

void CornerLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Shown line = shown();
    painter.setFont(line.font);
    style()->drawItemText(&painter, textRect(), Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), line.text,
                          foregroundRole());
}

} // namespace travamint::app
