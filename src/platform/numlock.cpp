#include "platform/numlock.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace travamint::platform {

std::optional<bool> numLockOn()
{
    // Only X11 tells us; the offscreen and Wayland platforms cannot, and the native interface
    // must not be touched there.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    Display *display = x11->display();
    if (!display)
        return std::nullopt;
    Bool on = False;
    Atom atom = XInternAtom(display, "Num Lock", False);
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on == True;
}

} // namespace travamint::platform
