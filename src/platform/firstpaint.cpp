// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace travamint::platform {

namespace {

// Waits for the widget's native window, which a widget has once shown, and then for its first
// exposure: Qt paints the window as it handles that event, so a step queued from here comes after.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        if (!watchNativeWindow())
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            if (watchNativeWindow())
                m_window->removeEventFilter(this);
        } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose &&
                   m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, m_window, m_then);
            deleteLater();
        }
        return false;
    }

private:
    bool watchNativeWindow()
    {
        QWindow *native = m_window->windowHandle();
        if (!native)
            return false;
        native->installEventFilter(this);
        return true;
    }

    QWidget *m_window;
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    new FirstPaintWatch(window, std::move(then));
}

} // namespace travamint::platform
