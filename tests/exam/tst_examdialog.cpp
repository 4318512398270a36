// The exam with the real test file dialog: start-up without a command-line test, Exit, a
// chosen test, a file that is no test, and another test opened from the results page.

#include "dialogtestchooser.h"
#include "examfixtures.h"
#include "testfiledialog.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;

class TestExamDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void exitEndsTheProgramUnseen();
    void chosenTestBegins();
    void fileThatIsNoTestCannotBeChosen();
    void cancelledFromTheResults();

private:
    // Members are destroyed in reverse order, so the window goes before the three services it was
    // given pointers to; keep it last.
    struct RealExam
    {
        ScriptedMessageBoxService messages;
        RecordingProcessStarter processes;
        RecordingHelpService help;
        std::unique_ptr<ExamWindow> window;
        // Null until the window has made a dialog, which a test given on the command line puts off
        // beyond start-up.
        TestFileDialog *dialog() const { return window->findChild<TestFileDialog *>(); }
    };
    void create(RealExam &exam, const QString &commandLine);
    // Runs action on the dialog as soon as it is the active modal window.
    void whenDialogShows(std::function<void(TestFileDialog *)> action, int triesLeft = 400);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startFolder;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestExamDialog::init()
{
    // Qt Test runs this before each case, so no case sees another's files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestExamDialog::create(RealExam &exam, const QString &commandLine)
{
    QDir().mkpath(path("program"));
    // Holds only the addresses of the members of exam, so copying it into the factory is fine as
    // long as exam outlives the window.
    const Services services{ &exam.messages, &exam.processes, &exam.help };
    exam.window = std::make_unique<ExamWindow>(
        services, ExamWindow::StartUpArguments{ path("program"), commandLine },
        [services](ExamWindow *owner) {
            return std::make_unique<DialogTestChooser>(
                services, QStringLiteral(":/artwork/exam-background.svg"), owner);
        });
}

void TestExamDialog::whenDialogShows(std::function<void(TestFileDialog *)> action, int triesLeft)
{
    // The first look comes as soon as events are processed, the others 5 ms apart: 400 retries,
    // about two seconds, then it gives up and the action never runs. The timer fires inside the
    // dialog's own event loop. Everything is captured by copy because this function has returned
    // by then.
    QTimer::singleShot(triesLeft == 400 ? 0 : 5, this, [=] {
        // The cast also gives null while another modal window, such as the name prompt, is active,
        // so the wait goes on.
        auto *dialog = qobject_cast<TestFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                whenDialogShows(action, triesLeft - 1);
            return;
        }
        action(dialog);
    });
}

void TestExamDialog::exitEndsTheProgramUnseen()
{
    RealExam exam;
    create(exam, QString());
    QSignalSpy ended(exam.window.get(), &ExamWindow::ended);
    QString caption;
    whenDialogShows([&](TestFileDialog *dialog) {
        caption = dialog->cancelCaption();
        dialog->cancel();
    });
    QVERIFY(!exam.window->startUp());
    QCOMPARE(caption, QStringLiteral("Exit"));
    QCOMPARE(ended.size(), 1);
    QVERIFY(!exam.window->isVisible());
    // Cancelling hides the dialog but does not delete it.
    QVERIFY(!exam.dialog()->isVisible());
}

void TestExamDialog::chosenTestBegins()
{
    writeTest(path("Unit 1.tst"), QStringLiteral("Unit"), simpleQuestions(2));
    RealExam exam;
    create(exam, QString());
    PromptLog prompt;
    whenDialogShows([&](TestFileDialog *dialog) {
        dialog->setFolder(m_dir->path());
        QVERIFY(dialog->selectFile(QStringLiteral("Unit 1.tst")));
        // Queued before ok(), as accepting the file leads to the prompt.
        answerPrompt(&prompt, QStringLiteral("Ann"));
        dialog->ok();
    });
    QVERIFY(exam.window->startUp());
    QCOMPARE(prompt.answered, 1);
    QVERIFY(exam.window->isVisible());
    QVERIFY(!exam.dialog()->isVisible());
    QCOMPARE(exam.dialog()->cancelCaption(), QStringLiteral("Cancel"));
    QCOMPARE(exam.window->attempt().examTestPath(),
             QLatin1Char('"') + path("Unit 1.tst") + QLatin1Char('"'));
    QCOMPARE(exam.window->lblCapBar->text(),
             QStringLiteral("       Q u i z z a n o  Exam : Unit - Ann"));

    // Shown again, the dialog keeps its folder and selection: OK at once restarts the test.
    QTest::mouseClick(exam.window->imgNextB, Qt::LeftButton);
    // Moves off question 1, so that being back on it below proves the restart.
    QCOMPARE(exam.window->attempt().currentQuestion(), 2);
    QString fileShown;
    whenDialogShows([&](TestFileDialog *dialog) {
        fileShown = dialog->fileName();
        // The same log is passed again, so its count goes on to 2.
        answerPrompt(&prompt);
        dialog->ok();
    });
    QTest::keyClick(exam.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(fileShown, QStringLiteral("Unit 1.tst"));
    QCOMPARE(prompt.answered, 2);
    QVERIFY(prompt.focusInBox);
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    // With the dialog and the prompt gone, the keyboard is the window's again.
    QTRY_COMPARE(QApplication::activeWindow(), exam.window.get());
    // With no widget named, Qt Test sends the key to whatever has the focus, as a real keyboard
    // would.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_B);
    QVERIFY(exam.window->oCircle[1]->isVisible());
}

void TestExamDialog::fileThatIsNoTestCannotBeChosen()
{
    writeBytes(path("fake.tst"), "not a test at all");
    RealExam exam;
    create(exam, QString());
    bool stayed = false;
    whenDialogShows([&](TestFileDialog *dialog) {
        dialog->setFolder(m_dir->path());
        QVERIFY(dialog->selectFile(QStringLiteral("fake.tst")));
        dialog->ok();
        // Read before cancel(), which would hide the dialog in either case; without the cancel,
        // startUp would not return.
        stayed = dialog->isVisible();
        dialog->cancel();
    });
    QVERIFY(!exam.window->startUp());
    QVERIFY(stayed);
    QVERIFY(exam.messages.messages().isEmpty());
}

void TestExamDialog::cancelledFromTheResults()
{
    // The exam is started from the test's own folder; the dialog opens there, not in the
    // program folder that start-up makes the working directory.
    QDir::setCurrent(m_dir->path());
    m_startFolder = m_dir->path();
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    RealExam exam;
    create(exam, testPath);
    PromptLog prompt;
    answerPrompt(&prompt);
    QVERIFY(exam.window->startUp());
    // A test from the command line needs no dialog at start-up.
    QVERIFY(!exam.dialog());
    // The test has one question, so a single Next reaches the results.
    QTest::mouseClick(exam.window->imgNextB, Qt::LeftButton);
    QVERIFY(!exam.window->picResults->isHidden());

    QString caption;
    QString folder;
    whenDialogShows([&](TestFileDialog *dialog) {
        caption = dialog->cancelCaption();
        folder = dialog->folder();
        dialog->cancel();
    });
    QTest::keyClick(exam.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(caption, QStringLiteral("Cancel"));
    // Compared as directories, not strings, so a different spelling of the same path still
    // matches.
    QCOMPARE(QDir(folder), QDir(m_startFolder));
    QVERIFY(exam.window->picResults->isHidden());
    QVERIFY(!exam.window->hasEnded());
    QTest::mouseClick(exam.window->imgNextB, Qt::LeftButton);
    QVERIFY(!exam.window->picResults->isHidden());
    // On the results page the current question is one past the last: 2 for a test of one.
    QCOMPARE(exam.window->attempt().currentQuestion(), 2);
}

QTEST_MAIN(TestExamDialog)
#include "tst_examdialog.moc"
