// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace travamint::ui {

// The databank page on the maker's web site; the host is a build setting.
QUrl databankUrl();

// Asks the desktop to open the databank page in the browser. Never reports anything.
void openDatabank();

} // namespace travamint::ui
