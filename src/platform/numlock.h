// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QtGlobal>

#include <optional>

namespace travamint::platform {

// The Num Lock state as the X server tells it, or nullopt where the platform cannot be asked.
std::optional<bool> numLockOn();

// Whether the platform tells the state only through key events, in their native modifiers
// (Wayland): there is no asking for it there.
bool numLockInKeyEvents();

// Test hook: numLockInKeyEvents() answers ON until reset with nullopt.
void setNumLockInKeyEvents(std::optional<bool> on);

// The modifier bit the common keymap gives Num Lock (Mod2).
inline constexpr quint32 NumLockModifier = 0x10;

// What of a key event tells about Num Lock.
struct KeySeen {
    QEvent::Type type; // KeyPress or KeyRelease
    int key;           // Qt::Key
    bool autoRepeat;
    quint32 nativeModifiers;
};

// Num Lock after KEY, from the native modifiers it came with; PREVIOUS where the event cannot tell.
std::optional<bool> numLockAfterKey(const KeySeen &key, std::optional<bool> previous);

} // namespace travamint::platform
