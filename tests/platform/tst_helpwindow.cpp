#include "accessibilitywalker.h"
#include "helpservice.h"
#include "translations.h"

#include <QAccessible>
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
    void pageReadsAsADocument_data();
    void pageReadsAsADocument();
    void offsetsAreThePagePositions();

private:
    static bool keysReach(HelpWindowService &service);
};

// A key sent the way the window system delivers it, which a modal window blocks, scrolls the
// page.
bool TestHelpWindow::keysReach(HelpWindowService &service)
{
    QScrollBar *scroll = service.page()->verticalScrollBar();
    scroll->setValue(0);
    QTest::keyClick(service.window()->windowHandle(), Qt::Key_PageDown);
    return scroll->value() > 0;
}

void TestHelpWindow::topicAndFallback()
{
    HelpWindowService service(QStringLiteral("open"));
    service.showHelp(QStringLiteral("saveas"));
    QWidget *help = service.window();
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
    QWidget *help = service.window();
    QVERIFY(QTest::qWaitForWindowActive(help));
    help->resize(240, 120);
    QTRY_VERIFY(service.page()->verticalScrollBar()->maximum() > 0);
    QVERIFY(keysReach(service));

    // The message box goes; the dialog under it still blocks everything but itself.
    inner->hide();
    QCOMPARE(QApplication::activeModalWidget(), outer.get());
    QTRY_VERIFY(help->isVisible() && keysReach(service));

    // The dialog goes too: the help stays, a window of its own.
    outer.reset();
    QVERIFY(service.window());
    QVERIFY(service.window()->isVisible());
    QVERIFY(!service.window()->parentWidget());
    QTest::keyClick(service.window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!service.window()->isVisible());
}

void TestHelpWindow::pageReadsAsADocument_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("row");

    QTest::newRow("open") << "en"
                          << "open"
                          << "Opening a test"
                          << "Keys and buttons"
                          << "Cancel or Esc\tClose the dialog and keep the test you had";
    QTest::newRow("save as") << "en"
                             << "saveas"
                             << "Saving a test under a new name"
                             << "Keys and buttons"
                             << "Cancel or Esc\tClose the dialog; nothing is saved";
    QTest::newRow("open in German")
        << "de"
        << "open"
        << "Einen Test öffnen"
        << "Tasten und Schaltflächen"
        << "Abbruch oder Esc\tDen Dialog schließen und beim bisherigen Test bleiben";
}

// What a screen reader is told of the help window: a window holding a read-only document
// named by the page's title, read a line per paragraph and per table row, with none of the
// document's own markers. The page shown before is another, so that the text read is the
// page now shown.
void TestHelpWindow::pageReadsAsADocument()
{
    QFETCH(QString, language);
    QFETCH(QString, topic);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    QFETCH(QString, row);
    const Translations translations(language, { QStringLiteral("shared") });
    QVERIFY(translations.missing().isEmpty());
    HelpWindowService service(QStringLiteral("open"));
    service.showHelp(topic == QLatin1String("open") ? QStringLiteral("saveas")
                                                    : QStringLiteral("open"));
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(service.page());
    QVERIFY(page);
    service.showHelp(topic);

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(service.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), title);
    QCOMPARE(window->childCount(), 1);
    QCOMPARE(window->child(0), page);
    QCOMPARE(page->role(), QAccessible::Document);
    QCOMPARE(page->text(QAccessible::Name), title);
    QVERIFY(page->state().readOnly);
    QVERIFY(!page->state().editable);
    QVERIFY(QTest::qWaitForWindowActive(service.window()));
    QTRY_VERIFY(page->state().focused);
    const QStringList problems = AccessibilityWalker::problems(service.window());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    QAccessibleTextInterface *reading = page->textInterface();
    QVERIFY(reading);
    const QString text = reading->text(0, reading->characterCount());
    QCOMPARE(text.size(), reading->characterCount());
    for (const QChar c : text) {
        const bool marker = (c.unicode() >= 0xfdd0 && c.unicode() <= 0xfdef)
            || c == QChar::ParagraphSeparator || c == QChar::LineSeparator
            || c == QChar::ObjectReplacementCharacter || c.category() == QChar::Other_PrivateUse;
        QVERIFY2(!marker, qPrintable(QStringLiteral("U+%1 in the text").arg(c.unicode(), 4, 16)));
    }
    // As a reader asks for them: the line at an offset inside it.
    for (const QString &line : { heading, row }) {
        const int at = int(text.indexOf(line + QLatin1Char('\n')));
        QVERIFY2(at >= 0, qPrintable(line));
        int start = -1;
        int end = -1;
        const QString read = reading->textAtOffset(at + 2, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(read, line + QLatin1Char('\n'));
        QCOMPARE(start, at);
        QCOMPARE(end, at + line.size() + 1);
    }
}

// A reader sets the caret and a selection, and asks where a character lies and which one lies
// at a point, all in the text's offsets; the caret Qt reports to it is the page's position, so
// both must be one.
void TestHelpWindow::offsetsAreThePagePositions()
{
    HelpWindowService service(QStringLiteral("open"));
    service.showHelp(QStringLiteral("open"));
    QTextBrowser *browser = service.page();
    QAccessibleTextInterface *reading
        = QAccessible::queryAccessibleInterface(browser)->textInterface();
    const QString row = QStringLiteral("Cancel or Esc\tClose the dialog and keep the test you had");
    const int at = int(reading->text(0, reading->characterCount()).indexOf(row));
    QVERIFY(at > 0);

    reading->setCursorPosition(at);
    QCOMPARE(reading->cursorPosition(), at);
    QCOMPARE(browser->textCursor().position(), at);
    int start = -1;
    int end = -1;
    QCOMPARE(
        reading->textAtOffset(reading->cursorPosition(), QAccessible::LineBoundary, &start, &end),
        row + QLatin1Char('\n'));

    // "Close": the second cell, after the marker that reads as the tab.
    const int close = at + int(row.indexOf(QLatin1Char('\t'))) + 1;
    reading->setSelection(0, close, close + 5);
    QCOMPARE(reading->selectionCount(), 1);
    reading->selection(0, &start, &end);
    QCOMPARE(start, close);
    QCOMPARE(end, close + 5);
    QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("Close"));
    reading->removeSelection(0);
    QCOMPARE(reading->selectionCount(), 0);

    // The page scrolled to the caret, so the character is on the screen.
    const QRect place = reading->characterRect(close);
    QVERIFY(!place.isEmpty());
    const QRect page(browser->viewport()->mapToGlobal(QPoint(0, 0)), browser->viewport()->size());
    QVERIFY(page.contains(place));
    QCOMPARE(reading->offsetAtPoint(QPoint(place.left() + 1, place.center().y())), close);
    QCOMPARE(reading->offsetAtPoint(page.topLeft() - QPoint(5, 5)), -1);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
