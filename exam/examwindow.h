#pragma once

#include "answerstatetable.h"
#include "services.h"

#include <QWidget>

#include <functional>
#include <memory>

class ElidedLabel;
class OvalShape;
class LabelButton;
class NamePrompt;
class QFile;
class QKeyEvent;
class QLabel;
class ResultsPanel;
class SvgImage;
class TestChooser;

// frmTakeTest, the exam window: it loads a test, shows its questions one at a time from the
// open test file, keeps the candidate's choices in the answer state table, scores them into
// the results panel and then shows the review. It is also where the composer and another test
// are reached from, and where the registrar is started once after installation.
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
    };
    // Makes the window's test chooser. It is made when it is first shown (making the dialog
    // is the dearest part of a start-up), and then starts in the folder the program was
    // started from, as if it had been made before the program folder became the working
    // directory.
    using ChooserFactory = std::function<std::unique_ptr<TestChooser>(ExamWindow *window)>;

    ExamWindow(const Services &services, const StartUpArguments &arguments,
               ChooserFactory chooserFactory, QWidget *parent = nullptr);
    ~ExamWindow() override;

    // The start-up sequence: the command-line test or the chooser, the registrar, then the
    // window is shown. False when the candidate chose "Exit" instead of a test: the program
    // ends without the window ever being shown.
    bool startUp();

    bool OpenCommandLineTest();
    // Returns 100 when the record holds no question (nothing on the window changes), 0 when
    // the question was shown.
    // Next passes the number on display: a damaged file whose next record leads back to it or
    // to an earlier question would otherwise send the candidate round in a circle for ever.
    int ShowQuestion(int recordNumber, int mustFollow = 0);

    void next();
    void back();
    void toggleRow(int row);
    void editHandOff();
    void openAnotherHandOff();
    // Exit: the test file is closed, the registrar this run started is deleted, and every
    // window of the program closes.
    void exitExam();

    int currentQuestion() const { return m_current; }
    bool isFinished() const { return m_finished; }
    bool hasEnded() const { return m_ended; }
    const AnswerStateTable &answerStates() const { return m_table; }
    QString programFolder() const { return m_programFolder; }
    QString examTestPath() const { return m_examTestPath; }
    QString registrarPath() const { return m_registrarPath; }
    QString userName() const { return m_userName; }
    NamePrompt *namePrompt() const { return m_prompt; }
    // Null until the chooser is first needed.
    TestChooser *chooser() const { return m_chooser.get(); }
    ResultsPanel *resultsPanel() const { return picResults; }
    // The controls below exist from the first answered name prompt on.

    QLabel *lblBackG;
    ElidedLabel *lblCapBar;
    SvgImage *imgHelpMe;
    SvgImage *imgMinF;
    SvgImage *imgClose;
    QLabel *lblCHelp;
    QLabel *lblCMin;
    QLabel *lblCExit;
    QLabel *lblQuLab;
    QLabel *lblQuNum;
    QLabel *lblOf;
    QLabel *lblTotalQ;
    QLabel *lblQuestion;
    QLabel *lblLetter[5];
    QLabel *lblAnswers[5];
    OvalShape *oCircle[5];
    SvgImage *imgProper[5];
    SvgImage *imgWrong[5];
    QLabel *lblPoint[5];
    SvgImage *imgBackB;
    SvgImage *imgNextB;
    QLabel *lblEndR;
    SvgImage *imgMascot;
    ResultsPanel *picResults = nullptr;

Q_SIGNALS:
    // Exit has run: the program is to end.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Entry { CommandLine, Chooser };

    void buildControls();
    TestChooser *ensureChooser();
    bool handleKey(const QKeyEvent &event);
    bool beginExam(const QString &path, Entry entry);
    QString refusalOf(const QString &givenPath, QFile &file, Entry entry, qint16 *count);
    void warn(const QString &text);
    void reportDamage(const QString &text);
    void clearQuestionView();
    void setCurrentQuestion(int number);
    void storeChoices();
    void drawStoredChoices();
    void hideReviewMarks();
    void showReviewMarks();
    void showResults();
    bool resultsShowing() const;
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
    std::unique_ptr<QFile> m_file;
    QString m_examTestPath;
    QString m_userName;
    qint16 m_questionCount = 0;
    qint16 m_greatestPoints = 0;
    QString m_title;
    bool m_finished = false;
    int m_current = 0;
    AnswerStateTable m_table;
    QString m_registrarPath;

    bool m_built = false;
    bool m_testBegun = false;
    bool m_chooserRefused = false;
    bool m_damageReported = false;
    bool m_ended = false;
    int m_pressedLetter = -1;
};
