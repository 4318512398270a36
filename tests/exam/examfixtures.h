#pragma once

// Helpers shared by the exam's window tests; the test files come from testfixtures.h.

#include "elidedlabel.h"
#include "examwindow.h"
#include "helpservice.h"
#include "messageboxservice.h"
#include "nameprompt.h"
#include "ovalshape.h"
#include "processstarter.h"
#include "resultspanel.h"
#include "svgimage.h"
#include "testchooser.h"
#include "testfile.h"
#include "testfixtures.h"
#include "testservices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace Fixture {

// Answers the name prompt as soon as it is the active modal window: types the name (when not
// null) and presses OK, Cancel, Enter or Esc.
enum class PromptAnswer { Ok, Cancel, Enter, Escape };
// The log is the answerer's context: a test that ends with its prompt unanswered leaves no
// answerer behind for the next test's prompt.
struct PromptLog : QObject
{
    int answered = 0;
    QString boxTextShown; // what the box held when the prompt came up
    bool focusInBox = false; // the keyboard went to the name box
    QPoint place; // where the prompt came up
};
inline void answerPrompt(PromptLog *log, const QString &typed = QString(),
                         PromptAnswer how = PromptAnswer::Ok, int triesLeft = 400)
{
    QTimer::singleShot(triesLeft == 400 ? 0 : 5, log, [=] {
        // Answered once it has come up and taken the keyboard, as a person would wait for it.
        auto *prompt = qobject_cast<NamePrompt *>(QApplication::activeModalWidget());
        if (!prompt || (!prompt->isActiveWindow() && triesLeft > 0)) {
            if (triesLeft > 0)
                answerPrompt(log, typed, how, triesLeft - 1);
            return;
        }
        ++log->answered;
        log->boxTextShown = prompt->txtUserName->text();
        log->focusInBox = QApplication::focusWidget() == prompt->txtUserName;
        log->place = prompt->pos();
        if (!typed.isNull()) {
            prompt->txtUserName->clear();
            QTest::keyClicks(prompt->txtUserName, typed);
        }
        switch (how) {
        case PromptAnswer::Ok:
            QTest::mouseClick(prompt->lblCOK, Qt::LeftButton);
            break;
        case PromptAnswer::Cancel:
            QTest::mouseClick(prompt->lblCC, Qt::LeftButton);
            break;
        case PromptAnswer::Enter:
            QTest::keyClick(prompt->txtUserName, Qt::Key_Return);
            break;
        case PromptAnswer::Escape:
            QTest::keyClick(prompt->txtUserName, Qt::Key_Escape);
            break;
        }
    });
}

// The exam's chooser as the tests drive it: each show runs the next queued action; with none
// left it cancels. It keeps to the dialog's rules: OK hands the path over, then hides and
// turns "Exit" into "Cancel"; cancel under "Exit" asks for the program's end.
class ScriptedChooser : public TestChooser
{
public:
    using Action = std::function<void(ScriptedChooser &)>;

    void setOpenHandler(std::function<void(const QString &)> handler) override
    {
        m_open = std::move(handler);
    }
    void setExitHandler(std::function<void()> handler) override { m_exit = std::move(handler); }
    void setCancelCaption(const QString &caption) override { m_caption = caption; }
    void setFolder(const QString &folder) override { this->folder = folder; }
    QString cancelCaption() const override { return m_caption; }
    void showModal() override
    {
        ++shows;
        captionsShown.append(m_caption);
        if (actions.isEmpty()) {
            cancel();
            return;
        }
        actions.takeFirst()(*this);
    }
    void close() override { ++closes; }

    void accept(const QString &path)
    {
        m_open(path);
        if (m_caption == QLatin1String("Exit"))
            m_caption = QStringLiteral("Cancel");
    }
    void cancel()
    {
        if (m_caption == QLatin1String("Exit") && m_exit)
            m_exit();
    }

    static Action accepting(const QString &path)
    {
        return [path](ScriptedChooser &chooser) { chooser.accept(path); };
    }
    static Action cancelling()
    {
        return [](ScriptedChooser &chooser) { chooser.cancel(); };
    }

    QList<Action> actions;
    QString folder;
    int shows = 0;
    int closes = 0;
    QStringList captionsShown;

private:
    std::function<void(const QString &)> m_open;
    std::function<void()> m_exit;
    QString m_caption;
};

// An exam window with scripted services, a program folder and a command line of the test's
// choosing.
struct Exam
{
    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    ScriptedChooser *chooser = nullptr;
    QList<ScriptedChooser::Action> chooserActions;
    std::unique_ptr<ExamWindow> window;

    void create(const QString &programFolder, const QString &commandLine)
    {
        QDir().mkpath(programFolder);
        const Services services{ &messages, &processes, &help };
        window = std::make_unique<ExamWindow>(
            services, ExamWindow::StartUpArguments{ programFolder, commandLine },
            [this](ExamWindow *) {
                auto made = std::make_unique<ScriptedChooser>();
                chooser = made.get();
                chooser->actions = chooserActions;
                return made;
            });
    }
    // Creates the window and runs its start-up with the prompt answered by name.
    bool start(const QString &programFolder, const QString &commandLine,
               const QString &name = QStringLiteral("Ann"))
    {
        create(programFolder, commandLine);
        PromptLog log;
        answerPrompt(&log, name);
        return window->startUp();
    }

    // The chooser's next shows, whether or not it has been made yet.
    void queueChooser(const QList<ScriptedChooser::Action> &actions)
    {
        if (chooser)
            chooser->actions = actions;
        else
            chooserActions = actions;
    }
    int chooserShows() const { return chooser ? chooser->shows : 0; }
    QString caption() const { return window->lblCapBar->text(); }
    QStringList shownAnswers() const
    {
        QStringList shown;
        for (QLabel *label : window->lblAnswers) {
            if (!label->isHidden())
                shown.append(label->text());
        }
        return shown;
    }
    QString circles() const
    {
        QString drawn;
        for (int i = 0; i < 5; ++i)
            drawn += window->oCircle[i]->isHidden() ? QLatin1Char('.') : QLatin1Char('o');
        return drawn;
    }
    bool resultsShowing() const { return !window->picResults->isHidden(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), Qt::Key(key), modifiers);
    }
    void clickLetter(int row) { QTest::mouseClick(window->lblLetter[row], Qt::LeftButton); }
    void clickNext() { QTest::mouseClick(window->imgNextB, Qt::LeftButton); }
    void clickBack() { QTest::mouseClick(window->imgBackB, Qt::LeftButton); }
};

} // namespace Fixture
