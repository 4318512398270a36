// The exam as a screen reader reads it: every page walked for what makes it unusable without
// eyes or a mouse, the answer rows as check boxes, the question told as it changes, the
// review's marks in words, and the buttons pressed as assistive technology presses them. What
// the window tells as it changes (a new question, a circle) is heard through AT-SPI in
// screenreader_exam.py.

#include "accessibilitywalker.h"
#include "examfixtures.h"
#include "whenmodalshows.h"

#include <QAccessibleActionInterface>
#include <QFile>
#include <QTest>

namespace {

// Question 1: a and d are right, b is worth nothing, c costs points; question 2 has its
// answers in slots b and d only.
QVector<TestRecord> markedQuestions()
{
    using Fixture::Answer;
    return { Fixture::question(1, QStringLiteral("Which are rivers?"),
                               { Answer({ QStringLiteral("Danube"), 10 }),
                                 Answer({ QStringLiteral("Alps"), 0 }),
                                 Answer({ QStringLiteral("Sahara"), -5 }),
                                 Answer({ QStringLiteral("Rhine"), 1 }) }),
             Fixture::question(2, QStringLiteral("Which is a sea?"),
                               { std::nullopt, Answer({ QStringLiteral("Baltic"), 10 }),
                                 std::nullopt, Answer({ QStringLiteral("Gobi"), 0 }) }) };
}

QAccessibleInterface *node(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

class TestExamAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPageReadsWhole_data();
    void everyPageReadsWhole();
    void namePromptReadsWhole();
    void answerRowIsACheckBox_data();
    void answerRowIsACheckBox();
    void reviewSaysWhatTheMarksSay();
    void questionNumberedPastTheCountIsRead();
    void textTooLongForItsPlaceIsReadWhole();
    void questionHoldsTheFocus();
    void buttonsArePressedAsClicked();
    void helpListsEveryKey();

private:
    bool start(Fixture::Exam &exam);

    QTemporaryDir m_dir;
    QString m_test;
};

void TestExamAccessibility::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_test = Fixture::writeTest(m_dir.filePath(QStringLiteral("rivers.tst")),
                                QStringLiteral("Geography"), markedQuestions());
}

bool TestExamAccessibility::start(Fixture::Exam &exam)
{
    return exam.start(m_dir.path(), m_test);
}

void TestExamAccessibility::everyPageReadsWhole_data()
{
    QTest::addColumn<QString>("keys"); // typed after the start
    QTest::addColumn<QStringList>("read"); // lines the page reads, in this order
    QTest::addColumn<QStringList>("unread"); // texts no line holds

    QTest::newRow("question")
        << QString()
        << QStringList{ QStringLiteral("label: Quizzano Exam: Geography - Ann"),
                        QStringLiteral("push button: Help"),
                        QStringLiteral("push button: Exit"),
                        QStringLiteral("label: Question 1 of 2: Which are rivers?"),
                        QStringLiteral("check box: a. Danube"),
                        QStringLiteral("check box: d. Rhine"),
                        QStringLiteral("push button: Back"),
                        QStringLiteral("push button: Next"),
                        QStringLiteral("push button: Open another test or edit this one") }
        << QStringList{ QStringLiteral("Choose answer"), QStringLiteral("Question No"),
                        QStringLiteral("label: Danube"), QStringLiteral("e. ") };
    QTest::newRow("second question, gaps closed")
        << QStringLiteral(">")
        << QStringList{ QStringLiteral("label: Question 2 of 2: Which is a sea?"),
                        QStringLiteral("check box: a. Baltic"),
                        QStringLiteral("check box: b. Gobi"), QStringLiteral("label: End") }
        << QStringList{ QStringLiteral("c. "), QStringLiteral("Danube") };
    // The question view lies under the results page: none of it is read, and the caption's
    // buttons are the page's own.
    QTest::newRow("results") << QStringLiteral("a>>") << QStringList{
        QStringLiteral("push button: Back"), QStringLiteral("push button: Next"),
        QStringLiteral("push button: Minimise"), QStringLiteral("push button: Exit"),
        QStringLiteral("label: Hey"), QStringLiteral("label: Ann"),
        QStringLiteral("label: You Scored:"), QStringLiteral("label: 10"),
        QStringLiteral("label: The answers marked with a green tick are correct and these marked "
                       "with a red cross aren't."),
    } << QStringList{ QStringLiteral("label: Question"), QStringLiteral("check box"),
                      QStringLiteral("push button: Help"), QStringLiteral("Help (not available") };
    QTest::newRow("review") << QStringLiteral("a>><")
                            << QStringList{ QStringLiteral(
                                                "label: Question 2 of 2: Which is a sea?"),
                                            QStringLiteral("check box: a. Baltic"),
                                            QStringLiteral("check box: b. Gobi") }
                            << QStringList{ QStringLiteral("Hey"), QStringLiteral("image") };
}

void TestExamAccessibility::everyPageReadsWhole()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, read);
    QFETCH(QStringList, unread);
    Fixture::Exam exam;
    QVERIFY(start(exam));
    for (QChar key : keys) {
        if (key == QLatin1Char('>'))
            exam.key(Qt::Key_Right);
        else if (key == QLatin1Char('<'))
            exam.key(Qt::Key_Left);
        else
            exam.key(Qt::Key_A + (key.unicode() - 'a'));
    }
    QWidget *window = exam.window.get();
    QCOMPARE(AccessibilityWalker::problems(window), QStringList());
    const QStringList readout = AccessibilityWalker::readout(window);
    qsizetype from = 0;
    for (const QString &line : read) {
        const qsizetype at = readout.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + QLatin1String(" in\n") + readout.join('\n')));
        from = at + 1;
    }
    for (const QString &text : unread) {
        QVERIFY2(readout.filter(text).isEmpty(),
                 qPrintable(text + QLatin1String(" in\n") + readout.join('\n')));
    }
    // The caption's buttons once, whatever page is showing.
    QCOMPARE(readout.count(QStringLiteral("push button: Exit")), 1);
    QCOMPARE(readout.count(QStringLiteral("push button: Minimise")), 1);
}

void TestExamAccessibility::namePromptReadsWhole()
{
    Fixture::Exam exam;
    exam.create(m_dir.path(), m_test);
    QStringList problems{ QStringLiteral("not read") };
    QStringList readout;
    bool pressed = false;
    WhenModalShows<NamePrompt> answer([&](NamePrompt *prompt) {
        problems = AccessibilityWalker::problems(prompt);
        readout = AccessibilityWalker::readout(prompt);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bea"));
        pressed = AccessibilityWalker::press(
            AccessibilityWalker::find(prompt, QAccessible::Button, QStringLiteral("OK")));
    });
    QVERIFY(exam.window->startUp());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY2(readout.contains(QStringLiteral("text: User name")), qPrintable(readout.join('\n')));
    QVERIFY(readout.contains(QStringLiteral("push button: Cancel")));
    QVERIFY(pressed);
    QCOMPARE(exam.window->attempt().userName(), QStringLiteral("Bea"));
}

void TestExamAccessibility::answerRowIsACheckBox_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

void TestExamAccessibility::answerRowIsACheckBox()
{
    QFETCH(QString, action);
    Fixture::Exam exam;
    QVERIFY(start(exam));
    QAccessibleInterface *row = node(exam.window->lblLetter[3]);
    QCOMPARE(row->role(), QAccessible::CheckBox);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("d. Rhine"));
    QVERIFY(row->state().checkable);
    QVERIFY(!row->state().checked);

    for (const bool circled : { true, false }) {
        const QString before = exam.circles();
        row->actionInterface()->doAction(action);
        // As a click, once the screen reader has its reply.
        QCOMPARE(exam.circles(), before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(exam.circles(), circled ? QStringLiteral("...o.") : QStringLiteral("....."));
        QCOMPARE(row->state().checked, circled);
    }
    // The circle a key draws is the check box's state too, and follows the row to another
    // question and back.
    exam.key(Qt::Key_B);
    exam.key(Qt::Key_Right);
    QVERIFY(!node(exam.window->lblLetter[1])->state().checked);
    QCOMPARE(node(exam.window->lblLetter[1])->text(QAccessible::Name), QStringLiteral("b. Gobi"));
    exam.key(Qt::Key_Left);
    QVERIFY(node(exam.window->lblLetter[1])->state().checked);
}

void TestExamAccessibility::reviewSaysWhatTheMarksSay()
{
    Fixture::Exam exam;
    QVERIFY(start(exam));
    exam.key(Qt::Key_A);
    exam.key(Qt::Key_B);
    exam.key(Qt::Key_Right);
    exam.key(Qt::Key_Right);
    exam.key(Qt::Key_Left);
    exam.key(Qt::Key_Left);
    QVERIFY(!exam.resultsShowing());
    const struct
    {
        const char *description;
        bool checked, tick, cross;
    } rows[] = {
        { "chosen, right answer, 10 points", true, true, false },
        { "chosen, wrong answer, 0 points", true, false, true },
        { "not chosen", false, false, false },
        { "not chosen, right answer, 1 point", false, true, false },
    };
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *row = node(exam.window->lblLetter[i]);
        QCOMPARE(row->text(QAccessible::Description), QLatin1String(rows[i].description));
        QCOMPARE(row->state().checked, rows[i].checked);
        // The words say what the marks show.
        QCOMPARE(!exam.window->imgProper[i]->isHidden(), rows[i].tick);
        QCOMPARE(!exam.window->imgWrong[i]->isHidden(), rows[i].cross);
    }
    // Nothing can be changed any more, by a click or by the check box.
    QVERIFY(AccessibilityWalker::press(node(exam.window->lblLetter[2])));
    QCOMPARE(exam.circles(), QStringLiteral("oo..."));
}

void TestExamAccessibility::questionNumberedPastTheCountIsRead()
{
    // A damaged file whose second record holds question 5 of 2: the window shows "Question No
    // 5 of 2", and a screen reader hears the same, not the bare question text.
    QVector<TestRecord> questions = markedQuestions();
    questions[1].number = 5;
    const QString test = Fixture::writeTest(m_dir.filePath(QStringLiteral("numbered.tst")),
                                            QStringLiteral("Geography"), questions);
    Fixture::Exam exam;
    QVERIFY(exam.start(m_dir.path(), test));
    exam.key(Qt::Key_Right);
    QCOMPARE(exam.window->lblQuNum->text(), QStringLiteral("5"));
    QCOMPARE(exam.window->lblQuestion->accessibleName(),
             QStringLiteral("Question 5 of 2: Which is a sea?"));
    // Past the last question the results page is read; nothing of the question under it.
    exam.key(Qt::Key_Right);
    QVERIFY(exam.window->attempt().resultsShowing());
    QCOMPARE(exam.window->lblQuestion->accessibleName(), QString());
    exam.key(Qt::Key_Left);
    QCOMPARE(exam.window->lblQuestion->accessibleName(),
             QStringLiteral("Question 5 of 2: Which is a sea?"));
}

void TestExamAccessibility::textTooLongForItsPlaceIsReadWhole()
{
    // A question and an answer of many lines: each reads its whole text, and the bar that
    // scrolls the question on the screen is named.
    using Fixture::Answer;
    const QString question = QStringLiteral("Line of the question.\n").repeated(12).chopped(1);
    const QString answer = QStringLiteral("Line of the answer.\n").repeated(6).chopped(1);
    const QString test = Fixture::writeTest(
        m_dir.filePath(QStringLiteral("long.tst")), QStringLiteral("Long"),
        { Fixture::question(1, question,
                            { Answer({ answer, 10 }), Answer({ QStringLiteral("No"), 0 }) }) });
    Fixture::Exam exam;
    QVERIFY(exam.start(m_dir.path(), test));
    QWidget *window = exam.window.get();
    QCOMPARE(AccessibilityWalker::problems(window), QStringList());
    const QStringList readout = AccessibilityWalker::readout(window);
    QVERIFY2(readout.filter(QStringLiteral("Line of the question.")).size() == 1
                 && readout.filter(QStringLiteral("Line of the answer.")).size() == 1,
             qPrintable(readout.join('\n')));
    // "scroll bar: More text, 0": its name, then where it stands. The answer's bar is part
    // of its row, which a reader takes as one check box.
    QCOMPARE(readout.filter(QStringLiteral("scroll bar")),
             QStringList{ QStringLiteral("scroll bar: More text, 0") });
}

void TestExamAccessibility::questionHoldsTheFocus()
{
    // A screen reader speaks the focused control and what it says as it changes: the question
    // holds the focus from the start, through Next, and again after the results page.
    Fixture::Exam exam;
    QVERIFY(start(exam));
    QWidget *question = exam.window->lblQuestion;
    QTRY_COMPARE(QApplication::focusWidget(), question);
    QVERIFY(node(question)->state().focused);
    exam.key(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), question);
    QCOMPARE(node(question)->text(QAccessible::Name),
             QStringLiteral("Question 2 of 2: Which is a sea?"));
    // On the results page its heading: "Results", the figures as its description.
    exam.key(Qt::Key_Right);
    QVERIFY(exam.window->attempt().resultsShowing());
    QLabel *heading = exam.window->picResults->plblTBar;
    QCOMPARE(QApplication::focusWidget(), heading);
    QCOMPARE(node(heading)->text(QAccessible::Name), QStringLiteral("Results"));
    QCOMPARE(node(heading)->text(QAccessible::Description),
             QStringLiteral("Total Number of Questions: 2, The Greatest Possible Points: 21, "
                            "You Scored: 0, Calculated by Percent: 0.00%, Correct Answers: 0, "
                            "Incorrect Answers: 0"));
    exam.key(Qt::Key_Left);
    QTRY_COMPARE(QApplication::focusWidget(), question);
    // The keys still go to the window, the focus on the question or not.
    exam.key(Qt::Key_Left);
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
}

void TestExamAccessibility::buttonsArePressedAsClicked()
{
    Fixture::Exam exam;
    QVERIFY(start(exam));
    QWidget *window = exam.window.get();
    const auto press = [&](const QString &name) {
        return AccessibilityWalker::press(
            AccessibilityWalker::find(window, QAccessible::Button, name));
    };
    QVERIFY(press(QStringLiteral("Next")));
    QCOMPARE(exam.window->attempt().currentQuestion(), 2);
    QVERIFY(press(QStringLiteral("Back")));
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);

    // The mascot: its press opens another test as a double-click does, and its edit action
    // hands the test to the composer as a right-click does.
    const QString mascot = QStringLiteral("Open another test or edit this one");
    QAccessibleInterface *node = AccessibilityWalker::find(window, QAccessible::Button, mascot);
    QVERIFY(node);
    QVERIFY(node->actionInterface()->actionNames().contains(QStringLiteral("Edit this test")));
    const int shows = exam.chooserShows();
    QVERIFY(press(mascot));
    QCOMPARE(exam.chooserShows(), shows + 1);
    QVERIFY(!exam.window->hasEnded());
    exam.processes.clear();
    node = AccessibilityWalker::find(window, QAccessible::Button, mascot);
    node->actionInterface()->doAction(QStringLiteral("Edit this test"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCOMPARE(exam.processes.started().size(), 1);
    QVERIFY(exam.processes.started().first().command.arguments.join(' ').contains(
        QStringLiteral("rivers.tst")));
}

void TestExamAccessibility::helpListsEveryKey()
{
    QFile page(QStringLiteral(":/help/exam.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(page.readAll());
    const qsizetype keyboard = help.indexOf(QLatin1String("<h2>Keyboard</h2>"));
    QVERIFY2(keyboard >= 0, "the help page has a Keyboard section");
    const QString section
        = help.mid(keyboard, help.indexOf(QLatin1String("<h2>"), keyboard + 1) - keyboard);
    // Every key the exam window and its name prompt take.
    for (const char *key :
         { "Page Up", "Up arrow", "Right arrow", "Page Down", "Down arrow", "Left arrow", "A to E",
           "1 to 5", "keypad", "Ctrl+N", "Ctrl+O", "Ctrl+P", "Alt+F4", "F1", "Space", "Shift+Space",
           "<td>Enter</td>", "<td>Esc</td>" })
        QVERIFY2(section.contains(QLatin1String(key)), key);
}

QTEST_MAIN(TestExamAccessibility)
#include "tst_examaccessibility.moc"
