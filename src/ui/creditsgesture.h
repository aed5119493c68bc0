// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace travamint::ui {

// The credits gesture, shared by the About and credits windows for the whole run: the icon's corner
// arms it (IconCornerY is only ever set together with IconCornerX), the credits window disarms it,
// and CreditsKeys holds the last keys typed towards the code, across About windows.
struct CreditsGesture {
    bool IconCornerX = false;
    bool IconCornerY = false;
    QString CreditsKeys;

    bool armed() const { return IconCornerX && IconCornerY; }
};

// The program's one gesture.
CreditsGesture &creditsGesture();

} // namespace travamint::ui
