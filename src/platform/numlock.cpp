// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numlock.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
// Xlib's names for the event types would hide Qt's.
#undef KeyPress
#undef KeyRelease

namespace travamint::platform {

namespace {
std::optional<bool> g_inKeyEvents;
} // namespace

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

bool numLockInKeyEvents()
{
    if (g_inKeyEvents)
        return *g_inKeyEvents;
    // "wayland", "wayland-egl" and the like.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void setNumLockInKeyEvents(std::optional<bool> on)
{
    g_inKeyEvents = on;
}

std::optional<bool> numLockAfterKey(const KeySeen &key, std::optional<bool> previous)
{
    const bool bit = key.nativeModifiers & NumLockModifier;
    if (key.key != Qt::Key_NumLock)
        return bit;
    // The compositor sends the new lock state only after the key itself: the press still carries
    // the old one and so means the opposite. While the key is held its modifier counts as down,
    // so its release shows the bit set whether the lock went on or off.
    if (key.type == QEvent::KeyPress && !key.autoRepeat)
        return !bit;
    return previous;
}

} // namespace travamint::platform
