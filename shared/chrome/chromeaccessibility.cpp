#include "chromeaccessibility.h"

#include "labelbutton.h"
#include "svgimage.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char DecorationProperty[] = "quizzanoDecoration";

// A label button: the widget that takes its mouse (its click area, or its face when it has no
// area), read as a push button whose press action is a click.
class LabelButtonAccessible : public QAccessibleWidget
{
public:
    LabelButtonAccessible(QWidget *area, LabelButton *button)
        : QAccessibleWidget(area, QAccessible::Button), m_button(button)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QString name = widget()->accessibleName();
        if (name.isEmpty())
            name = m_button->face()->accessibleName();
        if (name.isEmpty()) {
            if (auto *caption = qobject_cast<QLabel *>(m_button->face()))
                name = caption->text();
        }
        return name.trimmed();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = m_button->isPressed();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names{ pressAction() };
        if (widget()->focusPolicy() != Qt::NoFocus)
            names << setFocusAction();
        return names;
    }

    void doAction(const QString &actionName) override
    {
        // After the reply, as a push button's press does: a click that shows a modal window
        // would otherwise keep the screen reader waiting until that window is closed.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(m_button, &LabelButton::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction() && widget()->focusPolicy() != Qt::NoFocus)
            return { QStringLiteral("Space"), QStringLiteral("Return") };
        return {};
    }

private:
    LabelButton *m_button;
};

// A picture: a graphic named by its accessible name.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic)
    { }
};

// Decoration: present for the toolkit, invisible to a screen reader.
class DecorationAccessible : public QAccessibleWidget
{
public:
    explicit DecorationAccessible(QWidget *widget) : QAccessibleWidget(widget) { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface *chromeInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (LabelButton *button = LabelButton::ofClickArea(widget))
        return new LabelButtonAccessible(widget, button);
    if (ChromeAccessibility::isDecoration(widget))
        return new DecorationAccessible(widget);
    if (qobject_cast<SvgImage *>(widget))
        return new PictureAccessible(widget);
    return nullptr;
}

} // namespace

namespace ChromeAccessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(chromeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void markDecoration(QWidget *widget)
{
    widget->setProperty(DecorationProperty, true);
    refresh(widget);
}

void refresh(QWidget *widget)
{
    // An interface is made once and kept; one made before the widget became a button or
    // decoration (setting an accessible name makes one) is dropped, and the next question
    // makes the right one.
    install();
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool isDecoration(const QWidget *widget)
{
    return widget->property(DecorationProperty).toBool();
}

} // namespace ChromeAccessibility
