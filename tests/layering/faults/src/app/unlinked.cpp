// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue, which the main window may include but does not link.
#include "catalogue/angled.h"
