#include "labelbutton.h"

#include "twips.h"

#include <QMouseEvent>
#include <QWidget>

LabelButton::LabelButton(QWidget *face, QPoint pressedTwips, QPoint restTwips,
                         QWidget *clickArea)
    : QObject(face)
    , m_face(face)
    , m_area(clickArea ? clickArea : face)
    , m_pressed(pressedTwips)
    , m_rest(restTwips)
{
    m_area->installEventFilter(this);
    moveFace(false);
}

void LabelButton::moveFace(bool pressed)
{
    m_isPressed = pressed;
    const QPoint at = pressed ? m_pressed : m_rest;
    m_face->move(Twips::point(at.x(), at.y()));
}

bool LabelButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressable && (m_movingButtons & mouse->button()))
            moveFace(true);
        if (event->type() == QEvent::MouseButtonPress)
            Q_EMIT pressed(mouse->button());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_isPressed)
            moveFace(false);
        Q_EMIT released(mouse->button());
        if (mouse->button() == Qt::LeftButton && m_area->rect().contains(mouse->position().toPoint()))
            Q_EMIT clicked();
        return false;
    }
    default:
        return false;
    }
}
