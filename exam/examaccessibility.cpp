/*
 * Gives self-drawn widgets an accessible role, texts, state and actions. makeControl attaches a
 * ControlSource to the widget and stores its address in a property. When Qt asks for the widget's
 * interface, examInterface finds that property and makes a ControlAccessible, which answers from
 * the source.
 */
#include "examaccessibility.h"

#include "chromeaccessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace {

const char ControlProperty[] = "quizzanoExamControl";

// What a control reads as, kept with the widget (its child) for as long as it lives.
struct ControlSource : QObject
{
    ControlSource(QWidget *widget, QAccessible::Role role,
                  std::function<ExamAccessibility::Reading()> read,
                  QList<ExamAccessibility::Action> actions)
        : QObject(widget), role(role), read(std::move(read)), actions(std::move(actions))
    { }

    QAccessible::Role role;
    std::function<ExamAccessibility::Reading()> read;
    QList<ExamAccessibility::Action> actions;
};

ControlSource *sourceOf(QObject *object)
{
    // The type must match the void pointer stored by makeControl. A widget without the property
    // gives null, which marks it as not one of these controls.
    return static_cast<ControlSource *>(object->property(ControlProperty).value<void *>());
}

// Holds no copy of name, description or checked state: each query calls the read function, so the
// answer follows the attempt as it changes.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(QWidget *widget, ControlSource *source)
        : QAccessibleWidget(widget, source->role), m_source(source)
    { }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_source->read().name;
        case QAccessible::Description:
            return m_source->read().description;
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        // The base class supplies the general widget state; only a check box adds to it.
        QAccessible::State s = QAccessibleWidget::state();
        if (m_source->role == QAccessible::CheckBox) {
            s.checkable = true;
            s.checked = m_source->read().checked;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        for (const ExamAccessibility::Action &action : m_source->actions)
            names << action.name;
        return names;
    }

    void doAction(const QString &actionName) override
    {
        for (const ExamAccessibility::Action &action : m_source->actions) {
            if (action.name == actionName) {
                // Queued, so the action runs from the event loop after this call has returned.
                // With the widget as context, it is dropped if the widget is destroyed first.
                QMetaObject::invokeMethod(widget(), action.run, Qt::QueuedConnection);
                return;
            }
        }
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        for (const ExamAccessibility::Action &action : m_source->actions) {
            // An action with an empty key falls through to the empty list.
            if (action.name == actionName && !action.key.isEmpty())
                return { action.key };
        }
        return {};
    }

private:
    // Not owned: the source is a child of the widget and is deleted with it.
    ControlSource *m_source;
};

QAccessibleInterface *examInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    ControlSource *source = widget ? sourceOf(widget) : nullptr;
    // Null tells Qt to go on to the other factories, so widgets that are not registered here keep
    // their usual interface.
    return source ? new ControlAccessible(widget, source) : nullptr;
}

} // namespace

namespace ExamAccessibility {

void makeControl(QWidget *widget, QAccessible::Role role, std::function<Reading()> read,
                 QList<Action> actions)
{
    // After the chrome's factory: a factory installed later is asked first.
    static const bool installed = [] {
        // The static initialiser runs this once per process, however many controls are made.
        ChromeAccessibility::install();
        QAccessible::installFactory(examInterface);
        return true;
    }();
    Q_UNUSED(installed);
    auto *source = new ControlSource(widget, role, std::move(read), std::move(actions));
    // Set before the refresh, because examInterface recognises a control by this property alone.
    widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void *>(source)));
    ChromeAccessibility::refresh(widget);
}

} // namespace ExamAccessibility
