// SPDX-License-Identifier: GPL-3.0-or-later
// A widget in a room that links Qt Core alone.
#include <QWidget>
