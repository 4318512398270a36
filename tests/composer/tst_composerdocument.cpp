// The composer's document without any window: its file commands as a state machine, driven
// the way the window drives it, with the dialog's and the prompts' outcomes handed in.
#include "composerdocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Doc = ComposerDocument;
using State = ComposerDocument::State;
using Command = ComposerDocument::Command;
using Do = ComposerDocument::Step::Do;
using Answer = ComposerDocument::Answer;
using Box = ComposerDocument::Box;

namespace {

// Compared character for character with the prompt's message, so the \r\n and the four blanks
// before the second line are part of what is checked.
const QString SavePromptText = QStringLiteral("The test you are working on has changed.\r\n"
                                              "    Do you want to save the changes?");

// Two questions numbered 1 and 2, each with one answer worth 10, which gives the total of 20
// handed to WriteTestFile. The path comes back so that a caller can make the file and name it in
// one expression.
QString writeTest(const QString &path, const QString &password, const QString &title)
{
    QVector<TestRecord> questions(2);
    for (int q = 0; q < 2; ++q) {
        questions[q].number = qint16(q + 1);
        questions[q].setText(QStringLiteral("Question %1").arg(q + 1));
        questions[q].slots[0].setText(QStringLiteral("right"));
        questions[q].slots[0].points = 10;
    }
    WriteTestFile(path, 2, QStringLiteral("notes"), password, 20, title, questions);
    return path;
}

// The final report filled so that its OK passes.
void fillReport(Doc &doc)
{
    // The password has to be given twice and alike: with the second one missing, reportOk refuses,
    // as saveAsThroughTheReport checks.
    doc.setTitle(QStringLiteral("Title"));
    doc.setPassword(QStringLiteral("pw"));
    doc.setPasswordAgain(QStringLiteral("pw"));
}

// Brings a changed, never-saved document into the state named, the way the window gets there.
void reach(Doc &doc, State state, const QString &openable, const QString &saveAsPath)
{
    // The typed text makes the document changed. Without it New, Open and Try Out would have
    // nothing to ask about and the prompt states could not be reached.
    doc.editor().setQuestionText(QStringLiteral("typed"));
    switch (state) {
    case State::SavePrompt:
        QCOMPARE(doc.newTest().action, Do::Ask);
        break;
    case State::TryOutPrompt:
        QCOMPARE(doc.tryOut().action, Do::Ask);
        break;
    case State::ChoosingSaveAsName:
        QCOMPARE(doc.saveAs().action, Do::ChooseSaveAsName);
        break;
    case State::FinalReport:
        QCOMPARE(doc.saveAs().action, Do::ChooseSaveAsName);
        // A path from the dialog opens the report; the file itself is written later, by the
        // report's OK.
        doc.saveAsDialogClosed(saveAsPath);
        break;
    case State::ChoosingTestToOpen:
        doc.open();
        // No gives up the typed text and leads straight to the Open dialog, with no Save As on the
        // way.
        QCOMPARE(doc.answer(Answer::No).action, Do::ChooseTestToOpen);
        break;
    case State::PasswordPrompt:
        doc.open();
        doc.answer(Answer::No);
        // The password prompt is reached only through a file that reads as a test, so openable
        // must be one; a refused file would end in a message instead.
        QCOMPARE(doc.testChosen(openable).action, Do::AskPassword);
        break;
    default:
        break;
    }
    // A QCOMPARE that fails in this helper leaves the helper alone. The test function that called
    // it goes on, with the failure already recorded.
    QCOMPARE(doc.state(), state);
}

} // namespace

// Each test function plays the window's part: it calls a command, looks at the step handed back
// (what to do next, a message, a status, the box to focus) and then reports the outcome of the
// dialog or prompt. No test shares a document with another.
class TestComposerDocument : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and before every data row, so no row sees the
    // files of the one before.
    void init();
    void commandsWaitWhileSomethingIsUnderWay_data();
    void commandsWaitWhileSomethingIsUnderWay();
    void saveAsThroughTheReport();
    void commandWaitingForTheReport_data();
    void commandWaitingForTheReport();
    void exitOverTheReport_data();
    void exitOverTheReport();
    void openThroughTheDialog_data();
    void openThroughTheDialog();
    void refusedOpenKeepsTheTest();
    void longTitleIsKeptWhole();

private:
    // Replaced by init; destroying the old object deletes its folder together with the files in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
};

void TestComposerDocument::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// One row for each state that reach can bring about.
void TestComposerDocument::commandsWaitWhileSomethingIsUnderWay_data()
{
    QTest::addColumn<State>("state");
    QTest::newRow("the save prompt") << State::SavePrompt;
    QTest::newRow("Try Out's prompt") << State::TryOutPrompt;
    QTest::newRow("the Save As dialog") << State::ChoosingSaveAsName;
    QTest::newRow("the final report") << State::FinalReport;
    QTest::newRow("the Open dialog") << State::ChoosingTestToOpen;
    QTest::newRow("the password prompt") << State::PasswordPrompt;
}

// Tries seven commands in each of six states, 42 pairs in all, and expects every one to be ignored
// without a trace. Exit is left out because it does act over the report, as exitOverTheReport
// shows.
void TestComposerDocument::commandsWaitWhileSomethingIsUnderWay()
{
    QFETCH(State, state);
    // A good test, so that openTestFile would go on to the password prompt if the state let it;
    // doing nothing is then due to the state and not to the file.
    const QString openable = writeTest(path("open.tst"), QStringLiteral("pw"), "T");
    const QString saveAsPath = path("new.tst");
    const std::function<Doc::Step(Doc &)> commands[] = {
        [](Doc &d) { return d.newTest(); },
        [](Doc &d) { return d.open(); },
        [](Doc &d) { return d.save(); },
        [](Doc &d) { return d.saveAs(); },
        [](Doc &d) { return d.saveButton(); },
        [](Doc &d) { return d.tryOut(); },
        [&](Doc &d) { return d.openTestFile(openable); },
    };
    for (const auto &command : commands) {
        Doc doc;
        // A fresh document for each command, so that one command's effect cannot hide or cause
        // another's.
        reach(doc, state, openable, saveAsPath);
        // Which command waits depends on how the state was reached, so it is noted before the call
        // and compared after it.
        const Command waiting = doc.waiting();
        const Doc::Step step = command(doc);
        QCOMPARE(step.action, Do::Nothing);
        QVERIFY(!step.message);
        // isNull and not isEmpty: a status set to empty text would count as a status, and here
        // none may be given at all.
        QVERIFY(step.status.isNull());
        QCOMPARE(doc.state(), state);
        QCOMPARE(doc.waiting(), waiting);
        QCOMPARE(doc.editor().page().question, QStringLiteral("typed"));
        QVERIFY(doc.isChanged());
        QVERIFY(!QFile::exists(saveAsPath));
    }
}

// Follows one test from its first Save As through a refused and then an accepted report to a plain
// Save. The report keeps the chosen path over the refusal, so the second OK needs no new dialog.
void TestComposerDocument::saveAsThroughTheReport()
{
    Doc doc;
    doc.editor().setQuestionText(QStringLiteral("Q"));
    QCOMPARE(doc.saveAs().action, Do::ChooseSaveAsName);
    QCOMPARE(doc.state(), State::ChoosingSaveAsName);
    const Doc::Step opened = doc.saveAsDialogClosed(path("t.tst"));
    QCOMPARE(opened.action, Do::Nothing);
    QCOMPARE(opened.focus, Box::Title);
    QVERIFY(doc.isReportOpen());
    QCOMPARE(doc.report().pathName, path("t.tst"));
    QVERIFY(doc.report().counted);
    QCOMPARE(doc.report().count, 1);

    // A failed check leaves the report open with the box to correct.
    doc.setTitle(QStringLiteral("T"));
    doc.setPassword(QStringLiteral("pw"));
    // Title and first password are there but the second is not, so the check stops at the second
    // password box and nothing is written.
    const Doc::Step refused = doc.reportOk();
    QVERIFY(refused.message);
    QCOMPARE(refused.message->text, QStringLiteral("You must enter/reenter a password !"));
    QCOMPARE(refused.message->title, QStringLiteral("Savvix Tests"));
    QCOMPARE(refused.focus, Box::PasswordAgain);
    QCOMPARE(doc.state(), State::FinalReport);
    QVERIFY(!QFile::exists(path("t.tst")));

    doc.setPasswordAgain(QStringLiteral("pw"));
    const Doc::Step written = doc.reportOk();
    QVERIFY(!written.message);
    QCOMPARE(written.focus, Box::Question);
    QCOMPARE(doc.state(), State::Editing);
    // Save becomes available together with the current path, once the file has been written. From
    // here saveButton writes at once where it would have asked for a name before.
    QVERIFY(doc.isSaveAvailable());
    QCOMPARE(doc.currentPath(), path("t.tst"));
    QVERIFY(!doc.isChanged());
    TestFileContents contents;
    QVERIFY(ReadTestFile(path("t.tst"), &contents, nullptr));
    QVERIFY(PasswordMatches(contents.header, QStringLiteral("pw")));

    // Save now goes to that file without the report.
    doc.editor().setQuestionText(QStringLiteral("Q2"));
    const Doc::Step saved = doc.saveButton();
    QCOMPARE(saved.action, Do::Nothing);
    QCOMPARE(saved.status, QStringLiteral("File saved successfully."));
    QVERIFY(!doc.isChanged());
}

// Four commands with three endings each make twelve rows.
void TestComposerDocument::commandWaitingForTheReport_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("ending"); // "ok", "cancel" or "dialog cancelled"
    const struct
    {
        const char *name;
        Command command;
    } commands[] = { { "New", Command::New },
                     { "Open", Command::Open },
                     { "Exit", Command::Exit },
                     { "Try Out", Command::TryOut } };
    for (const auto &c : commands) {
        for (const char *ending : { "ok", "cancel", "dialog cancelled" })
            QTest::addRow("%s, %s", c.name, ending) << c.command << QString::fromLatin1(ending);
    }
}

// A command on a changed test that has no file must wait through the save prompt, the Save As
// dialog and the report. waiting() has to keep naming it the whole way; reportOk then runs it,
// while a cancel of the dialog or the report drops it.
void TestComposerDocument::commandWaitingForTheReport()
{
    QFETCH(Command, command);
    QFETCH(QString, ending);
    Doc doc;
    doc.editor().setQuestionText(QStringLiteral("never saved"));
    Doc::Step asked;
    switch (command) {
    case Command::New:
        asked = doc.newTest();
        break;
    case Command::Open:
        asked = doc.open();
        break;
    case Command::Exit:
        asked = doc.exit();
        break;
    default:
        asked = doc.tryOut();
        break;
    }
    QCOMPARE(asked.action, Do::Ask);
    QCOMPARE(doc.answer(Answer::Yes).action, Do::ChooseSaveAsName);
    QCOMPARE(doc.waiting(), command);

    if (ending == QLatin1String("dialog cancelled")) {
        // No path stands for a cancelled dialog. The report is skipped and the document goes
        // straight back to editing.
        QCOMPARE(doc.saveAsDialogClosed(std::nullopt).action, Do::Nothing);
    } else {
        doc.saveAsDialogClosed(path("w.tst"));
        QCOMPARE(doc.waiting(), command);
        fillReport(doc);
        if (ending == QLatin1String("ok")) {
            // One call both writes the file and returns the step of the command that waited, so
            // the window needs no second call to resume it.
            const Doc::Step next = doc.reportOk();
            QCOMPARE(doc.waiting(), Command::None);
            switch (command) {
            case Command::New:
                QCOMPARE(next.action, Do::Nothing);
                QCOMPARE(doc.editor().page().question, QString());
                QVERIFY(!doc.isSaveAvailable());
                QCOMPARE(doc.report().title, QString());
                break;
            case Command::Open:
                QCOMPARE(next.action, Do::ChooseTestToOpen);
                QCOMPARE(doc.state(), State::ChoosingTestToOpen);
                break;
            case Command::Exit:
                QCOMPARE(next.action, Do::Close);
                QCOMPARE(doc.state(), State::Closed);
                break;
            default:
                QCOMPARE(next.action, Do::StartExam);
                QCOMPARE(next.examTest, path("w.tst"));
                break;
            }
            // The checks below the branch are for the two cancelled endings.
            return;
        }
        QCOMPARE(doc.reportCancel().action, Do::Nothing);
    }
    // Whatever waited is given up.
    QCOMPARE(doc.state(), State::Editing);
    QCOMPARE(doc.waiting(), Command::None);
    QCOMPARE(doc.editor().page().question, QStringLiteral("never saved"));
    QVERIFY(doc.isChanged());
    QVERIFY(!QFile::exists(path("w.tst")));
}

// Each answer to Exit's prompt with the step it gives, the state after it and the command then
// waiting.
void TestComposerDocument::exitOverTheReport_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<Do>("action");
    QTest::addColumn<State>("after");
    QTest::addColumn<Command>("waiting");
    QTest::newRow("Cancel: the report stays, Try Out still waits")
        << Answer::Cancel << Do::Nothing << State::FinalReport << Command::TryOut;
    QTest::newRow("No: the window closes")
        << Answer::No << Do::Close << State::Closed << Command::None;
    QTest::newRow("Yes: Exit waits for the report")
        << Answer::Yes << Do::Nothing << State::FinalReport << Command::Exit;
}

// Exit is the command that still asks while the report is open. Here Try Out is already waiting,
// so the answer also decides which of the two waits afterwards.
void TestComposerDocument::exitOverTheReport()
{
    QFETCH(Answer, answer);
    QFETCH(Do, action);
    QFETCH(State, after);
    QFETCH(Command, waiting);
    Doc doc;
    doc.editor().setQuestionText(QStringLiteral("draft"));
    doc.tryOut();
    doc.answer(Answer::Yes);
    doc.saveAsDialogClosed(path("draft.tst"));
    QCOMPARE(doc.waiting(), Command::TryOut);

    const Doc::Step asked = doc.exit();
    QCOMPARE(asked.action, Do::Ask);
    QCOMPARE(asked.message->text, SavePromptText);
    QVERIFY(doc.isReportOpen());
    QCOMPARE(doc.answer(answer).action, action);
    QCOMPARE(doc.state(), after);
    QCOMPARE(doc.waiting(), waiting);
    // Even Yes writes nothing yet: the report has no title or password at this point, and its OK
    // is what writes the file.
    QVERIFY(!QFile::exists(path("draft.tst")));
}

void TestComposerDocument::openThroughTheDialog_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("password accepted") << true;
    QTest::newRow("prompt cancelled") << false;
}

// The calls come in the window's order: open, answer, testChosen, passwordAnswered,
// openDialogClosed. The password prompt runs inside the dialog's OK, which is why the state falls
// back to the dialog before it reaches editing.
void TestComposerDocument::openThroughTheDialog()
{
    QFETCH(bool, accepted);
    const QString file = writeTest(path("o.tst"), QStringLiteral("secret"), "  Opened  ");
    Doc doc;
    doc.editor().setQuestionText(QStringLiteral("mine"));
    QCOMPARE(doc.open().action, Do::Ask);
    QCOMPARE(doc.answer(Answer::No).action, Do::ChooseTestToOpen);
    const Doc::Step prompt = doc.testChosen(file);
    QCOMPARE(prompt.action, Do::AskPassword);
    // The file's title was written with two blanks on either side; the prompt gets it trimmed.
    QCOMPARE(prompt.promptTitle, QStringLiteral("Opened"));
    QVERIFY(PasswordMatches(prompt.promptHeader, QStringLiteral("secret")));
    QCOMPARE(doc.passwordAnswered(accepted).action, Do::Nothing);
    // The dialog is still up until its OK has returned.
    QCOMPARE(doc.state(), State::ChoosingTestToOpen);
    QCOMPARE(doc.openDialogClosed().action, Do::Nothing);
    QCOMPARE(doc.state(), State::Editing);
    // Whatever the prompt's outcome, the dialog's OK clears the changed flag.
    QVERIFY(!doc.isChanged());
    QCOMPARE(doc.isSaveAvailable(), accepted);
    QCOMPARE(doc.currentPath(), accepted ? file : QString());
    QCOMPARE(doc.editor().page().question,
             accepted ? QStringLiteral("Question 1") : QStringLiteral("mine"));
    QCOMPARE(doc.report().title, accepted ? QStringLiteral("Opened") : QString());
    // The accepted password goes into the report, from where a later Save can write it again
    // without asking.
    QCOMPARE(doc.report().password, accepted ? QStringLiteral("secret") : QString());
}

void TestComposerDocument::refusedOpenKeepsTheTest()
{
    const QString first = writeTest(path("first.tst"), QStringLiteral("pw"), "First");
    QFile notATest(path("readme.tst"));
    QVERIFY(notATest.open(QIODevice::WriteOnly));
    // As long as one record of a test file, so the file is not merely too short to hold a header.
    notATest.write(QByteArray(1170, 'x'));
    notATest.close();

    Doc doc;
    // Nothing has been changed yet, so openTestFile goes to the password prompt without a save
    // prompt before it.
    doc.openTestFile(first);
    doc.passwordAnswered(true);
    QVERIFY(doc.isSaveAvailable());
    const Doc::Step refused = doc.openTestFile(path("readme.tst"));
    QCOMPARE(refused.action, Do::Nothing);
    QVERIFY(refused.message);
    QVERIFY(refused.message->text.startsWith(path("readme.tst") + QStringLiteral("\r\n")));
    QCOMPARE(doc.state(), State::Editing);
    // A refused open takes Save away although the earlier test, its path and its title all stay.
    QVERIFY(!doc.isSaveAvailable());
    QCOMPARE(doc.currentPath(), first);
    QCOMPARE(doc.report().title, QStringLiteral("First"));
}

void TestComposerDocument::longTitleIsKeptWhole()
{
    // A title of 150 characters stands in a file made by another program; the title box
    // takes it whole, and Save writes it back whole.
    const QString title = QString(140, QLatin1Char('t')) + QStringLiteral("0123456789");
    const QString file = writeTest(path("long.tst"), QStringLiteral("pw"), title);
    Doc doc;
    QCOMPARE(doc.titleRoom(), TestFormat::TitleBoxLength);
    doc.openTestFile(file);
    doc.passwordAnswered(true);
    QCOMPARE(doc.report().title, title);
    // The room grows from the usual length to the length of the loaded title, and newTest brings
    // it back.
    QCOMPARE(doc.titleRoom(), 150);
    doc.editor().setQuestionText(QStringLiteral("edited"));
    QCOMPARE(doc.save().status, QStringLiteral("File saved successfully."));
    TestFileContents contents;
    QVERIFY(ReadTestFile(file, &contents, nullptr));
    QCOMPARE(trimBlanks(contents.header.slots[1].textValue()), title);
    doc.newTest();
    QCOMPARE(doc.titleRoom(), TestFormat::TitleBoxLength);
}

// The document needs no widgets, so the tests run without a window system.
QTEST_GUILESS_MAIN(TestComposerDocument)
#include "tst_composerdocument.moc"
