// Windows are centred on the screen as they load; one larger than the screen (a small screen
// at a large scale) keeps its caption on it, where it can still be dragged and closed.

#include "windowchrome.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centreOnScreen_data();
    void centreOnScreen();
    void centreAcrossKeepsItsTop();
};

void TestWindowPlacement::centreOnScreen_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int w = screen.width();
    const int h = screen.height();
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits") << QSize(w - 100, h - 60) << screen.topLeft() + QPoint(50, 30);
    QTest::newRow("as large as the screen") << screen.size() << screen.topLeft();
    QTest::newRow("taller") << QSize(w - 100, h + 36) << screen.topLeft() + QPoint(50, 0);
    QTest::newRow("wider") << QSize(w + 200, h - 60) << screen.topLeft() + QPoint(0, 30);
    QTest::newRow("wider and taller") << QSize(w + 300, h + 200) << screen.topLeft();
}

void TestWindowPlacement::centreOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QWidget window;
    window.setFixedSize(size);
    WindowChrome::centreOnScreen(&window);
    QCOMPARE(window.pos(), expected);
}

void TestWindowPlacement::centreAcrossKeepsItsTop()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget window;
    window.setFixedSize(screen.width() + 40, 100);
    WindowChrome::centreAcross(&window, 660);
    QCOMPARE(window.pos(), screen.topLeft() + QPoint(0, 44));
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
