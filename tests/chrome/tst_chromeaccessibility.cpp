/*
 * Builds small windows of label buttons, pictures and plain widgets, then asks Qt's accessibility
 * interfaces, or AccessibilityWalker, what a screen reader would get. One table checks the role,
 * name and press action of a button; another plants one fault at a time in a window that is
 * otherwise right and checks the walker's report. The last test moves the keyboard between two
 * windows and checks the active state on the way. The tests share m_window, made by init() and
 * dropped by cleanup(), and the widgets parented to it go with it.
 */
#include "accessibilitywalker.h"
#include "chromeaccessibility.h"
#include "labelbutton.h"
#include "svgimage.h"
#include "twips.h"

#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// What the drawn chrome reads as to a screen reader, and what the tree walker the window tests
// use finds wrong with a window.
class TestChromeAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void labelButtonIsAPushButton_data();
    void labelButtonIsAPushButton();
    void pressActionIsAClick();
    void walkerFindsProblems_data();
    void walkerFindsProblems();
    void mainWindowIsActiveOnlyWithTheKeyboard();

private:
    LabelButton *addButton(QWidget *face, QWidget *area = nullptr);
    QLabel *addCaption(const QString &text);

    std::unique_ptr<QWidget> m_window;
};

void TestChromeAccessibility::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->setObjectName(QStringLiteral("window"));
    m_window->resize(Twips::size(7000, 5000));
}

void TestChromeAccessibility::cleanup()
{
    m_window.reset();
}

// The label sits at (600, 600), the same rest place that addButton() gives its buttons, so a test
// can tell by that point whether a face has come back from a press.
QLabel *TestChromeAccessibility::addCaption(const QString &text)
{
    auto *label = new QLabel(text, m_window.get());
    label->setGeometry(QRect(Twips::point(600, 600), Twips::size(900, 300)));
    return label;
}

// Without an area the face takes the clicks itself. An area is laid out from (570, 570) to (1570,
// 970), which covers a face from addCaption() both at rest, 600 to 1500 across, and when pressed,
// 630 to 930 down. It is raised because the topmost widget gets the mouse.
LabelButton *TestChromeAccessibility::addButton(QWidget *face, QWidget *area)
{
    if (area) {
        area->setGeometry(QRect(Twips::point(570, 570), Twips::size(1000, 400)));
        area->raise();
    }
    return new LabelButton(face, QPoint(570, 630), QPoint(600, 600), area);
}

// The rows set out where the name comes from. A name on the area wins over the caption ("Accept"
// over "OK"), an unnamed area falls back on the caption under it, and blanks around a caption are
// dropped. A picture has no text, so its name has to come from the area.
void TestChromeAccessibility::labelButtonIsAPushButton_data()
{
    QTest::addColumn<QString>("faceKind"); // "caption" or "picture"
    QTest::addColumn<QString>("faceText");
    QTest::addColumn<bool>("withArea");
    QTest::addColumn<QString>("areaName");
    QTest::addColumn<QString>("name");

    QTest::newRow("caption, its own area") << "caption"
                                           << "OK" << false << ""
                                           << "OK";
    QTest::newRow("padded caption") << "caption"
                                    << "  Cancel   " << false << ""
                                    << "Cancel";
    QTest::newRow("caption under a named area") << "caption"
                                                << "OK" << true << "Accept"
                                                << "Accept";
    QTest::newRow("caption under an unnamed area") << "caption"
                                                   << "Help" << true << ""
                                                   << "Help";
    QTest::newRow("picture under a named area") << "picture"
                                                << "" << true << "Minimise"
                                                << "Minimise";
}

void TestChromeAccessibility::labelButtonIsAPushButton()
{
    QFETCH(QString, faceKind);
    QFETCH(QString, faceText);
    QFETCH(bool, withArea);
    QFETCH(QString, areaName);
    QFETCH(QString, name);

    // The cast gives both branches one common type.
    QWidget *face = faceKind == QLatin1String("caption")
        ? static_cast<QWidget *>(addCaption(faceText))
        : new SvgImage(QStringLiteral(":/artwork/caption-minimise.svg"), m_window.get());
    QLabel *area = nullptr;
    if (withArea) {
        area = new QLabel(m_window.get());
        // Named before it becomes a button, as the windows do.
        area->setAccessibleName(areaName);
    }
    addButton(face, area);
    m_window->show();

    // With an area present it is the area that stands for the button, so its node is the one
    // asked.
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(area ? area : face);
    QCOMPARE(node->role(), QAccessible::Button);
    QCOMPARE(node->text(QAccessible::Name), name);
    QVERIFY(node->actionInterface());
    QVERIFY(
        node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The face under an area is not read a second time.
    if (area)
        QVERIFY(QAccessible::queryAccessibleInterface(face)->state().invisible);
    // One line in the whole window may hold the name. For "Help" under an unnamed area, a face
    // read beside its area would give two.
    QCOMPARE(AccessibilityWalker::readout(m_window.get()).filter(name).size(), 1);
}

void TestChromeAccessibility::pressActionIsAClick()
{
    QLabel *face = addCaption(QStringLiteral("Next"));
    LabelButton *button = addButton(face);
    m_window->show();
    QSignalSpy pressed(button, &LabelButton::pressed);
    QSignalSpy released(button, &LabelButton::released);
    QSignalSpy clicked(button, &LabelButton::clicked);

    // The press is asked of the accessible node, found by role and name as a screen reader would;
    // the test sends no mouse event itself.
    QVERIFY(AccessibilityWalker::press(
        AccessibilityWalker::find(m_window.get(), QAccessible::Button, QStringLiteral("Next"))));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressed.count(), 1);
    // The signal carries a mouse button, and an action that has none must count as the left one.
    QCOMPARE(pressed.first().first().value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(released.count(), 1);
    QVERIFY(!button->isPressed());
    // Back at the rest place, so the action let go of the button as well as pressing it.
    QCOMPARE(face->pos(), Twips::point(600, 600));
}

void TestChromeAccessibility::walkerFindsProblems_data()
{
    // The fault picks a branch in walkerFindsProblems(). "none" matches no branch and leaves the
    // window as built; "pane" matches none either, but keeps the window from being marked as a
    // main window. Rows with an empty problem are cases the walker must not complain about.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("problem"); // part of the one line expected, or empty for none

    QTest::newRow("nothing wrong") << "none"
                                   << "";
    QTest::newRow("padded text") << "padded"
                                 << "label \"Question 1   \": the name has blanks";
    QTest::newRow("button without a name")
        << "unnamed button"
        << "push button (nameless): a control a person acts on has no name";
    QTest::newRow("clickable widget without a role")
        << "pointing widget"
        << "(mascot): a control a person acts on has a role that does not say";
    QTest::newRow("picture without a name") << "unnamed picture"
                                            << "a picture without a name";
    QTest::newRow("decoration is not read") << "decoration"
                                            << "";
    QTest::newRow("a hidden control is not read") << "hidden"
                                                  << "";
    QTest::newRow("shown outside the window")
        << "parked"
        << "push button \"Park\" (parked): shown, but outside";
    QTest::newRow("a button that is off") << "off"
                                          << "";
    QTest::newRow("two buttons of one name") << "twice"
                                             << "push button \"Help\": more than one button";
    QTest::newRow("a window read as a pane")
        << "pane"
        << "unknown widget (window): the window does not read as a window";
}

void TestChromeAccessibility::walkerFindsProblems()
{
    QFETCH(QString, fault);
    QFETCH(QString, problem);

    // A window that is right in every other way: a label button, a named picture, a label.
    addButton(addCaption(QStringLiteral("Help")));
    // Named, so that the basic window does not itself set off the complaint about pictures.
    auto *mark = new SvgImage(QStringLiteral(":/artwork/proper.svg"), m_window.get());
    mark->setAccessibleName(QStringLiteral("right answer"));
    new QLabel(QStringLiteral("Question 1"), m_window.get());

    if (fault == QLatin1String("padded")) {
        new QLabel(QStringLiteral("Question 1   "), m_window.get());
    } else if (fault == QLatin1String("unnamed button") || fault == QLatin1String("hidden")) {
        // One button serves two rows: nameless and shown it is a fault, nameless and hidden it is
        // not.
        auto *button = new QPushButton(m_window.get());
        // The expected line identifies the control by this object name, in brackets, as there is
        // no accessible name to show.
        button->setObjectName(QStringLiteral("nameless"));
        // Hiding a child explicitly keeps it hidden when the window is shown later.
        button->setVisible(fault != QLatin1String("hidden"));
    } else if (fault == QLatin1String("pointing widget")) {
        auto *mascot = new QWidget(m_window.get());
        mascot->setObjectName(QStringLiteral("mascot"));
        // With a name given, the role is all that is left to complain about; the pointing hand is
        // what shows that the widget can be clicked.
        mascot->setAccessibleName(QStringLiteral("Mascot"));
        mascot->setCursor(Qt::PointingHandCursor);
    } else if (fault == QLatin1String("unnamed picture") || fault == QLatin1String("decoration")) {
        // The same unnamed picture in both rows: marking it as decoration is what makes the
        // missing name acceptable.
        auto *picture = new SvgImage(QStringLiteral(":/artwork/mascot.svg"), m_window.get());
        if (fault == QLatin1String("decoration"))
            ChromeAccessibility::markDecoration(picture);
    } else if (fault == QLatin1String("parked")) {
        auto *parked = new QPushButton(QStringLiteral("Park"), m_window.get());
        parked->setObjectName(QStringLiteral("parked"));
        // Far above and left of the window's corner, yet still visible as far as Qt is concerned.
        parked->move(-1000, -1000);
    } else if (fault == QLatin1String("off")) {
        auto *off = new QPushButton(QStringLiteral("First page"), m_window.get());
        off->setEnabled(false);
    } else if (fault == QLatin1String("twice")) {
        // A second button with the text and role of the one made above, so the two cannot be told
        // apart by name.
        auto *second = addCaption(QStringLiteral("Help"));
        second->move(0, 0);
        addButton(second);
    }
    if (fault != QLatin1String("pane"))
        ChromeAccessibility::markMainWindow(m_window.get());
    m_window->show();

    const QStringList found = AccessibilityWalker::problems(m_window.get());
    if (problem.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    } else {
        // Exactly one line: a planted fault must not draw a second complaint along with it.
        // Anything added to the basic window has to be free of problems, or every row fails.
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().contains(problem), qPrintable(found.first()));
    }
}

// A screen reader is told a window's activation as the keyboard comes and goes, and reads the
// window's active state at that moment: a main window losing the keyboard to another program
// (the exam that Try Out starts) must not read as active then, or the reader announces it as
// the window the keys go to.
void TestChromeAccessibility::mainWindowIsActiveOnlyWithTheKeyboard()
{
    ChromeAccessibility::markMainWindow(m_window.get());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // It has no parent, so it is a window in its own right and can take the keyboard from
    // m_window.
    QWidget other;
    other.show();

    // What the window's node says as its window hears of the keyboard going and coming.
    struct Watch : QObject
    {
        QWidget *window = nullptr;
        QStringList told;
        // A filter sees the event before the window it is installed on does, so the state noted
        // here is the one a reader would find at the moment of the change. Checking after the
        // activation has settled would miss a state that is put right too late.
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
                const bool active = QAccessible::queryAccessibleInterface(window)->state().active;
                told << QStringLiteral("%1 %2").arg(
                    event->type() == QEvent::FocusIn ? "keyboard in" : "keyboard out",
                    active ? "active" : "not active");
            }
            // The event must go on to the window, or the activation being tested would not take
            // place.
            return false;
        }
    } watch;
    watch.window = m_window.get();
    // The native window's object exists only once the window has been shown. Installing the filter
    // after the first activation also keeps that one out of the list, which leaves one loss and
    // one return to compare.
    m_window->windowHandle()->installEventFilter(&watch);

    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(watch.told,
             QStringList({ QStringLiteral("keyboard out not active"),
                           QStringLiteral("keyboard in active") }));
    // The settled state is checked too, once with the keyboard and once without.
    QVERIFY(QAccessible::queryAccessibleInterface(m_window.get())->state().active);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!QAccessible::queryAccessibleInterface(m_window.get())->state().active);

    // A menu opened from the window (the composer's F10) leaves it the active window.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // A child of the window but also a local, so it is destroyed when the test returns, before
    // cleanup() deletes the window and its children.
    QMenu menu(m_window.get());
    menu.addAction(QStringLiteral("New"));
    menu.popup(m_window->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(QAccessible::queryAccessibleInterface(m_window.get())->state().active);
}

QTEST_MAIN(TestChromeAccessibility)
#include "tst_chromeaccessibility.moc"
