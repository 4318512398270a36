// The prompts and the test file dialog are windows of their own that belong to the program's
// window: each has it as its transient parent, which is what a Wayland compositor (which
// places every window itself) needs to put them over it, and what an X11 window manager
// uses to keep them there.
#include "composerwindow.h"
#include "dialogtestchooser.h"
#include "dialogtestfilechooser.h"
#include "elidedlabel.h"
#include "examwindow.h"
#include "testfile.h"
#include "testservices.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// Runs act on the next modal window other than after that comes up, from inside the event
// loop that shows it. The result says which window that was and the transient parent it had.
struct ModalSeen
{
    QPointer<QWidget> widget;
    QWindow *transientParent = nullptr;
    QString name;
};

void onNextModal(ModalSeen *seen, const std::function<void(QWidget *)> &act,
                 QWidget *after = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == after || !modal->isVisible() || !modal->windowHandle())
            return;
        timer->stop();
        timer->deleteLater();
        seen->widget = modal;
        seen->name = modal->objectName();
        seen->transientParent = modal->windowHandle()->transientParent();
        act(modal);
    });
    timer->start();
}

void writeOneQuestionTest(const QString &path)
{
    QVector<TestRecord> questions(1);
    questions[0].number = 1;
    questions[0].setText(QStringLiteral("Which?"));
    questions[0].slots[0].setText(QStringLiteral("This one"));
    questions[0].slots[0].points = 5;
    QString error;
    QVERIFY2(WriteTestFile(path, 1, QString(), QStringLiteral("pw"), 5, QStringLiteral("T"),
                           questions, &error),
             qPrintable(error));
}

// Takes the file name out of the dialog's file list and presses Enter there, as a person
// accepting it does.
void acceptInDialog(QWidget *dialog, const QString &fileName)
{
    auto *files = dialog->findChild<QListWidget *>(QStringLiteral("FileList"));
    QVERIFY(files);
    const QList<QListWidgetItem *> found = files->findItems(fileName, Qt::MatchFixedString);
    QVERIFY2(!found.isEmpty(), qPrintable(fileName));
    files->setCurrentItem(found.first());
    QTest::keyClick(files, Qt::Key_Return);
}

} // namespace

class TestTransientParents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void examDialogAndPromptOverTheExam();
    void composerDialogAndPromptOverTheComposer();

private:
    QTemporaryDir m_dir;
};

void TestTransientParents::initTestCase()
{
    QVERIFY(m_dir.isValid());
    writeOneQuestionTest(m_dir.filePath(QStringLiteral("first.tst")));
    writeOneQuestionTest(m_dir.filePath(QStringLiteral("second.tst")));
    // The dialogs start in the working folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestTransientParents::examDialogAndPromptOverTheExam()
{
    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    const Services services{ &messages, &processes, &help };
    ExamWindow window(services,
                      ExamWindow::StartUpArguments{ m_dir.filePath(QStringLiteral("program")),
                                                    m_dir.filePath(QStringLiteral("first.tst")) },
                      [services](ExamWindow *owner) {
                          return std::make_unique<DialogTestChooser>(
                              services, QStringLiteral(":/artwork/exam-background.svg"), owner);
                      });
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("program"))));

    // The first name prompt comes before the exam window, on its own.
    ModalSeen first;
    onNextModal(&first, [](QWidget *prompt) {
        QTest::keyClick(prompt->findChild<QLineEdit *>(QStringLiteral("txtUserName")),
                        Qt::Key_Return);
    });
    QVERIFY(window.startUp());
    QCOMPARE(first.name, QStringLiteral("frmEnterName"));
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Another test: the dialog, then the prompt again, both over the exam window.
    ModalSeen dialog;
    ModalSeen second;
    onNextModal(&dialog, [this, &second](QWidget *shown) {
        onNextModal(
            &second,
            [](QWidget *prompt) {
                QTest::keyClick(prompt->findChild<QLineEdit *>(QStringLiteral("txtUserName")),
                                Qt::Key_Return);
            },
            shown);
        acceptInDialog(shown, QStringLiteral("second.tst"));
    });
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(!second.name.isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(dialog.name, QStringLiteral("frmDialog"));
    QCOMPARE(dialog.transientParent, window.windowHandle());
    QCOMPARE(second.name, QStringLiteral("frmEnterName"));
    QCOMPARE(second.transientParent, window.windowHandle());
    QVERIFY(window.lblCapBar->text().contains(QLatin1String("Exam : T")));
}

void TestTransientParents::composerDialogAndPromptOverTheComposer()
{
    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    const Services services{ &messages, &processes, &help };
    DialogTestFileChooser chooser(services);
    ComposerWindow window(services, &chooser, m_dir.path(), QString());
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ModalSeen dialog;
    ModalSeen prompt;
    onNextModal(&dialog, [&prompt](QWidget *shown) {
        onNextModal(
            &prompt,
            [](QWidget *passwordPrompt) { QTest::keyClick(passwordPrompt, Qt::Key_Escape); },
            shown);
        acceptInDialog(shown, QStringLiteral("first.tst"));
    });
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!prompt.name.isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(dialog.name, QStringLiteral("frmDialog"));
    QCOMPARE(dialog.transientParent, window.windowHandle());
    QCOMPARE(prompt.name, QStringLiteral("frmEnterPass"));
    QCOMPARE(prompt.transientParent, window.windowHandle());
}

QTEST_MAIN(TestTransientParents)
#include "tst_transientparents.moc"
