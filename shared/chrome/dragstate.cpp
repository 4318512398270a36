/*
 * Moves a window by filtering the mouse events of one widget in it: a press notes the spot in the
 * shared state, and moves shift the window until the release. The filter returns false throughout,
 * so the widget still gets its events.
 */
#include "dragstate.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

DragState &DragState::instance()
{
    static DragState state;
    return state;
}

DragHandle::DragHandle(QWidget *handle) : QObject(handle), m_handle(handle)
{
    handle->installEventFilter(this);
    // Moves without a button held are reported too, and widgets only get those when tracking.
    handle->setMouseTracking(true);
}

bool DragHandle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return false;
    DragState &state = DragState::instance();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        state.dragging = true;
        state.press = mouse->position().toPoint();
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            if (QWindow *window = m_handle->window()->windowHandle()) {
                // The desktop may keep the release to itself once it has the move, so the drag
                // ends here.
                if (window->startSystemMove())
                    state.dragging = false;
            }
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (state.dragging) {
            QWidget *window = m_handle->window();
            // The handle travels with its window, so press stays valid: pressed at x 10 and now at
            // 13, the window goes 3 right.
            window->move(window->pos() + (mouse->position().toPoint() - state.press));
        }
        Q_EMIT mouseMoved();
        return false;
    }
    case QEvent::MouseButtonRelease:
        state.dragging = false;
        return false;
    default:
        return false;
    }
}
