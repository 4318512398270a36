#include "keypreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, std::function<bool(QKeyEvent *)> handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    // Only the application sees a key before the focused control does.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key the focused control leaves alone travels on to its parents; it is looked at once,
    // when it reaches its first widget.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    return m_handler(static_cast<QKeyEvent *>(event));
}
