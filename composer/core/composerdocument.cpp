/*
 * Drives new, open, save, try-out, import, export and exit as a state machine that shows nothing
 * itself. Commands and outcomes hand back a Step saying what to show or ask next; the caller
 * carries it out and reports the result through methods such as answer() and passwordAnswered(),
 * which do nothing in a state they do not expect. A command held up by a question or by Save As
 * waits in m_waiting until goOn() runs it. Both ways of saving meet in saveToDisk(), which relies
 * on the counts that countQuestionsAndPoints() left in m_report.
 */
#include "composerdocument.h"

#include "fileowners.h"
#include "reportcheck.h"
#include "testexport.h"
#include "testfile.h"
#include "testimport.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace {

using Message = ComposerDocument::Message;
using Step = ComposerDocument::Step;

const QString Title = QLatin1String(ComposerDocument::WindowTitle);
// A function, not a constant like Title: tr() runs at the moment of use and so follows the
// translator installed by then. The leading line break lets callers append the text straight to a
// reason.
QString nothingSaved()
{
    return ComposerDocument::tr("\r\nNothing has been saved.");
}

Message message(Message::Icon icon, Message::Buttons buttons, const QString &title,
                const QString &text)
{
    Message m;
    m.icon = icon;
    m.buttons = buttons;
    m.title = title;
    m.text = text;
    return m;
}

Message warning(const QString &text)
{
    return message(Message::Icon::Warning, Message::Buttons::Ok, Title, text);
}

// Also what a command returns when it arrives in a state that does not allow it, so callers need
// no separate error path.
Step nothing(ComposerDocument::Box focus = ComposerDocument::Box::None)
{
    Step step;
    step.focus = focus;
    return step;
}

// Leaves m_state alone: a refusal given over the final report keeps the report open.
Step telling(const Message &m, ComposerDocument::Box focus = ComposerDocument::Box::None)
{
    Step step = nothing(focus);
    step.message = m;
    return step;
}

// At most this many lines of an import's or export's report go into its message; the rest
// are counted.
constexpr int ReportLinesShown = 12;

// Each line brings its own leading break, so the result can follow a colon directly and an empty
// list adds nothing. With 15 lines, the first 12 are shown and then "... and 3 more."
QString reportText(const QStringList &lines)
{
    QString text;
    for (int i = 0; i < lines.size() && i < ReportLinesShown; ++i)
        text += QStringLiteral("\r\n") + lines.at(i);
    if (lines.size() > ReportLinesShown)
        text += ComposerDocument::tr("\r\n... and %1 more.").arg(lines.size() - ReportLinesShown);
    return text;
}

Message information(const QString &text)
{
    return message(Message::Icon::Information, Message::Buttons::Ok, Title, text);
}

} // namespace

ComposerDocument::ComposerDocument() = default;

int ComposerDocument::titleRoom() const
{
    // A file may hold a title longer than the box normally takes; the larger of the two lengths
    // leaves room for it.
    return qMax(TestFormat::TitleBoxLength, m_openedTitleLength);
}

Step ComposerDocument::ask(State state, const Message &m)
{
    // The state names the question, because answer() receives only the button and picks its branch
    // from m_state.
    m_state = state;
    Step step;
    step.action = Step::Do::Ask;
    step.message = m;
    return step;
}

// The commands ------------------------------------------------------------------------------

Step ComposerDocument::askToSave(Command command)
{
    // Remembered so that answer() can go back to it: the prompt can come up over the editor or,
    // for Exit, over the final report.
    m_underPrompt = m_state;
    // Over the final report, what waits for it goes on waiting.
    if (m_state == State::Editing)
        m_waiting = command;
    return ask(State::SavePrompt,
               message(Message::Icon::Question, Message::Buttons::YesNoCancel, Title,
                       tr("The test you are working on has changed.\r\n"
                          "    Do you want to save the changes?")));
}

Step ComposerDocument::newTest()
{
    if (!isEditing())
        return nothing();
    return isChanged() ? askToSave(Command::New) : doNew();
}

Step ComposerDocument::open()
{
    if (!isEditing())
        return nothing();
    return isChanged() ? askToSave(Command::Open) : doOpen();
}

Step ComposerDocument::exit()
{
    // A repeated Exit gets the Close step again instead of being ignored, and no second question
    // is asked.
    if (m_state == State::Closed)
        return goOn(Command::Exit);
    // A dialog or a prompt is showing: it is answered first.
    if (m_state != State::Editing && m_state != State::FinalReport)
        return nothing();
    // The final report can be open over an unchanged test, since Save As does not need changes;
    // Exit then closes at once and the unfinished Save As is dropped.
    return isChanged() ? askToSave(Command::Exit) : goOn(Command::Exit);
}

Step ComposerDocument::save()
{
    if (!isEditing() || !m_saveAvailable)
        return nothing();
    return saveNow(Command::None);
}

Step ComposerDocument::saveAs()
{
    if (!isEditing())
        return nothing();
    return startSaveAs(Command::None);
}

Step ComposerDocument::saveButton()
{
    if (!isEditing())
        return nothing();
    // Without a file to write to, the button falls back to Save As, where save() does nothing.
    return m_saveAvailable ? saveNow(Command::None) : startSaveAs(Command::None);
}

Step ComposerDocument::tryOut()
{
    if (!isEditing())
        return nothing();
    // An unchanged test goes straight on; startTryOut() itself deals with one that has no file
    // yet.
    if (!isChanged())
        return startTryOut();
    return ask(State::TryOutPrompt,
               message(Message::Icon::Information, Message::Buttons::YesNo, Title,
                       tr("You must save the test before previewing it.\r"
                          "        Do you want to save it now?")));
}

Step ComposerDocument::openStartupTest(const QString &path)
{
    if (path.isEmpty() || !isEditing())
        return nothing();
    // Stays false when the file cannot be opened or its first record cannot be read, so those
    // cases get the same message as a wrong signature.
    bool isTest = false;
    {
        // The inner block closes this file before openTestFile() opens the path again to read all
        // of it.
        QFile file(path);
        QString error;
        if (OpenTestFileForReading(file, &error)) {
            bool ok = true;
            const TestRecord header = ReadTestRecord(file, 1, &ok);
            isTest = ok && HasSignature(header);
        }
    }
    if (!isTest)
        return telling(message(Message::Icon::Warning, Message::Buttons::Ok, tr("Oh, Sorry"),
                               tr("%1 is not a Test File!").arg(path)));
    return openTestFile(path);
}

Step ComposerDocument::openTestFile(const QString &path)
{
    if (!isEditing())
        return nothing();
    // Nothing is asked about unsaved changes on this path; an accepted password replaces the test
    // being edited.
    return beginOpen(path);
}

Step ComposerDocument::beginOpen(const QString &path)
{
    // The whole file is read and checked before the password is asked for, so that a file
    // that cannot be loaded is refused at once and the editor keeps its test.
    TestFileContents contents;
    QString reason;
    if (!ReadTestFile(path, &contents, &reason))
        return refuseOpen(path + QStringLiteral("\r\n") + reason);
    // Either Editing or ChoosingTestToOpen. passwordAnswered() returns to it, and
    // openDialogClosed() needs to find the latter to finish its work.
    m_underPassword = m_state;
    m_opening = std::move(contents);
    m_openingPath = path;
    m_state = State::PasswordPrompt;
    Step step;
    step.action = Step::Do::AskPassword;
    step.promptTitle = trimBlanks(m_opening.header.slots[1].textValue());
    step.promptHeader = m_opening.header;
    return step;
}

Step ComposerDocument::refuseOpen(const QString &text)
{
    // After a refused open the Save button leads to Save As, even if the test still in the editor
    // came from a file. The state is not touched, so an open dialog can still report that it has
    // closed.
    m_saveAvailable = false;
    return telling(warning(text));
}

// Outcomes ----------------------------------------------------------------------------------

Step ComposerDocument::answer(Answer button)
{
    switch (m_state) {
    case State::SavePrompt: {
        // Restored before anything else runs, because goOn(), saveNow() and startSaveAs() may set
        // a new state that must not be overwritten.
        m_state = m_underPrompt;
        const Command command = m_waiting;
        if (button == Answer::Cancel) {
            // Exit asked over the final report: what waited for the report still waits.
            if (m_underPrompt == State::Editing)
                m_waiting = Command::None;
            return nothing();
        }
        if (button == Answer::No) {
            m_waiting = Command::None;
            // Over the final report m_waiting belongs to the Save As, not to this prompt; only
            // Exit can have asked there, so Exit is what goes on.
            return goOn(m_underPrompt == State::FinalReport ? Command::Exit : command);
        }
        // A save under a new name is under way: Exit waits for that one.
        if (m_underPrompt == State::FinalReport) {
            // Replaces whatever waited before. For a Save As begun for Try Out, Yes here means
            // that reportOk() closes the program after the write instead of starting the exam.
            m_waiting = Command::Exit;
            return nothing();
        }
        m_waiting = Command::None;
        return m_saveAvailable ? saveNow(command) : startSaveAs(command);
    }
    case State::ImportPrompt:
        m_state = State::Editing;
        if (button != Answer::Yes) {
            m_importing.clear();
            return nothing();
        }
        // The bytes kept in m_importing are converted a second time, now with cutting allowed, so
        // the file is not read again.
        return finishImport(true);
    case State::TryOutPrompt:
        m_state = State::Editing;
        if (button != Answer::Yes)
            return nothing();
        return m_saveAvailable ? saveNow(Command::TryOut) : startSaveAs(Command::TryOut);
    default:
        return nothing();
    }
}

Step ComposerDocument::saveAsDialogClosed(const std::optional<QString> &acceptedPath)
{
    if (m_state != State::ChoosingSaveAsName)
        return nothing();
    if (!acceptedPath) {
        // Giving up the file name also gives up the command the save was meant for: a New that led
        // here does not clear the test.
        m_state = State::Editing;
        m_waiting = Command::None;
        return nothing();
    }
    m_report.pathName = *acceptedPath;
    // The result is not needed here: startSaveAs() has already refused a test over the limits, and
    // saveToDisk() checks once more. The call refreshes the figures in the report.
    countQuestionsAndPoints();
    m_state = State::FinalReport;
    return nothing(Box::Title);
}

Step ComposerDocument::testChosen(const QString &path)
{
    if (m_state != State::ChoosingTestToOpen)
        return nothing();
    // Set before the file is read, so it records that a file was picked, not that it was loaded.
    m_testChosen = true;
    return beginOpen(path);
}

Step ComposerDocument::openDialogClosed()
{
    if (m_state != State::ChoosingTestToOpen)
        return nothing();
    m_state = State::Editing;
    // Whatever the open's outcome, the changes of the test left behind are forgotten.
    if (m_testChosen)
        m_editor.setChanged(false);
    m_testChosen = false;
    return nothing();
}

Step ComposerDocument::passwordAnswered(bool accepted)
{
    if (m_state != State::PasswordPrompt)
        return nothing();
    // First of all, whatever the answer, so that a rejected password leaves the author where the
    // open began.
    m_state = m_underPassword;
    // Both held values are emptied for either answer; a rejected test does not stay in memory as
    // the one being opened.
    TestFileContents contents = std::exchange(m_opening, TestFileContents());
    const QString path = std::exchange(m_openingPath, QString());
    if (!accepted)
        return nothing();
    // Still valid after the next line, which moves only the questions out of contents.
    const TestRecord &header = contents.header;
    m_editor.load(std::move(contents.questions));
    m_report.title = trimBlanks(header.slots[1].textValue());
    m_report.notes = trimBlanks(header.textValue());
    m_report.password = StoredPassword(header);
    // Filled in twice so that a later Save As does not make the author type the unchanged password
    // again.
    m_report.passwordAgain = m_report.password;
    m_openedTitleLength = int(m_report.title.size());
    // After load() and the report fields, so that a test just opened counts as unchanged and can
    // be left without a question.
    m_editor.setChanged(false);
    m_saveAvailable = true;
    m_currentPath = path;
    return nothing();
}

Step ComposerDocument::reportOk()
{
    if (m_state != State::FinalReport)
        return nothing();
    const ReportCheck::Verdict verdict
        = ReportCheck::checkFinalReport(m_report.password, m_report.passwordAgain, m_report.title);
    // The state stays FinalReport: the author corrects the box that gets the focus and presses OK
    // again, and m_waiting is kept for that.
    if (verdict.problem != ReportCheck::Problem::None) {
        Box focus = Box::None;
        switch (verdict.focus) {
        case ReportCheck::Box::Password:
            focus = Box::Password;
            break;
        case ReportCheck::Box::PasswordAgain:
            focus = Box::PasswordAgain;
            break;
        case ReportCheck::Box::Title:
            focus = Box::Title;
            break;
        case ReportCheck::Box::None:
            break;
        }
        return telling(message(Message::Icon::Warning, Message::Buttons::Ok,
                               QLatin1String(ReportCheck::MessageTitle), verdict.message),
                       focus);
    }
    // The path and Save are taken only once the file is written, so that a failed write
    // leaves the author where they were, with the report still open.
    const QString path = trimBlanks(m_report.pathName);
    Step failure;
    if (!saveToDisk(path, &failure))
        return failure;
    m_saveAvailable = true;
    m_currentPath = path;
    // Set before goOn(), which may move on to ChoosingTestToOpen or Closed; set afterwards, it
    // would undo that.
    m_state = State::Editing;
    // The exchange empties m_waiting before the command runs, so the command cannot run again
    // after a later save.
    Step step = goOn(std::exchange(m_waiting, Command::None));
    if (step.focus == Box::None)
        step.focus = Box::Question;
    return step;
}

Step ComposerDocument::reportCancel()
{
    if (m_state != State::FinalReport)
        return nothing();
    // Save goes through Save As again, even for a test that has a path.
    m_saveAvailable = false;
    m_state = State::Editing;
    m_waiting = Command::None;
    return nothing(Box::Question);
}

Step ComposerDocument::examStarted(bool started, const QString &program)
{
    // Success needs no message and changes nothing here.
    if (started)
        return nothing();
    return telling(message(Message::Icon::Error, Message::Buttons::Ok, Title,
                           tr("The exam could not be started:\r\n%1").arg(program)));
}

std::optional<Message> ComposerDocument::deleteQuestion() const
{
    // Builds only the question and deletes nothing; no value means there is nothing to ask.
    if (!m_editor.canDelete())
        return std::nullopt;
    return message(Message::Icon::Question, Message::Buttons::YesNo, Title,
                   tr("Do you want to delete Question No %1 ?").arg(m_editor.displayed()));
}

Step ComposerDocument::importTest()
{
    if (!isEditing())
        return nothing();
    return isChanged() ? askToSave(Command::Import) : doImport();
}

Step ComposerDocument::doImport()
{
    // The state stays as it is while the file is chosen, and the current test is kept until
    // finishImport() succeeds. Cancelling therefore loses nothing, even after No to saving.
    Step step;
    step.action = Step::Do::ChooseImportFile;
    return step;
}

Step ComposerDocument::importChosen(const std::optional<QString> &path)
{
    if (!isEditing() || !path)
        return nothing();
    QString readError;
    if (!ReadInputFile(*path, &m_importing, &readError)) {
        m_importing.clear();
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
        // mistaken for a place to fill.
        return telling(warning(tr("%1\r\ncannot be read: %2").arg(*path, readError)));
    }
    // Kept with the bytes, because a second pass after the author's Yes needs the path for its
    // messages and the fallback title.
    m_importingPath = *path;
    return finishImport(false);
}

Step ComposerDocument::finishImport(bool lossy)
{
    TestImport::Options options;
    options.lossy = lossy;
    // Only the last suffix is dropped: algebra.v2.xml gives "algebra.v2".
    options.fallbackTitle = QFileInfo(m_importingPath).completeBaseName();
    const TestImport::Result result = TestImport::importBytes(m_importing, options);
    const QString path = m_importingPath;
    if (result.format == Interchange::Format::Unknown) {
        m_importing.clear();
        return telling(warning(tr("%1\r\nis not Moodle XML, GIFT, Aiken or QTI 2.1.").arg(path)));
    }
    if (!result.error.isEmpty()) {
        m_importing.clear();
        return telling(warning(tr("%1\r\ncannot be imported: %2.").arg(path, result.error)));
    }
    if (!result.refusals.isEmpty()) {
        // Without lossy first: when cutting and replacing would do, the author is asked.
        TestImport::Options cutting = options;
        cutting.lossy = true;
        // A trial run whose result is thrown away: the question is put only if cutting would
        // really succeed. The bytes are kept for the answer; every other way out of this method
        // clears them.
        if (!lossy && TestImport::importBytes(m_importing, cutting).ok())
            return ask(State::ImportPrompt,
                       message(Message::Icon::Question, Message::Buttons::YesNo, Title,
                               tr("%1\r\ncannot be imported as it is:%2\r\n\r\n"
                                  "Import it with these texts cut and replaced?")
                                   .arg(path, reportText(result.refusals))));
        m_importing.clear();
        return telling(
            warning(tr("%1\r\ncannot be imported:%2").arg(path, reportText(result.refusals))));
    }
    m_importing.clear();
    // A new test, never saved, that holds the imported questions.
    m_editor.load(result.questions);
    // Drops the path, password and counts of the previous test, so none of them carries over into
    // the imported one.
    m_report = Report();
    m_report.title = result.title;
    m_report.notes = result.notes;
    m_openedTitleLength = int(result.title.size());
    m_currentPath.clear();
    m_saveAvailable = false;
    // Must follow load(): the imported questions exist in no test file yet, so New, Open or Exit
    // has to offer to save them.
    m_editor.setChanged(true);
    // One question or several: two whole sentences, so that every language words both.
    QString text = (result.questions.size() == 1 ? tr("%1 question imported from %2 (%3).")
                                                 : tr("%1 questions imported from %2 (%3)."))
                       .arg(result.questions.size())
                       .arg(path, Interchange::formatName(result.format));
    if (!result.report.isEmpty())
        text += tr("\r\n\r\nLeft out or changed:") + reportText(result.report);
    return telling(information(text), Box::Question);
}

Step ComposerDocument::exportTest()
{
    if (!isEditing())
        return nothing();
    Step step;
    step.action = Step::Do::ChooseExportFile;
    return step;
}

Step ComposerDocument::exportChosen(const std::optional<QString> &path, Interchange::Format format)
{
    if (!isEditing() || !path)
        return nothing();
    // An export is not a save: the changed mark, the current path and Save stay as they were.
    const QVector<TestRecord> questions = m_editor.commitForSave();
    const Interchange::Quiz quiz = TestExport::toQuiz(m_report.title, m_report.notes, questions);
    // Converted in memory before the target is touched, so a test the format cannot take leaves an
    // existing file alone.
    const TestExport::Result result = TestExport::write(quiz, format);
    const QString name = Interchange::formatName(format);
    if (!result.ok())
        return telling(
            warning(tr("The test cannot be written as %1: %2.\r\nNothing has been written.")
                        .arg(name, result.error)));
    // A test file chosen as the target (this test's own, picked by mistake) stays a test.
    if (IsTestFile(*path))
        return telling(warning(tr("%1\r\nis a test file; an export does not write over it.\r\n"
                                  "Nothing has been written.")
                                   .arg(*path)));
    // QSaveFile writes to a temporary file and puts it in place only in commit(). If opening, a
    // short write or commit() fails, the old file stays.
    QSaveFile file(*path);
    if (!OpenSaveFile(file, QIODevice::WriteOnly) || file.write(result.bytes) != result.bytes.size()
        || !file.commit())
        return telling(message(Message::Icon::Error, Message::Buttons::Ok, Title,
                               tr("The test could not be exported to\r\n%1\r\n%2\r\n"
                                  "A file that was there before is unchanged.")
                                   .arg(*path, file.errorString())));
    // The questions the file holds: each format leaves out the ones it cannot hold.
    QString text = (result.written == 1 ? tr("%1 question exported to %2 (%3).")
                                        : tr("%1 questions exported to %2 (%3)."))
                       .arg(result.written)
                       .arg(*path, name);
    if (!result.report.isEmpty())
        text += tr("\r\n\r\nLeft out or moved:") + reportText(result.report);
    return telling(information(text), Box::Question);
}

// The steps behind the commands -------------------------------------------------------------

Step ComposerDocument::goOn(Command command)
{
    // Runs a command whose question about changes is already settled, which is why it calls the do
    // and start methods and not newTest() or open(), which would ask again.
    switch (command) {
    case Command::None:
        return nothing();
    case Command::New:
        return doNew();
    case Command::Open:
        return doOpen();
    case Command::TryOut:
        return startTryOut();
    case Command::Import:
        return doImport();
    case Command::Exit: {
        m_state = State::Closed;
        m_waiting = Command::None;
        Step step;
        step.action = Step::Do::Close;
        return step;
    }
    }
    return nothing();
}

Step ComposerDocument::doNew()
{
    // Discards the questions without asking; callers have dealt with unsaved changes.
    m_editor.reset();
    m_report = Report();
    m_openedTitleLength = 0;
    m_currentPath.clear();
    m_saveAvailable = false;
    m_editor.setChanged(false);
    return nothing(Box::Question);
}

Step ComposerDocument::doOpen()
{
    m_state = State::ChoosingTestToOpen;
    // Cleared at the start so that a dialog closed without a choice leaves the changed mark alone.
    m_testChosen = false;
    Step step;
    step.action = Step::Do::ChooseTestToOpen;
    return step;
}

Step ComposerDocument::startTryOut()
{
    // True for a new, untouched test: there is no file to hand to the exam. After a save the path
    // is set, so Try Out continued from saveNow() or reportOk() gets past this.
    if (!isChanged() && m_currentPath.isEmpty()) {
        Step step;
        step.status = tr("Noting to Preview");
        return step;
    }
    Step step;
    step.action = Step::Do::StartExam;
    step.examTest = m_currentPath;
    return step;
}

Step ComposerDocument::saveNow(Command then)
{
    m_state = State::Editing;
    // Must come before saveToDisk(), which takes the count and total from m_report.
    const QString limits = countQuestionsAndPoints();
    if (!limits.isEmpty())
        return telling(warning(limits + nothingSaved()));
    Step failure;
    if (!saveToDisk(m_currentPath, &failure))
        return failure;
    // Reached only after a successful write, so a failed save does not lead to New, Open or Exit
    // and the loss of the test.
    Step step = goOn(then);
    // A status set by the command itself is kept; the save is reported only when there is none.
    if (step.status.isNull())
        step.status = tr("File saved successfully.");
    return step;
}

Step ComposerDocument::startSaveAs(Command then)
{
    m_state = State::Editing;
    // A test the file cannot hold is refused before the author names a file for it.
    const QString limits = countQuestionsAndPoints();
    if (!limits.isEmpty())
        return telling(warning(limits + nothingSaved()));
    // Set only once the limits are met, so a refused save leaves no command to run after some
    // later one.
    m_waiting = then;
    m_state = State::ChoosingSaveAsName;
    Step step;
    step.action = Step::Do::ChooseSaveAsName;
    return step;
}

QString ComposerDocument::countQuestionsAndPoints()
{
    const QVector<TestRecord> questions = m_editor.commitForSave();
    m_report.counted = true;
    m_report.count = int(questions.size());
    m_report.totalPoints = SumOfPositivePoints(questions, m_report.count);
    // Empty when the test fits; otherwise the reason, worded so that nothingSaved() can follow it.
    return CheckTestLimits(m_report.count, m_report.totalPoints);
}

bool ComposerDocument::saveToDisk(const QString &path, Step *failure)
{
    // As last counted, not counted afresh: call countQuestionsAndPoints() first. The check below
    // refuses a count larger than the table, such as 6 against 5 stored questions.
    const int count = m_report.count;
    const int total = m_report.totalPoints;
    const QVector<TestRecord> questions = m_editor.table().questions();
    const QString limits = CheckTestLimits(count, total);
    if (!limits.isEmpty() || count > questions.size()) {
        *failure = telling(
            warning((limits.isEmpty() ? tr("The question count does not match the test.") : limits)
                    + nothingSaved()));
        return false;
    }
    QString error;
    if (!WriteTestFile(path, count, m_report.notes, m_report.password, total, m_report.title,
                       questions, &error)) {
        *failure = telling(message(Message::Icon::Error, Message::Buttons::Ok, Title,
                                   tr("The test could not be saved to\r\n%1\r\n%2\r\n"
                                      "A file that was there before is unchanged.")
                                       .arg(path, error)));
        return false;
    }
    // Only after the write succeeded; on failure the test still counts as changed. The path and
    // m_saveAvailable are left to the caller.
    m_editor.setChanged(false);
    return true;
}
