// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace travamint::platform {

// Whether the window can be shown, asked before the application is built: Qt's xcb platform ends a
// program that finds no display with an abort and a core, and a traveller at a text console or over
// ssh deserves a line instead. A platform asked for (QT_QPA_PLATFORM, -platform) is Qt's to answer.
// An X display is tried only where Qt would take the xcb platform, and the connection is held until
// release(): a bare X server whose last client leaves resets, and keeps the next one waiting.
class DisplayCheck {
public:
    DisplayCheck(int argc, char **argv);
    ~DisplayCheck() { release(); }
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    // The one line that says why the window cannot be shown, in the catalogue's words once one is
    // loaded; empty when it can.
    QString unavailable() const;
    // Once the application has a connection of its own.
    void release();

private:
    enum class Problem { Reachable, NoDisplay, Unreachable } m_problem = Problem::Reachable;
    QString m_unreachable;     // the display that does not answer
    void *m_display = nullptr; // Xlib's Display, kept out of this header
};

} // namespace travamint::platform
