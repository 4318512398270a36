#pragma once

#include "questioneditor.h"
#include "quiz.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The test being written, without its window: the question editor (the question table, the
// question on display and the changed flag), the final report's fields, where the test was
// last saved or opened and whether Save may be used, and the file commands New, Open, Save,
// Save As, Try Out and Exit as one state machine.
//
// A command or an answer returns the Step the window takes next: a question to ask, a dialog
// or prompt to show, the exam to start, or nothing. The window shows the document after each
// step and hands the outcome back (answer(), saveAsDialogClosed(), testChosen(),
// passwordAnswered(), ...). While a dialog, a prompt or the final report is under way the
// commands of the question page are refused, and the state names what is under way.
class ComposerDocument
{
    Q_DECLARE_TR_FUNCTIONS(ComposerDocument)
public:
    enum class State {
        Editing, // the question page; every command may run
        SavePrompt, // New, Open or Exit asks whether to save the changes
        TryOutPrompt, // Try Out asks to save the test first
        ChoosingSaveAsName, // the test file dialog in its Save As mode
        FinalReport, // the final report is open and waits for OK or Cancel
        ChoosingTestToOpen, // the test file dialog in its Open mode
        PasswordPrompt, // the password of the test being opened is asked
        ImportPrompt, // an import that would change texts asks whether to go on
        Closed, // Exit has run: the window closes
    };

    // A command that waits for a save the author asked for.
    enum class Command { None, New, Open, Exit, TryOut, Import };

    struct Message
    {
        enum class Icon { Question, Warning, Error, Information };
        enum class Buttons { Ok, YesNo, YesNoCancel };
        Icon icon = Icon::Information;
        Buttons buttons = Buttons::Ok;
        QString title;
        QString text;
    };
    enum class Answer { Ok, Yes, No, Cancel };

    // Where the keyboard goes once a step has been taken.
    enum class Box { None, Question, Title, Password, PasswordAgain };

    struct Step
    {
        enum class Do {
            Nothing, // show the document and wait for the next command
            Ask, // show message and hand the button pressed to answer()
            ChooseSaveAsName, // the dialog in Save As mode; then saveAsDialogClosed()
            ChooseTestToOpen, // the dialog in Open mode: testChosen() on OK, then
                              // openDialogClosed()
            AskPassword, // the password prompt for promptTitle and promptHeader; then
                         // passwordAnswered()
            StartExam, // the exam on examTest; then examStarted()
            ChooseImportFile, // a file of another format to import; then importChosen()
            ChooseExportFile, // a file and its format to export to; then exportChosen()
            Close, // the window closes
        };
        Do action = Do::Nothing;
        // Ask: the question. Otherwise a message to show (one OK button) before the action.
        std::optional<Message> message;
        // The status line's new text, when not null.
        QString status;
        Box focus = Box::None;
        QString promptTitle;
        TestRecord promptHeader;
        QString examTest;
    };

    // The final report's boxes: they keep what was typed between uses.
    struct Report
    {
        QString title;
        QString password;
        QString passwordAgain;
        QString notes;
        QString pathName; // the path the Save As dialog accepted
        bool counted = false; // a save command has counted the test
        int count = 0; // the question count of the last save
        int totalPoints = 0; // and its greatest possible points
    };

    static constexpr const char WindowTitle[] = "Quizzano Compose";

    ComposerDocument();

    State state() const { return m_state; }
    Command waiting() const { return m_waiting; }
    // Whether the question page's commands run now: nothing else is under way.
    bool isEditing() const { return m_state == State::Editing; }
    // The final report covers the question page (also while Exit asks over it).
    bool isReportOpen() const
    {
        return m_state == State::FinalReport
            || (m_state == State::SavePrompt && m_underPrompt == State::FinalReport);
    }

    QuestionEditor &editor() { return m_editor; }
    const QuestionEditor &editor() const { return m_editor; }
    bool isChanged() const { return m_editor.isChanged(); }
    const Report &report() const { return m_report; }
    bool isSaveAvailable() const { return m_saveAvailable; }
    QString currentPath() const { return m_currentPath; }
    // The characters the title box takes: 100, or the whole title of the test opened when
    // that is longer, so that a title that stood in the file is never cut unasked.
    int titleRoom() const;

    // The author's edits of the final report's boxes.
    void setTitle(const QString &title) { m_report.title = title; }
    void setPassword(const QString &password) { m_report.password = password; }
    void setPasswordAgain(const QString &password) { m_report.passwordAgain = password; }
    void setNotes(const QString &notes) { m_report.notes = notes; }

    // The commands.
    Step newTest();
    Step open();
    Step save(); // the Save menu entry: only while Save is available
    Step saveAs();
    Step saveButton(); // Save while Save is available, otherwise Save As
    Step tryOut();
    Step exit();
    // The test named on the command line (quotes already dropped).
    Step openStartupTest(const QString &path);
    // Opens path with its password (the dialog's OK in Open mode goes to testChosen()).
    Step openTestFile(const QString &path);

    // Questions from and to other formats (Moodle XML, GIFT, Aiken, QTI 2.1). Import asks
    // about unsaved changes as Open does and makes the imported questions a new, unsaved
    // test; Export writes the test as it stands, question on display included.
    Step importTest();
    Step exportTest();

    // Outcomes handed back by the window.
    Step answer(Answer button);
    Step saveAsDialogClosed(const std::optional<QString> &acceptedPath);
    Step testChosen(const QString &path);
    Step openDialogClosed();
    Step passwordAnswered(bool accepted);
    Step reportOk();
    Step reportCancel();
    Step examStarted(bool started, const QString &program);
    Step importChosen(const std::optional<QString> &path);
    Step exportChosen(const std::optional<QString> &path, Interchange::Format format);

    // The question Delete asks, or nothing when the test has a single question.
    std::optional<Message> deleteQuestion() const;

    // Writes the test to path with the report's count, total, title, password and notes;
    // clears the changed flag. A failure is said in the returned step's message.
    bool saveToDisk(const QString &path, Step *failure);

private:
    Step goOn(Command command);
    // The save prompt of New, Open and Exit.
    Step askToSave(Command command);
    // Reads path and asks for its password, or refuses it.
    Step beginOpen(const QString &path);
    Step doNew();
    Step doOpen();
    Step startTryOut();
    Step saveNow(Command then);
    Step startSaveAs(Command then);
    Step afterSave(bool saved, Command then);
    // Commits the question on display and fills the report's count and total; the reason
    // when the test does not fit a test file.
    QString countQuestionsAndPoints();
    Step refuseOpen(const QString &text);
    Step doImport();
    // Converts the file being imported; lossy cuts and replaces what does not fit.
    Step finishImport(bool lossy);
    Step ask(State state, const Message &message);

    QuestionEditor m_editor;
    Report m_report;
    State m_state = State::Editing;
    // Under the save prompt: the state to return to (the final report may be open).
    State m_underPrompt = State::Editing;
    // Under the password prompt: Editing for the start-up open, the dialog for Open.
    State m_underPassword = State::Editing;
    Command m_waiting = Command::None;
    bool m_saveAvailable = false;
    QString m_currentPath;
    bool m_testChosen = false;
    int m_openedTitleLength = 0;
    TestFileContents m_opening;
    QString m_openingPath;
    QByteArray m_importing;
    QString m_importingPath;
};
