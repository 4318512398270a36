#pragma once

#include "examattempt.h"
#include "resultsrecording.h"
#include "scrollinglabel.h"
#include "services.h"
#include "sheetoutput.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class ElidedLabel;
class OvalShape;
class LabelButton;
class NamePrompt;
class QKeyEvent;
class QLabel;
class ResultsPanel;
class SvgImage;
class TestChooser;

// frmTakeTest, the exam window: it holds the candidate's attempt at a test, shows it (the
// question on display, the circles, the results panel, the review marks) and passes the
// candidate's clicks and keys to it. It is also where the composer and another test are
// reached from, and where the registrar is started once after installation.
class ExamWindow : public QWidget
{
    Q_OBJECT
public:
    // What the program was started with: the folder of its executable and the text of its
    // command line after the program name.
    struct StartUpArguments
    {
        QString programFolder;
        QString commandLine;
        // --results FILE, made absolute: every finished attempt is recorded there.
        QString resultsFile = QString();
    };
    // Makes the window's test chooser. It is made when it is first shown (making the dialog
    // is the dearest part of a start-up), and then starts in the folder the program was
    // started from, as if it had been made before the program folder became the working
    // directory.
    using ChooserFactory = std::function<std::unique_ptr<TestChooser>(ExamWindow *window)>;

    // Every service is required.
    ExamWindow(const Services &services, const StartUpArguments &arguments,
               ChooserFactory chooserFactory, QWidget *parent = nullptr);
    ~ExamWindow() override;

    // The start-up sequence: the command-line test or the chooser, the registrar, then the
    // window is shown. False when the candidate chose "Exit" instead of a test: the program
    // ends without the window ever being shown.
    bool startUp();

    bool OpenCommandLineTest();
    // The attempt's ShowQuestion, shown.
    int ShowQuestion(int recordNumber);

    void next();
    void back();
    void toggleRow(int row);
    void editHandOff();
    void openAnotherHandOff();
    // Exit: the test file is closed, the registrar this run started is deleted, and every
    // window of the program closes.
    void exitExam();
    // From the results page: the candidate's results on paper, or as a PDF file.
    void printResults();
    void saveResultsAsPdf();
    // Where those go; the print and save dialogs unless a test hands in another.
    void setSheetOutput(std::unique_ptr<SheetOutput> output);

    const ExamAttempt &attempt() const { return m_attempt; }
    const ResultsRecording &recording() const { return m_recording; }
    bool hasEnded() const { return m_ended; }
    QString programFolder() const { return m_programFolder; }
    QString registrarPath() const { return m_registrarPath; }
    NamePrompt *namePrompt() const { return m_prompt; }
    // Null until the chooser is first needed.
    TestChooser *chooser() const { return m_chooser.get(); }
    ResultsPanel *resultsPanel() const { return picResults; }
    // The controls below exist from the first answered name prompt on; null before.

    // The page of the caption and the question view, which the results page covers.
    QWidget *questionView = nullptr;
    QLabel *lblBackG = nullptr;
    ElidedLabel *lblCapBar = nullptr;
    SvgImage *imgHelpMe = nullptr;
    SvgImage *imgMinF = nullptr;
    SvgImage *imgClose = nullptr;
    QLabel *lblCHelp = nullptr;
    QLabel *lblCMin = nullptr;
    QLabel *lblCExit = nullptr;
    QLabel *lblQuLab = nullptr;
    QLabel *lblQuNum = nullptr;
    QLabel *lblOf = nullptr;
    QLabel *lblTotalQ = nullptr;
    ScrollingLabel *lblQuestion = nullptr;
    QLabel *lblLetter[5] = {};
    ScrollingLabel *lblAnswers[5] = {};
    OvalShape *oCircle[5] = {};
    SvgImage *imgProper[5] = {};
    SvgImage *imgWrong[5] = {};
    QLabel *lblPoint[5] = {};
    SvgImage *imgBackB = nullptr;
    SvgImage *imgNextB = nullptr;
    QLabel *lblEndR = nullptr;
    SvgImage *imgMascot = nullptr;
    ResultsPanel *picResults = nullptr;

Q_SIGNALS:
    // Exit has run: the program is to end.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    TestChooser *ensureChooser();
    bool handleKey(const QKeyEvent &event);
    bool beginExam(const QString &path, ExamAttempt::Entry entry);
    void warn(const QString &text);
    // Puts the attempt's state on the controls, then tells the candidate what it has to say.
    void showAttempt();
    // The keyboard back to the window once the chooser and the name prompt have gone.
    void reclaimKeyboard();
    // Appends the attempt's row to the results file, offering Retry while it cannot be
    // written, and says on the results page where it went.
    void recordResult();
    void launchRegistrar();
    void showHelp();

    Services m_services;
    StartUpArguments m_arguments;
    ChooserFactory m_chooserFactory;
    std::unique_ptr<TestChooser> m_chooser;
    NamePrompt *m_prompt = nullptr; // made at the first test, a child of the window
    SvgImage *m_background = nullptr;

    QString m_startFolder;
    QString m_programFolder;
    ExamAttempt m_attempt;
    std::unique_ptr<SheetOutput> m_sheetOutput;
    ResultsRecording m_recording;
    QString m_registrarPath;

    bool m_built = false;
    bool m_chooserRefused = false;
    bool m_ended = false;
    int m_pressedLetter = -1;
    // The circles a screen reader has been told of.
    std::array<bool, 5> m_toldCircled{};
    QTimer m_reclaim;
    int m_reclaimTicksLeft = 0;
};
