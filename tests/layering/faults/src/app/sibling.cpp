// SPDX-License-Identifier: GPL-3.0-or-later
// A sibling written without its room.
#include "window.h"
