// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/placement.h"

#include "platform/frameextents.h"
#include "drawing/icon.h"
#include "drawing/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <functional>

namespace travamint::platform {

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

// Calls centre whenever the frame round window changes while it is shown in its normal state.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *window, std::function<void()> centre)
        : QObject(window), m_window(window), m_centre(std::move(centre)), m_margins(frameMargins(window))
    {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
        watchFrameExtents(window, this, [this] { check(); });
    }

    static constexpr const char *name = "travamint-frame-watch";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Where the platform announces no frame of its own, a move, a resize or the first paint after
        // mapping is where a new frame shows.
        const QEvent::Type type = event->type();
        if (watched == m_window && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint))
            check();
        return QObject::eventFilter(watched, event);
    }

private:
    void check()
    {
        if (!m_window->isVisible() || m_window->windowState() != Qt::WindowNoState)
            return;
        const QMargins margins = frameMargins(m_window);
        if (margins != m_margins) {
            m_margins = margins;
            // Not from inside the window's own paint or geometry change.
            QMetaObject::invokeMethod(
                this, [this] { m_centre(); }, Qt::QueuedConnection);
        }
    }

    QWidget *m_window;
    std::function<void()> m_centre;
    QMargins m_margins;
};

// One watch a window: centring it again changes nothing.
void recentreWhenFramed(QWidget *window, std::function<void()> centre)
{
    if (!window->findChild<FrameWatch *>(QLatin1String(FrameWatch::name), Qt::FindDirectChildrenOnly))
        new FrameWatch(window, std::move(centre));
}

// The offset along one axis, in pixels.
int centredOffset(int screen, int outer, CentreRounding rounding)
{
    if (rounding == CentreRounding::WholeTwips)
        return drawing::twips(centredOrigin(drawing::pixelsToTwips(screen), drawing::pixelsToTwips(outer)));
    // A window larger than the screen goes off its top left.
    return qRound(screen / 2.0 - outer / 2.0);
}

} // namespace

int centredOrigin(double screenTwips, double windowTwips)
{
    return int(roundHalfEven(screenTwips - windowTwips)) / 2;
}

void centreOnScreen(QWidget *window, CentreRounding rounding)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = outerSize(window);
    moveFrameTo(window, area.topLeft() + QPoint(centredOffset(area.width(), outer.width(), rounding),
                                                centredOffset(area.height(), outer.height(), rounding)));
    recentreWhenFramed(window, [window, rounding] { centreOnScreen(window, rounding); });
}

void makeFixedDialog(QWidget *window, double widthTwips, double heightTwips)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(drawing::twips(QSizeF(widthTwips, heightTwips)));
    window->setWindowIcon(drawing::programIcon());
}

} // namespace travamint::platform
