// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace travamint::ui {

// Shows the About window modally; returns when it closes.
void showAbout(QWidget *owner);

} // namespace travamint::ui
