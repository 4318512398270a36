// The exam's hand-offs: the composer on the current test, another test from the chooser, and
// the registrar started once after installation and deleted at Exit.

#include "examfixtures.h"
#include "handoffcommands.h"
#include "readonlyfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;

// Drives a real exam window with mouse and key events and reads back what it did. The Exam fixture
// starts the program with a folder and a test path, records the processes it would have launched
// and the messages it would have shown, and answers the file chooser from a queue. Answers for the
// chooser and the name prompt must therefore be set up before the event that opens them. The
// registrar is looked for while the exam starts, so its file and folder have to be in place before
// start() is called.
class TestExamHandOffs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void mascotTooltip();
    void editHandOff();
    void editHandOffThatCannotStart();
    void openAnotherTest();
    void openAnotherFromResultsAndCancel();
    void anotherTestThatCannotBeTaken();
    void registrarStartedOnceAndDeletedAtExit();
    void registrarAbsent();
    void registrarThatCannotStartIsKept();
    void registrarInAFolderThatCannotBeWritten();

private:
    // Replaced by init() before each test function, so files written by one test are gone when the
    // next begins.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // This only builds the path. Tests that need a registrar create the folder themselves; in the
    // others it does not exist, so no registrar is found. The blank in the name makes the quoting
    // of commands matter.
    QString programFolder() const { return path(QStringLiteral("my exam")); }
};

void TestExamHandOffs::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which removes its directory
    // and contents. If the check below fails, Qt Test does not run the test function.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestExamHandOffs::mascotTooltip()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(programFolder(), testPath));
    QCOMPARE(exam.window->imgMascot->toolTip(),
             QStringLiteral("Dbl-click to open another test file or right-click to edit the "
                            "current one."));
}

void TestExamHandOffs::editHandOff()
{
    QVERIFY(QDir().mkpath(path("Tests")));
    // The blank, the semicolon and the $( ) would split or change the command if it ever went
    // through a shell. The path has to reach the composer as one untouched argument.
    const QString testPath
        = writeTest(path("Tests/Unit 1; $(echo x).tst"), QStringLiteral("T"), simpleQuestions(2));
    Exam exam;
    // The test path goes in with quotes around it, as on a command line, while the argument
    // compared below has none. The exam must strip the quotes before it hands the path on.
    QVERIFY(exam.start(programFolder(), QLatin1Char('"') + testPath + QLatin1Char('"')));
    // Press and release are sent apart, yet the pair must start exactly one composer.
    QTest::mousePress(exam.window->imgMascot, Qt::RightButton);
    QTest::mouseRelease(exam.window->imgMascot, Qt::RightButton);
    QCOMPARE(exam.processes.started().size(), 1);
    const auto started = exam.processes.started().first();
    QCOMPARE(started.style, ProcessStarter::WindowStyle::NormalWithFocus);
    QCOMPARE(started.command.program, programFolder() + QStringLiteral("/QuizzanC"));
    QCOMPARE(started.command.arguments, QStringList{ testPath });
    QCOMPARE(started.command.text(),
             QLatin1Char('"') + programFolder() + QStringLiteral("/QuizzanC\" \"") + testPath
                 + QLatin1Char('"'));

    // A second right-click starts a second composer; left and middle buttons start none.
    QTest::mouseClick(exam.window->imgMascot, Qt::RightButton);
    QTest::mouseClick(exam.window->imgMascot, Qt::LeftButton);
    QTest::mouseClick(exam.window->imgMascot, Qt::MiddleButton);
    QCOMPARE(exam.processes.started().size(), 2);
    // Ctrl+O is the one shortcut here that starts the composer, taking the count from 2 to 3.
    // Adding Shift to it, or Alt to Ctrl+N, must turn the shortcut into nothing, so neither a
    // fourth process nor a chooser appears.
    exam.key(Qt::Key_O, Qt::ControlModifier);
    exam.key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    exam.key(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(exam.processes.started().size(), 3);
    QCOMPARE(exam.chooserShows(), 0);
    // The exam goes on unchanged.
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    QVERIFY(exam.messages.messages().isEmpty());
}

void TestExamHandOffs::editHandOffThatCannotStart()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(2));
    Exam exam;
    QVERIFY(exam.start(programFolder(), testPath));
    // Set after start(), so that just the composer's launch fails. The message names the program
    // by its plain path, without the quotes of the command text.
    exam.processes.setSucceed(false);
    exam.key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(exam.messages.messages().size(), 1);
    QCOMPARE(exam.messages.last().text,
             QStringLiteral("The composer could not be started:\n") + programFolder()
                 + QStringLiteral("/QuizzanC"));
    QVERIFY(!exam.window->hasEnded());
    // A failed hand-off must leave the exam usable, so Next still moves on to question 2.
    exam.clickNext();
    QCOMPARE(exam.window->attempt().currentQuestion(), 2);
}

void TestExamHandOffs::openAnotherTest()
{
    // The two tests differ in length, 3 questions against 2, so the total shown on the window
    // tells which one is loaded.
    const QString first = writeTest(path("first.tst"), QStringLiteral("First"), simpleQuestions(3));
    const QString second
        = writeTest(path("second.tst"), QStringLiteral("Second"), simpleQuestions(2));
    Exam exam;
    QVERIFY(exam.start(programFolder(), first, QStringLiteral("Ann")));
    // Leaves a choice on question 1 and the exam on question 2, so the checks after the switch can
    // tell a fresh attempt from a carried-over one.
    exam.clickLetter(0);
    exam.clickNext();

    // A double-click on the mascot, the new test taken under the name offered again.
    exam.queueChooser({ ScriptedChooser::accepting(second) });
    PromptLog log;
    // Armed before the double-click because the prompt appears while that event is being handled.
    // The log is shared by both prompts of this test, so its count goes from 1 to 2.
    answerPrompt(&log);
    QTest::mouseDClick(exam.window->imgMascot, Qt::LeftButton);
    QCOMPARE(exam.chooserShows(), 1);
    QCOMPARE(log.answered, 1);
    QCOMPARE(log.boxTextShown, QStringLiteral("Ann"));
    QCOMPARE(exam.caption(), QStringLiteral("       Q u i z z a n o  Exam : Second - Ann"));
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    QCOMPARE(exam.window->lblTotalQ->text(), QStringLiteral("2"));
    QCOMPARE(exam.circles(), QStringLiteral("....."));
    // 1 is the highest index of a fresh answer table, so the table was reset and not merely
    // reused. The next check confirms that the choice made in the first test is gone from element
    // 0.
    QCOMPARE(exam.window->attempt().answerStates().highestIndex(), 1);
    QCOMPARE(exam.window->attempt().answerStates().element(0)->rowChosen[0], quint8(0));
    QCOMPARE(exam.window->attempt().examTestPath(), QLatin1Char('"') + second + QLatin1Char('"'));

    // Ctrl+N from the results panel: OK in the prompt puts the panel away.
    exam.clickNext();
    // The second test has two questions: the first Next goes to question 2 and this one to the
    // results.
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    exam.queueChooser({ ScriptedChooser::accepting(first) });
    answerPrompt(&log);
    exam.key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(log.answered, 2);
    QVERIFY(!exam.resultsShowing());
    QVERIFY(!exam.window->attempt().isFinished());
    QCOMPARE(exam.window->lblTotalQ->text(), QStringLiteral("3"));
    exam.clickLetter(1);
    QCOMPARE(exam.circles(), QStringLiteral(".o..."));
}

void TestExamHandOffs::openAnotherFromResultsAndCancel()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(2));
    Exam exam;
    QVERIFY(exam.start(programFolder(), testPath));
    // Row 0 is right on the first question and row 2 is wrong on the second, which makes up the
    // score of 5 and gives the review one mark of each kind to show.
    exam.clickLetter(0);
    exam.clickNext();
    exam.clickLetter(2);
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    const QString score = exam.window->picResults->plblScores->text();
    QCOMPARE(score, QStringLiteral("5"));

    // The panel is put away and the candidate is on the last question of the finished test,
    // with its review marks, as after Back: never on "Question No 3 of 2".
    const auto onLastQuestionInReview = [&] {
        QVERIFY(!exam.resultsShowing());
        QVERIFY(!exam.window->hasEnded());
        QVERIFY(exam.window->attempt().isFinished());
        QCOMPARE(exam.window->attempt().currentQuestion(), 2);
        QCOMPARE(exam.window->lblQuNum->text(), QStringLiteral("2"));
        QCOMPARE(exam.circles(), QStringLiteral("..o.."));
        QVERIFY(exam.window->imgProper[0]->isVisible());
        QVERIFY(exam.window->imgWrong[2]->isVisible());
        QCOMPARE(exam.window->attempt().answerStates().highestIndex(), 2);
    };
    exam.queueChooser({ ScriptedChooser::cancelling() });
    QTest::mouseDClick(exam.window->imgMascot, Qt::LeftButton);
    onLastQuestionInReview();

    // Next brings the same results back; Ctrl+N and a cancel put them away again.
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.window->attempt().currentQuestion(), 3);
    QCOMPARE(exam.window->picResults->plblScores->text(), score);
    exam.queueChooser({ ScriptedChooser::cancelling() });
    exam.key(Qt::Key_N, Qt::ControlModifier);
    onLastQuestionInReview();

    // The review goes on from there in both directions.
    exam.clickBack();
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
    // Page Up moves forward here: the first press goes from question 1 to 2, the second to the
    // results.
    exam.key(Qt::Key_PageUp);
    exam.key(Qt::Key_PageUp);
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.window->attempt().currentQuestion(), 3);
    // Walking through the test again must not grow the table beyond its one spare element.
    QCOMPARE(exam.window->attempt().answerStates().highestIndex(), 2);
}

void TestExamHandOffs::anotherTestThatCannotBeTaken()
{
    const QString first = writeTest(path("first.tst"), QStringLiteral("First"), simpleQuestions(3));
    const QString bad = path("bad.tst");
    writeBytes(bad, headerBytes(300, 10, "Too many"));
    Exam exam;
    QVERIFY(exam.start(programFolder(), first, QStringLiteral("Ann")));
    exam.clickLetter(0);
    exam.clickNext();

    // The refusal is told, and the test being taken goes on as it was: nothing is asked,
    // closed or forgotten.
    exam.queueChooser({ ScriptedChooser::accepting(bad) });
    PromptLog log;
    // No prompt is expected. Arming the answer anyway means that one shown by mistake would be
    // counted in the log, and the zero below proves that none came up.
    answerPrompt(&log);
    exam.key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(exam.messages.messages().size(), 1);
    QVERIFY(exam.messages.last().text.startsWith(bad + QStringLiteral(" cannot be taken")));
    QCOMPARE(log.answered, 0);
    QCOMPARE(exam.caption(), QStringLiteral("       Q u i z z a n o  Exam : First - Ann"));
    QCOMPARE(exam.window->attempt().examTestPath(), QLatin1Char('"') + first + QLatin1Char('"'));
    QCOMPARE(exam.window->attempt().currentQuestion(), 2);
    // Going on to question 3 and back to 1 shows that the first test's texts and the choice made
    // on question 1 outlived the refused file.
    exam.clickNext();
    QCOMPARE(exam.window->lblQuestion->text().trimmed(), QStringLiteral("Question 3?"));
    exam.clickBack();
    exam.clickBack();
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
}

void TestExamHandOffs::registrarStartedOnceAndDeletedAtExit()
{
    QVERIFY(QDir().mkpath(programFolder()));
    // Taken from the same function that builds the command, so the file sits where that command
    // points, whatever the platform calls the program.
    const QString registrar = HandOffCommands::registrarCommand(programFolder()).program;
    writeBytes(registrar, "#!/bin/sh\n");
    // A second program in the same folder, which must survive Exit: only the registrar's own file
    // may go.
    const QString neighbour = programFolder() + QStringLiteral("/QuizzanC");
    writeBytes(neighbour, "#!/bin/sh\n");
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));

    {
        // The inner scope destroys this exam before the second one starts, as two separate runs of
        // the program would.
        Exam exam;
        QVERIFY(exam.start(programFolder(), testPath));
        QCOMPARE(exam.processes.started().size(), 1);
        const auto started = exam.processes.started().first();
        QCOMPARE(started.style, ProcessStarter::WindowStyle::Hidden);
        QCOMPARE(started.command.text(), QLatin1Char('"') + registrar + QLatin1Char('"'));
        QCOMPARE(exam.window->registrarPath(), registrar);
        // The file must still be there while the exam runs, as its deletion belongs to Exit.
        QVERIFY(QFileInfo::exists(registrar));
        QTest::mouseClick(exam.window->lblCExit, Qt::LeftButton);
        QVERIFY(exam.window->hasEnded());
        QVERIFY(!QFileInfo::exists(registrar));
        QVERIFY(QFileInfo::exists(neighbour));
        QVERIFY(QFileInfo::exists(testPath));
    }
    // With the file deleted, a second run finds no registrar: it starts nothing and remembers no
    // path to delete.
    Exam again;
    QVERIFY(again.start(programFolder(), testPath));
    QVERIFY(again.processes.started().isEmpty());
    QVERIFY(again.window->registrarPath().isEmpty());
}

void TestExamHandOffs::registrarAbsent()
{
    // A folder whose name merely begins like the registrar's must neither be taken for it nor be
    // removed.
    QVERIFY(QDir().mkpath(programFolder() + QStringLiteral("/Modify.d")));
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    // A folder of that name is no registrar either.
    QVERIFY(QDir().mkpath(HandOffCommands::registrarCommand(programFolder()).program));
    Exam exam;
    QVERIFY(exam.start(programFolder(), testPath));
    QVERIFY(exam.processes.started().isEmpty());
    exam.key(Qt::Key_F4, Qt::AltModifier);
    QVERIFY(exam.window->hasEnded());
    // The listing holds both folders, so closing with Alt+F4 deleted neither. entryList() sorts by
    // name by default, which fixes the order expected here.
    QCOMPARE(QDir(programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{ "Modify", "Modify.d" }));
    QVERIFY(QFileInfo::exists(testPath));
}

void TestExamHandOffs::registrarThatCannotStartIsKept()
{
    QVERIFY(QDir().mkpath(programFolder()));
    const QString registrar = HandOffCommands::registrarCommand(programFolder()).program;
    writeBytes(registrar, "#!/bin/sh\n");
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    // Must come before start(), since the registrar is launched in the course of it.
    exam.processes.setSucceed(false);
    QVERIFY(exam.start(programFolder(), testPath));
    // The failed attempt is recorded too, hence one entry. The path stays empty, so closing the
    // window has nothing to delete and the file is kept.
    QCOMPARE(exam.processes.started().size(), 1);
    QVERIFY(exam.window->registrarPath().isEmpty());
    QVERIFY(exam.window->close());
    QVERIFY(QFileInfo::exists(registrar));
}

void TestExamHandOffs::registrarInAFolderThatCannotBeWritten()
{
    QVERIFY(QDir().mkpath(programFolder()));
    const QString registrar = HandOffCommands::registrarCommand(programFolder()).program;
    writeBytes(registrar, "#!/bin/sh\n");
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));

    // Created after the registrar has been written, since nothing can be added to the folder from
    // here on. It is declared before the exam, so the exam is destroyed first and the folder is
    // still read-only when Exit is clicked.
    const ReadOnlyFolder readOnly(programFolder());
    if (!readOnly.isReadOnly())
        QSKIP("Skipped: the folder cannot be made read-only here (root needs a mount namespace "
              "of its own, which this system does not allow).");

    // Nothing is started, nothing deleted, nothing said.
    Exam exam;
    QVERIFY(exam.start(programFolder(), testPath));
    QVERIFY(exam.processes.started().isEmpty());
    QVERIFY(exam.window->registrarPath().isEmpty());
    QTest::mouseClick(exam.window->lblCExit, Qt::LeftButton);
    QVERIFY(exam.window->hasEnded());
    QVERIFY(exam.messages.messages().isEmpty());
    QVERIFY(QFileInfo::exists(registrar));
}

// Runs with a full GUI application object, which the windows and simulated input events need.
QTEST_MAIN(TestExamHandOffs)
#include "tst_examhandoffs.moc"
