#pragma once

#include "composerdocument.h"
#include "messageboxservice.h"
#include "printsheet.h"
#include "services.h"
#include "sheetoutput.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CaptionButtons;
class FinalReport;
class InterchangeChooser;
class OvalShape;
class LabelButton;
class PasswordPrompt;
class RuleLine;
class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class SvgImage;
class TestFileChooser;
class TextBox;

// frmExTest: the composer's one window. Its question page shows one question with its five
// answers and their points; the final report is laid over it while a save under a new name
// is completed. The window holds the widgets and shows the ComposerDocument: edits go into
// the document, commands ask it what to do next, and what the window shows is taken from it.
// The commands are reached by the image buttons, the Save image's popup menu and its actions'
// shortcuts, and the two hidden keyboard buttons.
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

    const ComposerDocument &document() const { return m_doc; }
    const QuestionEditor &editor() const { return m_doc.editor(); }
    bool isChanged() const { return m_doc.isChanged(); }
    QString programFolder() const { return m_programFolder; }
    // The points editor over its label, or -1.
    int openPointsEditor() const;

    // Import and Export ask for their files through chooser (the desktop's file dialogs
    // unless set); the window does not own it.
    void setInterchangeChooser(InterchangeChooser *chooser);

    void OpenStartupTest();
    void OpenTestFile(const QString &path);
    // Where printing goes: the print dialogs unless a test hands in another.
    void setSheetOutput(std::unique_ptr<SheetOutput> output);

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
    RuleLine *Line2;
    FinalReport *picReport;
    QMenu *mnuMain;
    QAction *mnuNew;
    QAction *mnuOpen;
    QAction *mnuSave;
    QAction *mnuSaveAs;
    QAction *mnuLine;
    QAction *mnuTry;
    QAction *mnuQuestionLine;
    QAction *mnuDelete;
    // Below the commands above, after a line of their own: questions from and to other
    // formats.
    QAction *mnuExtrasLine;
    QAction *mnuImport;
    QAction *mnuExport;
    // After Import and Export: printing.
    QAction *mnuPrint;
    QAction *mnuPrintKey;
    QAction *mnuPreview;
    QAction *mnuPreviewKey;
    // Alt+F4, which the window serves itself where the desktop leaves it to the window.
    QAction *actExit;
    // F10: the menu without the mouse, opened where the right click on the Save button opens
    // it (the entries without a key of their own are reached only through it).
    QAction *actMenu;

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
    // The test, or its answer key, as the document holds it now: printed or previewed.
    void printTest();
    void printKey();
    void previewTest();
    void previewKey();
    void importTest();
    void exportTest();
    void showMenu();
    void reportOk();
    void reportCancel();

Q_SIGNALS:
    // The window has closed for good: the program is to end.
    void exited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    using Step = ComposerDocument::Step;

    void buildQuestionPage();
    void buildButtons();
    void buildMenu();
    void wireBoxes();

    QAction *addCommand(const char *name, const QString &caption, const QKeySequence &shortcut,
                        void (ComposerWindow::*command)());
    // Takes the steps the document asks for until it waits for the author.
    void perform(Step step);
    // Shows the document: the question page, the final report's boxes, Save and the commands
    // available now.
    void showDocument();
    void showPage();
    void putFocus(ComposerDocument::Box box);
    // While the final report covers the page, its boxes and buttons take no keys.
    void setQuestionPageReachable(bool reachable);
    void setStatus(const QString &text);
    // A message of a command (a save, a refusal): shown in the status line and told to a
    // screen reader, which does not read the line by itself. Hints are only shown.
    void tellStatus(const QString &text);
    void setStatusColour(const QColor &colour);
    void showHint(QObject *over);
    // A key that one of the window's commands takes: the box with the focus lets it pass.
    bool isCommandKey(const QKeyEvent *key) const;

    void openPointsEditor(int row);
    void closePointsEditor(int row);
    void closeOpenPointsEditor();
    // The caption of a points label, which its accessible name carries too.
    void showPoints(int row, const QString &caption);
    // The row whose parked points editor a Tab or Shift+Tab from `from` reaches, or -1.
    int pointsRowReachedByTab(QObject *from, const QKeyEvent *key) const;
    void pointsEdited(int row);

    MessageBoxService::Button ask(MessageBoxService::Icon icon, MessageBoxService::Buttons buttons,
                                  const QString &title, const QString &text);
    MessageBoxService::Button showMessage(const ComposerDocument::Message &message);
    bool askPassword(const QString &title, const TestRecord &header);
    void regainKeyboard();
    void closeModalWindows();

    Services m_services;
    TestFileChooser *m_chooser;
    std::unique_ptr<InterchangeChooser> m_dialogInterchange;
    InterchangeChooser *m_interchange;
    QString m_programFolder;
    QString m_commandLine;
    ComposerDocument m_doc;
    SvgImage *m_background = nullptr;
    LabelButton *m_saveButton = nullptr;
    bool m_editorOpen[5] = {};
    // Inside closeEvent: Exit's last step is the close under way.
    bool m_closing = false;
    QPointer<PasswordPrompt> m_prompt;
    // The question page's controls the final report hides while it covers them.
    QList<QPointer<QWidget>> m_coveredByReport;
    std::unique_ptr<SheetOutput> m_sheetOutput;

    void sendSheet(Print::SheetKind kind, bool preview);
};
