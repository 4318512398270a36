#pragma once

#include "messageboxservice.h"
#include "questioneditor.h"
#include "savestate.h"
#include "services.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CaptionButtons;
class FinalReport;
class OvalShape;
class LabelButton;
class PasswordPrompt;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class SvgImage;
class TestFileChooser;
class TextBox;

// frmExTest: the composer's one window. Its question page shows one question with its five
// answers and their points; the final report is laid over it while a save under a new name
// is completed. The window holds the widgets and wires them to the question editor and the
// save state; the commands are reached by the image buttons, the Save image's popup menu,
// the keyboard map and the two hidden keyboard buttons.
class ComposerWindow : public QWidget
{
    Q_OBJECT
public:
    // programFolder is where QuizzanC lies (it becomes the working folder and is where Try
    // Out finds the exam); commandLine is the text after the program name.
    ComposerWindow(const Services &services, TestFileChooser *chooser, const QString &programFolder,
                   const QString &commandLine, QWidget *parent = nullptr);
    ~ComposerWindow() override;

    // The last steps of start-up: centre the window and open the test named on the command
    // line (its password prompt appears before the window does).
    void startUp();

    const QuestionEditor &editor() const { return m_editor; }
    const SaveState &saveState() const { return m_save; }
    bool isChanged() const { return m_editor.isChanged(); }
    QString programFolder() const { return m_programFolder; }
    // The points editor over its label, or -1.
    int openPointsEditor() const;

    void OpenStartupTest();
    void OpenTestFile(const QString &path);
    bool SaveToDisk(const QString &path);

    // Question page.
    QLabel *lblQuestion;
    QLabel *lblQuestNum;
    QLabel *lblOFF;
    QLabel *lblTotalQu;
    TextBox *txtQuest;
    QLabel *lblAnswers;
    QLabel *lblScore;
    QLabel *lblAnsNum[5];
    TextBox *txtAnswer[5];
    QLabel *lblPoints[5];
    QLineEdit *txtEdit[5];
    SvgImage *imgBack;
    SvgImage *imgNext;
    OvalShape *shpBack;
    OvalShape *shpNext;
    QPushButton *cmdSback;
    QPushButton *cmdSNext;
    SvgImage *imgDel;
    SvgImage *imgSave;
    SvgImage *imgHelp;
    QLabel *lblHelpM;
    SvgImage *imgMin;
    QLabel *lblMinC;
    SvgImage *imgEnd;
    QLabel *lblEndC;
    QLabel *lblInfo;
    QLabel *lblStatus;
    QFrame *Line2;
    FinalReport *picReport;
    QMenu *mnuMain;
    QAction *mnuNew;
    QAction *mnuOpen;
    QAction *mnuSave;
    QAction *mnuSaveAs;
    QAction *mnuLine;
    QAction *mnuTry;

public Q_SLOTS:
    void back();
    void next();
    void deleteQuestion();
    void saveButton();
    void save();
    void saveAs();
    void newTest();
    void openTest();
    void tryOut();
    void reportOk();
    void reportCancel();

Q_SIGNALS:
    // The window has closed for good: the program is to end.
    void exited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Runs after a save the author asked for: true once it has been written, false when it
    // was cancelled or failed.
    using AfterSave = std::function<void(bool saved)>;

    void buildQuestionPage();
    void buildButtons();
    void buildMenu();
    void wireBoxes();

    void showPage();
    // While the final report covers the page, its boxes and buttons take no keys.
    void setQuestionPageReachable(bool reachable);
    void setStatus(const QString &text);
    void setStatusColour(const QColor &colour);
    void showHint(QObject *over);
    bool handleKey(QKeyEvent *key);

    void openPointsEditor(int row);
    void closePointsEditor(int row);
    void closeOpenPointsEditor();
    void pointsEdited(int row);

    MessageBoxService::Button ask(MessageBoxService::Icon icon, MessageBoxService::Buttons buttons,
                                  const QString &title, const QString &text);
    void warn(const QString &text);
    // The save prompt of Exit, New and Open: goOn runs unless the author cancels or the save
    // answered for is cancelled or fails.
    void maybeSave(const std::function<void()> &goOn);
    void saveButton(const AfterSave &then);
    void saveAs(const AfterSave &then);
    bool saveNow();
    // Commits the question on display and fills the report's count and total; the reason
    // when the test does not fit a test file.
    QString countQuestionsAndPoints();
    void finishReport(bool saved);
    void updateSaveAvailable();
    void startTryOut();
    void doNew();
    void doOpen();
    void refuseOpen(const QString &text);
    void closeModalWindows();

    Services m_services;
    TestFileChooser *m_chooser;
    QString m_programFolder;
    QString m_commandLine;
    QuestionEditor m_editor;
    SaveState m_save;
    SvgImage *m_background = nullptr;
    LabelButton *m_saveButton = nullptr;
    bool m_editorOpen[5] = {};
    // What waits for the final report: Exit, New, Open or Try Out.
    AfterSave m_afterReport;
    bool m_exitConfirmed = false;
    QPointer<PasswordPrompt> m_prompt;
};
