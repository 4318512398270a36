/*
 * Drives a LabelButton with simulated mouse and keys, and checks where its face stands, which
 * signals it gives and who holds the focus. makeButton() builds the button in one of two forms,
 * with the face taking the mouse or with a separate area raised over it, and target() gives the
 * widget to press in either form. Pressing moves the face from Rest to Pressed and releasing
 * brings it back, while a click is counted apart from that movement. init() makes a new window for
 * each test and cleanup() deletes it with its labels.
 */
#include "labelbutton.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// imgBack of the composer: a face of its own, 30 twips left and down while pressed.
const QPoint Pressed(4950, 3570);
const QPoint Rest(4980, 3540);
} // namespace

class TestLabelButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsAtRest();
    void pressMovesFace_data();
    void pressMovesFace();
    void clicks_data();
    void clicks();
    void onlyMovingButtonsMoveTheFace();
    void buttonWithoutPressedLook();
    void keysPressAFocusableButton_data();
    void keysPressAFocusableButton();
    void mouseGivesNoFocus();

private:
    LabelButton *makeButton(bool separateArea);
    // The widget that takes the mouse. It relies on m_area being null whenever the button was made
    // without an area.
    QWidget *target() const { return m_area ? m_area : m_face; }

    std::unique_ptr<QWidget> m_window;
    QLabel *m_face = nullptr;
    QLabel *m_area = nullptr;
};

void TestLabelButton::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(Twips::size(7000, 5000));
    // The labels of the test before were deleted with its window, so the old pointers must not be
    // left for target() to pick up.
    m_face = nullptr;
    m_area = nullptr;
}

void TestLabelButton::cleanup()
{
    m_window.reset();
}

LabelButton *TestLabelButton::makeButton(bool separateArea)
{
    m_face = new QLabel(QStringLiteral("Back"), m_window.get());
    // Put at the corner and not at Rest, so startsAtRest() can see that making the button moves
    // the face there.
    m_face->setGeometry(QRect(Twips::point(0, 0), Twips::size(600, 300)));
    if (separateArea) {
        // A transparent label over the face that takes the mouse, as the caption buttons have.
        m_area = new QLabel(m_window.get());
        // Wide enough for the face in both places: the area spans 4920 to 5640 across and 3510 to
        // 3930 down, the face 4950 to 5580 and 3540 to 3870 over the two. The pointer therefore
        // stays over the area while the face moves.
        m_area->setGeometry(QRect(Twips::point(4920, 3510), Twips::size(720, 420)));
        m_area->raise();
    }
    auto *button = new LabelButton(m_face, Pressed, Rest, m_area);
    m_window->show();
    return button;
}

void TestLabelButton::startsAtRest()
{
    LabelButton *button = makeButton(true);
    QCOMPARE(m_face->pos(), Twips::point(Rest.x(), Rest.y()));
    QVERIFY(!button->isPressed());
    QCOMPARE(button->clickArea(), m_area);
}

void TestLabelButton::pressMovesFace_data()
{
    QTest::addColumn<bool>("separateArea");
    QTest::addColumn<Qt::MouseButton>("mouseButton");

    // Left, right and middle all move the face unless setMovingButtons() narrows them, whereas in
    // clicks_data() the left button alone makes a click.
    QTest::newRow("face, left") << false << Qt::LeftButton;
    QTest::newRow("face, right") << false << Qt::RightButton;
    QTest::newRow("click area, left") << true << Qt::LeftButton;
    QTest::newRow("click area, right") << true << Qt::RightButton;
    QTest::newRow("click area, middle") << true << Qt::MiddleButton;
}

void TestLabelButton::pressMovesFace()
{
    QFETCH(bool, separateArea);
    QFETCH(Qt::MouseButton, mouseButton);

    LabelButton *button = makeButton(separateArea);
    QSignalSpy pressed(button, &LabelButton::pressed);
    QSignalSpy released(button, &LabelButton::released);

    QTest::mousePress(target(), mouseButton);
    QCOMPARE(m_face->pos(), Twips::point(Pressed.x(), Pressed.y()));
    QVERIFY(button->isPressed());
    QCOMPARE(pressed.count(), 1);
    // The signal passes on which mouse button went down, so a listener can tell a right press from
    // a left one.
    QCOMPARE(pressed.first().first().value<Qt::MouseButton>(), mouseButton);

    QTest::mouseRelease(target(), mouseButton);
    QCOMPARE(m_face->pos(), Twips::point(Rest.x(), Rest.y()));
    QVERIFY(!button->isPressed());
    QCOMPARE(released.count(), 1);
}

void TestLabelButton::clicks_data()
{
    QTest::addColumn<bool>("separateArea");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("releaseOutside");
    QTest::addColumn<int>("clicks");

    // The same four cases for both forms of the button, eight rows in all.
    for (bool separate : { false, true }) {
        const char *kind = separate ? "click area" : "face";
        QTest::addRow("%s, left released over it", kind)
            << separate << Qt::LeftButton << false << 1;
        QTest::addRow("%s, left released outside", kind) << separate << Qt::LeftButton << true << 0;
        QTest::addRow("%s, right released over it", kind)
            << separate << Qt::RightButton << false << 0;
        QTest::addRow("%s, middle released over it", kind)
            << separate << Qt::MiddleButton << false << 0;
    }
}

void TestLabelButton::clicks()
{
    QFETCH(bool, separateArea);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, releaseOutside);
    QFETCH(int, clicks);

    LabelButton *button = makeButton(separateArea);
    QSignalSpy clicked(button, &LabelButton::clicked);
    QWidget *widget = target();
    // Positions are relative to the widget, so this point is still inside when the face itself has
    // moved with the press.
    const QPoint inside(widget->width() - 3, widget->height() - 3);
    QTest::mousePress(widget, mouseButton, Qt::NoModifier, inside);
    // Past the right edge by 40 pixels and above the top by 20, so outside both ways. This turns a
    // left press into no click.
    const QPoint releaseAt = releaseOutside ? QPoint(widget->width() + 40, -20) : inside;
    QTest::mouseRelease(widget, mouseButton, Qt::NoModifier, releaseAt);

    QCOMPARE(clicked.count(), clicks);
    // Wherever the release happens, the face goes back to rest.
    QCOMPARE(m_face->pos(), Twips::point(Rest.x(), Rest.y()));
}

void TestLabelButton::onlyMovingButtonsMoveTheFace()
{
    LabelButton *button = makeButton(false);
    button->setMovingButtons(Qt::LeftButton);
    QSignalSpy pressed(button, &LabelButton::pressed);
    QSignalSpy clicked(button, &LabelButton::clicked);

    QTest::mousePress(m_face, Qt::RightButton);
    QCOMPARE(m_face->pos(), Twips::point(Rest.x(), Rest.y()));
    // The press is still reported although the face stayed where it was: the setting governs the
    // movement, not the signal.
    QCOMPARE(pressed.count(), 1);
    QTest::mouseRelease(m_face, Qt::RightButton);
    QCOMPARE(m_face->pos(), Twips::point(Rest.x(), Rest.y()));

    QTest::mousePress(m_face, Qt::LeftButton);
    QCOMPARE(m_face->pos(), Twips::point(Pressed.x(), Pressed.y()));
    QTest::mouseRelease(m_face, Qt::LeftButton);
    // The spy has been listening since before the right press, so a count of one also shows that
    // the right button made no click.
    QCOMPARE(clicked.count(), 1);
}

void TestLabelButton::buttonWithoutPressedLook()
{
    LabelButton *button = makeButton(true);
    // This takes away the movement only; the click below must still come through.
    button->setPressable(false);
    QSignalSpy clicked(button, &LabelButton::clicked);
    QTest::mousePress(m_area, Qt::LeftButton);
    QCOMPARE(m_face->pos(), Twips::point(Rest.x(), Rest.y()));
    QTest::mouseRelease(m_area, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestLabelButton::keysPressAFocusableButton_data()
{
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Space") << true << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << true << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // Enter on the keypad arrives with KeypadModifier set. It must count as a plain key, while
    // Ctrl in the next row must stop the click.
    QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Space") << true << int(Qt::Key_Space)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("a letter") << true << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("not focusable, Space")
        << false << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 0;
}

void TestLabelButton::keysPressAFocusableButton()
{
    QFETCH(bool, focusable);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    LabelButton *button = makeButton(true);
    auto *before = new QLineEdit(m_window.get());
    before->show();
    before->setFocus();
    button->setKeyboardFocusable(focusable);
    QSignalSpy clicked(button, &LabelButton::clicked);
    QSignalSpy pressed(button, &LabelButton::pressed);
    // There is no focus widget until the window is active, so without this wait the checks on the
    // focus below would fail.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QTest::keyClick(before, Qt::Key_Tab);
    // Tab from the edit must reach the area when the button is focusable and pass it by when it is
    // not.
    QCOMPARE(QApplication::focusWidget() == m_area, focusable);
    // The mark may not exist for a button that was never made focusable, hence the null checks
    // here and at the end.
    auto *mark = m_window->findChild<QWidget *>(QStringLiteral("focusMark"));
    QCOMPARE(mark && mark->isVisible(), focusable);
    if (focusable)
        QVERIFY(mark->geometry().contains(m_face->geometry()));

    // Sent straight to the area whether or not it has the focus, so the row "not focusable, Space"
    // shows that the button itself ignores the key.
    QTest::keyClick(m_area, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks);
    // A key press is a whole click: down and back up again.
    QCOMPARE(pressed.count(), clicks);
    QCOMPARE(m_face->pos(), Twips::point(Rest.x(), Rest.y()));

    // In the focusable rows this moves the focus off the area, and the mark has to go with it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!mark || !mark->isVisible());
}

// Nothing changes for a mouse user: a click presses the button and leaves the focus where it was.
void TestLabelButton::mouseGivesNoFocus()
{
    LabelButton *button = makeButton(true);
    button->setKeyboardFocusable(true);
    auto *box = new QLineEdit(m_window.get());
    box->show();
    // The edit holds the focus before the click, so a button that took it would show up in the
    // comparison below.
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QSignalSpy clicked(button, &LabelButton::clicked);
    QTest::mouseClick(m_area, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(QApplication::focusWidget(), box);
    // The mark must already exist here, made when the button became focusable, and stay hidden
    // after a mouse click.
    QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("focusMark"))->isVisible());
}

QTEST_MAIN(TestLabelButton)
#include "tst_labelbutton.moc"
