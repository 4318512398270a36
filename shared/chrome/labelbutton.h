#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// A push button made of a face (a caption label or a picture) that jumps to its pressed
// place while a mouse button is held and back to its rest place on release, and an optional
// transparent click area laid over the face that receives the mouse. Places are in twips.
//
// To assistive technology the click area (or the face, when there is no area) is a push
// button named by its accessible name or its caption, whose press action is a click; a face
// under a click area is not read twice.
class LabelButton : public QObject
{
    Q_OBJECT
public:
    LabelButton(QWidget *face, QPoint pressedTwips, QPoint restTwips, QWidget *clickArea = nullptr);

    // The button whose mouse the widget takes, if it is a label button's click area or face.
    static LabelButton *ofClickArea(const QWidget *widget);

    QWidget *face() const { return m_face; }
    QWidget *clickArea() const { return m_area; }
    QPoint pressedPlace() const { return m_pressed; }
    bool isPressed() const { return m_isPressed; }

    // Buttons whose press moves the face (all by default); a press of another button is only
    // reported through pressed().
    void setMovingButtons(Qt::MouseButtons buttons) { m_movingButtons = buttons; }
    // A button without a pressed look.
    void setPressable(bool pressable) { m_pressable = pressable; }
    // A button the keyboard needs: Tab reaches it, a dotted mark shows that it has the focus,
    // and Space or Enter presses it. A click of the mouse does not give it the focus.
    void setKeyboardFocusable(bool focusable);

public Q_SLOTS:
    // What a left click does: the face goes down and back, then clicked().
    void click();

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    // The left button released over the click area.
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveFace(bool pressed);
    void placeFocusMark();

    QWidget *m_face;
    QWidget *m_area;
    QWidget *m_focusMark = nullptr;
    QPoint m_pressed;
    QPoint m_rest;
    Qt::MouseButtons m_movingButtons = Qt::AllButtons;
    bool m_pressable = true;
    bool m_isPressed = false;
};
