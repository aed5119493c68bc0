#include "ui/declares.h"

#include "platform/frameextents.h"
#include "platform/icon.h"
#include "platform/twips.h"

#include <QEvent>
#include <QMargins>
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

class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *window, std::function<void()> centre)
        : QObject(window), m_window(window), m_centre(std::move(centre)), m_margins(platform::frameMargins(window))
    {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
        platform::watchFrameExtents(window, this, [this] { check(); });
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
        const QMargins margins = platform::frameMargins(m_window);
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

} // namespace

void recentreWhenFramed(QWidget *window, std::function<void()> centre)
{
    if (!window->findChild<FrameWatch *>(QLatin1String(FrameWatch::name), Qt::FindDirectChildrenOnly))
        new FrameWatch(window, std::move(centre));
}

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
    const QSize outer = platform::outerSize(window);
    const int left = centredOrigin(pixelsToTwips(area.width()), pixelsToTwips(outer.width()));
    const int top = centredOrigin(pixelsToTwips(area.height()), pixelsToTwips(outer.height()));
    platform::moveFrameTo(window, area.topLeft() + twips(left, top));
    recentreWhenFramed(window, [window] { centreOnScreen(window); });
}

void makeFixedDialog(QWidget *window, double widthTwips, double heightTwips)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(platform::twips(QSizeF(widthTwips, heightTwips)));
    window->setWindowIcon(platform::programIcon());
}

} // namespace travamint::ui
