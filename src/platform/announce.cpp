// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announce.h"

#include <QAccessibleWidget>
#include <QStatusBar>

namespace travamint::platform {

namespace {

QAccessibleInterface *notificationFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: the words are for the ear. The sighted user sees what they describe.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    // A window not on screen has no one to tell, and showing it later must not bring back old news.
    if (!window()->isVisible()) {
        hide();
        return;
    }
    if (isHidden()) {
        show();
        return;
    }
    // Already shown: tell the screen reader it showed afresh, so that the same words twice are read
    // twice. Hiding and showing the widget would say the same, but re-lays out the whole window each
    // time.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

Announcer *Announcer::of(QWidget *from)
{
    QWidget *window = from->window();
    QStatusBar *bar = window->findChild<QStatusBar *>();
    QWidget *home = bar && bar->window() == window ? static_cast<QWidget *>(bar) : window;
    if (auto *existing = home->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcer(home);
}

} // namespace travamint::platform
