// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <functional>

class QObject;
class QWidget;

namespace travamint::platform {

// The window manager's frame round a top-level window (title bar and borders) as the platform knows
// it now; empty while the window is not framed.
QMargins frameMargins(const QWidget *window);

// The window's size with that frame.
QSize outerSize(const QWidget *window);

// Puts the window's outer top-left corner, frame included, at position. A shown window's own idea
// of its frame lags behind the window manager's until it next moves, so the frame is asked for anew.
void moveFrameTo(QWidget *window, QPoint position);

// Calls changed, queued on context, each time the window manager sets or changes the frame round
// window. On X11 the frame arrives as a property of the window, with no move or resize of the client
// when the manager leaves it where it asked to be; elsewhere nothing is called.
void watchFrameExtents(QWidget *window, QObject *context, std::function<void()> changed);

} // namespace travamint::platform
