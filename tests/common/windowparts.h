// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QTest>

// A window's control by its object name; a missing one stops the test, as it is the test's own fault.
template <class T> T *namedChild(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Clicks a country in a list as a user does, scrolled into view; the name must stand there once.
inline void clickCountry(QListWidget *list, const QString &country)
{
    const QList<QListWidgetItem *> found = list->findItems(country, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}
