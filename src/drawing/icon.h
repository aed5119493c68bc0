// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace travamint::drawing {

// The program's icon, from pixmaps rendered at build time (cheap to load; no SVG at start-up).
QIcon programIcon();

} // namespace travamint::drawing
