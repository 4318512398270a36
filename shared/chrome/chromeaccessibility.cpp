#include "chromeaccessibility.h"

#include "labelbutton.h"
#include "svgimage.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QWindow>

namespace {

const char DecorationProperty[] = "quizzanoDecoration";
const char FaceProperty[] = "quizzanoReadAtFace";
const char MainWindowProperty[] = "quizzanoMainWindow";
const char PanelProperty[] = "quizzanoPanel";
const char StatusLineProperty[] = "quizzanoStatusLine";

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

// A program's main window: a window to a screen reader, active while it has the keyboard. Qt
// counts a window active until its application has handled the keyboard's going, after the
// window's own news of it, which is when a screen reader asks: a window losing the keyboard
// to another program would be announced active once more.
class MainWindowAccessible : public QAccessibleWidget
{
public:
    explicit MainWindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.active = hasKeyboard(widget()->windowHandle());
        return s;
    }

private:
    // A menu opened from it leaves it active; a dialog of its own does not, as Qt has it once
    // it has caught up.
    static bool hasKeyboard(const QWindow *window)
    {
        const QWindow *focus = QGuiApplication::focusWindow();
        while (focus && focus != window && focus->type() == Qt::Popup)
            focus = focus->transientParent();
        return window && focus == window;
    }
};

// A status line: a status bar named by what it shows now.
class StatusLineAccessible : public QAccessibleWidget
{
public:
    explicit StatusLineAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StatusBar)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text().trimmed();
        return QAccessibleWidget::text(t);
    }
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

// A button that takes the keyboard for a drawn face elsewhere (it lies outside the window, the
// face shows its focus): read where its face is, as the push button the face looks like.
class StandInButtonAccessible : public QAccessibleWidget
{
public:
    StandInButtonAccessible(QAbstractButton *button, QWidget *face)
        : QAccessibleWidget(button, QAccessible::Button), m_button(button), m_face(face)
    { }

    QString text(QAccessible::Text t) const override
    {
        return QAccessibleWidget::text(t).trimmed();
    }

    QRect rect() const override
    {
        if (!m_face)
            return QAccessibleWidget::rect();
        return QRect(m_face->mapToGlobal(QPoint(0, 0)), m_face->size());
    }

    QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            QMetaObject::invokeMethod(m_button, &QAbstractButton::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return { QStringLiteral("Return") };
        return {};
    }

private:
    QAbstractButton *m_button;
    QPointer<QWidget> m_face;
};

QAccessibleInterface *chromeInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->property(MainWindowProperty).toBool())
        return new MainWindowAccessible(widget);
    if (widget->property(PanelProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto *label = qobject_cast<QLabel *>(widget);
        label && label->property(StatusLineProperty).toBool())
        return new StatusLineAccessible(label);
    // Marked decoration wins: a drawn button whose keyboard stand-in is read in its place.
    if (ChromeAccessibility::isDecoration(widget))
        return new DecorationAccessible(widget);
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (auto *face = qobject_cast<QWidget *>(button->property(FaceProperty).value<QObject *>()))
            return new StandInButtonAccessible(button, face);
    }
    if (LabelButton *button = LabelButton::ofClickArea(widget))
        return new LabelButtonAccessible(widget, button);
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

void markMainWindow(QWidget *window)
{
    window->setProperty(MainWindowProperty, true);
    refresh(window);
}

void markPanel(QWidget *panel, const QString &heading)
{
    panel->setProperty(PanelProperty, true);
    refresh(panel);
    panel->setAccessibleName(heading);
}

void markStatusLine(QWidget *label)
{
    label->setProperty(StatusLineProperty, true);
    refresh(label);
}

QString captionedName(const QLabel *caption, const QString &value)
{
    const QString name = caption->text().remove(QLatin1Char(':')).trimmed();
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty()
        ? name
        //: A value as a screen reader reads it: the caption beside it, then
        //: the value.
        : QCoreApplication::translate("ChromeAccessibility", "%1: %2").arg(name, trimmed);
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

void readAtFace(QAbstractButton *button, QWidget *face)
{
    button->setProperty(FaceProperty, QVariant::fromValue(static_cast<QObject *>(face)));
    refresh(button);
    markDecoration(face);
}

bool isDecoration(const QWidget *widget)
{
    return widget->property(DecorationProperty).toBool();
}

} // namespace ChromeAccessibility
