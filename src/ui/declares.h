#pragma once

#include <functional>

class QWidget;

namespace travamint::ui {

// The credits gesture's arming flags, shared by the About and credits windows for the whole run.
// IconCornerY is only ever set together with IconCornerX.
extern bool IconCornerX;
extern bool IconCornerY;

// The top (or left) of a window centred on the screen, in twips: the difference rounded to a whole
// number (ties to even), then halved in whole numbers toward zero, so an oversized window goes
// negative by the truncated half.
int centredOrigin(double screenTwips, double windowTwips);

// Moves a top-level window so that its outer frame is centred on its screen, and again once the
// window manager has framed it.
void centreOnScreen(QWidget *window);

// Until a window is mapped its outer size is its client size, and the window manager's frame (title
// bar and borders) becomes known only with the first move or resize after mapping. This calls
// centre again whenever the frame round window changes while it is shown in its normal state.
// Calling it again for the same window changes nothing.
void recentreWhenFramed(QWidget *window, std::function<void()> centre);

// Shared by the About and credits windows: a fixed dialog with the program's icon, no minimise or
// maximise button, and a client area of the given size in twips.
void makeFixedDialog(QWidget *window, double widthTwips, double heightTwips);

} // namespace travamint::ui
