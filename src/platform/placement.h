// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace travamint::platform {

// How a centred window's offset from the screen's edge comes out in whole pixels.
enum class CentreRounding {
    // Half the screen less half the outer size, in pixels, rounded to the nearest pixel.
    NearestPixel,
    // In twips, by centredOrigin below, then turned into pixels.
    WholeTwips,
};

// The top (or left) of a window centred on the screen, in twips: the difference rounded to a whole
// number (ties to even), then halved in whole numbers toward zero, so an oversized window goes
// negative by the truncated half.
int centredOrigin(double screenTwips, double windowTwips);

// Moves a top-level window so that its outer frame is centred on its screen, and again whenever the
// window manager frames it anew while it is shown in its normal state. Until a window is mapped its
// outer size is its client size, and the frame (title bar and borders) becomes known only after.
void centreOnScreen(QWidget *window, CentreRounding rounding);

// A fixed dialog with the program's icon, no minimise or maximise button, and a client area of the
// given size in twips.
void makeFixedDialog(QWidget *window, double widthTwips, double heightTwips);

} // namespace travamint::platform
