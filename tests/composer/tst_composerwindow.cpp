/*
 * Drives the composer window, its final report and the password prompt with simulated mouse, key,
 * clipboard and screen reader input, and compares places, texts, focus and recorded calls. A test
 * builds a ComposerFixture of its own, whose message boxes, file choosers, processes and help are
 * scripted: an answer is queued and a path set before the action that asks for it, and what was
 * asked is read back afterwards. Slots ending in _data supply the rows for the slot of the same
 * name. Tests that depend on focus or visibility show the window first.
 */
#include "accessibilitywalker.h"
#include "composerfixture.h"
#include "finalreport.h"
#include "linebox.h"
#include "ovalshape.h"
#include "passwordprompt.h"
#include "svgimage.h"
#include "testimport.h"
#include "textbox.h"
#include "twips.h"
#include "windowchrome.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using Button = MessageBoxService::Button;
using Icon = MessageBoxService::Icon;
using Buttons = MessageBoxService::Buttons;

namespace {

// Compared with the message as a whole, so the CR LF and the four blanks that start the second
// line count too.
const QString SavePrompt = QStringLiteral("The test you are working on has changed.\r\n"
                                          "    Do you want to save the changes?");

// Expected places are written in twips, the unit of the window's layout, and turned into pixels
// here, so that a row of a table compares directly with a widget's pos().
QPoint twips(int left, int top)
{
    return Twips::point(left, top);
}

// A move with the buttons as given, whatever QTest remembers of earlier presses.
void sendMove(QWidget *widget, const QPoint &at, Qt::MouseButtons buttons)
{
    // The first NoButton is the button that changed, and a move changes none; buttons tells which
    // ones are held meanwhile. The event goes straight to the widget, so the real pointer stays
    // where it is.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Gives an empty name when nothing has the focus, so that a comparison fails with a readable
// message instead of reaching through a null pointer.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Shows what owns the controls of a case: the window itself ("window"), the window with its
// final report open ("report", nothing is written) or a password prompt of its own
// ("prompt"). Gives the window that moves; null when it could not be shown.
QWidget *showOwner(ComposerFixture &f, const QString &owner,
                   std::unique_ptr<PasswordPrompt> &prompt)
{
    ComposerWindow *w = f.window.get();
    if (owner == QLatin1String("report")) {
        // The path must be set before saveAs asks the chooser for it. The report opens ahead of
        // the write, and since the callers do not complete it with OK, the file does not come into
        // being.
        f.chooser.saveAsPath = QDir::temp().filePath(QStringLiteral("never-written.tst"));
        w->saveAs();
        return w->picReport->isVisible() ? w : nullptr;
    }
    if (owner == QLatin1String("prompt")) {
        // The prompt gets the addresses of the fixture's services, so the fixture has to outlive
        // it. The callers see to that by declaring the fixture first: locals are destroyed in
        // reverse order.
        prompt = std::make_unique<PasswordPrompt>(Services{ &f.messages, &f.processes, &f.help },
                                                  QString());
        prompt->show();
        return QTest::qWaitForWindowExposed(prompt.get()) ? prompt.get() : nullptr;
    }
    return w;
}

} // namespace

class TestComposerWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUpPage();
    void buttonPlaces_data();
    void buttonPlaces();
    void pressedPlaces_data();
    void pressedPlaces();
    void passwordPromptPlacement();
    void passwordBoxSaysWhichTestAsks();
    void passwordPromptShowsTheTitlesStart_data();
    void passwordPromptShowsTheTitlesStart();
    void dragByBackground_data();
    void dragByBackground();
    void focusOrder();
    void reportKeepsTheKeyboard();
    void reportTakesTheFocusWithoutCrossingThePage();
    void pointsEditorKeys_data();
    void pointsEditorKeys();
    void pointsEditorEmptiedShowsZeroOnClosing();
    void tabFromAnswerOpensItsPointsEditor();
    void nextWithEmptyPointsEditorStoresZero();
    void backOnQuestionOneOnlyClosesTheEditor();
    void keysThatDoNothing_data();
    void keysThatDoNothing();
    void saveImageClickRunsSaveAsWhileSaveIsUnavailable();
    void shortcuts_data();
    void shortcuts();
    void exitWithoutChangesCloses_data();
    void exitWithoutChangesCloses();
    void closeRequestAsksFirst_data();
    void closeRequestAsksFirst();
    void rightPressOnSaveOpensMenuInPlace();
    void menuFromTheKeyboardStartsAtItsFirstEntry();
    void menuItems();
    void menuAccessLetters_data();
    void menuAccessLetters();
    void importAndExportFromTheMenu();
    void hints_data();
    void hints();
    void hintColours();
    void hiddenButtonsShowTheirRings();
    void nextRefusesQuestion254();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void boxesTakeWhatTheFileHolds();
    void oneLineBoxesTakeNoBreakOrTab_data();
    void oneLineBoxesTakeNoBreakOrTab();
    void passwordBoxesShowStars();
    void focusSelectsWholeText();
    void helpButtonAndF1();
    void minimiseButton();
    void everyNamedControlIsThere();
    void reportKeys_data();
    void reportKeys();
    void pointsAsAScreenReaderFindsThem();
    void questionBoxTellsWhichQuestionItHolds();
    void reportReadsItsFiguresWithTheirCaptions();
    void statusLineIsAStatusBar();
    void helpListsEveryKey();
    void screenReaderFindsNoProblem();
    void selectedAccentsAreDrawnWhole_data();
    void selectedAccentsAreDrawnWhole();
};

void TestComposerWindow::startUpPage()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("1"));
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Ready ..."));
    QCOMPARE(w->windowTitle(), QStringLiteral("Quizzano Compose"));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    // Save stays unavailable while the test has no file of its own; reportKeys shows it becoming
    // available once a report has been written.
    QVERIFY(!w->mnuSave->isEnabled());
    QVERIFY(!w->isChanged());
    QVERIFY(!w->picReport->isVisible());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(f.find<QLabel>(QStringLiteral("lblPoints(%1)").arg(i))->text(),
                 QStringLiteral("000"));
        // A points editor that is not in use is parked above the window, at -500 twips, and moves
        // down to its label when it opens. Its y therefore tells whether it is closed.
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("txtEdit(%1)").arg(i))->y(),
                 Twips::toPixels(-500));
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtQuest));

    // Start-up without a command line centres the window, opens nothing and still makes the
    // program folder the working folder.
    QDir::setCurrent(QDir::rootPath());
    w->startUp();
    // The root folder was made current just before, so this can hold only if startUp changed it.
    // The canonical path is used because the temporary folder may be reached through a link, which
    // the current path shows resolved.
    QCOMPARE(QDir::currentPath(), QDir(QDir::tempPath()).canonicalPath());
    const QRect screen = w->screen()->geometry();
    QCOMPARE(w->pos(),
             QPoint(screen.left() + (screen.width() - w->width()) / 2,
                    screen.top() + (screen.height() - w->height()) / 2));
    QCOMPARE(w->size(), Twips::size(5880, 4470));
    QVERIFY(f.messages.messages().isEmpty());
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
}

void TestComposerWindow::buttonPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("rest");

    QTest::newRow("imgBack") << "imgBack" << twips(4980, 3540);
    QTest::newRow("imgNext") << "imgNext" << twips(5400, 3660);
    QTest::newRow("imgDel") << "imgDel" << twips(5220, 3000);
    QTest::newRow("imgSave") << "imgSave" << twips(5280, 1140);
    QTest::newRow("imgEnd") << "imgEnd" << twips(5610, 90);
    QTest::newRow("imgHelp") << "imgHelp" << twips(4740, 75);
    QTest::newRow("imgMin") << "imgMin" << twips(5085, 90);
    QTest::newRow("lblPoints(4)") << "lblPoints(4)" << twips(4560, 3660);
    // The keyboard's Next button lies left of the window, where it cannot be seen but still takes
    // the focus; hiddenButtonsShowTheirRings tests how that focus is made visible.
    QTest::newRow("cmdSNext") << "cmdSNext" << twips(-500, 3660);
}

void TestComposerWindow::buttonPlaces()
{
    QFETCH(QString, name);
    QFETCH(QPoint, rest);
    // The window is not shown here: its controls have their places as soon as it is built.
    ComposerFixture f;
    QWidget *control = f.find<QWidget>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), rest);
}

void TestComposerWindow::pressedPlaces_data()
{
    // A pressed face sits 30 twips left of and below its rest place, as imgBack going from (4980,
    // 3540) to (4950, 3570); imgNext is the exception. Area and face differ where a label lies
    // over the picture and takes the mouse for it, as lblEndC does for imgEnd.
    QTest::addColumn<QString>("owner"); // "window", "report" or "prompt"
    QTest::addColumn<QString>("area"); // what the mouse presses
    QTest::addColumn<QString>("face"); // what moves
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("rest");
    QTest::addColumn<Qt::MouseButton>("button");

    const auto left = Qt::LeftButton;
    QTest::newRow("imgBack") << "window"
                             << "imgBack"
                             << "imgBack" << twips(4950, 3570) << twips(4980, 3540) << left;
    QTest::newRow("imgBack, right button")
        << "window"
        << "imgBack"
        << "imgBack" << twips(4950, 3570) << twips(4980, 3540) << Qt::RightButton;
    // The one face that goes the other way: from (5400, 3660) it moves 30 twips right and 30 up,
    // to (5430, 3630).
    QTest::newRow("imgNext moves right and up")
        << "window"
        << "imgNext"
        << "imgNext" << twips(5430, 3630) << twips(5400, 3660) << left;
    QTest::newRow("imgDel") << "window"
                            << "imgDel"
                            << "imgDel" << twips(5190, 3030) << twips(5220, 3000) << left;
    QTest::newRow("imgSave") << "window"
                             << "imgSave"
                             << "imgSave" << twips(5250, 1170) << twips(5280, 1140) << left;
    QTest::newRow("lblEndC") << "window"
                             << "lblEndC"
                             << "imgEnd" << twips(5580, 120) << twips(5610, 90) << left;
    QTest::newRow("lblHelpM") << "window"
                              << "lblHelpM"
                              << "imgHelp" << twips(4710, 105) << twips(4740, 75) << left;
    QTest::newRow("lblMinC") << "window"
                             << "lblMinC"
                             << "imgMin" << twips(5055, 120) << twips(5085, 90) << left;
    QTest::newRow("lblOKKO") << "report"
                             << "lblOKKO"
                             << "lblOKKO" << twips(5250, 3270) << twips(5280, 3240) << left;
    QTest::newRow("lblClickMe") << "report"
                                << "lblClickMe"
                                << "lblClickMe" << twips(5130, 4110) << twips(5160, 4080) << left;
    QTest::newRow("lblAccept") << "prompt"
                               << "lblAccept"
                               << "lblAccept" << twips(2310, 1230) << twips(2340, 1200) << left;
    QTest::newRow("lblCancel") << "prompt"
                               << "lblCancel"
                               << "lblCancel" << twips(1170, 1230) << twips(1200, 1200) << left;
}

// The face takes its pressed place while the button is held and its rest place again on a
// release away from it, which runs no command.
void TestComposerWindow::pressedPlaces()
{
    QFETCH(QString, owner);
    QFETCH(QString, area);
    QFETCH(QString, face);
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, rest);
    QFETCH(Qt::MouseButton, button);

    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    std::unique_ptr<PasswordPrompt> prompt;
    QWidget *root = showOwner(f, owner, prompt);
    QVERIFY(root);
    auto *pressArea = root->findChild<QWidget *>(area);
    auto *faceWidget = root->findChild<QWidget *>(face);
    QVERIFY(pressArea);
    QVERIFY(faceWidget);
    QCOMPARE(faceWidget->pos(), rest);

    QTest::mousePress(pressArea, button);
    QCOMPARE(faceWidget->pos(), pressed);
    // The point (-20, -20) is outside the widget, so the release ends the press without making it
    // a click. The checks below would show a command that ran all the same: a message, a help
    // topic, another question, or a closed or minimised window.
    QTest::mouseRelease(pressArea, button, Qt::NoModifier, QPoint(-20, -20));
    QCOMPARE(faceWidget->pos(), rest);

    QVERIFY(f.messages.messages().isEmpty());
    QVERIFY(f.help.topics().isEmpty());
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("1"));
    QVERIFY(w->isVisible());
    QVERIFY(!(w->windowState() & Qt::WindowMinimized));
    // In the report rows the panel must still be open, as neither OK nor Cancel took effect; in
    // the other rows it must not have appeared.
    QCOMPARE(w->picReport->isVisible(), owner == QLatin1String("report"));
    if (prompt)
        QVERIFY(prompt->isVisible());
}

void TestComposerWindow::passwordPromptPlacement()
{
    ComposerFixture f;
    PasswordPrompt prompt(Services{ &f.messages, &f.processes, &f.help }, QString());
    QCOMPARE(prompt.size(), Twips::size(2730, 1575));
    // The second round begins with the prompt left at another place by the first, which shows that
    // it is placed on each show and not just when it is built.
    for (int load = 0; load < 2; ++load) {
        prompt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&prompt));
        const QRect screen = prompt.screen()->geometry();
        QCOMPARE(prompt.x(), screen.left() + (screen.width() - prompt.width()) / 2);
        // Across the screen the prompt is centred, but its top is at a fixed distance of 660 twips
        // from the screen's upper edge, whatever the screen's height.
        QCOMPARE(prompt.y(), screen.top() + Twips::toPixels(660));
        // The prompt's own focusWidget() is asked and not the application's, so the check holds
        // even if the desktop has not made the prompt the active window.
        QCOMPARE(prompt.focusWidget(), static_cast<QWidget *>(prompt.txtPassWord));
        // Wherever the author leaves it, the next load places it again.
        prompt.move(screen.left() + 5, screen.top() + 300);
        prompt.hide();
    }
}

// A screen reader reads the window's title and the focused box as the prompt opens, and not the
// labels: the box tells which test wants its password.
void TestComposerWindow::passwordBoxSaysWhichTestAsks()
{
    ComposerFixture f;
    PasswordPrompt prompt(Services{ &f.messages, &f.processes, &f.help }, QString());
    prompt.prepare(QStringLiteral("World Capitals"), TestRecord());
    // The interface is fetched once and read again after the second prepare, so the description
    // must follow the new title and not stay as it was at the first query.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(prompt.txtPassWord);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Password"));
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("World Capitals"));
    prompt.prepare(QStringLiteral("Rivers"), TestRecord());
    QCOMPARE(box->text(QAccessible::Description), QStringLiteral("Rivers"));
}

// The title is right-aligned; one too long for its place shows its start, not its end.
void TestComposerWindow::passwordPromptShowsTheTitlesStart_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a title that fits") << "World Capitals" << false;
    QTest::newRow("a title of 150 characters") << QStringLiteral("Geography of Europe: ")
            + QStringLiteral("rivers, ").repeated(16)
            + QStringLiteral("and seas") << true;
}

void TestComposerWindow::passwordPromptShowsTheTitlesStart()
{
    QFETCH(QString, title);
    QFETCH(bool, cut);
    ComposerFixture f;
    PasswordPrompt prompt(Services{ &f.messages, &f.processes, &f.help }, QString());
    prompt.prepare(title, TestRecord());
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    QCOMPARE(prompt.lblTTitle->text(), title);
    // text() keeps the whole title, while shownText() gives what is painted after cutting; the two
    // differ only for a title that does not fit.
    const QString drawn = prompt.lblTTitle->shownText();
    if (cut) {
        // A title cut at its end starts as the full one does and closes with the ellipsis
        // character U+2026. The tooltip then carries the whole title.
        QVERIFY2(drawn.startsWith(QStringLiteral("Geography of")) && drawn.endsWith(QChar(0x2026)),
                 qPrintable(drawn));
        QCOMPARE(prompt.lblTTitle->toolTip(), title);
    } else {
        QCOMPARE(drawn, title);
    }
    // Holds for both rows: whatever is drawn, the ellipsis included, must not be wider than the
    // label's inner area.
    QVERIFY(prompt.lblTTitle->fontMetrics().horizontalAdvance(drawn)
            <= prompt.lblTTitle->contentsRect().width());
}

void TestComposerWindow::dragByBackground_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QPoint>("spot"); // an empty spot of the background
    QTest::addColumn<QPoint>("movement");

    QTest::newRow("the window's background") << "window" << twips(3600, 1290) << QPoint(40, 25);
    QTest::newRow("the final report's background")
        << "report" << twips(4800, 1200) << QPoint(-30, 15);
    QTest::newRow("the password prompt's background")
        << "prompt" << twips(900, 1300) << QPoint(20, -10);
}

void TestComposerWindow::dragByBackground()
{
    QFETCH(QString, owner);
    QFETCH(QPoint, spot);
    QFETCH(QPoint, movement);

    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    std::unique_ptr<PasswordPrompt> prompt;
    QWidget *moved = showOwner(f, owner, prompt);
    QVERIFY(moved);
    QWidget *panel = owner == QLatin1String("report") ? w->picReport : moved;
    // The report has a background of the same name inside the window, so the search is kept to
    // direct children; a deeper one could return the report's picture for the window's.
    QWidget *background
        = panel->findChild<SvgImage *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly);
    QVERIFY(background);
    // A control over the spot would take the mouse press instead of the background, and the drag
    // would test something else. Both directions are checked: nothing inside the background and
    // nothing above it.
    QCOMPARE(background->childAt(spot), nullptr);
    QCOMPARE(panel->childAt(spot), background); // nothing lies over the spot

    const QPoint start = moved->pos();
    QTest::mousePress(background, Qt::LeftButton, Qt::NoModifier, spot);
    // The move has to carry the left button as held, which is what makes it a drag; the distance
    // from the pressed spot is the way the window should go.
    sendMove(background, spot + movement, Qt::LeftButton);
    // Moving a top-level window goes through the desktop and may take effect a little later, so
    // the comparison is retried. From a start at (100, 100) the first row ends at (140, 125).
    QTRY_COMPARE(moved->pos(), start + movement);
    // Once the window has followed the pointer, the pointer is over the pressed spot again, hence
    // the release at spot and not at spot + movement.
    QTest::mouseRelease(background, Qt::LeftButton, Qt::NoModifier, spot);
    QCOMPARE(w->picReport->pos(), QPoint(0, 0)); // a panel moves the window, never itself
    if (owner != QLatin1String("prompt"))
        QCOMPARE(w->lblStatus->text(), QString()); // the move crossed the background
}

void TestComposerWindow::focusOrder()
{
    ComposerFixture f;
    QVERIFY(f.show());
    // The order leads from each answer into its own points editor, although that is parked off the
    // page until the focus reaches it. Next comes before Back, and the closing txtQuest shows that
    // Tab goes round.
    const QStringList order
        = { "txtQuest",     "txtAnswer(0)", "txtEdit(0)",   "txtAnswer(1)", "txtEdit(1)",
            "txtAnswer(2)", "txtEdit(2)",   "txtAnswer(3)", "txtEdit(3)",   "txtAnswer(4)",
            "txtEdit(4)",   "cmdSNext",     "cmdSback",     "txtQuest" };
    QCOMPARE(focusName(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), order[i]);
    }
    // Each points editor opened on the way and closed again as the focus moved on.
    QCOMPARE(f.window->openPointsEditor(), -1);
    // Going through the editors without typing must leave none behind on the page.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.window->txtEdit[i]->y(), Twips::toPixels(-500));
}

void TestComposerWindow::reportKeepsTheKeyboard()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // The text gives the page under the report something to lose: it is compared again after
    // typing in the report, to show that no key got through to it.
    QTest::keyClicks(w->txtQuest, QStringLiteral("the question"));
    f.chooser.saveAsPath = QDir::temp().filePath(QStringLiteral("never-written.tst"));
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w->picReport->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtQTitle"));

    // The boxes of the report follow one another and Tab stays among them, never reaching
    // the covered question page.
    // Each box arrives with its whole text selected.
    FinalReport *report = w->picReport;
    report->txtQTitle->setText(QStringLiteral("Geo"));
    report->txtPass[0]->setText(QStringLiteral("abc"));
    report->txtPass[1]->setText(QStringLiteral("abcd"));
    report->txtNotes->setText(QStringLiteral("two\nlines"));
    // Tells whether the focused box has its whole text selected. A line edit is compared by its
    // selected text; a TextBox by the ends of its cursor's selection, 0 and 9 for "two\nlines". A
    // control of another kind gives false, which is why the buttons are not asked.
    auto selected = [] {
        QWidget *focus = QApplication::focusWidget();
        if (auto *line = qobject_cast<QLineEdit *>(focus))
            return line->selectedText() == line->text();
        auto *box = qobject_cast<TextBox *>(focus);
        return box && box->textCursor().selectionStart() == 0
            && box->textCursor().selectionEnd() == box->text().size();
    };
    // OK and Cancel come after the boxes, so that the keyboard can finish the report.
    const QStringList order = { "txtQTitle", "txtPass(0)", "txtPass(1)", "txtNotes",
                                "lblOKKO",   "lblClickMe", "txtQTitle" };
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), order[i]);
        if (!order[i].startsWith(QLatin1String("lbl")))
            QVERIFY(selected());
    }
    // Backwards from the title the order wraps to Cancel; two steps more pass OK and reach the
    // notes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("lblClickMe"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("txtNotes"));
    // The notes arrive selected, so the typing replaces "two\nlines" instead of being added to it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("notes"));
    QCOMPARE(w->picReport->txtNotes->text(), QStringLiteral("notes"));
    QCOMPARE(w->txtQuest->text(), QStringLiteral("the question"));

    // Space on the focused Cancel is a click on it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("lblClickMe"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!w->picReport->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtQuest"));
    // With the report closed the page has its own Tab order back: the question is followed by
    // answer a, and the report's boxes no longer come in between.
    QTest::keyClick(w->txtQuest, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("txtAnswer(0)"));
}

void TestComposerWindow::reportTakesTheFocusWithoutCrossingThePage()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("the question"));
    f.chooser.saveAsPath = QDir::temp().filePath(QStringLiteral("never-written.tst"));

    // Every control that gets the focus is one a screen reader reads out.
    QStringList focused;
    // Records the names in the order in which the focus arrives. Qt also sends the signal with a
    // null widget when the focus goes nowhere, and that is left out as there is nothing to read.
    const QMetaObject::Connection watch
        = connect(qApp, &QApplication::focusChanged, this, [&focused](QWidget *, QWidget *now) {
              if (now)
                  focused << now->objectName();
          });
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    // The lambda holds a reference to the local list, so the connection is cut as soon as the key
    // has been handled; focus changes during the teardown would otherwise still reach it.
    disconnect(watch);
    QVERIFY(w->picReport->isVisible());
    // Exactly one entry: the focus goes from the question to the title in one step. A stop on some
    // control of the page in between would be read aloud and would show up here as a second name.
    QCOMPARE(focused, QStringList{ QStringLiteral("txtQTitle") });
}

void TestComposerWindow::pointsEditorKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted"); // the text comes from the clipboard in one piece
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("closed"); // the label once the editor has closed

    const QString ready = QStringLiteral("Ready ...");
    QTest::newRow("a digit replaces the selected 000") << "5" << false << "5" << ready << "5";
    QTest::newRow("150 becomes 100") << "150" << false << "100"
                                     << "Max Value is 100"
                                     << "100";
    QTest::newRow("a letter is removed again") << "5a" << false << "5"
                                               << "Only Numbers Please"
                                               << "5";
    // The row pins that -99 is taken as it is, digits and sign, with no message in the status
    // line.
    QTest::newRow("the lowest value") << "-99" << false << "-99" << ready << "-99";
    QTest::newRow("a fraction on the way") << "1.5" << false << "1.5" << ready << "1.5";
    // Typed key by key, the text is "1e" after the second key, which is no number yet, so the
    // letter is taken out again.
    QTest::newRow("an exponent letter is removed") << "1e" << false << "1"
                                                   << "Only Numbers Please"
                                                   << "1";
    QTest::newRow("a lone minus stands, also on closing") << "-" << false << "-" << ready << "-";
    // In one piece the same notation arrives complete: "1e2" reads as 100, which does not exceed
    // the maximum, so it stays as pasted.
    QTest::newRow("a pasted exponent is let through") << "1e2" << true << "1e2" << ready << "1e2";
    // "9e9" is a number too, but far above 100, so it is replaced as a typed 150 is.
    QTest::newRow("a pasted huge exponent becomes 100") << "9e9" << true << "100"
                                                        << "Max Value is 100"
                                                        << "100";
}

void TestComposerWindow::pointsEditorKeys()
{
    const QString ready = QStringLiteral("Ready ...");
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QString, closed);

    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::mouseClick(w->lblPoints[2], Qt::LeftButton);
    QCOMPARE(w->openPointsEditor(), 2);
    QCOMPARE(w->txtEdit[2]->y(), w->lblPoints[2]->y());
    // The old value is selected on opening, which is why the first key typed below replaces "000"
    // and need not be preceded by deleting.
    QCOMPARE(w->txtEdit[2]->selectedText(), QStringLiteral("000"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtEdit[2]));

    if (pasted) {
        // Goes through the real clipboard and Ctrl+V so that the editor sees a single change,
        // while keyClicks in the other branch makes it check the text after each character.
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(w->txtEdit[2], Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(w->txtEdit[2], typed);
    }
    QCOMPARE(w->txtEdit[2]->text(), text);
    // The label behind the editor follows each change at once and not just on closing; for most
    // rows closing then changes nothing more.
    QCOMPARE(w->lblPoints[2]->text(), text);
    QCOMPARE(w->lblStatus->text(), status);
    // The editor, which has the focus, says what the status line says to a screen reader.
    QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(w->txtEdit[2]);
    // "Ready ..." is no message about the points, so the editor's description stays empty in those
    // rows.
    QCOMPARE(editor->text(QAccessible::Description), status == ready ? QString() : status);
    // Points typed are a change of the test like any text.
    QVERIFY(w->isChanged());

    // A click elsewhere takes the focus away, which closes the editor.
    QTest::mouseClick(w->txtQuest->viewport(), Qt::LeftButton);
    QCOMPARE(w->openPointsEditor(), -1);
    QCOMPARE(w->txtEdit[2]->y(), Twips::toPixels(-500));
    QCOMPARE(w->lblPoints[2]->text(), closed);
    // Closing the editor wipes its message, both from the status line and from the editor's
    // description.
    QCOMPARE(w->lblStatus->text(), QString());
    QCOMPARE(editor->text(QAccessible::Description), QString());
}

void TestComposerWindow::pointsEditorEmptiedShowsZeroOnClosing()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::mouseClick(w->lblPoints[0], Qt::LeftButton);
    QTest::keyClick(w->txtEdit[0], Qt::Key_Backspace);
    // An empty box is not a number, so the message appears, but the text is left empty to let the
    // user go on typing. The zero is filled in only on closing.
    QCOMPARE(w->txtEdit[0]->text(), QString());
    QCOMPARE(w->lblPoints[0]->text(), QString());
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Only Numbers Please"));

    QTest::mouseClick(w->lblPoints[1], Qt::LeftButton); // moves the focus: row a closes
    // The zero is a plain "0" and not the "000" that a fresh question shows.
    QCOMPARE(w->lblPoints[0]->text(), QStringLiteral("0"));
    QCOMPARE(w->txtEdit[0]->y(), Twips::toPixels(-500));
    QCOMPARE(w->openPointsEditor(), 1);
    QCOMPARE(w->lblStatus->text(), QString());
}

void TestComposerWindow::tabFromAnswerOpensItsPointsEditor()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    w->txtAnswer[0]->setFocus();
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("Paris"));
    QTest::keyClick(w->txtAnswer[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtEdit[0]));
    QCOMPARE(w->openPointsEditor(), 0);
    // The opened editor must come down exactly to its row for answer a and not merely become
    // visible somewhere on the page.
    QCOMPARE(w->txtEdit[0]->pos(), twips(4500, 1500));
    QCOMPARE(w->txtEdit[0]->selectedText(), QStringLiteral("000"));

    QTest::keyClicks(w->txtEdit[0], QStringLiteral("10"));
    QTest::keyClick(w->txtEdit[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtAnswer[1]));
    QCOMPARE(w->openPointsEditor(), -1);
    QCOMPARE(w->txtEdit[0]->y(), Twips::toPixels(-500));
    QCOMPARE(w->lblPoints[0]->text(), QStringLiteral("10"));
}

void TestComposerWindow::backOnQuestionOneOnlyClosesTheEditor()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("yes"));
    typePoints(w, 0, QStringLiteral("7"));
    // The click reaches Back while an editor is open. There is no question before the first, so
    // the editor is closed and its value kept in the label, but the page is not stored.
    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    QCOMPARE(w->openPointsEditor(), -1);
    QCOMPARE(w->txtEdit[0]->y(), Twips::toPixels(-500));
    QCOMPARE(w->lblPoints[0]->text(), QStringLiteral("7"));
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
    // Nothing was committed: the question's element is still fresh.
    QVERIFY(w->editor().table().at(0).slots[0] == AnswerSlot());
    // The typed answer has not been stored, so the page is the one place that holds it, and Back
    // must not clear it.
    QCOMPARE(w->txtAnswer[0]->text(), QStringLiteral("yes"));
}

void TestComposerWindow::nextWithEmptyPointsEditorStoresZero()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("yes"));
    QTest::keyClicks(w->txtAnswer[1], QStringLiteral("no"));
    // Row b is filled first and row a opened afterwards, which closes b with its 7. Next is then
    // pressed with a's editor open and empty, the case in question.
    QTest::mouseClick(w->lblPoints[1], Qt::LeftButton);
    QTest::keyClicks(w->txtEdit[1], QStringLiteral("7"));
    QTest::mouseClick(w->lblPoints[0], Qt::LeftButton);
    QTest::keyClick(w->txtEdit[0], Qt::Key_Backspace);

    QTest::mouseClick(w->imgNext, Qt::LeftButton);
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("2."));
    // The empty editor counts as 0 when the page is stored, and the 7 of the row closed earlier is
    // stored beside it.
    QCOMPARE(w->editor().table().at(0).slots[0].points, qint16(0));
    QCOMPARE(w->editor().table().at(0).slots[1].points, qint16(7));
    // Question 2 starts fresh: the points of question 1 must not stay in the labels, and the
    // typing starts in the question box again.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w->lblPoints[i]->text(), QStringLiteral("000"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtQuest));
}

void TestComposerWindow::keysThatDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Apart from Ctrl+S, which is refused because there is no file to save to, the rows are close
    // relatives of keys that do something: Ctrl+Shift+A has one modifier more than Save As, and
    // Alt+T another one than Try Out.
    QTest::newRow("Ctrl+S while Save is unavailable") << int(Qt::Key_S) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+N") << int(Qt::Key_N) << int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Shift+F4") << int(Qt::Key_F4) << int(Qt::ShiftModifier);
    QTest::newRow("Alt+Shift+F4") << int(Qt::Key_F4) << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+T") << int(Qt::Key_T) << int(Qt::AltModifier);
}

void TestComposerWindow::keysThatDoNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // With a changed test, New, Open, Try Out and Exit would ask before going on, so a key wrongly
    // taken for one of them leaves a message behind; on an untouched test it could pass unseen.
    QTest::keyClicks(w->txtQuest, QStringLiteral("changed"));
    QVERIFY(w->isChanged());

    QTest::keyClick(w->txtQuest, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(f.messages.messages().isEmpty());
    QVERIFY(f.chooser.calls.isEmpty());
    QVERIFY(f.processes.started().isEmpty());
    QVERIFY(w->isVisible());
    QVERIFY(!w->picReport->isVisible());
}

void TestComposerWindow::saveImageClickRunsSaveAsWhileSaveIsUnavailable()
{
    ComposerFixture f;
    QVERIFY(f.show());
    QTest::keyClick(f.window->txtQuest, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f.chooser.calls.isEmpty());
    // The key and the picture part ways here: Ctrl+S does nothing without a file, while a click on
    // the picture falls back to Save As and opens the chooser.
    QTest::mouseClick(f.window->imgSave, Qt::LeftButton);
    QCOMPARE(f.chooser.calls, QStringList{ QStringLiteral("saveas") });
}

void TestComposerWindow::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("message"); // the question asked about the changed test
    QTest::addColumn<QStringList>("dialogs");

    const int ctrl = int(Qt::ControlModifier);
    // This question has a bare carriage return between its lines, unlike SavePrompt with its CR
    // LF, and is compared exactly.
    const QString tryOut = QStringLiteral("You must save the test before previewing it.\r"
                                          "        Do you want to save it now?");
    QTest::newRow("Ctrl+N asks to save") << int(Qt::Key_N) << ctrl << SavePrompt << QStringList();
    QTest::newRow("Ctrl+O asks to save") << int(Qt::Key_O) << ctrl << SavePrompt << QStringList();
    QTest::newRow("Alt+F4 asks to save")
        << int(Qt::Key_F4) << int(Qt::AltModifier) << SavePrompt << QStringList();
    QTest::newRow("Ctrl+T asks to save first") << int(Qt::Key_T) << ctrl << tryOut << QStringList();
    QTest::newRow("Ctrl+A goes to the dialog")
        << int(Qt::Key_A) << ctrl << QString() << QStringList{ QStringLiteral("saveas") };
}

void TestComposerWindow::shortcuts()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, message);
    QFETCH(QStringList, dialogs);

    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtAnswer[3], QStringLiteral("typed"));
    // No and Cancel: nothing may go on from here.
    f.messages.queueAnswer(Button::Cancel);
    QTest::keyClick(w->txtAnswer[3], Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (message.isEmpty()) {
        QVERIFY(f.messages.messages().isEmpty());
    } else {
        // One question and no second one: after Cancel the command must stop at once.
        QCOMPARE(f.messages.messages().size(), 1);
        QCOMPARE(f.messages.last().text, message);
        QCOMPARE(f.messages.last().title, QStringLiteral("Quizzano Compose"));
    }
    // For Ctrl+O the list stays empty, as Cancel comes before the file dialog. Ctrl+A asks
    // nothing, so the queued answer is left over and the dialog is the proof that it ran.
    QCOMPARE(f.chooser.calls, dialogs);
    // The key went to the handler, not into the box.
    QCOMPARE(w->txtAnswer[3]->text(), QStringLiteral("typed"));
    QVERIFY(w->isVisible());
    QVERIFY(w->isChanged());
}

void TestComposerWindow::exitWithoutChangesCloses_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("lblEndC") << false;
    QTest::newRow("Alt+F4") << true;
}

void TestComposerWindow::exitWithoutChangesCloses()
{
    QFETCH(bool, byKey);
    ComposerFixture f;
    QVERIFY(f.show());
    // The spy must be connected before the window closes, or the signal would be missed. It has to
    // count one, not two, however the exit was asked for.
    QSignalSpy exited(f.window.get(), &ComposerWindow::exited);
    if (byKey)
        QTest::keyClick(f.window->txtQuest, Qt::Key_F4, Qt::AltModifier);
    else
        QTest::mouseClick(f.window->lblEndC, Qt::LeftButton);
    QVERIFY(f.messages.messages().isEmpty());
    QVERIFY(!f.window->isVisible());
    QCOMPARE(exited.count(), 1);
}

void TestComposerWindow::closeRequestAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Cancel keeps the window") << int(Button::Cancel) << false;
    QTest::newRow("No closes without saving") << int(Button::No) << true;
    // The test has no file yet, so Yes leads on to Save As and its report; the window has to stay
    // until that has been completed.
    QTest::newRow("Yes waits for the save") << int(Button::Yes) << false;
}

void TestComposerWindow::closeRequestAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    ComposerFixture f;
    QVERIFY(f.show());
    QTest::keyClicks(f.window->txtQuest, QStringLiteral("unsaved"));
    f.messages.queueAnswer(Button(answer));
    // A close request from the desktop runs Exit.
    f.window->close();
    // The three answers share this part: the same question, once, with the three buttons. Whether
    // the window is gone is the one thing that depends on the answer.
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.last().icon, Icon::Question);
    QCOMPARE(f.messages.last().buttons, Buttons::YesNoCancel);
    QCOMPARE(f.messages.last().text, SavePrompt);
    QCOMPARE(!f.window->isVisible(), closed);
    QCOMPARE(f.window->txtQuest->text(), QStringLiteral("unsaved"));
}

void TestComposerWindow::rightPressOnSaveOpensMenuInPlace()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    const QPoint rest = w->imgSave->pos();
    QTest::mousePress(w->imgSave, Qt::RightButton);
    // Here the right button opens the menu and so leaves the picture at rest, unlike imgBack,
    // which moves for the right button as for the left.
    QCOMPARE(w->imgSave->pos(), rest);
    QTRY_VERIFY(w->mnuMain->isVisible());
    QTest::mouseRelease(w->imgSave, Qt::RightButton);
    QCOMPARE(w->imgSave->pos(), rest);
    // An open menu holds the mouse, so it is closed before the left button is tried on the
    // picture.
    w->mnuMain->close();
    QVERIFY(f.chooser.calls.isEmpty());

    // The left button presses it as usual.
    QTest::mousePress(w->imgSave, Qt::LeftButton);
    QCOMPARE(w->imgSave->pos(), twips(5250, 1170));
    QTest::mouseRelease(w->imgSave, Qt::LeftButton);
    QCOMPARE(w->imgSave->pos(), rest);
}

void TestComposerWindow::menuFromTheKeyboardStartsAtItsFirstEntry()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClick(w->txtQuest, Qt::Key_F10);
    QTRY_VERIFY(w->mnuMain->isVisible());
    // Highlighted, so that it is seen and read; Enter runs it at once.
    QCOMPARE(w->mnuMain->activeAction(), w->mnuNew);
    // Connected before Enter is sent. The page is untouched, so New runs without asking and the
    // menu has nothing to wait for.
    QSignalSpy news(w->mnuNew, &QAction::triggered);
    QTest::keyClick(w->mnuMain, Qt::Key_Return);
    QTRY_VERIFY(!w->mnuMain->isVisible());
    QCOMPARE(news.count(), 1);

    // The right button's menu opens under the mouse with nothing highlighted, as before.
    QTest::mousePress(w->imgSave, Qt::RightButton);
    QTRY_VERIFY(w->mnuMain->isVisible());
    QTest::mouseRelease(w->imgSave, Qt::RightButton);
    QCOMPARE(w->mnuMain->activeAction(), nullptr);
    w->mnuMain->close();
}

void TestComposerWindow::menuAccessLetters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("status");

    // A letter of an unavailable entry must neither open a dialog nor change the status line; the
    // other rows show that the letters work as such.
    QTest::newRow("S: Save is unavailable") << int(Qt::Key_S) << QStringList() << "Ready ...";
    QTest::newRow("A: Save As") << int(Qt::Key_A) << QStringList{ "saveas" } << "Ready ...";
    QTest::newRow("O: Open") << int(Qt::Key_O) << QStringList{ "open" } << "Ready ...";
    // The page is empty, so Try Out answers with a text in the status line and asks nothing; on a
    // changed test it would ask to save first, as the shortcut does.
    QTest::newRow("T: Try Out") << int(Qt::Key_T) << QStringList() << "Noting to Preview";
}

void TestComposerWindow::menuAccessLetters()
{
    QFETCH(int, key);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, status);

    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // The menu has to be open before the letter is sent, since the bare letter belongs to the
    // menu; in a text box it would simply be typed.
    QTest::mousePress(w->imgSave, Qt::RightButton);
    QTRY_VERIFY(w->mnuMain->isVisible());
    QTest::mouseRelease(w->imgSave, Qt::RightButton);
    QTest::keyClick(w->mnuMain, Qt::Key(key));
    QCOMPARE(f.chooser.calls, dialogs);
    QCOMPARE(w->lblStatus->text(), status);
    QVERIFY(f.messages.messages().isEmpty());
    w->mnuMain->close();
}

// Import asks about the unsaved test as Open does, then shows the imported questions as a new
// test with the import's report; Export writes the test on display.
void TestComposerWindow::importAndExportFromTheMenu()
{
    QTemporaryDir dir;
    const QString gift = dir.filePath("capitals.gift");
    QFile file(gift);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three GIFT questions: a choice with "=" before the right answer and "~" before the wrong
    // one, an essay marked by empty braces, and a true or false one. The essay has no answers to
    // choose from, so two of the three come in.
    file.write("::France::What is the capital of France? {=Paris ~Lyon}\n\n"
               "::Essay::Tell us about Paris.{}\n\nIs Rome in Italy?{T}\n");
    file.close();

    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, "typed");
    f.interchange.importPath = gift;
    // No gives up the typed text without saving, so the import goes on. The answer must be queued
    // before the menu entry is run.
    f.messages.queueAnswer(MessageBoxService::Button::No);
    // Opens the menu with the right button and picks an entry by its letter. It has to be a lambda
    // without a result, because QTRY_VERIFY leaves the function with a plain return.
    const auto fromMenu = [w](Qt::Key letter) {
        QTest::mousePress(w->imgSave, Qt::RightButton);
        QTRY_VERIFY(w->mnuMain->isVisible());
        QTest::mouseRelease(w->imgSave, Qt::RightButton);
        QTest::keyClick(w->mnuMain, letter);
    };
    fromMenu(Qt::Key_I);
    QCOMPARE(f.interchange.calls, QStringList{ "import" });
    // First the question about the typed text, then the report of the import; the order is checked
    // below by taking the message at 0 and the last one.
    QCOMPARE(f.messages.messages().size(), 2);
    QCOMPARE(f.messages.messages().at(0).text,
             QStringLiteral("The test you are working on has changed.\r\n"
                            "    Do you want to save the changes?"));
    QCOMPARE(f.messages.last().icon, MessageBoxService::Icon::Information);
    QVERIFY(f.messages.last().text.startsWith("2 questions imported from " + gift + " (GIFT)."));
    QVERIFY(f.messages.last().text.contains("an essay question, left out"));
    QCOMPARE(w->txtQuest->text(), QStringLiteral("What is the capital of France?"));
    QCOMPARE(w->txtAnswer[0]->text(), QStringLiteral("Paris"));
    // The right answer gets the full 100 points, as GIFT's "=" stands for the whole credit.
    QCOMPARE(w->lblPoints[0]->text(), QStringLiteral("100"));
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("2"));
    QVERIFY(w->isChanged());
    // An imported test has no file in the composer's own format yet. It counts as changed, but
    // Save stays unavailable until Save As has given it a path.
    QVERIFY(!w->mnuSave->isEnabled());
    QVERIFY(f.chooser.calls.isEmpty());

    // The points editor's value goes with the export.
    typePoints(w, 1, "-5");
    f.interchange.exportTarget = { dir.filePath("out.zip"), Interchange::Format::Qti };
    fromMenu(Qt::Key_E);
    QCOMPARE(f.interchange.calls, (QStringList{ "import", "export" }));
    QCOMPARE(f.messages.last().text,
             QStringLiteral("2 questions exported to %1 (QTI 2.1).").arg(dir.filePath("out.zip")));
    QFile zip(dir.filePath("out.zip"));
    QVERIFY(zip.open(QIODevice::ReadOnly));
    // The written file is read back through the importer, so the test checks what a reader gets
    // from it and not the bytes of the archive.
    const TestImport::Result back = TestImport::importBytes(zip.readAll(), TestImport::Options());
    QCOMPARE(back.questions.size(), 2);
    // Answer b, "Lyon", must come back with the -5 typed above, which also shows that a negative
    // value survives the round trip.
    QCOMPARE(back.questions.at(0).slots[1].points, qint16(-5));
    QCOMPARE(trimBlanks(back.questions.at(1).textValue()), QStringLiteral("Is Rome in Italy?"));
}

void TestComposerWindow::menuItems()
{
    ComposerFixture f;
    ComposerWindow *w = f.window.get();
    QCOMPARE(w->mnuMain->title(), QStringLiteral("myMenu"));
    QStringList names;
    // Texts and names come in the same order, so one index serves both lists; a separator has the
    // text "-". The text after the tab character is the shortcut shown at the entry's right.
    const QStringList texts = menuEntries(w->mnuMain, &names);
    QCOMPARE(names.mid(0, 6),
             (QStringList{ "mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuLine", "mnuTry" }));
    QCOMPARE(texts.mid(0, 6),
             (QStringList{ "&New\tCtrl+N", "&Open\tCtrl+O", "&Save\tCtrl+S", "Save &As\tCtrl+A",
                           "-", "&Try Out\tCtrl+T" }));
    // Below them, after a separator: deleting a question from the keyboard.
    QCOMPARE(names.mid(6, 2), (QStringList{ "mnuQuestionLine", "mnuDelete" }));
    QCOMPARE(texts.mid(6, 2), (QStringList{ "-", "&Delete Question\tCtrl+D" }));
    // Below them all, after a line of their own: questions from and to other formats.
    QCOMPARE(names.mid(8, 3), (QStringList{ "mnuExtrasLine", "mnuImport", "mnuExport" }));
    QCOMPARE(texts.mid(8, 3),
             (QStringList{ "-", "&Import\u2026\tCtrl+I", "&Export\u2026\tCtrl+E" }));
    QVERIFY(!w->mnuSave->isEnabled());
    QVERIFY(w->mnuSaveAs->isEnabled());
}

void TestComposerWindow::hints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");

    QTest::newRow("imgBack") << "imgBack"
                             << "Go To Previous Question";
    QTest::newRow("imgNext") << "imgNext"
                             << "Go To Next Question";
    QTest::newRow("imgDel") << "imgDel"
                            << "Delete the Current Question";
    QTest::newRow("imgSave") << "imgSave"
                             << "Save File. Right-click for Menu";
    QTest::newRow("lblEndC") << "lblEndC"
                             << "Exit Program";
    QTest::newRow("lblHelpM") << "lblHelpM"
                              << "Gimme Help";
    QTest::newRow("lblMinC") << "lblMinC"
                             << "Minimize Window";
    // A control without a hint leaves the status line alone, so the start-up text must still be
    // there after the mouse has been on it.
    QTest::newRow("other controls change nothing") << "lblQuestion"
                                                   << "Ready ...";
}

void TestComposerWindow::hints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    ComposerFixture f;
    QVERIFY(f.show());
    QWidget *over = f.find<QWidget>(name);
    QVERIFY(over);
    // Moves the pointer itself, not just an event, so the widget has to be shown and reachable;
    // the hint arrives with the event loop, hence the retry.
    QTest::mouseMove(over);
    QTRY_COMPARE(f.window->lblStatus->text(), hint);
}

void TestComposerWindow::hintColours()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // Reads the palette afresh at each call, as the colour changes while the text may stay the
    // same.
    auto colour = [w] { return w->lblStatus->palette().color(QPalette::WindowText); };
    QCOMPARE(colour(), QColor(Qt::white));

    QTest::mouseMove(w->lblStatus);
    QTRY_COMPARE(colour(), QColor(Qt::yellow));
    // Over the status line itself only the colour changes; the text already there is kept and
    // highlighted.
    QCOMPARE(w->lblStatus->text(), QStringLiteral("Ready ..."));
    QTest::mouseMove(w->imgDel);
    QTRY_COMPARE(w->lblStatus->text(), QStringLiteral("Delete the Current Question"));
    QCOMPARE(colour(), QColor(Qt::yellow));

    // An empty spot of the background, between the question box and the caption buttons.
    QWidget *background = w->findChild<SvgImage *>(QStringLiteral("background"));
    QVERIFY(background);
    QTest::mouseMove(background, twips(3600, 1290));
    // The background is what clears a hint: text gone, colour back to white. Going from one
    // control to the next keeps the yellow and replaces the text.
    QTRY_COMPARE(w->lblStatus->text(), QString());
    QCOMPARE(colour(), QColor(Qt::white));
}

void TestComposerWindow::hiddenButtonsShowTheirRings()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // Starting at the last answer puts the two hidden buttons two and three Tabs away, since the
    // answer's points editor comes first.
    w->txtAnswer[4]->setFocus();
    QTest::keyClick(w->txtAnswer[4], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtEdit[4]));
    QTest::keyClick(w->txtEdit[4], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmdSNext));
    QVERIFY(w->shpNext->isVisible());
    QVERIFY(!w->shpBack->isVisible());
    // The focused button is outside the window, so the ring stands for it around the drawn arrow,
    // and must enclose that picture completely.
    QVERIFY(w->shpNext->geometry().contains(w->imgNext->geometry()));

    QTest::keyClick(w->cmdSNext, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmdSback));
    QVERIFY(w->shpBack->isVisible());
    QVERIFY(!w->shpNext->isVisible());
    QVERIFY(w->shpBack->geometry().contains(w->imgBack->geometry()));

    w->cmdSNext->setFocus();
    // Enter is tried on Next and Space on Back, so both keys are covered with one press each.
    QTest::keyClick(w->cmdSNext, Qt::Key_Return);
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("2."));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtQuest));
    // After the step the focus is in the question box, so the ring must go with it and not linger
    // around the arrow.
    QVERIFY(!w->shpNext->isVisible());

    w->cmdSback->setFocus();
    QTest::keyClick(w->cmdSback, Qt::Key_Space);
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
}

void TestComposerWindow::nextRefusesQuestion254()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // Starting at question 1, 252 steps lead to question 253, the last one allowed. No message may
    // appear on the way there.
    for (int i = 1; i < 253; ++i)
        w->next();
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("253."));
    QVERIFY(f.messages.messages().isEmpty());
    QTest::keyClicks(w->txtQuest, QStringLiteral("last"));

    QTest::mouseClick(w->imgNext, Qt::LeftButton);
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.last().icon, Icon::Information);
    QCOMPARE(f.messages.last().title, QStringLiteral("Quizzano Compose"));
    QVERIFY(f.messages.last().text.contains(QStringLiteral("at most 253 questions")));
    // A refused step leaves number, count and page alone; the text typed before the click must not
    // be cleared as it would be by moving on.
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("253."));
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("253"));
    QCOMPARE(w->txtQuest->text(), QStringLiteral("last"));
}

void TestComposerWindow::deleteAsksFirst_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("a click on Delete") << "click";
    QTest::newRow("Ctrl+D in the question box") << "key";
    QTest::newRow("Ctrl+D in a points editor") << "key in points";
}

void TestComposerWindow::deleteAsksFirst()
{
    QFETCH(QString, by);
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // Asks for the deletion in the way the row names. It is called three times, and in the points
    // row it opens the editor of answer b anew each time, as the key must work while a line edit
    // has the focus.
    auto pressDelete = [&] {
        if (by == QLatin1String("click")) {
            QTest::mouseClick(w->imgDel, Qt::LeftButton);
            return;
        }
        QWidget *focus = w->txtQuest;
        if (by == QLatin1String("key in points")) {
            QTest::mouseClick(w->lblPoints[1], Qt::LeftButton);
            focus = w->txtEdit[1];
        }
        QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
    };
    pressDelete();
    QVERIFY(f.messages.messages().isEmpty()); // one question: nothing to ask

    QTest::keyClicks(w->txtQuest, QStringLiteral("one"));
    w->next();
    QTest::keyClicks(w->txtQuest, QStringLiteral("two"));
    f.messages.queueAnswer(Button::No);
    pressDelete();
    // The question names the number shown on the page, 2, and not an index counted from 0. After
    // No both questions must still be there.
    QCOMPARE(f.messages.last().text, QStringLiteral("Do you want to delete Question No 2 ?"));
    QCOMPARE(f.messages.last().buttons, Buttons::YesNo);
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("2"));

    f.messages.queueAnswer(Button::Yes);
    pressDelete();
    // Question 2 was the last, so the page falls back to the one before it, with the text stored
    // there.
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("1"));
    QCOMPARE(w->txtQuest->text(), QStringLiteral("one"));
    // In the points row the editor was open when the question went away; it must not stay open
    // over the other question's points.
    QCOMPARE(w->openPointsEditor(), -1);
}

void TestComposerWindow::boxesTakeWhatTheFileHolds()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();

    // Characters Windows-1252 lacks are taken out of a paste; the euro sign is kept.
    QApplication::clipboard()->setText(QStringLiteral("a\u20ACb\u4E2Dc\U0001F600"));
    w->txtAnswer[0]->setFocus();
    QTest::keyClick(w->txtAnswer[0], Qt::Key_V, Qt::ControlModifier);
    // Of the five characters after the first "a" the euro sign, "b" and "c" remain; the Chinese
    // character and the emoji go, without leaving a blank or a question mark in their place.
    QCOMPARE(w->txtAnswer[0]->text(), QStringLiteral("a\u20ACbc"));

    // A line break stores as two characters: 149 characters leave no room for one.
    w->txtAnswer[1]->setText(QString(149, QLatin1Char('x')));
    w->txtAnswer[1]->setFocus();
    w->txtAnswer[1]->moveCursor(QTextCursor::End);
    // With a limit of 150, the break would make 149 + 2 = 151 and is refused outright, while the
    // single "y" just fits as number 150 and "z" is refused again.
    QTest::keyClick(w->txtAnswer[1], Qt::Key_Return);
    QCOMPARE(w->txtAnswer[1]->text(), QString(149, QLatin1Char('x')));
    QTest::keyClick(w->txtAnswer[1], Qt::Key_Y);
    QCOMPARE(w->txtAnswer[1]->text().size(), 150);
    QTest::keyClick(w->txtAnswer[1], Qt::Key_Z);
    QCOMPARE(w->txtAnswer[1]->text().size(), 150);

    // A long paste is cut to the room left.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('q')));
    w->txtQuest->setFocus();
    QTest::keyClick(w->txtQuest, Qt::Key_V, Qt::ControlModifier);
    // Of the 300 characters the first 256 are taken, which is the room of the question box; a
    // paste that is too long is shortened and not refused.
    QCOMPARE(w->txtQuest->text().size(), 256);

    QApplication::clipboard()->setText(QStringLiteral("T\u4E2Ditle"));
    LineBox *title = w->picReport->txtQTitle;
    // insert() is what a line edit runs a paste through, so the filter is tested here without the
    // report being shown.
    title->insert(QApplication::clipboard()->text());
    QCOMPARE(title->text(), QStringLiteral("Title"));
    title->setText(QString(120, QLatin1Char('t')));
    // The limit holds for text set by the program as well: 120 characters are cut to 100.
    QCOMPARE(title->text().size(), 100);
}

void TestComposerWindow::oneLineBoxesTakeNoBreakOrTab_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how"); // "paste" or "typed" (an input method's text)
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kept");

    QTest::newRow("title, pasted line break") << "txtQTitle"
                                              << "paste"
                                              << "Two\nlines"
                                              << "Two lines";
    // CR and LF together are one line break and give one blank; treating them apart would leave
    // two blanks between the words.
    QTest::newRow("title, pasted CR LF is one blank") << "txtQTitle"
                                                      << "paste"
                                                      << "Two\r\nlines"
                                                      << "Two lines";
    QTest::newRow("title, pasted CR and tab") << "txtQTitle"
                                              << "paste"
                                              << "a\rb\tc"
                                              << "a b c";
    QTest::newRow("title, typed tab") << "txtQTitle"
                                      << "typed"
                                      << "a\tb"
                                      << "a b";
    QTest::newRow("title, typed line break") << "txtQTitle"
                                             << "typed"
                                             << "a\nb"
                                             << "a b";
    QTest::newRow("password, pasted tab") << "txtPass(0)"
                                          << "paste"
                                          << "p\tw"
                                          << "p w";
}

void TestComposerWindow::oneLineBoxesTakeNoBreakOrTab()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, kept);
    ComposerFixture f;
    QVERIFY(f.show());
    auto *line = f.find<LineBox>(box);
    QVERIFY(line);
    line->show(); // its panel stays hidden: the box is tried on its own
    line->setFocus();
    if (how == QLatin1String("paste")) {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    } else {
        // An input method's committed text takes the place of typing, because a pressed Tab key
        // would move the focus and Enter would act on the report, so neither character would reach
        // the box as text.
        QInputMethodEvent typed;
        typed.setCommitString(input);
        QApplication::sendEvent(line, &typed);
    }
    QCOMPARE(line->text(), kept);
}

void TestComposerWindow::passwordBoxesShowStars()
{
    ComposerFixture f;
    LineBox *password = f.window->picReport->txtPass[1];
    QCOMPARE(password->objectName(), QStringLiteral("txtPass(1)"));
    password->setText(QStringLiteral("secret"));
    // One star for each of the six letters, while text() still returns the password itself.
    QCOMPARE(password->displayText(), QStringLiteral("******"));
    // The password boxes hold ten characters, so two of the twelve are dropped.
    password->setText(QString(12, QLatin1Char('p')));
    QCOMPARE(password->text().size(), 10);
}

void TestComposerWindow::focusSelectsWholeText()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    w->txtAnswer[1]->setText(QStringLiteral("two\nlines"));
    w->txtAnswer[0]->setFocus();
    // The answer is reached with real Tab presses, through the points editor in between, because
    // it is the arrival of the focus that selects the text.
    QTest::keyClick(w->txtAnswer[0], Qt::Key_Tab); // to its points editor
    QTest::keyClick(w->txtEdit[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->txtAnswer[1]));
    const QTextCursor cursor = w->txtAnswer[1]->textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    // "two\nlines" is 3 + 1 + 5 = 9 characters long, so the selection spans both lines and not
    // just the first. Typing then replaces the lot.
    QCOMPARE(cursor.selectionEnd(), 9);
    QTest::keyClicks(w->txtAnswer[1], QStringLiteral("new"));
    QCOMPARE(w->txtAnswer[1]->text(), QStringLiteral("new"));
}

void TestComposerWindow::helpButtonAndF1()
{
    ComposerFixture f;
    QVERIFY(f.show());
    QTest::mouseClick(f.window->lblHelpM, Qt::LeftButton);
    QCOMPARE(f.help.topics(), QStringList{ QStringLiteral("composer") });
    // The fixture only records the topic, so the page behind it is checked apart: it must exist
    // among the program's resources under the topic's name.
    QVERIFY(QFile::exists(QStringLiteral(":/help/composer.html")));
    QTest::keyClick(f.window->txtAnswer[2], Qt::Key_F1);
    QCOMPARE(f.help.topics().size(), 2);
    // F1 is taken by the window and must not leave anything in the box that had the focus.
    QCOMPARE(f.window->txtAnswer[2]->text(), QString());
}

void TestComposerWindow::minimiseButton()
{
    ComposerFixture f;
    QVERIFY(f.show());
    QTest::mouseClick(f.window->lblMinC, Qt::LeftButton);
    // The window's state changes when the desktop has dealt with the request, which may come after
    // the click has returned.
    QTRY_VERIFY(f.window->windowState() & Qt::WindowMinimized);
}

void TestComposerWindow::everyNamedControlIsThere()
{
    ComposerFixture f;
    // The other tests, and fixture lookups by name, find controls through these names, so a
    // renamed control is reported here by its name. The search is for QObject and not QWidget, the
    // broadest type findChild can look for.
    QStringList names
        = { "lblQuestion", "lblQuestNum",  "lblOFF",         "lblTotalQu",   "txtQuest",
            "lblAnswers",  "lblScore",     "imgBack",        "imgNext",      "shpBack",
            "shpNext",     "cmdSback",     "cmdSNext",       "imgDel",       "imgSave",
            "imgHelp",     "lblHelpM",     "imgMin",         "lblMinC",      "imgEnd",
            "lblEndC",     "lblInfo",      "lblStatus",      "Line2",        "picReport",
            "mnuMain",     "lblTitle",     "lblTitleL",      "txtQTitle",    "lblQestions",
            "lblTotalQ",   "lblMaxPoints", "lblTotalPoints", "lblProtected", "lblEnter",
            "lblReEnter",  "lblNotes",     "txtNotes",       "lblName",      "lblPathName",
            "lblOKKO",     "lblClickMe",   "imgCorner2" };
    for (int i = 0; i < 5; ++i) {
        // Four controls for each of the five answers, numbered from 0 in brackets: "txtEdit(4)" is
        // the points editor of the last answer.
        for (const char *row : { "lblAnsNum(%1)", "txtAnswer(%1)", "lblPoints(%1)", "txtEdit(%1)" })
            names << QString::fromLatin1(row).arg(i);
    }
    names << "txtPass(0)"
          << "txtPass(1)";
    for (const QString &name : names)
        QVERIFY2(f.window->findChild<QObject *>(name), qPrintable(name));
    QCOMPARE(f.window->objectName(), QStringLiteral("frmExTest"));
}

void TestComposerWindow::reportKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome"); // "written", "cancelled" or "line break"

    QTest::newRow("Enter in the title") << "txtQTitle" << int(Qt::Key_Return) << "written";
    QTest::newRow("keypad Enter in the password")
        << "txtPass(0)" << int(Qt::Key_Enter) << "written";
    QTest::newRow("Enter in the password again")
        << "txtPass(1)" << int(Qt::Key_Return) << "written";
    // The notes are a box of several lines, so Enter belongs to the text there and does not finish
    // the report. Esc cancels from both kinds of box.
    QTest::newRow("Enter in the notes") << "txtNotes" << int(Qt::Key_Return) << "line break";
    QTest::newRow("Esc in the title") << "txtQTitle" << int(Qt::Key_Escape) << "cancelled";
    QTest::newRow("Esc in the notes") << "txtNotes" << int(Qt::Key_Escape) << "cancelled";
}

void TestComposerWindow::reportKeys()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    ComposerFixture f(dir.path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("the question"));
    f.chooser.saveAsPath = dir.filePath(QStringLiteral("keys.tst"));
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w->picReport->isVisible());
    FinalReport *report = w->picReport;
    // The report is filled in completely for every row, so that an Enter that means OK passes the
    // checks and writes; any message would fail the test.
    QTest::keyClicks(report->txtQTitle, QStringLiteral("Title"));
    QTest::keyClicks(report->txtPass[0], QStringLiteral("pw"));
    QTest::keyClicks(report->txtPass[1], QStringLiteral("pw"));
    QTest::keyClicks(report->txtNotes, QStringLiteral("notes"));

    auto *target = report->findChild<QWidget *>(box);
    target->setFocus();
    // The focus has just selected the whole text, and Enter in the notes would replace it; with
    // the cursor at the end the break is added and "notes\n" results.
    report->txtNotes->moveCursor(QTextCursor::End);
    QTest::keyClick(target, Qt::Key(key));
    QVERIFY(f.messages.messages().isEmpty());
    // Written, cancelled and line break are told apart by two signs: the file exists only for the
    // first, and the report stays open only for the last.
    QCOMPARE(QFile::exists(f.chooser.saveAsPath), outcome == QLatin1String("written"));
    QCOMPARE(report->isVisible(), outcome == QLatin1String("line break"));
    if (outcome == QLatin1String("line break"))
        QCOMPARE(report->txtNotes->text(), QStringLiteral("notes\n"));
    else
        QCOMPARE(QApplication::focusWidget(), w->txtQuest);
    // A cancelled report leaves the test without a file, and Save unavailable with it.
    QCOMPARE(w->mnuSave->isEnabled(), outcome == QLatin1String("written"));
}

// The number and the count beside the box are plain labels, which a screen reader does not read
// as the focus moves; the box itself says them.
void TestComposerWindow::questionBoxTellsWhichQuestionItHolds()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // Joins name and description in the order a screen reader says them. The interface is asked
    // anew at each call, so the text is that of the question on display.
    auto told = [w] {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(w->txtQuest);
        return box->text(QAccessible::Name) + QLatin1String(", ")
            + box->text(QAccessible::Description);
    };
    QCOMPARE(told(), QStringLiteral("Question, Question 1 of 1"));
    QTest::keyClicks(w->txtQuest, QStringLiteral("first"));
    w->cmdSNext->click();
    QCOMPARE(QApplication::focusWidget(), w->txtQuest);
    QCOMPARE(told(), QStringLiteral("Question, Question 2 of 2"));
    QTest::keyClicks(w->txtQuest, QStringLiteral("second"));
    // Goes on to a third question and back again, so the count has grown to 3 while the number is
    // 2: the two parts must be updated independently.
    w->cmdSNext->click();
    w->cmdSback->click();
    QCOMPARE(told(), QStringLiteral("Question, Question 2 of 3"));

    f.messages.queueAnswer(MessageBoxService::Button::Yes);
    QTest::keyClick(w->txtQuest, Qt::Key_D, Qt::ControlModifier);
    // Deleting the second of three moves the third up into its place: the number stays 2 and the
    // count falls. The description must change even though the number does not.
    QCOMPARE(told(), QStringLiteral("Question, Question 2 of 2"));
}

// The report opens over the page as a panel named by its heading, which a screen reader says as
// the focus moves onto it; the figures, which the focus never reaches, are read with their
// captions.
void TestComposerWindow::reportReadsItsFiguresWithTheirCaptions()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("the question"));
    // Points alone do not make an answer, so a text is typed with them; the 15 then appears as the
    // greatest possible total in the report.
    typePoints(w, 0, QStringLiteral("15"));
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("the answer"));
    const QString path = QDir::temp().filePath(QStringLiteral("never-written.tst"));
    f.chooser.saveAsPath = path;
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w->picReport->isVisible());

    QAccessibleInterface *panel
        = AccessibilityWalker::find(w, QAccessible::Grouping, "Quizzano Compose - Final Report");
    QVERIFY(panel);
    QAccessibleInterface *focus
        = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    // The focused title box must be a direct child of the panel in the accessibility tree, as the
    // panel's name is announced on the way from one parent to another. The underlying objects are
    // compared.
    QCOMPARE(focus->parent()->object(), panel->object());

    const QStringList read = AccessibilityWalker::readout(w);
    // Caption and figure are read as one label, with the blank before the colon left out: "Total
    // Number of Questions :" on the screen becomes "Total Number of Questions: 1". A count of
    // exactly one shows that no figure is read twice.
    for (const QString &line : { QStringLiteral("label: Total Number of Questions: 1"),
                                 QStringLiteral("label: The Greatest Possible Points: 15"),
                                 QStringLiteral("label: Test File Name: ") + path })
        QVERIFY2(read.count(line) == 1, qPrintable(line + QLatin1Char('\n') + read.join('\n')));
    QVERIFY2(read.count(QStringLiteral("panel: Quizzano Compose - Final Report")) == 1,
             qPrintable(read.join('\n')));
    // The captions as drawn, with a blank before the colon, must not be read as well, or the user
    // would hear each caption a second time without its figure.
    for (const char *caption :
         { "Total Number of Questions :", "The Greatest Possible Points :", "Test File Name :" })
        QVERIFY2(read.filter(QLatin1String(caption)).isEmpty(), qPrintable(read.join('\n')));
}

// Hints and messages go to the status line, which a screen reader's status bar command reads.
void TestComposerWindow::statusLineIsAStatusBar()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(w->lblStatus);
    QCOMPARE(line->role(), QAccessible::StatusBar);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Ready ..."));
    // The letter is refused, and the message put into the status line has to reach the accessible
    // name at the same moment.
    typePoints(w, 0, QStringLiteral("x"));
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Only Numbers Please"));
    // Found from the window downwards by role and text, as a screen reader's command would look
    // for it, and it must be the same line as the one queried directly.
    QCOMPARE(AccessibilityWalker::find(w, QAccessible::StatusBar, "Only Numbers Please"), line);
}

void TestComposerWindow::pointsAsAScreenReaderFindsThem()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    auto name = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // A parked editor is a visible widget to Qt, merely placed outside the window, so the
    // accessible state has to say separately that it is not to be read.
    auto hidden = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->state().invisible;
    };
    QCOMPARE(name(w->lblPoints[0]), QStringLiteral("Points of answer a: 000"));
    // Checked before anything has been opened: a fresh page must already hide the five editors.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(hidden(w->txtEdit[i]), "a parked points editor is not for the screen reader");

    // Tab from answer a opens its editor, which the screen reader then finds; typed points
    // are read with the label's name.
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("Paris"));
    QTest::keyClick(w->txtAnswer[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->txtEdit[0]);
    QVERIFY(!hidden(w->txtEdit[0]));
    QCOMPARE(name(w->txtEdit[0]), QStringLiteral("Points of answer a"));
    QTest::keyClicks(w->txtEdit[0], QStringLiteral("10"));
    // The label's name follows the typing, "a: 000" turning into "a: 10", while the editor's own
    // name stays without the value, which is read as its text.
    QCOMPARE(name(w->lblPoints[0]), QStringLiteral("Points of answer a: 10"));
    QTest::keyClick(w->txtEdit[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->txtAnswer[1]);
    QVERIFY(hidden(w->txtEdit[0]));

    // Shift+Tab comes back into the editor behind it; a question shown names its points.
    QTest::keyClick(w->txtAnswer[1], Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w->txtEdit[0]);
    // Leaves with the editor open, so the 10 must be stored on the way. The second question's
    // label then says 000, and going back brings the 10 into the name again.
    w->next();
    QCOMPARE(name(w->lblPoints[0]), QStringLiteral("Points of answer a: 000"));
    w->back();
    QCOMPARE(name(w->lblPoints[0]), QStringLiteral("Points of answer a: 10"));
}

void TestComposerWindow::helpListsEveryKey()
{
    QFile page(QStringLiteral(":/help/composer.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(page.readAll());
    const int keyboard = int(help.indexOf(QLatin1String("<h2>Keyboard</h2>")));
    QVERIFY2(keyboard >= 0, "the help page has a Keyboard section");
    // Searching from the heading onwards keeps a key that is mentioned earlier in the page from
    // passing for an entry of the table.
    const QString section = help.mid(keyboard);

    // Every key the window's commands take, and the keys of its panels and prompt.
    ComposerFixture f;
    QStringList keys = { "F1", "Tab, Shift+Tab", "Enter", "Esc" };
    for (const QAction *command : f.window->actions()) {
        // A command of the window without a shortcut could not be looked up in the help, and its
        // empty text would make the search below meaningless.
        QVERIFY(!command->shortcut().isEmpty());
        keys << command->shortcut().toString(QKeySequence::NativeText);
    }
    // Guards the loop above: if the window's actions were not found, the list would hold just the
    // fixed keys and the test would pass without checking a command.
    QVERIFY(keys.contains(QStringLiteral("Ctrl+D")));
    // The key must fill the first cell of a table row entirely, spelled as the platform writes it;
    // "Ctrl+S" inside a sentence or a longer cell does not count.
    for (const QString &key : keys)
        QVERIFY2(section.contains(QStringLiteral("<tr><td>%1</td>").arg(key)), qPrintable(key));
}

namespace {

// Ink: anything visibly darker than the white of a box.
bool isInk(QRgb pixel)
{
    // qGray runs from 0 for black to 255 for white. The limit of 230 lets the palest edge pixels
    // of smoothed letters pass as white.
    return qGray(pixel) < 230;
}

// The box drawn at the given scale; the first row from the top that holds ink, or -1.
int topInkRow(QWidget *box, qreal scale, QImage *drawn)
{
    // A box of 100 by 20 at scale 2.0 gets an image of 200 by 40 pixels, and the pixel ratio makes
    // render() fill it at double size, as a 200 % screen would.
    QImage image(box->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    box->render(&image);
    *drawn = image;
    // The frame's edges are left out: only the text area counts.
    const int edge = int(3 * scale);
    for (int y = edge; y < image.height() - edge; ++y) {
        for (int x = edge; x < image.width() - edge; ++x) {
            if (isInk(image.pixel(x, y)))
                return y;
        }
    }
    // No ink at all. The caller checks for it before using the row, since an empty picture would
    // make the comparison worthless.
    return -1;
}

bool rowHasInk(const QImage &image, int y)
{
    for (int x = 3; x < image.width() - 3; ++x) {
        if (isInk(image.pixel(x, y)))
            return true;
    }
    return false;
}

} // namespace

void TestComposerWindow::selectedAccentsAreDrawnWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<qreal>("scale");
    // Two boxes of several lines and one of a single line, as the two kinds draw their selection
    // in different classes.
    for (const char *box : { "txtQuest", "txtAnswer(0)", "txtQTitle" }) {
        QTest::addRow("%s at 100 %%", box) << QString::fromLatin1(box) << 1.0;
        QTest::addRow("%s at 200 %%", box) << QString::fromLatin1(box) << 2.0;
    }
}

void TestComposerWindow::selectedAccentsAreDrawnWhole()
{
    QFETCH(QString, box);
    QFETCH(qreal, scale);
    // A box selects its whole text as the focus arrives, and a selection is drawn clipped to
    // its line; Tahoma's accented capitals reach above the line.
    WindowChrome::provideTahoma();
    ComposerFixture f;
    ComposerWindow *w = f.window.get();
    QVERIFY(f.show());
    QWidget *shown = f.find<QWidget>(box);
    // The test needs a font whose capitals reach above the line. Where the font in use does not do
    // so, nothing could be clipped and a pass would prove nothing.
    if (WindowChrome::accentRoom(shown->font()) == 0)
        QSKIP("the accents of this machine's font stay within its lines");
    const QString text = QStringLiteral("\u00C9\u00C4\u00D1\u0160 \u00C9t\u00E9");
    if (auto *line = qobject_cast<QLineEdit *>(shown)) {
        // The title box belongs to the report, which is hidden at first, and a hidden box could
        // not take the focus later on.
        w->picReport->show();
        line->setText(text);
        // The first picture must be without a selection, as the highlight would count as ink and
        // falsify the row found for the accents.
        line->deselect();
    } else {
        static_cast<TextBox *>(shown)->setText(text);
    }
    QImage plain;
    // The topmost row with ink is where the highest accent begins. It is taken from the unselected
    // text, where nothing is clipped, and serves as the measure for the second picture.
    const int accentTop = topInkRow(shown, scale, &plain);
    QVERIFY(accentTop >= 0);

    shown->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(shown))
        line->selectAll();
    else
        static_cast<TextBox *>(shown)->selectAll();
    QImage selected;
    // Only the picture is of use here, so the row returned is ignored: the question is whether the
    // row found before still holds ink.
    topInkRow(shown, scale, &selected);
    // The highlight starts at the line's top; the accents above it are drawn all the same.
    QVERIFY2(rowHasInk(selected, accentTop), "the accents' tops are still drawn");
}

void TestComposerWindow::screenReaderFindsNoProblem()
{
    ComposerFixture f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("Paris"));
    // An empty list is expected and compared as a list, so a failure shows the first problem
    // itself and not just a number.
    QCOMPARE(AccessibilityWalker::problems(w), QStringList());
    const QStringList page = AccessibilityWalker::readout(w);
    QVERIFY2(page.contains(QStringLiteral("label: Points of answer a: 000")),
             qPrintable(page.join('\n')));
    // The labels tell the points; the parked editors, which would be read as text boxes of nearly
    // the same name, must not appear beside them.
    QVERIFY(!page.join('\n').contains(QLatin1String("text: Points of answer")));
    // The keyboard's Back and Next, which lie left of the window, are read once each, where
    // the drawn buttons are, and pressing Next as a screen reader does moves on.
    QAccessibleInterface *next
        = AccessibilityWalker::find(w, QAccessible::Button, QStringLiteral("Next"));
    QVERIFY(next);
    // The button found is the hidden one for the keyboard and not the drawn arrow, which would
    // otherwise be offered as a second Next.
    QCOMPARE(next->object(), static_cast<QObject *>(w->cmdSNext));
    // The widget itself is outside the window, so its accessible rectangle has to be a different
    // one that meets the window; a screen reader that points at the button would land beside the
    // window otherwise.
    QVERIFY(next->rect().intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())));
    QVERIFY(AccessibilityWalker::find(w, QAccessible::Button, QStringLiteral("Back")));
    QVERIFY(AccessibilityWalker::press(next));
    QTRY_COMPARE(w->lblQuestNum->text(), QStringLiteral("2."));
    // Back on question 1, where the typed answer is, so that the report below is opened over the
    // same page.
    w->back();

    // The final report over the page: the covered page is not read, and nothing is wrong.
    f.chooser.saveAsPath = QDir::temp().filePath(QStringLiteral("never-written.tst"));
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w->picReport->isVisible());
    QCOMPARE(AccessibilityWalker::problems(w), QStringList());
    const QStringList report = AccessibilityWalker::readout(w);
    // "Answer a" belongs to the page beneath. The report lies over it, so its boxes must not be
    // read while the report is open.
    QVERIFY2(!report.join('\n').contains(QLatin1String("Answer a")), qPrintable(report.join('\n')));
    QAccessibleInterface *ok
        = AccessibilityWalker::find(w, QAccessible::Button, QStringLiteral("OK"));
    QVERIFY(ok);
    QVERIFY(AccessibilityWalker::find(w, QAccessible::Button, QStringLiteral("Cancel")));
    // Pressing OK as a screen reader does runs the report's checks.
    QVERIFY(AccessibilityWalker::press(ok));
    // Nothing has been typed into the password boxes, so the message shows that the press reached
    // the report's own OK and that it stopped before writing a file.
    QCOMPARE(f.messages.last().text, QStringLiteral("You must enter/reenter a password !"));
}

QTEST_MAIN(TestComposerWindow)
#include "tst_composerwindow.moc"
