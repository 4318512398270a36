#include "accessibilitywalker.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QHash>
#include <QWidget>

#include <functional>

namespace AccessibilityWalker {

namespace {

// Roles of things pressed to act.
bool isPressable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Roles that tell nothing of what a control does.
bool saysNothing(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::NoRole:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Window:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::Border:
    case QAccessible::Separator:
        return true;
    default:
        return false;
    }
}

QStringList actionsOf(QAccessibleInterface *node)
{
    QAccessibleActionInterface *actions = node->actionInterface();
    if (!actions)
        return {};
    QStringList names = actions->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return names;
}

// The widget the node stands for, when it is that widget's own node (not an item of a list).
QWidget *ownWidget(QAccessibleInterface *node)
{
    auto *widget = qobject_cast<QWidget *>(node->object());
    if (!widget || QAccessible::queryAccessibleInterface(widget) != node)
        return nullptr;
    return widget;
}

// The name a screen reader speaks: that of the label the node belongs to, if it has one (so
// Qt names combo boxes on Linux), else its own.
QString spokenName(QAccessibleInterface *node)
{
    const auto labels = node->relations(QAccessible::Label);
    for (const auto &label : labels) {
        if (label.first) {
            const QString name = label.first->text(QAccessible::Name);
            if (!name.isEmpty())
                return name;
        }
    }
    return node->text(QAccessible::Name);
}

QString describe(QAccessibleInterface *node)
{
    QString text = roleName(node->role());
    const QString name = spokenName(node);
    if (!name.isEmpty())
        text += QLatin1String(" \"") + name + QLatin1Char('"');
    if (QWidget *widget = ownWidget(node); widget && !widget->objectName().isEmpty())
        text += QLatin1String(" (") + widget->objectName() + QLatin1Char(')');
    return text;
}

// Every shown node below the window, the window itself first; a hidden node hides all below it.
void walk(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit)
{
    if (!node || !node->isValid() || node->state().invisible)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

void walkWindow(QWidget *window, const std::function<void(QAccessibleInterface *)> &visit)
{
    walk(QAccessible::queryAccessibleInterface(window), visit);
}

} // namespace

QStringList problems(QWidget *window)
{
    QStringList found;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    const QRect windowRect = root ? root->rect() : QRect();
    QHash<QString, int> buttonNames;
    // A screen reader tells a window by its role; one read as a pane (AT-SPI's "filler") is
    // not announced as the application's window.
    if (root && window->isWindow() && root->role() != QAccessible::Window
        && root->role() != QAccessible::Dialog)
        found << describe(root) + QLatin1String(": the window does not read as a window or dialog");

    walkWindow(window, [&](QAccessibleInterface *node) {
        const QString what = describe(node);
        const QAccessible::Role role = node->role();
        const QString name = spokenName(node);
        const QString description = node->text(QAccessible::Description);
        if (name != name.trimmed())
            found << what + QLatin1String(": the name has blanks at its ends");
        if (description != description.trimmed())
            found << what + QLatin1String(": the description has blanks at its ends");

        QWidget *widget = ownWidget(node);
        const bool pointing = widget && widget->testAttribute(Qt::WA_SetCursor)
            && widget->cursor().shape() == Qt::PointingHandCursor;
        const bool reached = node != root && node->state().focusable;
        // A text that takes the focus only to be read (the exam's question) is a label;
        // anything else that takes it is acted on.
        const bool readOnly
            = role == QAccessible::StaticText && actionsOf(node).isEmpty() && !pointing;
        const bool actedOn
            = node != root && ((reached && !readOnly) || !actionsOf(node).isEmpty() || pointing);
        if ((actedOn || reached) && name.trimmed().isEmpty())
            found << what + QLatin1String(": a control a person acts on has no name");
        if (actedOn && saysNothing(role))
            found << what
                    + QLatin1String(
                         ": a control a person acts on has a role that does not say what it does");
        // A button that is off (the preview's "First page" on page 1) is read as unavailable.
        if (isPressable(role) && !node->state().disabled && actionsOf(node).isEmpty())
            found << what + QLatin1String(": it cannot be pressed (no action)");
        if (role == QAccessible::Graphic && name.trimmed().isEmpty())
            found << what
                    + QLatin1String(
                         ": a picture without a name (name it, or mark it as decoration)");
        if (widget && node != root && windowRect.isValid() && !node->rect().intersects(windowRect))
            found << what + QLatin1String(": shown, but outside its window");
        if (role == QAccessible::Button && !name.isEmpty() && ++buttonNames[name] == 2)
            found << what + QLatin1String(": more than one button has this name");
    });
    return found;
}

QStringList readout(QWidget *window)
{
    QStringList lines;
    walkWindow(window, [&](QAccessibleInterface *node) {
        const QString name = spokenName(node);
        QString line = roleName(node->role()) + QLatin1String(": ") + name;
        // What the node holds, where it is more than its name (a box's text, a drive).
        QString value = node->text(QAccessible::Value);
        if (value.isEmpty() && name != node->text(QAccessible::Name))
            value = node->text(QAccessible::Name);
        if (!value.isEmpty() && value != name)
            line += QLatin1String(", ") + value;
        lines << line;
    });
    return lines;
}

QAccessibleInterface *find(QWidget *window, QAccessible::Role role, const QString &name)
{
    QAccessibleInterface *match = nullptr;
    walkWindow(window, [&](QAccessibleInterface *node) {
        if (!match && node->role() == role && spokenName(node) == name)
            match = node;
    });
    return match;
}

bool press(QAccessibleInterface *node)
{
    const QStringList actions = node ? actionsOf(node) : QStringList();
    for (const QString &action : { QAccessibleActionInterface::pressAction(),
                                   QAccessibleActionInterface::toggleAction() }) {
        if (actions.contains(action)) {
            node->actionInterface()->doAction(action);
            // A press is carried out once the screen reader has its reply, as the event loop
            // goes on; here at once, as a test's mouse click is.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            return true;
        }
    }
    return false;
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("push button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::StaticText:
        return QStringLiteral("label");
    case QAccessible::EditableText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        return QStringLiteral("image");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("list item");
    case QAccessible::Tree:
        return QStringLiteral("tree");
    case QAccessible::TreeItem:
        return QStringLiteral("tree item");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Window:
        return QStringLiteral("window");
    case QAccessible::ScrollBar:
        return QStringLiteral("scroll bar");
    case QAccessible::Grouping:
        return QStringLiteral("panel");
    case QAccessible::StatusBar:
        return QStringLiteral("status bar");
    case QAccessible::Client:
        return QStringLiteral("unknown widget");
    case QAccessible::Border:
        return QStringLiteral("border");
    default:
        return QStringLiteral("role 0x%1").arg(int(role), 0, 16);
    }
}

} // namespace AccessibilityWalker
