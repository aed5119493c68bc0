// SPDX-License-Identifier: GPL-3.0-or-later
// The core reaching up to the main window.
#include "app/window.h"
#include "catalogue/angled.h"
