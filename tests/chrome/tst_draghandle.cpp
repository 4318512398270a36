/*
 * Presses, moves and releases the mouse over widgets that carry a DragHandle and compares the
 * window's position before and after. The pressed spot and the dragging flag are kept in
 * DragState::instance(), one object shared by all handles, so init() resets it before it builds a
 * new window. Moves go through sendMove() as ready-made events whose positions are relative to the
 * widget.
 */
#include "dragstate.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestDragHandle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pressAndMoveMovesWindow_data();
    void pressAndMoveMovesWindow();
    void moveWithoutPressMovesNothing();
    void releaseEndsTheDrag();
    void handleOnAPanelMovesTheWindow();

private:
    void sendMove(QWidget *widget, const QPoint &at, Qt::MouseButtons buttons);

    std::unique_ptr<QWidget> m_window;
    QLabel *m_handle = nullptr;
    QWidget *m_panel = nullptr;
};

void TestDragHandle::init()
{
    // A check that fails between press and release leaves the test at once, and the next one would
    // then start in the middle of a drag.
    DragState::instance() = DragState();
    m_window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_window->setGeometry(300, 200, 400, 300);
    // The panel has no handle yet; handleOnAPanelMovesTheWindow() adds one.
    m_panel = new QWidget(m_window.get());
    m_panel->setGeometry(50, 60, 200, 150);
    m_handle = new QLabel(QStringLiteral("Caption"), m_window.get());
    m_handle->setGeometry(0, 0, 400, 20);
    new DragHandle(m_handle);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDragHandle::cleanup()
{
    m_window.reset();
}

// A move with the buttons as given, whatever QTest remembers of earlier presses.
void TestDragHandle::sendMove(QWidget *widget, const QPoint &at, Qt::MouseButtons buttons)
{
    // The global position is worked out when the event is sent, so it agrees with the local one
    // even after the window has moved.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void TestDragHandle::pressAndMoveMovesWindow_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("movement");

    QTest::newRow("left, right and down") << Qt::LeftButton << QPoint(30, 10);
    QTest::newRow("left, left and up") << Qt::LeftButton << QPoint(-45, -25);
    QTest::newRow("right button") << Qt::RightButton << QPoint(12, 40);
    // Nothing keeps the window on the screen.
    QTest::newRow("far off the screen") << Qt::LeftButton << QPoint(-3000, -2500);
}

void TestDragHandle::pressAndMoveMovesWindow()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, movement);

    // Compared with the place the window really got, which may differ from the one asked for in
    // init().
    const QPoint start = m_window->pos();
    const QPoint spot(100, 8);
    QTest::mousePress(m_handle, mouseButton, Qt::NoModifier, spot);
    QVERIFY(DragState::instance().dragging);
    QCOMPARE(DragState::instance().press, spot);

    // The pointer moved by movement relative to the handle, which has not moved yet.
    sendMove(m_handle, spot + movement, mouseButton);
    QTRY_COMPARE(m_window->pos(), start + movement);
    // The handle came with the window: the pointer is over the pressed spot again.
    sendMove(m_handle, spot, mouseButton);
    // For the row (30, 10) the first move came at (130, 18), 30 and 10 away from the pressed spot
    // (100, 8), and shifted the window by that much. This one is no distance from the spot, so it
    // must shift nothing.
    QCOMPARE(m_window->pos(), start + movement);

    QTest::mouseRelease(m_handle, mouseButton, Qt::NoModifier, spot);
    QVERIFY(!DragState::instance().dragging);
}

void TestDragHandle::moveWithoutPressMovesNothing()
{
    // init() does not keep the handle, but it is found as a child of the label.
    DragHandle *handle = m_handle->findChild<DragHandle *>();
    QVERIFY(handle);
    QSignalSpy moved(handle, &DragHandle::mouseMoved);
    const QPoint start = m_window->pos();
    sendMove(m_handle, QPoint(150, 10), Qt::NoButton);
    sendMove(m_handle, QPoint(10, 2), Qt::NoButton);
    QCOMPARE(m_window->pos(), start);
    // Every move over the handle is reported, drag or not.
    QCOMPARE(moved.count(), 2);
}

void TestDragHandle::releaseEndsTheDrag()
{
    const QPoint start = m_window->pos();
    QTest::mousePress(m_handle, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    QTest::mouseRelease(m_handle, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    // Were the drag still on, this would shift the window by (60, 10).
    sendMove(m_handle, QPoint(80, 15), Qt::NoButton);
    QCOMPARE(m_window->pos(), start);
}

void TestDragHandle::handleOnAPanelMovesTheWindow()
{
    new DragHandle(m_panel);
    const QPoint start = m_window->pos();
    const QPoint panelPlace = m_panel->pos();
    QTest::mousePress(m_panel, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    sendMove(m_panel, QPoint(65, 20), Qt::LeftButton);
    // From (40, 40) to (65, 20) is 25 right and 20 up. The window takes the whole movement and the
    // panel keeps its place inside it.
    QTRY_COMPARE(m_window->pos(), start + QPoint(25, -20));
    QCOMPARE(m_panel->pos(), panelPlace);
    QTest::mouseRelease(m_panel, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
}

QTEST_MAIN(TestDragHandle)
#include "tst_draghandle.moc"
