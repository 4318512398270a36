#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

// Walks a window's accessibility tree the way a screen reader does: from the window down,
// leaving out whatever is not shown. Window tests use it to find what a screen reader finds,
// to press it as assistive technology does, and to check the whole tree for what makes a
// window unusable without eyes or a mouse.
namespace AccessibilityWalker {

// What is wrong with the window's tree, one line per problem, each naming the control
// (empty when nothing is):
// - a window whose role is not that of a window or dialog;
// - a name or description with blanks at either end (a field's padding);
// - a control a person acts on (it takes the focus, has an action, or shows the pointing
//   hand) without a name, or with a role that does not say what it is; a label that takes
//   the focus only to be read needs its name;
// - a button, check box or radio button that cannot be pressed (one that is off is read as
//   unavailable);
// - a picture without a name that is not marked as decoration;
// - a shown control that lies wholly outside its window;
// - two buttons of the same name.
QStringList problems(QWidget *window);

// Every shown node in reading order, as "role: name" and ", value" when it holds more than its
// name. The name is the one a screen reader speaks: a combo box's is its label's.
QStringList readout(QWidget *window);

// The first shown node of that role and (spoken) name, or null.
QAccessibleInterface *find(QWidget *window, QAccessible::Role role, const QString &name);

// Presses the node as assistive technology does (its press or toggle action), and lets what
// the press queued run before it returns, as a test's mouse click does. A press that shows a
// modal window needs its answer queued first. False when the node has neither action.
bool press(QAccessibleInterface *node);

// The role's name as a screen reader says it ("push button", "check box").
QString roleName(QAccessible::Role role);

} // namespace AccessibilityWalker
