// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Installs a message handler that lets the offscreen platform's known noise through and turns
// every other Qt warning into a test failure. Call it first in initTestCase().
void failOnQtWarnings();

// Whether a translation context is one of Qt's: Qt names its contexts after its classes ("QPlatformTheme",
// "QtCore"), and none of ours starts so.
bool isQtContext(const char *context);
