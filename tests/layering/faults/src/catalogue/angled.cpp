// SPDX-License-Identifier: GPL-3.0-or-later
// One of ours in angle brackets.
#include <app/window.h>
