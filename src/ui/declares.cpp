#include "ui/declares.h"

#include "platform/icon.h"
#include "platform/twips.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

namespace travamint::ui {

bool IconCornerX = false;
bool IconCornerY = false;

namespace {

double roundHalfEven(double v)
{
    const double down = std::floor(v);
    const double rest = v - down;
    if (rest > 0.5)
        return down + 1;
    if (rest < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

} // namespace

int centredOrigin(double screenTwips, double windowTwips)
{
    return int(roundHalfEven(screenTwips - windowTwips)) / 2;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    using platform::pixelsToTwips;
    using platform::twips;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    const int left = centredOrigin(pixelsToTwips(area.width()), pixelsToTwips(outer.width()));
    const int top = centredOrigin(pixelsToTwips(area.height()), pixelsToTwips(outer.height()));
    window->move(area.topLeft() + twips(left, top));
}

void makeFixedDialog(QWidget *window, double widthTwips, double heightTwips)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(platform::twips(QSizeF(widthTwips, heightTwips)));
    window->setWindowIcon(platform::programIcon());
}

} // namespace travamint::ui
