// The candidate's whole test: choosing, Next and Back, the key map, finishing, the results
// panel and the review.

#include "examfixtures.h"
#include "twips.h"
#include "windowchrome.h"

#include <QScrollBar>
#include <QtMath>

#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;

// Drives a whole ExamWindow through the Exam fixture and reads back what the candidate would see.
// A test writes its questions to a file in the temporary directory, starts an Exam on it, sends
// clicks and keys, then compares the circles, marks, panel labels and the window's attempt() with
// worked-out values. Qt Test calls init() before each test function and each data row, so the
// tests share no files and can reuse the same file names. Many begin with startOnQuestionTwo(),
// which leaves a question on either side of the current one.
class TestExamFlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Qt Test pairs this with keyMap() by its name: it fills the table first, and keyMap() then
    // runs once for each row.
    void keyMap_data();
    void keyMap();
    void shiftedDigitsToggleByTheirKey();
    void clickingALetterToggles();
    void choicesSurviveNextAndBack();
    void backOnQuestionOneDoesNothing();
    void finishingWithNothingChosen();
    void fullRunWithKeysAndMouse();
    void resultsPanelBlocksNextAndBackHidesIt();
    void noChoosingDuringTheReview();
    void reviewMarksOnMovedAnswers();
    void reviewMarksClearedOnTheNextQuestion();
    void testWithoutQuestions();
    void pointsOutsideTheirRange();
    void longTitleStaysOnTheResultsPage();
    void titleWithALineBreakOnTheResultsPage();
    void accentedCapitalsAreDrawnWhole();
    void longQuestionCanBeReadWhole();
    void spaceBringsTheRestIntoView();
    void wordsLongerThanALineAreReadWhole_data();
    void wordsLongerThanALineAreReadWhole();
    void largestTestCountsItsLastQuestion();

private:
    // Replaced in init(). Giving up the old QTemporaryDir deletes that directory with its files,
    // so nothing written by one test is there for the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only joins the name to the directory; the file need not exist. An Exam's program path is
    // made this way too.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Three questions of three answers worth 10, 0 and -5; started on question 2.
    void startOnQuestionTwo(Exam &exam);
};

void TestExamFlow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test function, so no test runs without a directory to
    // write to.
    QVERIFY(m_dir->isValid());
}

// Question 2 of 3 is the useful start: Next gives 3, Back gives 1, and anything that should not
// move leaves 2, so the three outcomes cannot be confused.
void TestExamFlow::startOnQuestionTwo(Exam &exam)
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(3));
    QVERIFY(exam.start(path("program"), testPath));
    exam.clickNext();
    QCOMPARE(exam.window->attempt().currentQuestion(), 2);
}

void TestExamFlow::keyMap_data()
{
    QTest::addColumn<int>("key");
    // Modifiers travel as an int and are turned back into Qt::KeyboardModifiers in keyMap().
    QTest::addColumn<int>("modifiers");
    // "next", "back", "circle N" (row N toggled), "exit", "edit", "open", "nothing"
    QTest::addColumn<QString>("effect");

    // Plain ints, because a value streamed into a row must have its column's type. The enumerators
    // themselves would not match addColumn<int>, and neither would the flags made by combining
    // them.
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;
    // The moving keys work whatever modifiers are held: Right with Ctrl+Shift still means Next,
    // and Page Down with Alt still means Back. Up and Page Up go forward, Down and Page Down go
    // back.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << "next";
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "next";
    QTest::newRow("Right with Ctrl+Shift") << int(Qt::Key_Right) << (ctrl | shift) << "next";
    QTest::newRow("Page Down with Alt") << int(Qt::Key_PageDown) << alt << "back";
    QTest::newRow("Left") << int(Qt::Key_Left) << none << "back";
    QTest::newRow("Down with Shift") << int(Qt::Key_Down) << shift << "back";
    // Letters also ignore Shift, Ctrl and Alt. Rows count from 0, so A is row 0 and C is row 2.
    QTest::newRow("A") << int(Qt::Key_A) << none << "circle 0";
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "circle 0";
    QTest::newRow("Shift+C") << int(Qt::Key_C) << shift << "circle 2";
    QTest::newRow("Ctrl+Alt+B") << int(Qt::Key_B) << (ctrl | alt) << "circle 1";
    // D and E would be rows 3 and 4, which a question with three answers does not show, so the key
    // must change nothing.
    QTest::newRow("D on three answers") << int(Qt::Key_D) << none << "nothing";
    QTest::newRow("E on three answers") << int(Qt::Key_E) << ctrl << "nothing";
    // Digits count from 1 while rows count from 0: the key 2 toggles row 1. The keypad modifier
    // makes no difference, alone or with Ctrl.
    QTest::newRow("2") << int(Qt::Key_2) << none << "circle 1";
    QTest::newRow("keypad 3") << int(Qt::Key_3) << keypad << "circle 2";
    QTest::newRow("keypad 1 with Ctrl") << int(Qt::Key_1) << (keypad | ctrl) << "circle 0";
    QTest::newRow("4 on three answers") << int(Qt::Key_4) << none << "nothing";
    // The first letter past the five rows; it must not be taken for a sixth.
    QTest::newRow("F") << int(Qt::Key_F) << none << "nothing";
    // F4 ends the test when held with Alt. Without a modifier, with Shift in Alt's place or with
    // Ctrl added to Alt it does nothing.
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << "exit";
    QTest::newRow("F4") << int(Qt::Key_F4) << none << "nothing";
    QTest::newRow("Shift+F4") << int(Qt::Key_F4) << shift << "nothing";
    QTest::newRow("Ctrl+Alt+F4") << int(Qt::Key_F4) << (ctrl | alt) << "nothing";
    // Unlike the answer letters, the commands want Ctrl and no other modifier. Adding Shift or Alt
    // to Ctrl+O, or leaving Ctrl out, must have no effect. The effect "edit" is seen as one
    // started process.
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << "edit";
    QTest::newRow("Ctrl+Shift+O") << int(Qt::Key_O) << (ctrl | shift) << "nothing";
    QTest::newRow("Ctrl+Alt+O") << int(Qt::Key_O) << (ctrl | alt) << "nothing";
    QTest::newRow("O") << int(Qt::Key_O) << none << "nothing";
    // The same rule as for Ctrl+O; the effect "open" is seen as the chooser being shown once.
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "open";
    QTest::newRow("Ctrl+Shift+N") << int(Qt::Key_N) << (ctrl | shift) << "nothing";
    QTest::newRow("Ctrl+Alt+N") << int(Qt::Key_N) << (ctrl | alt) << "nothing";
    QTest::newRow("Alt+N") << int(Qt::Key_N) << alt << "nothing";
}

void TestExamFlow::keyMap()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, effect);

    Exam exam;
    startOnQuestionTwo(exam);
    exam.chooserActions.clear();
    // The key goes to whichever control has the focus; the window sees it first.
    exam.window->lblAnswers[0]->setFocusPolicy(Qt::StrongFocus);
    exam.window->lblAnswers[0]->setFocus();
    QTest::keyClick(exam.window->lblAnswers[0], Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const int question = exam.window->attempt().currentQuestion();
    // Every row checks all the outcomes below, not just its own, so a key that does its job and
    // something else besides fails too. Effects other than "next" and "back" must leave question 2
    // current.
    QCOMPARE(question,
             effect == QLatin1String("next")       ? 3
                 : effect == QLatin1String("back") ? 1
                                                   : 2);
    // One character for each of the five rows, 'o' for a circled row and '.' for the rest. "circle
    // 2" has its number at position 7, so mid(7) is "2" and the expected text becomes "..o..".
    QString circles = QStringLiteral(".....");
    if (effect.startsWith(QLatin1String("circle ")))
        circles[effect.mid(7).toInt()] = QLatin1Char('o');
    QCOMPARE(exam.circles(), circles);
    QCOMPARE(exam.window->hasEnded(), effect == QLatin1String("exit"));
    QCOMPARE(exam.processes.started().size(), effect == QLatin1String("edit") ? 1 : 0);
    QCOMPARE(exam.chooserShows(), effect == QLatin1String("open") ? 1 : 0);
}

void TestExamFlow::shiftedDigitsToggleByTheirKey()
{
    Exam exam;
    startOnQuestionTwo(exam);
    // Shift+1 and Shift+3 as a keyboard sends them: the characters above the digits, with the
    // physical keys' codes.
    const auto press = [&](int key, const QString &text, quint32 keycode, quint32 virtualKey) {
        // Built by hand because the native codes matter here: with Shift held, the key is the
        // character above the digit, such as Key_Exclam, and no longer names the digit.
        QKeyEvent event(QEvent::KeyPress, key, Qt::ShiftModifier, keycode, virtualKey, 0, text);
        // sendEvent() delivers at once and does not take ownership, so the event may live on the
        // stack.
        QApplication::sendEvent(exam.window.get(), &event);
    };
#ifdef Q_OS_WIN
    // On Windows the virtual key stays that of the digit under Shift: 0x31 is the code of '1'.
    press(Qt::Key_Exclam, "!", 2, 0x31);
    press(Qt::Key_NumberSign, "#", 4, 0x33);
    press(Qt::Key_Percent, "%", 6, 0x35);
#else
    // Here the virtual key follows the shifted character (0x21 is '!'), so the first number has to
    // tell the physical key: 10, 12 and 14 lie two apart, just as the digits 1, 3 and 5 do.
    press(Qt::Key_Exclam, "!", 10, 0x21);
    press(Qt::Key_NumberSign, "#", 12, 0x23);
    press(Qt::Key_Percent, "%", 14, 0x25);
#endif
    // Row e is not shown on a question of three answers.
    QCOMPARE(exam.circles(), QStringLiteral("o.o.."));
}

void TestExamFlow::clickingALetterToggles()
{
    Exam exam;
    startOnQuestionTwo(exam);
    // Several answers may be chosen at once: choosing c. keeps b., and a second click on b. clears
    // that row alone.
    exam.clickLetter(1);
    QCOMPARE(exam.circles(), QStringLiteral(".o..."));
    exam.clickLetter(2);
    QCOMPARE(exam.circles(), QStringLiteral(".oo.."));
    exam.clickLetter(1);
    QCOMPARE(exam.circles(), QStringLiteral("..o.."));
    // The answer text is not a place to choose; neither is a right click on the letter.
    QTest::mouseClick(exam.window->lblAnswers[0], Qt::LeftButton);
    QTest::mouseClick(exam.window->lblLetter[0], Qt::RightButton);
    QCOMPARE(exam.circles(), QStringLiteral("..o.."));
    // A hidden row's letter cannot be reached.
    QVERIFY(exam.window->lblLetter[3]->isHidden());
    // Called directly, because a hidden label cannot be clicked. toggleRow() itself has to ignore
    // a row that is not shown.
    exam.window->toggleRow(3);
    QCOMPARE(exam.circles(), QStringLiteral("..o.."));
}

void TestExamFlow::choicesSurviveNextAndBack()
{
    Exam exam;
    startOnQuestionTwo(exam);
    // Taken by reference, so the checks below see what Next and Back store into it. Its elements
    // count from 0: question 2 is element(1).
    const AnswerStateTable &table = exam.window->attempt().answerStates();
    exam.clickLetter(1);
    // Stored only when the question is left.
    QCOMPARE(table.element(1)->rowChosen[1], quint8(0));
    exam.clickNext();
    QCOMPARE(exam.circles(), QStringLiteral("....."));
    // In the table 255 stands for a chosen row and 0 for one not chosen. The array has six entries
    // although the window has five rows; the last is 0 in all the expected values here.
    QCOMPARE(table.element(1)->rowChosen, (std::array<quint8, 6>{ 0, 255, 0, 0, 0, 0 }));
    exam.clickBack();
    QCOMPARE(exam.circles(), QStringLiteral(".o..."));
    // Clearing a choice must be stored as well: leaving the question has to overwrite the earlier
    // 255 with 0, not just add new choices.
    exam.clickLetter(1);
    exam.clickNext();
    QCOMPARE(table.element(1)->rowChosen, (std::array<quint8, 6>{ 0, 0, 0, 0, 0, 0 }));
    exam.clickBack();
    QCOMPARE(exam.circles(), QStringLiteral("....."));
    // Leaving with Back stores as well.
    exam.clickLetter(0);
    exam.clickLetter(2);
    exam.clickBack();
    QCOMPARE(table.element(1)->rowChosen, (std::array<quint8, 6>{ 255, 0, 255, 0, 0, 0 }));
    exam.clickNext();
    QCOMPARE(exam.circles(), QStringLiteral("o.o.."));
}

void TestExamFlow::backOnQuestionOneDoesNothing()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    exam.clickLetter(0);
    exam.clickBack();
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
    // Back on question 1 does not leave the question, so the circle is on the screen but nothing
    // has been stored yet.
    QCOMPARE(exam.window->attempt().answerStates().element(0)->rowChosen[0], quint8(0));
    // With a single question, Next leads straight to the results.
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    exam.clickBack();
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    QVERIFY(!exam.resultsShowing());
    // In the review too, Back stops at question 1. The marks must still be there afterwards, as
    // the question has not changed.
    exam.clickBack();
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    QVERIFY(exam.window->imgProper[0]->isVisible());
}

void TestExamFlow::finishingWithNothingChosen()
{
    Exam exam;
    startOnQuestionTwo(exam);
    exam.clickNext();
    exam.clickNext();
    QVERIFY(exam.window->attempt().isFinished());
    // A finished attempt stands one past the last question, so with three questions it is 4. Back
    // from the results then lands on 3.
    QCOMPARE(exam.window->attempt().currentQuestion(), 4);
    QVERIFY(exam.resultsShowing());
    ResultsPanel &panel = *exam.window->picResults;
    QCOMPARE(panel.plblScores->text(), QStringLiteral("0"));
    // The greatest score is 30: three questions with one answer of 10 points each. The answers
    // worth -5 do not lower it.
    QCOMPARE(panel.plblPercent->text(), PercentText(0, 30));
    QCOMPARE(panel.plblCorrA->text(), QStringLiteral("0"));
    // A right answer that was not chosen does not count as incorrect; only chosen answers are
    // counted.
    QCOMPARE(panel.plblInCorrA->text(), QStringLiteral("0"));
    // No marks on the question under the panel.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(!exam.window->imgProper[i]->isVisible());
        QVERIFY(!exam.window->lblPoint[i]->isVisible());
    }
}

void TestExamFlow::fullRunWithKeysAndMouse()
{
    // The greatest score adds up the positive points: 10 + 10, 5 + 5 and 10 make 40. The empty
    // second answer of "Capitals?" takes no row, so the answers after it move up by one.
    QVector<TestRecord> questions{
        question(1, QStringLiteral("Rivers of Europe?"),
                 { Answer({ "Rhine", 10 }), Answer({ "Nile", -5 }), Answer({ "Danube", 10 }) }),
        question(
            2, QStringLiteral("Capitals?"),
            { Answer({ "Oslo", 5 }), Answer(), Answer({ "Sydney", 0 }), Answer({ "Bern", 5 }) }),
        question(3, QStringLiteral("Seas?"), { Answer({ "Baltic", 10 }), Answer({ "Gobi", -10 }) }),
    };
    const QString testPath = writeTest(path("europe.tst"), QStringLiteral("Europe"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath, QStringLiteral("Ann")));
    ExamWindow &w = *exam.window;
    ResultsPanel &panel = *w.picResults;

    // The choices are worth 10 - 5 + 5 + 0 + 10 = 20 points, half of 40. Three are worth more than
    // zero and count as correct; Nile with -5 and Sydney with 0 count as incorrect. Mouse and keys
    // are mixed on purpose, as both must lead to the same state.
    exam.clickLetter(0); // Rhine, 10
    exam.key(Qt::Key_B); // Nile, -5
    exam.key(Qt::Key_Right);
    exam.key(Qt::Key_1); // Oslo, 5
    exam.key(Qt::Key_2, Qt::KeypadModifier); // Sydney, 0 (moved up to b.)
    exam.clickNext();
    exam.key(Qt::Key_A); // Baltic, 10
    exam.key(Qt::Key_PageUp);

    QVERIFY(w.attempt().isFinished());
    QVERIFY(exam.resultsShowing());
    // Used twice, on finishing and after the review, because walking back through the questions
    // must not change the figures.
    const auto checkFigures = [&] {
        QCOMPARE(panel.plblHey->text(), QStringLiteral("Hey "));
        QCOMPARE(panel.plblUName->text(), QStringLiteral("Ann"));
        QCOMPARE(panel.plblText1->text(), QStringLiteral("You've just finished "));
        QCOMPARE(panel.plblTsTitle->text(), QStringLiteral("Europe"));
        QCOMPARE(panel.plblText2->text(), QStringLiteral("And here are your ..."));
        QCOMPARE(panel.plblTBar->text(), QStringLiteral("Results"));
        QCOMPARE(panel.plblQNumb->text(), QStringLiteral("3"));
        QCOMPARE(panel.plblMaxP->text(), QStringLiteral("40"));
        QCOMPARE(panel.plblScores->text(), QStringLiteral("20"));
        QCOMPARE(panel.plblPercent->text(), PercentText(20, 40));
        // Spells out the form that PercentText is expected to give: two decimals, the locale's
        // decimal sign and a percent sign with no blank before it.
        QCOMPARE(panel.plblPercent->text(), QLocale().toString(50.0, 'f', 2) + QLatin1Char('%'));
        QCOMPARE(panel.plblCorrA->text(), QStringLiteral("3"));
        QCOMPARE(panel.plblInCorrA->text(), QStringLiteral("2"));
    };
    checkFigures();
    QCOMPARE(panel.plblTnum->text(), QStringLiteral("Total Number of Questions:"));
    QCOMPARE(panel.plblTGP->text(), QStringLiteral("The Greatest Possible Points:"));
    QCOMPARE(panel.plblTSco->text(), QStringLiteral("You Scored:"));
    QCOMPARE(panel.plblCalc->text(), QStringLiteral("Calculated by Percent:"));
    QCOMPARE(panel.plblCorrect->text(), QStringLiteral("Correct Answers:"));
    QCOMPARE(panel.plblInC->text(), QStringLiteral("Incorrect Answers:"));
    QCOMPARE(panel.plblNote->text(),
             QStringLiteral("* Note:      Use the Back and Next buttons to review the questions "
                            "and answers."));
    QCOMPARE(panel.plblLegend->text(),
             QStringLiteral("* Legend:  The circled answers are those you've chosen."));
    QCOMPARE(panel.plblLegend2->text(),
             QStringLiteral("The answers marked with         are correct and these marked with "
                            "       aren't."));
    QCOMPARE(panel.plblLegend3->text(),
             QStringLiteral("If you notice an answer which isn't circled but marked with      "
                            "   don't wonder - this is an answer which you've not chosen but you "
                            "had to."));
    // The marks stand inside the legend's gaps.
    const QRect v1 = panel.pImgV1->geometry();
    const QRect legend2 = panel.plblLegend2->geometry();
    QVERIFY(v1.center().x() > legend2.left() && v1.center().x() < legend2.right());
    // The second mark must lie wholly to the right of the first, in the order in which the
    // legend's sentence leaves gaps for them.
    QVERIFY(panel.pImgW->geometry().left() > v1.right());

    // Back to the last question with its marks, through the review and out again.
    exam.clickBack();
    QVERIFY(!exam.resultsShowing());
    QCOMPARE(w.attempt().currentQuestion(), 3);
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
    QVERIFY(w.imgProper[0]->isVisible());
    QCOMPARE(w.lblPoint[0]->text(), QStringLiteral("10"));
    // Gobi is worth -10 but was not chosen, so it gets neither a mark nor its points. A wrong
    // answer is marked only when it was chosen.
    QVERIFY(!w.imgWrong[1]->isVisible());
    QVERIFY(!w.lblPoint[1]->isVisible());
    exam.key(Qt::Key_Down);
    exam.key(Qt::Key_Left);
    QCOMPARE(w.attempt().currentQuestion(), 1);
    QCOMPARE(exam.circles(), QStringLiteral("oo..."));
    QVERIFY(w.imgWrong[1]->isVisible());
    QCOMPARE(w.lblPoint[1]->text(), QStringLiteral("-5"));
    // Danube was not chosen, yet it is worth 10 and is marked as correct without a circle. This is
    // the case the legend's last sentence explains.
    QVERIFY(w.imgProper[2]->isVisible());
    // From question 1, Up and two clicks on Next pass 2 and 3 and reach the results again.
    exam.key(Qt::Key_Up);
    exam.clickNext();
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    QCOMPARE(w.attempt().currentQuestion(), 4);
    checkFigures();
}

void TestExamFlow::resultsPanelBlocksNextAndBackHidesIt()
{
    Exam exam;
    startOnQuestionTwo(exam);
    exam.clickNext();
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    // These are the keys that otherwise mean Next. While the panel is showing, the attempt must
    // stay at 4; counting further would make a single Back miss question 3.
    for (int key : { Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Right }) {
        exam.key(key);
        QVERIFY(exam.resultsShowing());
        QCOMPARE(exam.window->attempt().currentQuestion(), 4);
    }
    exam.clickNext();
    QCOMPARE(exam.window->attempt().currentQuestion(), 4);
    exam.key(Qt::Key_PageDown);
    QVERIFY(!exam.resultsShowing());
    QCOMPARE(exam.window->attempt().currentQuestion(), 3);
    QVERIFY(exam.window->lblEndR->isVisible());
}

void TestExamFlow::noChoosingDuringTheReview()
{
    Exam exam;
    startOnQuestionTwo(exam);
    exam.clickLetter(0);
    exam.clickNext();
    // This second Next finishes the test. The two Backs then go from the results to question 3 and
    // on to question 2, now under review.
    exam.clickNext();
    exam.clickBack();
    exam.clickBack();
    QCOMPARE(exam.window->attempt().currentQuestion(), 2);
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
    // Outside the review the first click would clear the circle and the second would add one, so
    // both directions of a change are tried, and then the keys.
    exam.clickLetter(0);
    exam.clickLetter(1);
    exam.key(Qt::Key_C);
    exam.key(Qt::Key_3);
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
    // Leaving a question stores its choices while the test is being taken; going away and back
    // shows that the review leaves the stored ones as they were.
    exam.clickNext();
    exam.clickBack();
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
    QCOMPARE(exam.window->attempt().answerStates().element(1)->rowChosen,
             (std::array<quint8, 6>{ 255, 0, 0, 0, 0, 0 }));
}

void TestExamFlow::reviewMarksOnMovedAnswers()
{
    // Answers in slots 1, 3 and 4 are shown as a., b. and c.; the marks follow them there.
    QVector<TestRecord> questions{ question(1, QStringLiteral("Q"),
                                            { Answer(), Answer({ "ten", 10 }), Answer(),
                                              Answer({ "minus five", -5 }),
                                              Answer({ "zero", 0 }) }) };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    // Row c. holds the fifth slot's answer. Its circle and mark must both appear on row 2, where
    // the answer is shown, not on row 4.
    exam.clickLetter(2); // "zero"
    exam.clickNext();
    exam.clickBack();
    ExamWindow &w = *exam.window;
    QCOMPARE(exam.circles(), QStringLiteral("..o.."));
    QVERIFY(w.imgProper[0]->isVisible());
    QCOMPARE(w.lblPoint[0]->text(), QStringLiteral("10"));
    // "minus five" was not chosen, so its row stays without a mark and without points.
    QVERIFY(!w.imgProper[1]->isVisible() && !w.imgWrong[1]->isVisible());
    QVERIFY(!w.lblPoint[1]->isVisible());
    // An answer worth 0 counts as wrong once it is chosen, and its "0" is shown beside the mark.
    QVERIFY(w.imgWrong[2]->isVisible());
    QCOMPARE(w.lblPoint[2]->text(), QStringLiteral("0"));
    // The rows that show no answer must not carry a mark either.
    for (int i : { 3, 4 })
        QVERIFY(!w.imgProper[i]->isVisible() && !w.imgWrong[i]->isVisible()
                && !w.lblPoint[i]->isVisible());
}

void TestExamFlow::reviewMarksClearedOnTheNextQuestion()
{
    QVector<TestRecord> questions{
        question(
            1, QStringLiteral("Four marked"),
            { Answer({ "a", 1 }), Answer({ "b", 2 }), Answer({ "c", 3 }), Answer({ "d", 4 }) }),
        question(2, QStringLiteral("Two marked"),
                 { Answer({ "a", 1 }), Answer({ "b", -1 }), Answer({ "c", 2 }) }),
    };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    // Nothing is chosen, so the marks seen in the review are only those of answers that should
    // have been chosen.
    exam.clickNext();
    exam.clickNext();
    exam.clickBack();
    exam.clickBack();
    ExamWindow &w = *exam.window;
    for (int i = 0; i < 4; ++i)
        QVERIFY(w.imgProper[i]->isVisible());
    exam.clickNext();
    QCOMPARE(w.attempt().currentQuestion(), 2);
    // Question 2 is worth 1, -1 and 2, so only a. and c. are marked. Rows b. and d. had marks on
    // question 1 and must lose them, both the picture and the points.
    const QString expected = QStringLiteral("P.P..");
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.imgProper[i]->isVisible(), expected[i] == QLatin1Char('P'));
        QCOMPARE(w.lblPoint[i]->isVisible(), expected[i] == QLatin1Char('P'));
        QVERIFY(!w.imgWrong[i]->isVisible());
    }
}

void TestExamFlow::testWithoutQuestions()
{
    const QString testPath = path("empty.tst");
    // Only the header is written, with no question after it.
    writeBytes(testPath, headerBytes(0, 0, "Nothing"));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    QCOMPARE(exam.shownAnswers().size(), 0);
    QCOMPARE(exam.window->lblQuNum->text(), QString());
    // With no rows and no question to go back to, neither the key nor Back may do anything; Next
    // must still reach the results.
    exam.key(Qt::Key_A);
    exam.clickBack();
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.window->picResults->plblQNumb->text(), QStringLiteral("0"));
    // Nothing out of nothing: the panel has to get through a greatest score of 0 and show what
    // PercentText gives for it.
    QCOMPARE(exam.window->picResults->plblPercent->text(), PercentText(0, 0));
    exam.clickBack();
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
}

void TestExamFlow::pointsOutsideTheirRange()
{
    // A hand-made file: an answer worth 252 would pass for a hidden row and one worth -300
    // would leave the range the score and the review are made for.
    QByteArray bytes = headerBytes(1, 252, "Damaged");
    bytes
        += question(1, QStringLiteral("Q"),
                    { Answer({ "high", 252 }), Answer({ "low", -300 }), Answer({ "top", 32767 }) })
               .toBytes();
    // Written as raw bytes, so that the points reach the file as they are given here.
    const QString testPath = path("damaged.tst");
    writeBytes(testPath, bytes);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    // All three answers are shown, so the one worth 252 was not mistaken for a hidden row.
    QCOMPARE(exam.shownAnswers().size(), 3);
    exam.clickLetter(0);
    exam.clickLetter(1);
    exam.clickNext();
    ResultsPanel &panel = *exam.window->picResults;
    // Points are brought into the range from -99 to 100: 252 becomes 100 and -300 becomes -99.
    // With both chosen, the score is 100 - 99 = 1.
    QCOMPARE(panel.plblScores->text(), QStringLiteral("1"));
    QCOMPARE(panel.plblCorrA->text(), QStringLiteral("1"));
    QCOMPARE(panel.plblInCorrA->text(), QStringLiteral("1"));
    exam.clickBack();
    QCOMPARE(exam.window->lblPoint[0]->text(), QStringLiteral("100"));
    QCOMPARE(exam.window->lblPoint[1]->text(), QStringLiteral("-99"));
    QVERIFY(exam.window->imgWrong[1]->isVisible());
    // 32767 is brought down to 100 as well. The answer was not chosen, but as a correct one it
    // shows its points in the review.
    QCOMPARE(exam.window->lblPoint[2]->text(), QStringLiteral("100"));
}

void TestExamFlow::longTitleStaysOnTheResultsPage()
{
    // Fifteen times ten characters, the last of them a blank, which is why the label's text is
    // compared with the trimmed title.
    const QString title = QStringLiteral("Geography ").repeated(15);
    const QString testPath = writeTest(path("t.tst"), title, simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    ElidedLabel *shown = exam.window->picResults->plblTsTitle;
    // The title is held whole and drawn cut, ending where the white rules end.
    QCOMPARE(shown->text(), trimBlanks(title));
    QVERIFY(shown->isElided());
    // U+2026 is the ellipsis that takes the place of the part cut off.
    QVERIFY(shown->shownText().endsWith(QChar(0x2026)));
    QVERIFY(shown->geometry().right() < Twips::toPixels(6780));
    QCOMPARE(shown->y(), Twips::toPixels(360));
}

void TestExamFlow::titleWithALineBreakOnTheResultsPage()
{
    // Only another program writes such a title: the page shows it on its one line, placed as
    // the same title with a blank.
    const auto titleShown = [this](const QString &title) {
        const QString testPath = writeTest(path("t.tst"), title, simpleQuestions(1));
        Exam exam;
        // QVERIFY cannot be used here, since it returns without a value and this lambda returns a
        // pair. An empty rectangle and text are given back instead, which then fail the first
        // comparison below.
        if (!exam.start(path("program"), testPath))
            return std::make_pair(QRect(), QString());
        exam.clickNext();
        const ElidedLabel *shown = exam.window->picResults->plblTsTitle;
        // Values, not pointers, are returned, because the window and its labels are gone when the
        // lambda ends.
        return std::make_pair(shown->geometry(), shown->shownText());
    };
    const auto blank = titleShown(QStringLiteral("First Aid Part Two"));
    QCOMPARE(blank.second, QStringLiteral("First Aid Part Two"));
    QCOMPARE(titleShown(QStringLiteral("First Aid\nPart Two")), blank);
}

void TestExamFlow::largestTestCountsItsLastQuestion()
{
    const QString testPath
        = writeTest(path("big.tst"), QStringLiteral("Big"), simpleQuestions(253));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    // 252 moves, from question 1 to question 253.
    for (int q = 1; q < 253; ++q)
        exam.key(Qt::Key_PageUp);
    QCOMPARE(exam.window->attempt().currentQuestion(), 253);
    QVERIFY(exam.window->lblEndR->isVisible());
    exam.key(Qt::Key_A);
    exam.key(Qt::Key_C);
    exam.key(Qt::Key_PageUp);
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.window->attempt().currentQuestion(), 254);
    // Question 253 is stored at index 252, as the table counts from 0, so the table reaches one
    // index past the last question.
    QCOMPARE(exam.window->attempt().answerStates().highestIndex(), 253);
    ResultsPanel &panel = *exam.window->picResults;
    QCOMPARE(panel.plblQNumb->text(), QStringLiteral("253"));
    // 253 questions with 10 points to gain in each.
    QCOMPARE(panel.plblMaxP->text(), QStringLiteral("2530"));
    // On the last question a. gives 10 and c. gives -5. The score is 5 only if the choices on
    // question 253 are stored and counted.
    QCOMPARE(panel.plblScores->text(), QStringLiteral("5"));
    QCOMPARE(panel.plblCorrA->text(), QStringLiteral("1"));
    QCOMPARE(panel.plblInCorrA->text(), QStringLiteral("1"));
}

void TestExamFlow::accentedCapitalsAreDrawnWhole()
{
    // Tahoma's accents reach above its ascent, where a label's top edge cut them off.
    WindowChrome::provideTahoma();
    const QVector<TestRecord> questions{ question(
        1, QStringLiteral("Élan?"),
        { Answer({ QStringLiteral("Ärger"), 5 }), Answer({ QStringLiteral("Ñandú"), 0 }) }) };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("Šest"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath, QStringLiteral("Émile")));
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    ExamWindow &w = *exam.window;
    // Each of these labels has been given a text with an accented capital, and between them they
    // cover both the question page and the results.
    const QList<QLabel *> labels{ w.lblQuestion, w.lblAnswers[0], w.lblAnswers[1],
                                  w.picResults->plblUName, w.picResults->plblTsTitle };
    for (QLabel *label : labels) {
        // The first line's baseline lies an ascent below the top of the text; every accented
        // capital's ink must begin inside the label.
        const QFontMetricsF metrics(label->font());
        const qreal baseline = label->contentsRect().top() + metrics.ascent();
        // boundingRect() measures from the baseline, so ink above it has a negative top. With an
        // ascent of 13 and ink reaching 15 up, for instance, the label needs a top margin of at
        // least 2: 2 + 13 - 15 = 0.
        for (const QChar capital : QStringLiteral("ÉÄÑŠÅÁ"))
            QVERIFY2(baseline + metrics.boundingRect(capital).top() >= 0,
                     qPrintable(label->objectName() + QLatin1Char(' ') + capital));
    }
}

void TestExamFlow::longQuestionCanBeReadWhole()
{
    const QString lines = QStringLiteral("Line %1 of a question that goes on and on.\n");
    QString text;
    for (int i = 1; i <= 9; ++i)
        text += lines.arg(i);
    // Trimmed, because the line break after the ninth line would otherwise add an empty line at
    // the end.
    const QVector<TestRecord> questions{
        question(1, text.trimmed(), { Answer({ "a", 5 }), Answer({ "b", 0 }) }),
        question(2, QStringLiteral("Short?"), { Answer({ "a", 5 }) }),
    };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    ExamWindow &w = *exam.window;
    ScrollingLabel *shown = w.lblQuestion;
    // The question keeps its place; what does not fit is scrolled into view, the last line
    // included, and the answer rows stay where they are.
    QCOMPARE(shown->geometry(), Twips::rect(360, 600, 6435, 795));
    QVERIFY(shown->textHeight() > shown->height());
    QVERIFY(shown->scrollBar()->isVisible());
    // The bar's range is exactly the height that does not fit, so at its maximum the last line
    // stands at the bottom edge with no empty space below.
    QCOMPARE(shown->scrollBar()->maximum(), shown->textHeight() - shown->contentsRect().height());
    QCOMPARE(w.lblAnswers[0]->pos(), Twips::point(960, 1455));
    // Twenty notches of 120 in one event, downwards as the value is negative. That is more than
    // the text needs, so the bar must stop at its maximum.
    QWheelEvent down(QPointF(20, 20), shown->mapToGlobal(QPointF(20, 20)), QPoint(),
                     QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown, &down);
    QCOMPARE(shown->scrollBar()->value(), shown->scrollBar()->maximum());
    // The next question starts at its top, without a bar when it fits.
    exam.clickNext();
    // The same label serves every question, so the position left at the end of question 1 has to
    // be reset.
    QCOMPARE(shown->scrollBar()->value(), 0);
    QVERIFY(!shown->scrollBar()->isVisible());
}

// What only a scroll bar would bring into view is reached from the keyboard too: Space goes a
// page down in the question and in every answer too long for its row, Shift+Space a page up.
void TestExamFlow::spaceBringsTheRestIntoView()
{
    QString text;
    for (int i = 1; i <= 9; ++i)
        text += QStringLiteral("Line %1 of a question that goes on and on.\n").arg(i);
    const QString answer = QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven");
    const QVector<TestRecord> questions{
        question(1, text.trimmed(), { Answer({ answer, 5 }), Answer({ "short", 0 }) }),
        question(2, QStringLiteral("Short?"), { Answer({ "a", 5 }) }),
    };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    ExamWindow &w = *exam.window;
    // Both labels have to follow the same key press, although only one widget can have the focus.
    const QList<ScrollingLabel *> tall{ w.lblQuestion, w.lblAnswers[0] };
    for (ScrollingLabel *label : tall)
        QVERIFY2(label->scrollBar()->isVisible(), qPrintable(label->objectName()));
    QVERIFY(!w.lblAnswers[1]->scrollBar()->isVisible());

    exam.key(Qt::Key_Space);
    for (ScrollingLabel *label : tall) {
        // Moved by less than a page: the line at the bottom stays in view, now at the top.
        const int value = label->scrollBar()->value();
        QVERIFY2(value > 0 && value < label->contentsRect().height(),
                 qPrintable(label->objectName() + QStringLiteral(" at %1").arg(value)));
    }
    // More presses than either text has pages; those left over must do nothing once the end is
    // reached.
    for (int i = 0; i < 20; ++i)
        exam.key(Qt::Key_Space);
    for (ScrollingLabel *label : tall)
        QCOMPARE(label->scrollBar()->value(), label->scrollBar()->maximum());
    // Space is no answer key and no move.
    QCOMPARE(w.attempt().currentQuestion(), 1);
    QCOMPARE(exam.circles(), QStringLiteral("....."));
    // With Ctrl, Space must not page up: both labels stay at the end.
    exam.key(Qt::Key_Space, Qt::ControlModifier);
    for (ScrollingLabel *label : tall)
        QCOMPARE(label->scrollBar()->value(), label->scrollBar()->maximum());
    for (int i = 0; i < 20; ++i)
        exam.key(Qt::Key_Space, Qt::ShiftModifier);
    for (ScrollingLabel *label : tall)
        QCOMPARE(label->scrollBar()->value(), 0);

    // A question that fits has nothing to scroll.
    exam.clickNext();
    // The question is left at its top, and the key must not be passed on as a move or a choice.
    exam.key(Qt::Key_Space);
    QCOMPARE(w.attempt().currentQuestion(), 2);
    QCOMPARE(w.lblQuestion->scrollBar()->value(), 0);
    QCOMPARE(exam.circles(), QStringLiteral("....."));
}

void TestExamFlow::wordsLongerThanALineAreReadWhole_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("row"); // -1: the question
    // One word that fills the question's whole field, so there is no blank at which the line could
    // be broken.
    QTest::newRow("a question of one word")
        << QStringLiteral("W").repeated(TestFormat::QuestionWidth) << QStringLiteral("a") << -1;
    QTest::newRow("an answer of one word")
        << QStringLiteral("Which?") << QStringLiteral("É").repeated(TestFormat::AnswerWidth) << 0;
    // "Code: " and 140 digits. There is one blank to break at, but the number alone is still wider
    // than a line and has to be broken inside as well.
    QTest::newRow("a long number after a word")
        << QStringLiteral("Which code?")
        << QStringLiteral("Code: ") + QStringLiteral("0123456789").repeated(14) << 0;
}

// A word wider than its label goes on on the next line, as far as it is long, instead of
// running off the label's edge where nothing brings it into view.
void TestExamFlow::wordsLongerThanALineAreReadWhole()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(int, row);
    // Qualified, because the local text named question hides the fixture function of the same
    // name.
    const QVector<TestRecord> questions{ Fixture::question(
        1, question, { Answer({ answer, 5 }), Answer({ QStringLiteral("b"), 0 }) }) };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    ExamWindow &w = *exam.window;
    ScrollingLabel *shown = row < 0 ? w.lblQuestion : w.lblAnswers[row];
    // The field's blanks after the text take no room at a line's end.
    const QString text = trimBlanks(shown->text());
    // The text must have come through the file complete; otherwise the measurements below would be
    // taken on a shortened one.
    QCOMPARE(text, row < 0 ? question : answer);
    const QFontMetricsF metrics(shown->font());
    // A visible scroll bar takes its width from the text, so the lines are narrower than the
    // label.
    const qreal room = shown->contentsRect().width()
        - (shown->scrollBar()->isVisible() ? shown->scrollBar()->width() : 0);
    // Makes sure the case tests something: a text that fitted on one line would pass all the rest.
    QVERIFY(metrics.horizontalAdvance(text) > room);
    // At least as many lines as the text's width asks for (each at least an ascent high), and
    // all of them within reach of the scroll bar.
    const int lines = qCeil(metrics.horizontalAdvance(text) / room);
    // A text 1000 wide in a room of 300, say, needs at least 4 lines. Run off the edge on a single
    // line, it would be only one line high and fail here.
    QVERIFY2(
        shown->textHeight() >= lines * metrics.ascent(),
        qPrintable(QStringLiteral("%1 high for %2 lines").arg(shown->textHeight()).arg(lines)));
    // Holds in both cases. If the text fits, the maximum must be 0; if it is 120 high in a label
    // of 50, the maximum must be 70, which brings the last line into view.
    QCOMPARE(qMax(shown->textHeight(), shown->contentsRect().height()),
             shown->contentsRect().height() + shown->scrollBar()->maximum());
    // The rows below keep their places.
    QCOMPARE(w.lblAnswers[1]->pos(), Twips::point(960, 1455 + 780));
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestExamFlow)
#include "tst_examflow.moc"
