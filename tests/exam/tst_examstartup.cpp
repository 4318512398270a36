// The exam's start-up: the command-line test, the chooser, the name prompt, the caption bar,
// question 1 with its gaps closed, the end marker, Exit, Minimise and Help, and every kind of
// file that cannot be taken.

#include "examfixtures.h"
#include "twips.h"

#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Fixture;

namespace {

// Presses the left button on a spot of handle, moves the pointer by distance with the button
// held and releases it there; returns how far the window moved.
QPoint dragBy(QWidget *window, QWidget *handle, const QPoint &distance)
{
    // Taken before the press, so the result is a pure difference and does not depend on where the
    // window manager put the window. A handle that does not drag gives QPoint(0, 0), which several
    // tests here check for.
    const QPoint before = window->pos();
    const QPoint from(4, 4);
    // The target is in the handle's own coordinates: from (4, 4) with a distance of (30, 20) it is
    // (34, 24). The press point stays close to the handle's corner so that it also falls inside
    // small handles.
    const QPointF to = from + distance;
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    // A move event names no button as its cause, so button() is NoButton, while buttons() must
    // carry the left button or a drag handler would take this for plain hovering. The global
    // position is worked out here, before the move is delivered and can shift the handle.
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent() delivers at once and leaves ownership with the caller, so the event can live on
    // the stack, and the window has handled the move before the button is released.
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    return window->pos() - before;
}

// Where a window of this size is put by centring it on the screen.
QPoint centred(const QSize &size)
{
    // The whole screen counts, not availableGeometry(), so a desktop panel does not shift the
    // expected place.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Halving is integer division, so an odd remainder loses half a pixel: a window 463 wide on a
    // screen 1366 wide gets x = 903 / 2 = 451. The screen's own top left is added because a
    // primary screen need not start at (0, 0).
    return screen.topLeft()
        + QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

} // namespace

// Qt Test finds the private slots by name and runs init() before each test function and again
// before each data row, so a row never sees the files of the one before. A slot ending in _data
// fills the table from which the slot of the same name without the ending takes its rows. Most
// tests write a test file into the temporary folder, start an exam on it and read the window's
// widgets directly.
class TestExamStartUp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void commandLine_data();
    void commandLine();
    void fileThatCannotBeTaken_data();
    void fileThatCannotBeTaken();
    void exitInTheChooser();
    void chooserBeginsTheTest();
    void refusedChoiceKeepsExitUntilATestBegins();
    void namePrompt_data();
    void namePrompt();
    void nextPromptOffersTheLastName();
    void namePromptControls_data();
    void namePromptControls();
    void namePromptDraggedByItsBackground();
    void keysReachTheWindowAtOnce();
    void captionBarStopsBeforeItsButtons_data();
    void captionBarStopsBeforeItsButtons();
    void signatureAmidOtherText();
    void recordAfterTheLastChangesNothing();
    void gapsClosedOnQuestionOne();
    void endMarkerFollowsTheHeaderCount_data();
    void endMarkerFollowsTheHeaderCount();
    void recordNumberDecidesTheQuestion();
    void damagedRecords_data();
    void damagedRecords();
    void numbersPastTheCount_data();
    void numbersPastTheCount();
    void exitClosesTheProgram();
    void closeRequestRunsExit();
    void helpAndMinimise();
    void helpFromTheNamePrompt();
    void resultsPanelCaptionButtons_data();
    void resultsPanelCaptionButtons();
    void controlPlaces_data();
    void controlPlaces();
    void labelButtonPlaces_data();
    void labelButtonPlaces();
    void dragHandles();

private:
    // Held by pointer so that init() can replace it; dropping the old object removes its folder
    // and everything in it. It is null until init() has run, so path() may be called only from
    // then on.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestExamStartUp::init()
{
    // The new folder is made first and the previous one removed by the assignment, so the two
    // never share a path.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Each row is one way of writing the path on the command line, and all of them must lead to the
// same file. Rows with an absolute path carry %1, as the temporary folder is known only when the
// test runs; the relative row has no place for it.
void TestExamStartUp::commandLine_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("commandLine"); // %1 is the folder of the test
    QTest::addColumn<bool>("relative");

    QTest::newRow("quoted") << "My test.tst"
                            << "\"%1/My test.tst\"" << false;
    QTest::newRow("unquoted") << "My test.tst"
                              << "%1/My test.tst" << false;
    // With no closing quotation mark the last character is given up in its place: the X goes and
    // "My test.tst" is left, which is the file written.
    QTest::newRow("opening quote only loses the last character") << "My test.tst"
                                                                 << "\"%1/My test.tstX" << false;
    QTest::newRow("relative to the program folder") << "unit.tst"
                                                    << "tests/unit.tst" << true;
}

// Starts the exam with the row's command line and checks the whole first view: folder, caption,
// question 1, size and place. Afterwards it opens the chooser for the first time, to see which
// folder and which cancel caption it gets once a test is already running.
void TestExamStartUp::commandLine()
{
    QFETCH(QString, fileName);
    QFETCH(QString, commandLine);
    QFETCH(bool, relative);

    const QString programFolder = path(QStringLiteral("program"));
    // For the relative row the test file goes under the program folder, where "tests/unit.tst"
    // must be found; the other rows keep it outside, so finding it there cannot be owed to the
    // program folder.
    const QString testFolder
        = relative ? programFolder + QStringLiteral("/tests") : path("elsewhere");
    QVERIFY(QDir().mkpath(testFolder));
    // The blanks around the title are deliberate: the caption checked below has "Rivers" without
    // them.
    const QString testPath = writeTest(testFolder + QLatin1Char('/') + fileName,
                                       QStringLiteral("  Rivers  "), simpleQuestions(3));
    // Started from another folder: a relative path still means the program folder.
    QDir::setCurrent(QDir::rootPath());

    Exam exam;
    // arg() is applied only where the row has a %1; on the relative path it would find no place
    // marker and print a warning.
    QVERIFY(exam.start(programFolder, relative ? commandLine : commandLine.arg(testFolder)));
    QVERIFY(exam.messages.messages().isEmpty());
    QCOMPARE(exam.chooserShows(), 0);
    // Start-up itself moves the process to the program folder, as the test had put it at the root
    // just before. The current folder belongs to the whole process, so it stays changed for the
    // tests that follow.
    QCOMPARE(QDir::currentPath(), programFolder);
    QCOMPARE(exam.window->programFolder(), programFolder);
    // The attempt keeps the path absolute and in quotation marks, whichever form the command line
    // had.
    QCOMPARE(exam.window->attempt().examTestPath(), QLatin1Char('"') + testPath + QLatin1Char('"'));
    QVERIFY(exam.window->isVisible());
    QCOMPARE(exam.caption(), QStringLiteral("       Q u i z z a n o  Exam : Rivers - Ann"));
    QCOMPARE(exam.window->lblQuNum->text(), QStringLiteral("1"));
    QCOMPARE(exam.window->lblTotalQ->text(), QStringLiteral("3"));
    QCOMPARE(exam.window->lblQuestion->text().trimmed(), QStringLiteral("Question 1?"));
    QCOMPARE(exam.shownAnswers().size(), 3);
    QCOMPARE(exam.window->windowTitle(), QStringLiteral("Quizzano Exam"));
    QVERIFY(exam.window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(exam.window->size(), Twips::size(6945, 6030));
    QCOMPARE(exam.window->pos(), centred(exam.window->size()));

    // The chooser, first shown later, starts where the program was started, and its cancel
    // no longer ends the program.
    exam.queueChooser({ [](ScriptedChooser &chooser) {
        // A failed QCOMPARE in a lambda by default returns from the lambda alone, so the test
        // function would carry on with the checks after openAnotherHandOff().
        QCOMPARE(chooser.cancelCaption(), QStringLiteral("Cancel"));
        chooser.cancel();
    } });
    exam.window->openAnotherHandOff();
    // The current folder is the program folder by now, so this passes only if the folder from
    // before start-up was remembered; reading the current folder when the chooser opens would give
    // the wrong one.
    QCOMPARE(exam.chooser->folder, QDir::rootPath());
    QCOMPARE(exam.chooser->captionsShown, QStringList{ "Cancel" });
    QVERIFY(!exam.window->hasEnded());
}

// The kind decides what is put at the path, and the bytes matter only for "file" and "unreadable".
// Each message keeps its %1 until the test fills in the path, which is different in every run.
void TestExamStartUp::fileThatCannotBeTaken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind"); // "file", "missing", "folder", "unreadable"
    QTest::addColumn<QString>("message"); // %1 is the path as given

    const QString notATest = QStringLiteral("%1 is not a Test File!");
    QTest::newRow("missing") << QByteArray() << "missing" << notATest;
    QTest::newRow("empty file") << QByteArray() << "file" << notATest;
    QTest::newRow("a few bytes") << QByteArray("Orbel") << "file" << notATest;
    QTest::newRow("signature in other letter case")
        << headerBytes(1, 10, "T", "orbel&tavin quizcraft") << "file" << notATest;
    QTest::newRow("signature cut by the end of the field")
        << headerBytes(1, 10, "T", "Orbel&Tavin QuizCraft", 140) << "file" << notATest;
    QTest::newRow("folder") << QByteArray() << "folder"
                            << "%1 cannot be opened as a test.\nIt is a folder, not a file.";
    QTest::newRow("unreadable") << headerBytes(1, 10, "T") << "unreadable"
                                << "%1 cannot be opened as a test.\nPermission denied";
    // Both places are filled by one arg() call with two strings. Passing "%1" for the first puts
    // the marker back for the path, and the second becomes the count. A single arg("254") would
    // fill the lowest marker, %1, and put the count where the path belongs.
    const QString badCount = QStringLiteral(
        "%1 cannot be taken: its header counts %2 questions, and a test holds 0 to 253.");
    // The counts lie just outside the range 0 to 253 on either side, 254 and -1, and at the far
    // end of a signed 16-bit number, -32768.
    QTest::newRow("count over 253")
        << headerBytes(254, 10, "T") << "file" << badCount.arg("%1", "254");
    QTest::newRow("count below 0")
        << headerBytes(-1, 10, "T") << "file" << badCount.arg("%1", "-1");
    QTest::newRow("count -32768") << headerBytes(-32768, 10, "T") << "file"
                                  << badCount.arg("%1", "-32768");
}

// Puts the row's file, folder or nothing at one path and starts the exam on it. Whatever the kind,
// the outcome must be the same: one warning, the chooser once with "Exit", no name prompt and an
// ended program.
void TestExamStartUp::fileThatCannotBeTaken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString testPath = path(QStringLiteral("bad.tst"));
    // A "missing" row falls through all three conditions, so nothing exists at the path when the
    // exam starts.
    if (kind == QLatin1String("file") || kind == QLatin1String("unreadable"))
        writeBytes(testPath, bytes);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(testPath));
    if (kind == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            QSKIP("Permissions do not keep root from reading a file");
        // Write permission alone leaves the owner unable to read, so opening the file fails. It
        // has to be set after the bytes are written, and it does not hinder removal of the
        // temporary folder, as deleting a file depends on the folder's permissions.
        QVERIFY(QFile::setPermissions(testPath, QFile::WriteOwner));
    }

    Exam exam;
    PromptLog prompt;
    exam.create(path("program"), QLatin1Char('"') + testPath + QLatin1Char('"'));
    // An answer is prepared although no prompt is expected: if one came up by mistake it would be
    // answered and counted, and the check for 0 below would fail instead of the test waiting for
    // input.
    answerPrompt(&prompt);
    // The message comes first, then the chooser, still offering "Exit".
    QVERIFY(!exam.window->startUp());
    QCOMPARE(exam.messages.messages().size(), 1);
    const auto shown = exam.messages.last();
    // The command line had the path in quotation marks, but the message shows it without them.
    QCOMPARE(shown.text, message.arg(testPath));
    QCOMPARE(shown.title, QStringLiteral("Oh, Sorry"));
    QCOMPARE(shown.icon, MessageBoxService::Icon::Warning);
    QCOMPARE(shown.buttons, MessageBoxService::Buttons::Ok);
    QCOMPARE(exam.chooser->captionsShown, QStringList{ "Exit" });
    QCOMPARE(prompt.answered, 0);
    // No chooser action was set for this exam, and the result expected is that of "Exit":
    // startUp() returns false and the window has ended without having been shown.
    QVERIFY(exam.window->hasEnded());
    QVERIFY(!exam.window->isVisible());
    // The exam must leave the disk as it found it: a missing file is not created by the attempt to
    // open it, and an existing one is still there after the refusal.
    QCOMPARE(QFileInfo::exists(testPath), kind != QLatin1String("missing"));
}

void TestExamStartUp::exitInTheChooser()
{
    Exam exam;
    exam.create(path("program"), QString());
    // The spy has to exist before startUp(), because the signal comes during that call and a spy
    // made later would count 0.
    QSignalSpy ended(exam.window.get(), &ExamWindow::ended);
    exam.chooserActions = { ScriptedChooser::cancelling() };
    QVERIFY(!exam.window->startUp());
    QCOMPARE(exam.chooser->captionsShown, QStringList{ "Exit" });
    QCOMPARE(ended.size(), 1);
    QVERIFY(!exam.window->isVisible());
    // The prompt is not even created at this point; it is made once there is a test to take.
    QVERIFY(!exam.window->namePrompt());
    QVERIFY(exam.processes.started().isEmpty());
}

void TestExamStartUp::chooserBeginsTheTest()
{
    const QString testPath
        = writeTest(path("chosen.tst"), QStringLiteral("Chosen"), simpleQuestions(2));
    Exam exam;
    exam.chooserActions = { ScriptedChooser::accepting(testPath) };
    // A command line of one quotation mark names no file, so the exam must go to the chooser just
    // as it does with an empty command line.
    QVERIFY(exam.start(path("program"), QStringLiteral("\"")));
    QCOMPARE(exam.chooserShows(), 1);
    // The caption has already changed from "Exit" to "Cancel", although the chooser has not been
    // opened again since the test began.
    QCOMPARE(exam.chooser->cancelCaption(), QStringLiteral("Cancel"));
    QVERIFY2(exam.caption().endsWith(QLatin1String("Exam : Chosen - Ann")),
             qPrintable(exam.caption()));
    QCOMPARE(exam.window->lblQuNum->text(), QStringLiteral("1"));
    QVERIFY(exam.window->isVisible());
    // From now on the chooser's cancel only hides it.
    exam.queueChooser({ ScriptedChooser::cancelling() });
    exam.window->openAnotherHandOff();
    QVERIFY(!exam.window->hasEnded());
    QCOMPARE(exam.caption(), QStringLiteral("       Q u i z z a n o  Exam : Chosen - Ann"));
}

// "Exit" must not turn into "Cancel" just because a file was chosen, since with the choice refused
// there is still no test to go back to. The change has to wait until a test has really begun.
void TestExamStartUp::refusedChoiceKeepsExitUntilATestBegins()
{
    const QString bad = path("bad.tst");
    writeBytes(bad, headerBytes(300, 10, "T"));
    const QString good = writeTest(path("good.tst"), QStringLiteral("Good"), simpleQuestions(1));
    Exam exam;
    // The actions are used up in order, one for each time the chooser comes up. The first file
    // counts 300 questions, over the limit of 253, so it is refused with a message and the chooser
    // returns for the second.
    exam.chooserActions = { ScriptedChooser::accepting(bad), ScriptedChooser::accepting(good) };
    QVERIFY(exam.start(path("program"), QString()));
    QCOMPARE(exam.messages.messages().size(), 1);
    // The extra parentheses are needed: braces do not protect a comma from the preprocessor, and
    // QCOMPARE would see three arguments.
    QCOMPARE(exam.chooser->captionsShown, (QStringList{ "Exit", "Exit" }));
    QVERIFY(exam.caption().contains(QLatin1String("Good - Ann")));
}

// The caption and the text left in the box are separate columns because they can differ: the
// caption has the name trimmed, the box keeps what was typed. The way of answering travels as an
// int and is cast back in the test.
void TestExamStartUp::namePrompt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("captionEnd");
    QTest::addColumn<QString>("boxAfter");

    QTest::newRow("OK") << "Ann Lee" << int(PromptAnswer::Ok) << " - Ann Lee"
                        << "Ann Lee";
    QTest::newRow("Enter") << "Bo" << int(PromptAnswer::Enter) << " - Bo"
                           << "Bo";
    QTest::newRow("Cancel") << "Bo" << int(PromptAnswer::Cancel) << " - Incognito"
                            << "Incognito";
    QTest::newRow("Esc") << "Bo" << int(PromptAnswer::Escape) << " - Incognito"
                         << "Incognito";
    QTest::newRow("OK on an empty box") << "" << int(PromptAnswer::Ok) << " - Incognito"
                                        << "Incognito";
    // The box is not empty here, so "Incognito" does not step in. Trimming then leaves nothing,
    // and the caption ends right after the dash while the box keeps its three blanks.
    QTest::newRow("blanks only") << "   " << int(PromptAnswer::Ok) << " - "
                                 << "   ";
    QTest::newRow("blanks around") << "  Cy  " << int(PromptAnswer::Ok) << " - Cy"
                                   << "  Cy  ";
    // The typed name has 20 characters. The first 15 are "Maximilian" with 10, the blank and
    // "Alex" with 4, and the box takes no more.
    QTest::newRow("15 characters at most")
        << "Maximilian Alexander" << int(PromptAnswer::Ok) << " - Maximilian Alex"
        << "Maximilian Alex";
}

void TestExamStartUp::namePrompt()
{
    QFETCH(QString, typed);
    QFETCH(int, how);
    QFETCH(QString, captionEnd);
    QFETCH(QString, boxAfter);

    const QString testPath = writeTest(path("t.tst"), QStringLiteral("Rivers"), simpleQuestions(1));
    Exam exam;
    exam.create(path("program"), testPath);
    PromptLog log;
    // The answer must be set up before startUp(), which shows the prompt and does not return until
    // it has been answered.
    answerPrompt(&log, typed, PromptAnswer(how));
    QVERIFY(exam.window->startUp());
    QCOMPARE(log.answered, 1);
    QVERIFY(log.focusInBox);
    QCOMPARE(log.place, centred(Twips::size(2580, 1395)));
    QVERIFY(exam.caption().startsWith(QLatin1String("       Q u i z z a n o  Exam : Rivers")));
    QVERIFY2(exam.caption().endsWith(captionEnd), qPrintable(exam.caption()));
    // The start and the end alone would let stray text between them pass, so the length is checked
    // too. The fixed beginning has 31 characters and "Rivers" 6; with " - Ann Lee" adding 10, the
    // caption must have 47.
    QCOMPARE(exam.caption().size(), 31 + 6 + captionEnd.size());
    QCOMPARE(exam.window->namePrompt()->txtUserName->text(), boxAfter);
    // The prompt is hidden, not destroyed, which is why its text can still be read here and is
    // offered again for the next test.
    QVERIFY(exam.window->namePrompt()->isHidden());
}

// Cancel throws away the typed "Dee" for good: the next prompt must come up with "Incognito", the
// name in use, and not with the text that was cancelled.
void TestExamStartUp::nextPromptOffersTheLastName()
{
    const QString first = writeTest(path("a.tst"), QStringLiteral("A"), simpleQuestions(1));
    const QString second = writeTest(path("b.tst"), QStringLiteral("B"), simpleQuestions(1));
    Exam exam;
    exam.create(path("program"), first);
    PromptLog log;
    answerPrompt(&log, QStringLiteral("Dee"), PromptAnswer::Cancel);
    QVERIFY(exam.window->startUp());
    QVERIFY(exam.caption().endsWith(QLatin1String(" - Incognito")));

    exam.queueChooser({ ScriptedChooser::accepting(second) });
    answerPrompt(&log, QString(), PromptAnswer::Ok);
    exam.window->openAnotherHandOff();
    // One log serves both prompts, so the count runs on to 2, while the box text and the focus are
    // those of the second.
    QCOMPARE(log.answered, 2);
    QCOMPARE(log.boxTextShown, QStringLiteral("Incognito"));
    QVERIFY(log.focusInBox);
    QVERIFY(exam.caption().endsWith(QLatin1String("Exam : B - Incognito")));
}

// A size of 0 means that the control's size is not checked in that direction. Line1 gives a width
// and no height, so the two are tested apart.
void TestExamStartUp::namePromptControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips"); // left, top, and the size where it is given

    QTest::newRow("lblEnterT") << "lblEnterT"
                               << "Please, enter simple user name :" << QRect(120, 60, 0, 0);
    QTest::newRow("Line1") << "Line1" << QString() << QRect(120, 360, 2350, 0);
    QTest::newRow("lblUname") << "lblUname"
                              << "User name :" << QRect(120, 480, 0, 0);
    QTest::newRow("txtUserName") << "txtUserName" << QString() << QRect(1020, 480, 1455, 225);
    QTest::newRow("lblCancel") << "lblCancel"
                               << "Cancel" << QRect(1020, 1020, 0, 0);
    QTest::newRow("lblAccept") << "lblAccept"
                               << "OK" << QRect(2160, 1020, 0, 0);
    QTest::newRow("imgCool") << "imgCool" << QString() << QRect(1680, 840, 480, 480);
}

void TestExamStartUp::namePromptControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    // The prompt is built on its own, without an exam window, so its picture has to be handed over
    // here.
    NamePrompt prompt(QStringLiteral(":/artwork/exam-background.svg"));
    QCOMPARE(prompt.objectName(), QStringLiteral("frmEnterName"));
    QCOMPARE(prompt.size(), Twips::size(2580, 1395));
    const QList<QWidget *> found = prompt.findChildren<QWidget *>(name);
    // Exactly one match is required, as a second control of the same name would make it a matter
    // of chance which one is measured.
    QCOMPARE(found.size(), 1);
    const QWidget *control = found.first();
    QCOMPARE(control->pos(), Twips::point(twips.left(), twips.top()));
    if (twips.width() > 0)
        QCOMPARE(control->width(), Twips::toPixels(twips.width()));
    if (twips.height() > 0)
        QCOMPARE(control->height(), Twips::toPixels(twips.height()));
    // Controls that are not labels have an empty text in the table, and the comparison is left out
    // for them.
    if (const auto *label = qobject_cast<const QLabel *>(control))
        QCOMPARE(label->text(), text);
}

void TestExamStartUp::namePromptDraggedByItsBackground()
{
    NamePrompt prompt(QStringLiteral(":/artwork/exam-background.svg"));
    prompt.show();
    // Until the window is really on the screen its position can still change, and dragBy() would
    // count that as part of the drag.
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    const auto drag = [&](QWidget *handle) { return dragBy(&prompt, handle, QPoint(20, 10)); };
    // An empty spot between the separator and the name box shows the window's background,
    // which is the exam window's picture.
    auto *background = qobject_cast<SvgImage *>(prompt.childAt(Twips::point(600, 400)));
    QVERIFY(background);
    QCOMPARE(background->picture(), QStringLiteral(":/artwork/exam-background.svg"));
    QCOMPARE(drag(background), QPoint(20, 10));
    // A drag in the name box belongs to text selection, so the window must stay where it is.
    QCOMPARE(drag(prompt.txtUserName), QPoint(0, 0));
}

// Checks that the window has the keyboard both after start-up and after another test is opened,
// since in both cases the name prompt had it last.
void TestExamStartUp::keysReachTheWindowAtOnce()
{
    const QString first = writeTest(path("a.tst"), QStringLiteral("A"), simpleQuestions(1));
    const QString second = writeTest(path("b.tst"), QStringLiteral("B"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), first));
    // Sent where the keyboard goes (no widget named): no click into the window is needed.
    QTRY_COMPARE(QApplication::activeWindow(), exam.window.get());
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_A);
    // One character stands for each answer row, with "o" where a circle is drawn; the key A has
    // circled the first row.
    QCOMPARE(exam.circles(), QStringLiteral("o...."));

    exam.queueChooser({ ScriptedChooser::accepting(second) });
    PromptLog log;
    answerPrompt(&log);
    // Ctrl+N runs the chooser and the name prompt before the call returns, so both the chooser's
    // action and the prompt's answer are queued beforehand.
    exam.key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(log.answered, 1);
    // Activation comes from the window system some time after the prompt closes, so it is waited
    // for; a key sent too early could miss the window.
    QTRY_COMPARE(QApplication::activeWindow(), exam.window.get());
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_B);
    // The circle at the first row belonged to the first test and must be gone, leaving the one
    // just made with B.
    QCOMPARE(exam.circles(), QStringLiteral(".o..."));
}

void TestExamStartUp::captionBarStopsBeforeItsButtons_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cut"); // 0 never, 1 always, -1 as the font has it
    QTest::addColumn<QString>("drawnTitle");

    QTest::newRow("short title") << "Rivers"
                                 << "Ann" << 0 << "Rivers";
    // Whether this title fits depends on the font's widths, hence the -1: the test then accepts
    // either outcome and checks the rules for whichever occurs.
    const QString longTitle
        = QStringLiteral("World Geography \u2013 Countries, Rivers and Mountains");
    QTest::newRow("long title") << longTitle << "Ann Lee" << -1 << longTitle;
    QTest::newRow("title filling its field") << QString(150, QLatin1Char('W')) << "Maximilian Alex"
                                             << 1 << QString(150, QLatin1Char('W'));
    // Only another program can write this; the caption bar still has one line.
    QTest::newRow("line break in the title") << "First Aid\nPart Two"
                                             << "Nel" << 0 << "First Aid Part Two";
}

// Compares three texts: the label's full caption, the caption as it would be drawn with a line
// break turned into a blank, and what is really drawn. A cut caption must keep the name whole and
// give the full text as a tool tip; an uncut one must fit on one line.
void TestExamStartUp::captionBarStopsBeforeItsButtons()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(int, cut);
    QFETCH(QString, drawnTitle);

    const QString testPath = writeTest(path("t.tst"), title, simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath, name));
    ElidedLabel *bar = exam.window->lblCapBar;
    const QString caption
        = QStringLiteral("       Q u i z z a n o  Exam : ") + title + QStringLiteral(" - ") + name;
    // The label keeps the whole caption; only what is drawn is cut.
    QCOMPARE(bar->text(), caption);
    const QString shown = bar->shownText();
    const QString drawn = QStringLiteral("       Q u i z z a n o  Exam : ") + drawnTitle
        + QStringLiteral(" - ") + name;
    // The right edge of the drawn text in the window's coordinates. The label reaches from 30 to
    // 6075 twips and so runs on behind the help picture, which is why its own right edge cannot
    // serve as the limit. 5790 is as far left as that picture goes: it rests at 5820 and moves 30
    // to the left when pressed.
    const int textRight
        = bar->x() + bar->contentsRect().left() + bar->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(textRight < Twips::toPixels(5790), qPrintable(shown));
    if (cut >= 0)
        QCOMPARE(bar->isElided(), cut == 1);
    if (bar->isElided()) {
        // The title gives way; the candidate's name stays whole.
        const QString end = QStringLiteral(" - ") + name;
        QVERIFY2(shown.endsWith(QChar(0x2026) + end), qPrintable(shown));
        // Taking off the name part and the one ellipsis character must leave the unchanged
        // beginning of the caption. For " - Ann Lee" that is 10 + 1 = 11 characters.
        QVERIFY2(drawn.startsWith(shown.chopped(end.size() + 1)), qPrintable(shown));
        // The tool tip is asked for with an event of the kind Qt sends when the pointer rests, so
        // no real waiting is needed. Its text is the caption without the leading blanks, and it is
        // hidden afterwards so that it cannot satisfy the check in a later row.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &help);
        QTRY_COMPARE(QToolTip::text(), caption.trimmed());
        QToolTip::hideText();
    } else {
        QCOMPARE(shown, drawn);
        // Drawn on one line: no second line runs below the bar.
        QVERIFY(bar->fontMetrics()
                    .boundingRect(bar->contentsRect(), int(bar->alignment()), shown)
                    .height()
                <= bar->fontMetrics().height());
    }
}

// The signature may stand anywhere in its field with other text on both sides: the file is taken
// without a message and without the chooser.
void TestExamStartUp::signatureAmidOtherText()
{
    QByteArray bytes = headerBytes(1, 10, "Amid", "xx Orbel&Tavin QuizCraft yy", 40);
    bytes += question(1, QStringLiteral("Only"), { Answer({ "a", 10 }) }).toBytes();
    const QString testPath = path("amid.tst");
    writeBytes(testPath, bytes);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    QVERIFY(exam.messages.messages().isEmpty());
    QCOMPARE(exam.chooserShows(), 0);
    QVERIFY(exam.caption().contains(QLatin1String("Exam : Amid - Ann")));
}

void TestExamStartUp::recordAfterTheLastChangesNothing()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(2));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    ExamWindow &w = *exam.window;
    // A circle is drawn first, away from the first row, so that a reload or reset of the question
    // would show in the checks below.
    exam.clickLetter(1);
    const QString question = w.lblQuestion->text();
    const QStringList answers = exam.shownAnswers();
    // The argument is a record number and the header is record 1, so two questions fill records 2
    // and 3. Record 4 is the first one past the end and 40 is far beyond it; both must return 100
    // and leave the window alone.
    QCOMPARE(w.ShowQuestion(4), 100);
    QCOMPARE(w.ShowQuestion(40), 100);
    QCOMPARE(w.attempt().currentQuestion(), 1);
    QCOMPARE(w.lblQuNum->text(), QStringLiteral("1"));
    QCOMPARE(w.lblQuestion->text(), question);
    QCOMPARE(exam.shownAnswers(), answers);
    QCOMPARE(exam.circles(), QStringLiteral(".o..."));
    QVERIFY(!w.lblEndR->isVisible());
    // The failed reads must not add answer states either, or questions that do not exist would be
    // counted among the results.
    QCOMPARE(w.attempt().answerStates().highestIndex(), 1);
    QVERIFY(exam.messages.messages().isEmpty());
}

// Answers 1, 3 and 5 exist, and they must move up into the rows a. b. c. with their points moving
// along. The rows left over disappear whole, letter included.
void TestExamStartUp::gapsClosedOnQuestionOne()
{
    QVector<TestRecord> questions{ question(
        1, QStringLiteral("Which rivers flow into the North Sea?"),
        { Answer({ "Rhine", 10 }), Answer(), Answer({ "Elbe", 5 }), Answer(),
          Answer({ "Po", -5 }) }) };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("Rivers"), questions);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    ExamWindow &w = *exam.window;
    QCOMPARE(exam.shownAnswers().size(), 3);
    QCOMPARE(exam.shownAnswers()[0].trimmed(), QStringLiteral("Rhine"));
    QCOMPARE(exam.shownAnswers()[1].trimmed(), QStringLiteral("Elbe"));
    QCOMPARE(exam.shownAnswers()[2].trimmed(), QStringLiteral("Po"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.lblLetter[i]->isVisible(), i < 3);
        QCOMPARE(w.lblAnswers[i]->isVisible(), i < 3);
        // The circle, both marks and the points stay hidden on all five rows while the question is
        // still unanswered, also on the three rows that show an answer.
        QVERIFY(!w.oCircle[i]->isVisible());
        QVERIFY(!w.imgProper[i]->isVisible());
        QVERIFY(!w.imgWrong[i]->isVisible());
        QVERIFY(!w.lblPoint[i]->isVisible());
    }
    QCOMPARE(w.lblLetter[2]->text(), QStringLiteral("c."));
    QCOMPARE(w.attempt().answerStates().highestIndex(), 1);
    // The points follow the rows on display, not the places in the file: 10, 5 and -5 come first
    // although they belong to answers 1, 3 and 5. The fourth and fifth rows, which show nothing,
    // hold 252, and the last element is 0.
    const std::array<qint16, 6> points{ 10, 5, -5, 252, 252, 0 };
    // element() counts from 0 while question numbers count from 1, so question 1 is element 0;
    // highestIndex() gives the question number itself.
    QCOMPARE(w.attempt().answerStates().element(0)->rowPoints, points);
    QCOMPARE(w.lblEndR->isVisible(), true);
    QCOMPARE(w.lblEndR->text(), QStringLiteral("End"));
}

void TestExamStartUp::endMarkerFollowsTheHeaderCount_data()
{
    QTest::addColumn<int>("headerCount");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("endShownOn"); // one character per question: E or .

    QTest::newRow("three questions") << 3 << 3 << "..E";
    // The header's count makes a question the last one; the record after it is shown all the
    // same, as the numbers lead there.
    QTest::newRow("a record more than counted") << 2 << 3 << ".E.";
    QTest::newRow("one question") << 1 << 1 << "E";
}

void TestExamStartUp::endMarkerFollowsTheHeaderCount()
{
    QFETCH(int, headerCount);
    QFETCH(int, records);
    QFETCH(QString, endShownOn);

    const QString testPath = path("t.tst");
    // Header and records are put together by hand, so that the count in the header can differ from
    // the number of records that follow.
    QByteArray bytes = headerBytes(headerCount, 30, "T");
    for (const TestRecord &record : simpleQuestions(records))
        bytes += record.toBytes();
    writeBytes(testPath, bytes);

    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    QString seen;
    // The marker is read before each step, which gives one character per question shown. With a
    // count of 2 and three records the loop adds ".", "E" and "." and the next step finds no
    // record, so the attempt is finished.
    while (!exam.window->attempt().isFinished()) {
        seen += exam.window->lblEndR->isVisible() ? QLatin1Char('E') : QLatin1Char('.');
        exam.clickNext();
    }
    QCOMPARE(seen, endShownOn);
}

// The file's first record says it is question 7. The number is shown as it stands and also decides
// where the answers are kept: element 6 gets the 10 points, and element 0 stays at 0 although this
// was the first question read.
void TestExamStartUp::recordNumberDecidesTheQuestion()
{
    QByteArray bytes = headerBytes(8, 10, "T");
    bytes += question(7, QStringLiteral("Seventh"), { Answer({ "x", 10 }) }).toBytes();
    const QString testPath = path("t.tst");
    writeBytes(testPath, bytes);
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    QCOMPARE(exam.window->lblQuNum->text(), QStringLiteral("7"));
    QCOMPARE(exam.window->attempt().answerStates().highestIndex(), 7);
    QCOMPARE(exam.window->attempt().answerStates().element(6)->rowPoints[0], qint16(10));
    QCOMPARE(exam.window->attempt().answerStates().element(0)->rowPoints[0], qint16(0));
}

void TestExamStartUp::damagedRecords_data()
{
    // The number written into the record after question 1. Every value ends the test there, and
    // the second column says whether the candidate is also told that the file is damaged.
    QTest::addColumn<int>("secondNumber");
    QTest::addColumn<bool>("message");

    // The record after question 1 is damaged in each row; stepping on ends the test there.
    QTest::newRow("number 0 ends the test") << 0 << false;
    QTest::newRow("negative number") << -5 << true;
    QTest::newRow("number -32768") << -32768 << true;
    // Record 3 leading back to question 1 would send Next round in a circle.
    QTest::newRow("number of the question shown") << 1 << true;
}

// Circles the right answer of question 1, steps on to the damaged record and expects the results
// page. The third record is sound but must not be reached, as the test does not look past the
// damage.
void TestExamStartUp::damagedRecords()
{
    QFETCH(int, secondNumber);
    QFETCH(bool, message);

    QByteArray bytes = headerBytes(3, 30, "T");
    bytes += question(1, QStringLiteral("First"), { Answer({ "a", 10 }), Answer({ "b", -5 }) })
                 .toBytes();
    bytes += question(secondNumber, QStringLiteral("Damaged"), { Answer({ "a", 10 }) }).toBytes();
    bytes += question(3, QStringLiteral("Third"), { Answer({ "a", 10 }) }).toBytes();
    const QString testPath = path("t.tst");
    writeBytes(testPath, bytes);

    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    exam.clickLetter(0);
    exam.clickNext();
    QVERIFY(exam.window->attempt().isFinished());
    QVERIFY(exam.resultsShowing());
    // The damaged record has left no answer state behind, so the score below is question 1's 10
    // points alone.
    QCOMPARE(exam.window->attempt().answerStates().highestIndex(), 1);
    QCOMPARE(exam.messages.messages().size(), message ? 1 : 0);
    if (message)
        QVERIFY(exam.messages.last().text.startsWith(QLatin1String("This test file is damaged")));
    QCOMPARE(exam.window->picResults->plblScores->text(), QStringLiteral("10"));
    // The review goes back to question 1 and on to the results, every time without a new
    // message.
    exam.clickBack();
    QCOMPARE(exam.window->lblQuNum->text(), QStringLiteral("1"));
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    // Compared with the same count as before the review: stepping on meets the damaged record a
    // second time and must not report it again.
    QCOMPARE(exam.messages.messages().size(), message ? 1 : 0);
}

void TestExamStartUp::numbersPastTheCount_data()
{
    QTest::addColumn<int>("secondNumber");

    QTest::newRow("the next number") << 3;
    QTest::newRow("far past the count") << 40;
    // The greatest value a signed 16-bit number can hold, so anything that adds 1 to it in that
    // type would overflow.
    QTest::newRow("number 32767") << 32767;
}

void TestExamStartUp::numbersPastTheCount()
{
    QFETCH(int, secondNumber);

    // The header counts two questions; the record after question 1 holds a higher number, and
    // the test goes on to it and ends at the record after it, which lies past the end.
    QByteArray bytes = headerBytes(2, 30, "T");
    bytes += question(1, QStringLiteral("First"), { Answer({ "a", 10 }), Answer({ "b", -5 }) })
                 .toBytes();
    bytes += question(secondNumber, QStringLiteral("Beyond"), { Answer({ "x", 7 }) }).toBytes();
    const QString testPath = path("t.tst");
    writeBytes(testPath, bytes);

    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    ExamWindow &w = *exam.window;
    exam.clickLetter(0);
    exam.clickNext();
    // A number above the count does not end the test. The window shows it as it stands, for
    // instance 40 of 2, and the end marker stays away because neither 3 nor any of the other
    // numbers equals the count.
    QVERIFY(!w.attempt().isFinished());
    QCOMPARE(w.lblQuNum->text(), QString::number(secondNumber));
    QCOMPARE(w.lblTotalQ->text(), QStringLiteral("2"));
    QCOMPARE(w.lblQuestion->text().trimmed(), QStringLiteral("Beyond"));
    QVERIFY(!w.lblEndR->isVisible());
    // The highest index follows the number in the record, not the count of questions seen: 40
    // after two questions in that row.
    QCOMPARE(w.attempt().answerStates().highestIndex(), secondNumber);
    exam.clickLetter(0);
    exam.clickNext();
    QVERIFY(w.attempt().isFinished());
    QVERIFY(exam.resultsShowing());
    QVERIFY(exam.messages.messages().isEmpty());
    // Both questions count; the page gives the header's count.
    QCOMPARE(w.picResults->plblScores->text(), QStringLiteral("17"));
    // The score above is 10 + 7 = 17, so the question beyond the count is scored too, yet the page
    // still gives 2 questions, as the header does. The 2 right answers are one from each record.
    QCOMPARE(w.picResults->plblQNumb->text(), QStringLiteral("2"));
    QCOMPARE(w.picResults->plblCorrA->text(), QStringLiteral("2"));
    // Back from the results reads the record the number points to, which holds nothing: the
    // question on display is reviewed under its own number, not one past it.
    exam.clickBack();
    QVERIFY(!exam.resultsShowing());
    QCOMPARE(w.lblQuNum->text(), QString::number(secondNumber));
    QCOMPARE(w.lblQuestion->text().trimmed(), QStringLiteral("Beyond"));
    QCOMPARE(exam.circles(), QStringLiteral("o...."));
    // The tick on the first row shows that this is the review with the candidate's own circle
    // kept, not the question offered afresh.
    QVERIFY(w.imgProper[0]->isVisible());
}

void TestExamStartUp::exitClosesTheProgram()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    QSignalSpy ended(exam.window.get(), &ExamWindow::ended);
    QTest::mouseClick(exam.window->lblCExit, Qt::LeftButton);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!exam.window->isVisible());
    // The test came from the command line, so a chooser may never have been made. If there is one,
    // Exit must have closed it as well, or a hidden window would be left behind.
    QVERIFY(!exam.chooser || exam.chooser->closes >= 1);
    // The test file is closed: it can be removed and its folder holds nothing of the exam.
    QVERIFY(QFile::remove(testPath));
}

// A close request from the desktop must take the same way out as the Exit button. One signal is
// expected, so Exit closing the window in turn must not end the program a second time.
void TestExamStartUp::closeRequestRunsExit()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    QSignalSpy ended(exam.window.get(), &ExamWindow::ended);
    // close() returns true only if the window accepted the request.
    QVERIFY(exam.window->close());
    QCOMPARE(ended.size(), 1);
    QVERIFY(exam.window->hasEnded());
}

void TestExamStartUp::helpAndMinimise()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    QTest::mouseClick(exam.window->lblCHelp, Qt::LeftButton);
    QCOMPARE(exam.help.topics(), QStringList{ "exam" });
    // The key opens the same topic as the button and adds to the list, so two entries are expected
    // in all.
    exam.key(Qt::Key_F1);
    QCOMPARE(exam.help.topics(), (QStringList{ "exam", "exam" }));
    QTest::mouseClick(exam.window->lblCMin, Qt::LeftButton);
    // The window system may minimise a little later than the click, so the state is waited for.
    QTRY_VERIFY(exam.window->windowState() & Qt::WindowMinimized);
    QVERIFY(!exam.window->hasEnded());
}

void TestExamStartUp::helpFromTheNamePrompt()
{
    // The name prompt is the first thing a candidate sees: F1 there opens the exam's help,
    // whose page says what the prompt wants, and the prompt stays for the name.
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    exam.create(path("program"), testPath);
    QStringList topicsWhilePrompted;
    bool promptStayed = false;
    // Tries again every 5 ms until the prompt is the active window, since keys sent earlier might
    // not arrive. It is a std::function because the lambda has to name itself to be scheduled
    // again, and its captures by reference hold because startUp() returns only after the prompt is
    // answered.
    std::function<void()> pressF1 = [&] {
        auto *prompt = qobject_cast<NamePrompt *>(QApplication::activeModalWidget());
        if (!prompt || !prompt->isActiveWindow()) {
            QTimer::singleShot(5, exam.window.get(), pressF1);
            return;
        }
        QTest::keyClick(prompt->txtUserName, Qt::Key_F1);
        // F1 together with Shift must open nothing; the list taken next therefore holds one "exam"
        // and not two.
        QTest::keyClick(prompt->txtUserName, Qt::Key_F1, Qt::ShiftModifier);
        // Noted while the prompt is still open, which shows that the help came then and not after
        // the name was given.
        topicsWhilePrompted = exam.help.topics();
        promptStayed = prompt->isVisible();
        // Typing goes on after the help was opened, and the caption ending in exactly "Bo" shows
        // that the F1 keys left nothing in the box.
        QTest::keyClicks(prompt->txtUserName, QStringLiteral("Bo"));
        QTest::keyClick(prompt->txtUserName, Qt::Key_Return);
    };
    // Scheduled before startUp(), because that call runs the prompt's own event loop and the timer
    // fires inside it.
    QTimer::singleShot(0, exam.window.get(), pressF1);
    QVERIFY(exam.window->startUp());
    QCOMPARE(topicsWhilePrompted, QStringList{ "exam" });
    QVERIFY(promptStayed);
    QVERIFY2(exam.caption().endsWith(QLatin1String(" - Bo")), qPrintable(exam.caption()));
}

void TestExamStartUp::resultsPanelCaptionButtons_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("effect"); // "exit", "minimise" or "nothing"

    QTest::newRow("lblPCClose") << "lblPCClose"
                                << "exit";
    QTest::newRow("lblPCMinF") << "lblPCMinF"
                               << "minimise";
    QTest::newRow("lblPCHlp") << "lblPCHlp"
                              << "nothing";
}

// Clicks one caption area of the results page and checks that it has its own effect and no other.
// The help area there does nothing at all, in contrast to the one on the window.
void TestExamStartUp::resultsPanelCaptionButtons()
{
    QFETCH(QString, area);
    QFETCH(QString, effect);
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    // The test has a single question, so one step leads to the results page.
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
    QSignalSpy ended(exam.window.get(), &ExamWindow::ended);
    auto *button = exam.window->picResults->findChild<QLabel *>(area);
    QVERIFY(button);
    // The help picture has no pressed look either.
    const QPoint helpPicture = exam.window->picResults->pImgHlp->pos();
    // Press and release are sent apart so that the picture's place can be checked while the button
    // is still held.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(exam.window->picResults->pImgHlp->pos(), helpPicture);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(ended.size(), effect == QLatin1String("exit") ? 1 : 0);
    if (effect == QLatin1String("minimise"))
        QTRY_VERIFY(exam.window->windowState() & Qt::WindowMinimized);
    else
        QVERIFY(!(exam.window->windowState() & Qt::WindowMinimized));
    QVERIFY(exam.help.topics().isEmpty());
}

// The five answer rows lie 780 twips apart, so the place of row n is that of row 0 plus n * 780:
// lblLetter(4) is at 1440 + 4 * 780 = 4560. A size of 0 by 0 leaves the size unchecked.
void TestExamStartUp::controlPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, and the size where it is given

    QTest::newRow("lblBackG") << "lblBackG" << QRect(30, 30, 6885, 255);
    QTest::newRow("lblCapBar") << "lblCapBar" << QRect(30, 40, 6045, 255);
    QTest::newRow("imgHelpMe") << "imgHelpMe" << QRect(5820, 60, 130, 160);
    QTest::newRow("imgMinF") << "imgMinF" << QRect(6180, 75, 160, 160);
    QTest::newRow("imgClose") << "imgClose" << QRect(6690, 80, 160, 160);
    // Each click area lies over its own picture.
    QTest::newRow("lblCHelp") << "lblCHelp" << QRect(5820, 60, 130, 160);
    QTest::newRow("lblCMin") << "lblCMin" << QRect(6180, 60, 160, 160);
    QTest::newRow("lblCExit") << "lblCExit" << QRect(6685, 60, 160, 160);
    QTest::newRow("lblQuLab") << "lblQuLab" << QRect(120, 360, 0, 0);
    QTest::newRow("lblQuNum") << "lblQuNum" << QRect(1080, 330, 0, 0);
    QTest::newRow("lblOf") << "lblOf" << QRect(1680, 390, 0, 0);
    QTest::newRow("lblTotalQ") << "lblTotalQ" << QRect(1860, 360, 0, 0);
    QTest::newRow("lblQuestion") << "lblQuestion" << QRect(360, 600, 6435, 795);
    QTest::newRow("lblLetter(0)") << "lblLetter(0)" << QRect(660, 1440, 195, 255);
    QTest::newRow("lblLetter(4)") << "lblLetter(4)" << QRect(660, 1440 + 4 * 780, 195, 255);
    QTest::newRow("lblAnswers(0)") << "lblAnswers(0)" << QRect(960, 1455, 5835, 750);
    QTest::newRow("lblAnswers(3)") << "lblAnswers(3)" << QRect(960, 1455 + 3 * 780, 5835, 750);
    QTest::newRow("oCircle(0)") << "oCircle(0)" << QRect(570, 1380, 315, 435);
    QTest::newRow("oCircle(2)") << "oCircle(2)" << QRect(570, 1380 + 2 * 780, 315, 435);
    QTest::newRow("imgProper(1)") << "imgProper(1)" << QRect(60, 1260 + 780, 0, 0);
    QTest::newRow("imgWrong(4)") << "imgWrong(4)" << QRect(120, 1380 + 4 * 780, 0, 0);
    QTest::newRow("lblPoint(0)") << "lblPoint(0)" << QRect(600, 1800, 195, 135);
    QTest::newRow("lblPoint(4)") << "lblPoint(4)" << QRect(600, 1800 + 4 * 780, 195, 135);
    QTest::newRow("imgBackB") << "imgBackB" << QRect(5820, 5340, 0, 0);
    QTest::newRow("imgNextB") << "imgNextB" << QRect(6240, 5460, 0, 0);
    QTest::newRow("lblEndR") << "lblEndR" << QRect(6600, 5430, 0, 0);
    QTest::newRow("imgMascot") << "imgMascot" << QRect(180, 5400, 0, 0);
    QTest::newRow("picResults") << "picResults" << QRect(0, 0, 6915, 5295);
    QTest::newRow("plblHey") << "plblHey" << QRect(960, 135, 0, 0);
    QTest::newRow("plblUName") << "plblUName" << QRect(1320, 120, 0, 0);
    QTest::newRow("plblTsTitle") << "plblTsTitle" << QRect(2460, 360, 0, 0);
    QTest::newRow("plblTBar") << "plblTBar" << QRect(1035, 885, 0, 0);
    QTest::newRow("plblShadow") << "plblShadow" << QRect(1005, 915, 0, 0);
    QTest::newRow("plblTnum") << "plblTnum" << QRect(1380, 1620, 0, 0);
    QTest::newRow("plblQNumb") << "plblQNumb" << QRect(3840, 1620, 0, 0);
    QTest::newRow("plblInCorrA") << "plblInCorrA" << QRect(3840, 3120, 0, 0);
    QTest::newRow("pLine5") << "pLine5" << QRect(120, 3540, 6660, 15);
    QTest::newRow("plblNote") << "plblNote" << QRect(180, 3840, 0, 0);
    QTest::newRow("plblLegend2") << "plblLegend2" << QRect(995, 4500, 0, 0);
    QTest::newRow("lblPCClose") << "lblPCClose" << QRect(6685, 60, 160, 160);
}

void TestExamStartUp::controlPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    const QList<QWidget *> found = exam.window->findChildren<QWidget *>(name);
    // The search goes through the window and the results panel together, so a name has to be
    // unique across both.
    QCOMPARE(found.size(), 1);
    const QWidget *control = found.first();
    // Places are relative to the control's container: the window or the results panel.
    QCOMPARE(control->pos(), Twips::point(twips.left(), twips.top()));
    // The width alone decides, as each row of the table gives either both measures or neither.
    if (twips.width() > 0)
        QCOMPARE(control->size(), Twips::size(twips.width(), twips.height()));
}

// "area" takes the click and "face" is what moves. Places are in twips: the Back picture goes 30
// left and 30 down while pressed, Next 30 right and 30 up, and the Exit picture 15 left and 15
// down.
void TestExamStartUp::labelButtonPlaces_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("rest");

    QTest::newRow("imgBackB") << "imgBackB"
                              << "imgBackB" << QPoint(5790, 5370) << QPoint(5820, 5340);
    QTest::newRow("imgNextB") << "imgNextB"
                              << "imgNextB" << QPoint(6270, 5430) << QPoint(6240, 5460);
    QTest::newRow("lblCExit") << "lblCExit"
                              << "imgClose" << QPoint(6675, 95) << QPoint(6690, 80);
    QTest::newRow("lblCHelp") << "lblCHelp"
                              << "imgHelpMe" << QPoint(5790, 90) << QPoint(5820, 60);
    QTest::newRow("lblCMin") << "lblCMin"
                             << "imgMinF" << QPoint(6165, 90) << QPoint(6180, 75);
    QTest::newRow("lblPCClose") << "lblPCClose"
                                << "pImgExit" << QPoint(6675, 95) << QPoint(6690, 80);
    QTest::newRow("lblPCMinF") << "lblPCMinF"
                               << "pImgMin" << QPoint(6165, 90) << QPoint(6180, 75);
    // These two belong to the name prompt. They are found from the exam window because the prompt,
    // hidden by now, is still among its children.
    QTest::newRow("lblCOK") << "lblCOK"
                            << "lblAccept" << QPoint(2130, 1050) << QPoint(2160, 1020);
    QTest::newRow("lblCC") << "lblCC"
                           << "lblCancel" << QPoint(990, 1050) << QPoint(1020, 1020);
}

void TestExamStartUp::labelButtonPlaces()
{
    QFETCH(QString, area);
    QFETCH(QString, face);
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, rest);
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    // The panel is shown by hand so that its buttons can be pressed without finishing the test;
    // the check below can then expect question 1 to be current still.
    exam.window->picResults->show();
    auto *areaWidget = exam.window->findChild<QWidget *>(area);
    auto *faceWidget = exam.window->findChild<QWidget *>(face);
    QVERIFY(areaWidget && faceWidget);
    QCOMPARE(faceWidget->pos(), Twips::point(rest.x(), rest.y()));
    // The right button moves the face too, and runs nothing when it is released.
    QTest::mousePress(areaWidget, Qt::RightButton);
    QCOMPARE(faceWidget->pos(), Twips::point(pressed.x(), pressed.y()));
    QTest::mouseRelease(areaWidget, Qt::RightButton);
    QCOMPARE(faceWidget->pos(), Twips::point(rest.x(), rest.y()));
    QVERIFY(!exam.window->hasEnded());
    // Together with the checks around it this covers what a release could have set off: leaving
    // the program, going to another question or opening the help.
    QCOMPARE(exam.window->attempt().currentQuestion(), 1);
    QVERIFY(exam.help.topics().isEmpty());
}

// The caption bar and the background of the results page move the window, while the question and
// the answers must not, so that a pointer slipping during a click there does not carry the window
// along.
void TestExamStartUp::dragHandles()
{
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("T"), simpleQuestions(1));
    Exam exam;
    QVERIFY(exam.start(path("program"), testPath));
    ExamWindow &w = *exam.window;
    const auto drag = [&](QWidget *handle) { return dragBy(&w, handle, QPoint(30, 20)); };
    QCOMPARE(drag(w.lblCapBar), QPoint(30, 20));
    // Not by the question or an answer.
    QCOMPARE(drag(w.lblQuestion), QPoint(0, 0));
    QCOMPARE(drag(w.lblAnswers[0]), QPoint(0, 0));
    // By the results page's background while it is shown.
    exam.clickNext();
    // childAt() finds visible children only, so the results page has to be on display first;
    // otherwise it returns null and there is nothing to drag.
    QWidget *page = w.picResults->childAt(Twips::point(300, 2000));
    QVERIFY(page);
    QCOMPARE(drag(page), QPoint(30, 20));
}

// Supplies main() with a QApplication and runs the slots. The .moc file has to be included after
// the class, because a class with Q_OBJECT defined in a .cpp file gets its meta-object code from
// there.
QTEST_MAIN(TestExamStartUp)
#include "tst_examstartup.moc"
