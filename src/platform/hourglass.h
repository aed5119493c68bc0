// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace travamint::platform {

// Shows the hourglass on one window while in scope and restores its pointer on every way out.
// Window-local on purpose: a message box shown meanwhile keeps the normal pointer.
class Hourglass {
public:
    explicit Hourglass(QWidget *window) : m_window(window)
    {
        if (m_window)
            m_window->setCursor(Qt::WaitCursor);
    }
    ~Hourglass()
    {
        if (m_window)
            m_window->unsetCursor();
    }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    QPointer<QWidget> m_window;
};

} // namespace travamint::platform
