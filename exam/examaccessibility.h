#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// Controls the exam draws itself (the answer rows, the mascot) as assistive technology reads
// them: a role, a name and description read from the attempt each time they are asked for,
// a checked state where the control has one, and actions that do what the mouse does.
namespace ExamAccessibility {

struct Reading
{
    QString name;
    QString description;
    bool checked = false;
};

struct Action
{
    QString name; // QAccessibleActionInterface's press or toggle action, or one of its own
    QString key; // the key that does the same, for the screen reader to tell
    std::function<void()> run;
};

// The widget reads as a control of the role. A check box is checkable, its checked state the
// reading's. The actions run after the screen reader has its reply, as a click's would, since
// one may show a message.
void makeControl(QWidget *widget, QAccessible::Role role, std::function<Reading()> read,
                 QList<Action> actions);

} // namespace ExamAccessibility
