// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include "ui/aboutwindow.h"

namespace travamint::ui {

void showAbout(QWidget *owner)
{
    // A fresh window each time: every showing loads it anew.
    AboutROVA about(owner);
    about.exec();
}

} // namespace travamint::ui
