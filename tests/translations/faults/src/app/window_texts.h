// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts, one of them where lupdate loses the class: inside the braces of a member
// initialised with a qualified type.
#pragma once

#include "app/panels.h"
#include "app/window.h"

namespace travamint::app {

struct Texts {
    QString title = Window::tr("Window");
    Panels::Texts panels{Window::tr("Filed elsewhere")};
};

} // namespace travamint::app
