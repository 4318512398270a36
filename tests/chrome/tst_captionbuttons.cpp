/*
 * Clicks the exit, minimise and help buttons of a window's caption with a simulated mouse and
 * checks what follows: exit gives the exitClicked signal, minimise changes the window's state, and
 * help reaches the window as one F1 press and release. init() builds a new window and set of
 * buttons before each test and cleanup() drops the window, so recorded keys and window state do
 * not carry over. The tests on that shared window click the label raised over each face; the last
 * test builds a window of its own with the help button alone.
 */
#include "captionbuttons.h"
#include "labelbutton.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A main window that notes the keys it is sent.
class KeyRecordingWindow : public QWidget
{
public:
    QList<int> pressed;
    QList<int> released;

protected:
    void keyPressEvent(QKeyEvent *event) override { pressed.append(event->key()); }
    void keyReleaseEvent(QKeyEvent *event) override { released.append(event->key()); }
};

} // namespace

class TestCaptionButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void exitRunsTheOwnersCommand();
    void minimiseMinimisesTheWindow();
    void helpSendsOneF1();
    void missingButtonsAreLeftOut();

private:
    LabelButton *makeButton(const QPoint &pressed, const QPoint &rest);

    // Parent of the labels made in makeButton(), which go with it. The raw pointers below are not
    // cleared by cleanup(), so use them only between init() and cleanup().
    std::unique_ptr<KeyRecordingWindow> m_window;
    LabelButton *m_exit = nullptr;
    LabelButton *m_minimise = nullptr;
    LabelButton *m_help = nullptr;
    CaptionButtons *m_buttons = nullptr;
};

LabelButton *TestCaptionButtons::makeButton(const QPoint &pressed, const QPoint &rest)
{
    auto *face = new QLabel(m_window.get());
    face->resize(Twips::size(240, 240));
    auto *area = new QLabel(m_window.get());
    // The left of the pressed place and the top of the rest place, so the area covers the face in
    // both. For exit it spans 6675 to 6975 across and 80 to 380 down; the face ends at 6930 at
    // rest and at 335 when pressed.
    area->setGeometry(QRect(Twips::point(pressed.x(), rest.y()), Twips::size(300, 300)));
    area->raise();
    return new LabelButton(face, pressed, rest, area);
}

void TestCaptionButtons::init()
{
    m_window = std::make_unique<KeyRecordingWindow>();
    m_window->resize(Twips::size(6945, 6030));
    // The exam window's caption pictures.
    m_exit = makeButton(QPoint(6675, 95), QPoint(6690, 80));
    m_minimise = makeButton(QPoint(6165, 90), QPoint(6180, 75));
    m_help = makeButton(QPoint(5790, 90), QPoint(5820, 60));
    m_buttons = new CaptionButtons(m_window.get(), m_exit, m_minimise, m_help);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCaptionButtons::cleanup()
{
    m_window.reset();
}

void TestCaptionButtons::exitRunsTheOwnersCommand()
{
    QSignalSpy exits(m_buttons, &CaptionButtons::exitClicked);
    QTest::mouseClick(m_exit->clickArea(), Qt::LeftButton);
    QCOMPARE(exits.count(), 1);
    QVERIFY(!m_window->isMinimized());
    QVERIFY(m_window->pressed.isEmpty());
    // A right click is no click.
    QTest::mouseClick(m_exit->clickArea(), Qt::RightButton);
    QCOMPARE(exits.count(), 1);
}

void TestCaptionButtons::minimiseMinimisesTheWindow()
{
    QSignalSpy exits(m_buttons, &CaptionButtons::exitClicked);
    QTest::mouseClick(m_minimise->clickArea(), Qt::LeftButton);
    // The window system may report the new state later, so it is polled.
    QTRY_VERIFY(m_window->windowState() & Qt::WindowMinimized);
    QCOMPARE(exits.count(), 0);
}

void TestCaptionButtons::helpSendsOneF1()
{
    QSignalSpy exits(m_buttons, &CaptionButtons::exitClicked);
    QTest::mouseClick(m_help->clickArea(), Qt::LeftButton);
    // Comparing whole lists also fails on a second F1 or a stray key.
    QCOMPARE(m_window->pressed, QList<int>{ Qt::Key_F1 });
    QCOMPARE(m_window->released, QList<int>{ Qt::Key_F1 });
    QCOMPARE(exits.count(), 0);
    QVERIFY(!m_window->isMinimized());
}

void TestCaptionButtons::missingButtonsAreLeftOut()
{
    KeyRecordingWindow window;
    auto *face = new QLabel(&window);
    auto *help = new LabelButton(face, QPoint(0, 30), QPoint(0, 0));
    CaptionButtons buttons(&window, nullptr, nullptr, help);
    QTest::mouseClick(face, Qt::LeftButton);
    QCOMPARE(window.pressed, QList<int>{ Qt::Key_F1 });
}

QTEST_MAIN(TestCaptionButtons)
#include "tst_captionbuttons.moc"
