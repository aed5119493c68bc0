// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace travamint::platform {

// Why the window could not be shown, asked before the application is built: Qt's xcb platform ends
// a program that finds no display with an abort and a core, and a traveller at a text console or
// over ssh deserves a line instead. Empty when a display is there, or when a platform was asked for
// (QT_QPA_PLATFORM, -platform), whose answer is then Qt's. An X display that is named is tried only
// where Qt would take the xcb platform.
QString displayUnavailable(int argc, char **argv);

} // namespace travamint::platform
