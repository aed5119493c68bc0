// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frameextents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>
#include <vector>

namespace travamint::platform {

namespace {

// Measures and places top-level windows with their frame counted in, and turns X11 property
// changes into callbacks when that frame changes. frameMargins is the base of the geometry:
// outerSize adds its margins to the client area and moveFrameTo offsets by them. watchFrameExtents
// hands its request to one filter for the whole application, built on first use, which matches
// property events against the native ids of the watched windows and queues the callbacks. On other
// platforms there is no filter, so the geometry still works but a watch is silently dropped.
class FrameExtentsFilter : public QAbstractNativeEventFilter {
public:
    explicit FrameExtentsFilter(xcb_atom_t atom) : m_atom(atom) {}

    void add(QWidget *window, QObject *context, std::function<void()> changed)
    {
        m_watches.push_back({window, context, std::move(changed)});
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit of response_type marks an event that a client sent with SendEvent; masking
        // it off leaves the bare type.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (property->atom != m_atom)
            return false;
        // Dead watches go before the loop below uses their pointers. Nothing else removes one, so
        // it stays until the next event for this atom.
        std::erase_if(m_watches, [](const Watch &w) { return !w.window || !w.context; });
        for (const Watch &w : m_watches)
            if (w.window->internalWinId() == property->window)
                // Queued: Qt reads the new frame only when it handles this event, after this filter.
                QMetaObject::invokeMethod(w.context, w.changed, Qt::QueuedConnection);
        // False lets Qt handle the event too, which it must do to learn the new frame.
        return false;
    }

private:
    struct Watch {
        QPointer<QWidget> window;
        QPointer<QObject> context;
        std::function<void()> changed;
    };
    xcb_atom_t m_atom;
    std::vector<Watch> m_watches;
};

FrameExtentsFilter *frameExtentsFilter()
{
    // Tried once: a null result is kept as well, so later calls do not ask again.
    static FrameExtentsFilter *filter = []() -> FrameExtentsFilter * {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return nullptr;
        static const char name[] = "_NET_FRAME_EXTENTS";
        // The 0 creates the atom if the server does not have it yet, so a watch may start before
        // the window manager. Fetching the reply waits for the server.
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        if (!reply)
            return nullptr;
        auto *f = new FrameExtentsFilter(reply->atom);
        // An xcb reply is allocated with malloc and belongs to the caller; the filter already has
        // its copy of the atom.
        std::free(reply);
        qGuiApp->installNativeEventFilter(f);
        return f;
    }();
    return filter;
}

} // namespace

QMargins frameMargins(const QWidget *window)
{
    // The window's own frame strut is refreshed only on a move; the platform window knows at once.
    if (const QWindow *handle = window->windowHandle())
        return handle->frameMargins();
    // With no platform window yet, the margins are the gaps between the two rectangles:
    // outer.left() 100 and inner.left() 105 give a left margin of 5.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize outerSize(const QWidget *window)
{
    return window->geometry().marginsAdded(frameMargins(window)).size();
}

void moveFrameTo(QWidget *window, QPoint position)
{
    if (!window->isVisible()) {
        window->move(position);
        return;
    }
    // A shown window's move() adds the frame it knew at its last move: place the client instead.
    const QMargins frame = frameMargins(window);
    // setGeometry() places the client area, so the corner moves in by the frame: position (100,
    // 100) with 5 at the left and 30 at the top puts the client at (105, 130), its size unchanged.
    window->setGeometry(QRect(position + QPoint(frame.left(), frame.top()), window->size()));
}

void watchFrameExtents(QWidget *window, QObject *context, std::function<void()> changed)
{
    if (FrameExtentsFilter *filter = frameExtentsFilter())
        filter->add(window, context, std::move(changed));
}

} // namespace travamint::platform
