/*
 * Makes a button of a plain widget by filtering the events of its click area. Mouse and keys move
 * the face between two positions and lead to the same signals; click() runs the whole sequence at
 * once, without a mouse. The area holds a property pointing back to its button, by which
 * ofClickArea() finds it.
 */
#include "labelbutton.h"

#include "chromeaccessibility.h"
#include "focusmark.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

const char ButtonProperty[] = "quizzanoLabelButton";

// The keypad's Enter carries the keypad modifier, which is masked out so that it counts too; with
// Ctrl, Shift or Alt held the key is left alone.
bool pressesButton(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier
        && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter);
}

} // namespace

LabelButton::LabelButton(QWidget *face, QPoint pressedTwips, QPoint restTwips, QWidget *clickArea)
    : QObject(face),
      m_face(face),
      m_area(clickArea ? clickArea : face),
      m_pressed(pressedTwips),
      m_rest(restTwips)
{
    ChromeAccessibility::install();
    m_area->setProperty(ButtonProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    // Comes after the property is set, because the new accessible interface is chosen by it.
    ChromeAccessibility::refresh(m_area);
    if (m_area != m_face)
        ChromeAccessibility::markDecoration(m_face);
    m_area->installEventFilter(this);
    moveFace(false);
}

LabelButton *LabelButton::ofClickArea(const QWidget *widget)
{
    return qobject_cast<LabelButton *>(widget->property(ButtonProperty).value<QObject *>());
}

void LabelButton::setKeyboardFocusable(bool focusable)
{
    m_area->setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
    // The mark is made at the first need and then kept; a face without a parent gets none.
    if (focusable && !m_focusMark && m_face->parentWidget())
        m_focusMark = new FocusMark(m_face->parentWidget());
    if (!focusable && m_focusMark)
        m_focusMark->hide();
}

void LabelButton::moveFace(bool pressed)
{
    m_isPressed = pressed;
    const QPoint at = pressed ? m_pressed : m_rest;
    m_face->move(Twips::point(at.x(), at.y()));
    placeFocusMark();
}

void LabelButton::placeFocusMark()
{
    if (!m_focusMark)
        return;
    m_focusMark->setGeometry(m_face->geometry().adjusted(-2, -1, 2, 1));
    m_focusMark->raise();
}

void LabelButton::click()
{
    if (m_pressable)
        moveFace(true);
    Q_EMIT pressed(Qt::LeftButton);
    // Tests the face and not m_pressable, since slots of pressed() have run in between.
    if (m_isPressed)
        moveFace(false);
    Q_EMIT released(Qt::LeftButton);
    Q_EMIT clicked();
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
        // Qt sends a double click in place of the second press, so two quick clicks give pressed()
        // once but released() and clicked() twice.
        if (event->type() == QEvent::MouseButtonPress)
            Q_EMIT pressed(mouse->button());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The face goes back before the signals, so a slot that opens a modal window does not
        // leave it down.
        if (m_isPressed)
            moveFace(false);
        Q_EMIT released(mouse->button());
        if (mouse->button() == Qt::LeftButton
            && m_area->rect().contains(mouse->position().toPoint()))
            Q_EMIT clicked();
        return false;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_area->focusPolicy() == Qt::NoFocus || !pressesButton(key))
            return false;
        // A held key clicks once; its repeats are swallowed.
        if (!key->isAutoRepeat())
            click();
        return true;
    }
    case QEvent::FocusIn:
        if (m_focusMark) {
            placeFocusMark();
            m_focusMark->show();
        }
        return false;
    case QEvent::FocusOut:
        if (m_focusMark)
            m_focusMark->hide();
        return false;
    default:
        return false;
    }
}
