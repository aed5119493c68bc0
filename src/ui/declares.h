#pragma once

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

// Moves a top-level window so that its outer frame is centred on its screen.
void centreOnScreen(QWidget *window);

// Shared by the About and credits windows: a fixed dialog with the program's icon, no minimise or
// maximise button, and a client area of the given size in twips.
void makeFixedDialog(QWidget *window, double widthTwips, double heightTwips);

} // namespace travamint::ui
