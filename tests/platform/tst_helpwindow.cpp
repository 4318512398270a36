#include "helpservice.h"

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

// The help window opened by F1 or a Help button: usable whatever modal window is showing, and
// open still when that window goes.
class TestHelpWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void topicAndFallback();
    void usableOverNestedModalWindows();

private:
    static bool keysReach(QTextBrowser *help);
};

// A key sent the way the window system delivers it, which a modal window blocks, scrolls the
// page.
bool TestHelpWindow::keysReach(QTextBrowser *help)
{
    QScrollBar *scroll = help->verticalScrollBar();
    scroll->setValue(0);
    QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
    return scroll->value() > 0;
}

void TestHelpWindow::topicAndFallback()
{
    HelpWindowService service(QStringLiteral("open"));
    service.showHelp(QStringLiteral("saveas"));
    QTextBrowser *help = service.window();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Saving a test under a new name"));
    QVERIFY(!help->parentWidget());
    // An unknown topic shows the program's own page, in the same window.
    service.showHelp(QStringLiteral("no-such-page"));
    QCOMPARE(service.window(), help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Opening a test"));
}

void TestHelpWindow::usableOverNestedModalWindows()
{
    HelpWindowService service(QStringLiteral("open"));
    auto outer = std::make_unique<QDialog>();
    outer->setWindowModality(Qt::ApplicationModal);
    outer->show();
    // A message box over the dialog.
    auto *inner = new QDialog(outer.get());
    inner->setWindowModality(Qt::ApplicationModal);
    inner->show();
    QCOMPARE(QApplication::activeModalWidget(), inner);

    service.showHelp(QStringLiteral("open"));
    QTextBrowser *help = service.window();
    QVERIFY(QTest::qWaitForWindowActive(help));
    help->resize(240, 120);
    QTRY_VERIFY(help->verticalScrollBar()->maximum() > 0);
    QVERIFY(keysReach(help));

    // The message box goes; the dialog under it still blocks everything but itself.
    inner->hide();
    QCOMPARE(QApplication::activeModalWidget(), outer.get());
    QTRY_VERIFY(help->isVisible() && keysReach(help));

    // The dialog goes too: the help stays, a window of its own.
    outer.reset();
    QVERIFY(service.window());
    QVERIFY(service.window()->isVisible());
    QVERIFY(!service.window()->parentWidget());
    QTest::keyClick(service.window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!service.window()->isVisible());
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
