// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Ends the program once the watched window has been painted for the first time and the event loop
// has had one more turn to put the picture on the screen: the moment a user first sees the window.
// A caller that waits for more after the paint says so with await() and ends the wait with arrived().
class QuitAfterPaint : public QObject {
public:
    explicit QuitAfterPaint(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    void await() { ++m_awaited; }
    void arrived()
    {
        --m_awaited;
        quitWhenDone();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] {
                m_turned = true;
                quitWhenDone();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void quitWhenDone()
    {
        if (m_turned && m_awaited == 0)
            QCoreApplication::quit();
    }

    bool m_painted = false;
    bool m_turned = false;
    int m_awaited = 0;
};
