// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace travamint::platform {

// Runs then once, from the event loop, after window is first painted on the screen: for work that
// must not hold up the first sight of the window. Call it before the window is first shown; nothing
// runs for a window never shown.
void afterFirstPaint(QWidget *window, std::function<void()> then);

} // namespace travamint::platform
