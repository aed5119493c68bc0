// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a window shows, read off its widgets as they stand: every text a user can read there, the
// texts that do not fit their control, the controls that overlap a sibling, and where each control
// stands. The texts are not judged here; the test knows what a text of the catalogue looks like.

#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct WindowSight {
    struct Text {
        QString where; // the control's path in the window, and what of it the text is
        QString text;
    };
    QList<Text> texts;
    QStringList cutOff;           // "where: text" of a text its control shows only in part
    QSet<QString> overlaps;       // "parent: one / other"
    QHash<QString, QRect> places; // every control by its path, in the window's coordinates

    // Another look, its paths prefixed with the state it was taken in.
    void add(const QString &state, const WindowSight &other);
};

// One look at a shown window. skip leaves out a control and everything in it whose texts are not the
// program's to give, such as the help's own pages.
WindowSight look(const QWidget *window, const std::function<bool(const QWidget *)> &skip = {});

// One look at a single control of a window.
WindowSight lookAt(const QWidget *control);

// The control's path from its window: each step its object name, or its class and its place among its
// siblings of that class.
QString pathOf(const QWidget *widget);
