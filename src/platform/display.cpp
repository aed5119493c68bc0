// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"

#include <QCoreApplication>

#include <X11/Xlib.h>

#include <cstring>

namespace travamint::platform {

namespace {

struct DisplayTexts {
    Q_DECLARE_TR_FUNCTIONS(Startup)
public:
    static QString none()
    {
        return tr("travamint: no display to show the window on; start it from a desktop session, or under a "
                  "virtual one with: xvfb-run -a travamint");
    }
    //: %1 is the X display as DISPLAY or -display names it, ":99"
    static QString unreachable(const QString &display)
    {
        return tr("travamint: the display %1 cannot be reached; start it from a desktop session, or under a "
                  "virtual one with: xvfb-run -a travamint")
            .arg(display);
    }
};

// The value after one of Qt's own options ("-platform", also written "--platform"); null when the
// option is not given, empty when nothing follows it.
const char *optionValue(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strncmp(arg, "--", 2) == 0)
            ++arg;
        if (std::strcmp(arg, name) == 0)
            return i + 1 < argc ? argv[i + 1] : "";
    }
    return nullptr;
}

// Qt takes Wayland in a Wayland session but GNOME's, where it keeps to X.
bool waylandSession()
{
    if (qgetenv("XDG_SESSION_TYPE") != "wayland")
        return false;
    return !qgetenv("XDG_CURRENT_DESKTOP").toLower().contains("gnome") &&
           !qgetenv("XDG_SESSION_DESKTOP").toLower().contains("gnome");
}

} // namespace

DisplayCheck::DisplayCheck(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || optionValue(argc, argv, "-platform"))
        return;
    const char *option = optionValue(argc, argv, "-display");
    const QByteArray x = option ? QByteArray(option) : qgetenv("DISPLAY");
    if (waylandSession()) {
        if (x.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            m_problem = Problem::NoDisplay;
        return;
    }
    // Qt would take xcb, which needs this X display and aborts without it.
    if (x.isEmpty()) {
        m_problem = Problem::NoDisplay;
    } else if (!(m_display = XOpenDisplay(x.constData()))) {
        m_problem = Problem::Unreachable;
        m_unreachable = QString::fromLocal8Bit(x);
    }
}

QString DisplayCheck::unavailable() const
{
    switch (m_problem) {
    case Problem::Reachable:
        break;
    case Problem::NoDisplay:
        return DisplayTexts::none();
    case Problem::Unreachable:
        return DisplayTexts::unreachable(m_unreachable);
    }
    return {};
}

void DisplayCheck::release()
{
    if (m_display)
        XCloseDisplay(static_cast<Display *>(m_display));
    m_display = nullptr;
}

} // namespace travamint::platform
