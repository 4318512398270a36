/*
 * Drives a real composer window with keys and clicks and checks the files it writes, the files it
 * opens and the questions it asks on the way. Each test builds a ComposerFixture whose services
 * record what was asked and give queued answers, so an answer must be queued before the action
 * that needs it. Modal dialogs block the call that opens them; whatever happens inside one is
 * therefore queued with a zero timer beforehand. All files live in a temporary folder made anew
 * for every row, and the helpers at the top build records, fill the report and answer the password
 * prompt.
 */
#include "composerfixture.h"
#include "examwindow.h"
#include "finalreport.h"
#include "linebox.h"
#include "passwordprompt.h"
#include "svgimage.h"
#include "testchooser.h"
#include "testfile.h"
#include "testfiledialog.h"
#include "textbox.h"
#include "tryout.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <optional>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using Button = MessageBoxService::Button;
using Icon = MessageBoxService::Icon;
using Buttons = MessageBoxService::Buttons;

namespace {

// Compared whole with the recorded message, line break and indent included.
const QString SavePromptText = QStringLiteral("The test you are working on has changed.\r\n"
                                              "    Do you want to save the changes?");

// A file that cannot be opened reads as empty. Comparing the bytes before and after therefore also
// works for a path where no file has ever stood.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Replaces whatever the file held. A short write counts as a failure, so a test cannot go on with
// half of its input.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A record built byte by byte, the way the file format lays it out.
struct RecordBytes
{
    // The length adds up as 2 bytes of number, 256 of text and six slots of 152, each slot being
    // 150 of text and 2 of points: 2 + 256 + 912 = 1170. Everything starts as zero bytes, so a
    // field that is not put stays zero and not blank.
    QByteArray bytes = QByteArray(1170, '\0');

    void number(qint16 value) { putInt(0, value); }
    // Low byte first. The value goes through quint16 so that negative numbers split cleanly: -5
    // becomes 0xFFFB and is stored as FB FF.
    void putInt(int at, qint16 value)
    {
        bytes[at] = char(quint16(value) & 0xFF);
        bytes[at + 1] = char(quint16(value) >> 8);
    }
    // Text shorter than the field is filled up with blanks, longer text is cut at width.
    void putText(int at, int width, const QByteArray &text)
    {
        for (int i = 0; i < width; ++i)
            bytes[at + i] = i < text.size() ? text[i] : ' ';
    }
    void question(const QByteArray &text) { putText(2, 256, text); }
    // Slots are 152 bytes apart, the points right behind the 150 bytes of text. Answer 1 has its
    // text at 410 and its points at 560.
    void answer(int i, const QByteArray &text, qint16 points)
    {
        putText(258 + 152 * i, 150, text);
        putInt(408 + 152 * i, points);
    }
};

// Root writes into read-only folders. While this lives, the calling thread lacks the
// capabilities that let it, so that a read-only folder refuses root as it refuses anyone.
class WithoutFileOverride
{
public:
    // Saves the thread's capabilities, then lowers three of them. If either system call fails,
    // m_reduced stays false and nothing is restored later; the caller has to find out by itself
    // whether the folder really refuses it.
    WithoutFileOverride()
    {
        // This version of the interface spreads the capability bits over two structures of 32,
        // hence the two elements in m_saved and in reduced.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        // Zero means the calling thread.
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        // cap / 32 picks the structure and cap % 32 the bit in it. Only the effective set is
        // lowered: the permitted set keeps the capabilities, and that is what allows the
        // destructor to raise them again.
        for (int cap : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER })
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_reduced = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutFileOverride()
    {
        // Runs on the thread that built the object, since capabilities belong to a thread and not
        // to the process.
        if (m_reduced)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // A copy would restore the capabilities when it died, while the first object was still meant
    // to hold them down.
    WithoutFileOverride(const WithoutFileOverride &) = delete;
    WithoutFileOverride &operator=(const WithoutFileOverride &) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    // True once the reduced set is in force, and thus whether there is anything to undo.
    bool m_reduced = false;
};

// Types text key by key; characters beyond ASCII come as key events carrying their text.
void typeText(QWidget *widget, const QString &text)
{
    // keyClicks turns characters into key codes, which works for ASCII. An accented letter or the
    // euro sign has no such code, so it is sent as an unknown key whose text is the character.
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Fills the question now showing. Each pair is an answer's text and its points, in the order of
// the answer boxes; an empty string leaves that part untouched, so { "", "" } skips an answer.
void typeQuestion(ComposerWindow *w, const QString &question,
                  const QVector<QPair<QString, QString>> &answers)
{
    QTest::keyClicks(w->txtQuest, question);
    for (int i = 0; i < answers.size(); ++i) {
        if (!answers[i].first.isEmpty())
            QTest::keyClicks(w->txtAnswer[i], answers[i].first);
        if (!answers[i].second.isEmpty())
            typePoints(w, i, answers[i].second);
    }
}

// Replaces all that the report holds, since a test that was opened has already filled its boxes.
void fillReport(ComposerWindow *w, const QString &title, const QString &password,
                const QString &again, const QString &notes)
{
    FinalReport *report = w->picReport;
    // Typing over the selection replaces the old title. An empty title types nothing and so
    // replaces nothing, which is why that case is cleared by hand below.
    report->txtQTitle->selectAll();
    QTest::keyClicks(report->txtQTitle, title);
    if (title.isEmpty())
        report->txtQTitle->clear();
    report->txtPass[0]->clear();
    typeText(report->txtPass[0], password);
    report->txtPass[1]->clear();
    typeText(report->txtPass[1], again);
    report->txtNotes->setPlainText(QString());
    // Line breaks are typed with the Return key, as an author would make them. Empty notes split
    // into one empty line, which types nothing.
    const QStringList lines = notes.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(report->txtNotes, Qt::Key_Return);
        QTest::keyClicks(report->txtNotes, lines[i]);
    }
}

// Save As through the scripted dialog, then the report filled and confirmed.
void saveAs(ComposerFixture &f, const QString &path, const QString &password = "pass",
            const QString &title = "A test", const QString &notes = "")
{
    // The scripted dialog hands this path over as soon as Ctrl+A asks for a name, so it must be
    // set first. The key is the window's Save As here, not the select-all of the text box. Both
    // password boxes get the same text, so the report's OK passes.
    f.chooser.saveAsPath = path;
    QTest::keyClick(f.window->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(f.window->picReport->isVisible());
    fillReport(f.window.get(), title, password, password, notes);
    QTest::mouseClick(f.window->picReport->lblOKKO, Qt::LeftButton);
}

// Answers the password prompt that the next open shows: each password in turn, with Enter;
// then Esc if the prompt is still open. What the prompt showed is left in seen.
struct PromptAnswers
{
    // The passwords are tried in the order given.
    explicit PromptAnswers(const QStringList &toType) : passwords(toType) { }

    QStringList passwords;
    QString title;
    // One entry for each refused password: what was selected in the box after the refusal.
    QStringList selectedAfterRefusal;
    // Stays false when no password prompt was up as the timer fired, which is how a test sees that
    // an open was refused earlier.
    bool shown = false;
    QObject context; // an answer that never came is dropped with the case
};

// Must be called before the action that opens the prompt. That action does not return while the
// prompt is up, so the timer fires inside the prompt's own event loop. The answers object is
// filled through the pointer and has to outlive the open.
void answerPasswordPrompt(PromptAnswers *answers)
{
    QTimer::singleShot(0, &answers->context, [answers] {
        // Some other modal window, or none, gives a null pointer here, and the answers stay as
        // they were.
        auto *prompt = qobject_cast<PasswordPrompt *>(QApplication::activeModalWidget());
        if (!prompt)
            return;
        answers->shown = true;
        answers->title = prompt->lblTTitle->text();
        for (const QString &password : answers->passwords) {
            typeText(prompt->txtPassWord, password);
            QTest::keyClick(prompt->txtPassWord, Qt::Key_Return);
            // The prompt closes on the right password, so the remaining ones are not typed.
            if (!prompt->isVisible())
                return;
            // The selection is read before the box is cleared for the next password.
            answers->selectedAfterRefusal << prompt->txtPassWord->selectedText();
            prompt->txtPassWord->clear();
        }
        // Closes a prompt that none of the passwords opened; otherwise the call that opened it
        // would not return.
        QTest::keyClick(prompt->txtPassWord, Qt::Key_Escape);
    });
}

// What the password prompt of one open showed.
struct PromptSeen
{
    // The same results as in PromptAnswers but without its QObject member, which cannot be copied
    // out of a function.
    bool shown = false;
    QString title;
    QStringList selectedAfterRefusal;
};

// Opens path in the composer, answering its password prompt as answerPasswordPrompt does.
PromptSeen openWithPassword(ComposerWindow *w, const QString &path, const QStringList &passwords)
{
    // A local object is enough: the open returns after the prompt has closed. Should no prompt
    // come, the death of its context drops the timer.
    PromptAnswers answers(passwords);
    answerPasswordPrompt(&answers);
    w->OpenTestFile(path);
    // The window takes the keys back from the closed prompt.
    if (w->isVisible() && !QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }))
        qWarning("the composer window did not become active again");
    return { answers.shown, answers.title, answers.selectedAfterRefusal };
}

// A test of three questions written by the library, to be opened.
QString writeTest(const QString &folder, const QString &name, const QString &password,
                  int count = 3, qint16 points = 5)
{
    // Question q gets 5 points, or those given, for its first answer and -2 for its third. The
    // second stays empty, so loading is tried with a gap between answers.
    QVector<TestRecord> questions(count);
    for (int q = 0; q < count; ++q) {
        questions[q].number = qint16(q + 1);
        questions[q].setText(QStringLiteral("Question %1").arg(q + 1));
        questions[q].slots[0].setText(QStringLiteral("right"));
        questions[q].slots[0].points = points;
        questions[q].slots[2].setText(QStringLiteral("wrong"));
        questions[q].slots[2].points = -2;
    }
    const QString path = folder + QLatin1Char('/') + name;
    // Title and notes carry blanks at both ends to show that they are trimmed on loading. The
    // stored total is 0 and not the real sum, so a right total after a Save must have been worked
    // out anew.
    WriteTestFile(path, qint16(count), QStringLiteral("  Notes here  "), password, 0,
                  QStringLiteral("  Opened title  "), questions);
    return path;
}

} // namespace

// Each test function makes its own window and closes it by leaving scope. The tests share nothing
// but the temporary folder, which init replaces.
class TestComposerFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Called by Qt Test before each function and each data row.
    void init();
    void authorsPathWritesTheExactBytes();
    void saveAfterOpenWritesToTheOpenedFile();
    void reportTotals_data();
    void reportTotals();
    void reportChecks_data();
    void reportChecks();
    void reportCancelMakesSaveUnavailable();
    void stateTable_data();
    void stateTable();
    void dialogModes_data();
    void dialogModes();
    void dialogSaveAsNames_data();
    void dialogSaveAsNames();
    void newAndOpenAskOnlyWhenChanged_data();
    void newAndOpenAskOnlyWhenChanged();
    void openThroughTheDialog_data();
    void openThroughTheDialog();
    void openNotATestFile();
    void openWrongPasswordThenEsc();
    void openRightPassword();
    void openRefusesWhatItCannotLoad_data();
    void openRefusesWhatItCannotLoad();
    void everyAcceptedPasswordOpensAgain_data();
    void everyAcceptedPasswordOpensAgain();
    void commandLine_data();
    void commandLine();
    void saveWritesTheFileWhole_data();
    void saveWritesTheFileWhole();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void testTooBigForAFileIsRefused();
    void commandsWaitForTheReport_data();
    void commandsWaitForTheReport();
    void closingDuringTryOutWaitDoesNotHang();
    void tryOut_data();
    void tryOut();
    void tryOutWithoutTheExamSaysSo();
    void tryOutCommandText_data();
    void tryOutCommandText();
    void newClearsEverything();
    void pointsAloneAreAChange_data();
    void commandsDoNothingWhileSomethingIsOpen_data();
    void longTitleOfAnOpenedTestIsKeptWhole();
    void commandsDoNothingWhileSomethingIsOpen();
    void pointsAloneAreAChange();

private:
    // Assigning a new folder deletes the old one with all the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestComposerFiles::init()
{
    // A folder name kept from an earlier row would be stale, so tests build their paths through
    // path() each time.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The author's whole way with nothing scripted but the services: three questions typed, a name
// given in the real test file dialog, the report filled in. The file is then compared with records
// laid out by hand and finally opened in the exam window.
void TestComposerFiles::authorsPathWritesTheExactBytes()
{
    ComposerFixture f(m_dir->path(), QString(), ComposerFixture::Chooser::TestFileDialog);
    f.window->OpenStartupTest(); // the dialog starts in the program folder
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // The points of all three questions are chosen for the total: 10 + 2 + 100 + 4 = 116. The -5
    // is left out, since the total counts positive points only.
    typeQuestion(w, "Capital of France?", { { "Paris", "10" }, { "Lyon", "-5" } });
    QTest::mouseClick(w->imgNext, Qt::LeftButton);
    // 2.5 is kept as 2 and the 3.5 of the next question as 4: halves go to the even neighbour. The
    // first two answers stay untouched on purpose.
    typeQuestion(w, "  Two  ", { { "", "" }, { "", "" }, { "only c", "2.5" } });
    QTest::mouseClick(w->imgNext, Qt::LeftButton);
    typeQuestion(w, "Three", { { "x", "100" }, { "y", "3.5" } });

    const QString file = path("geo.tst");
    QObject context;
    bool named = false;
    // Queued before the click below, because the click does not return until the dialog has
    // closed.
    QTimer::singleShot(0, &context, [&] {
        auto *dialog = qobject_cast<TestFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("txtFileName"));
        QTest::keyClicks(name, QStringLiteral("geo"));
        QTest::mouseClick(dialog->findChild<QLabel *>(QStringLiteral("lblCAcc")), Qt::LeftButton);
        // False if the dialog is still up after its OK, that is, if the name was refused.
        named = !dialog->isVisible();
    });
    // The test has no file yet, so the Save button goes through Save As and the report.
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
    QVERIFY(named);
    QVERIFY(w->picReport->isVisible());
    QCOMPARE(w->picReport->lblTotalQ->text(), QStringLiteral("3"));
    QCOMPARE(w->picReport->lblTotalPoints->text(), QStringLiteral("116"));
    QCOMPARE(w->picReport->lblPathName->text(), file);
    // The focus may arrive through a later event, so it is waited for.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->picReport->txtQTitle));
    fillReport(w, "Geography", "abc", "abc", "Line one\nline two");
    QTest::mouseClick(w->picReport->lblOKKO, Qt::LeftButton);
    QVERIFY(!w->picReport->isVisible());
    QVERIFY(f.messages.messages().isEmpty());

    RecordBytes header;
    // In the header record the number field holds the count of questions.
    header.number(3);
    // A line break typed in the notes is stored as \r\n.
    header.question("Line one\r\nline two");
    // The password "abc" padded to ten with blanks; each of its first nine shifted down by
    // its position and the scramble offset 7.
    QByteArray scrambled;
    // For p = 1 to 3 the letters give 97 - 8, 98 - 9 and 99 - 10, which is 89 each time; the
    // blanks after them give 32 - 11 = 21 down to 32 - 16 = 16. The tenth character is not stored,
    // and putText fills the rest of the field with blanks.
    const QByteArray work = "abc       ";
    for (int p = 1; p <= 9; ++p)
        scrambled.append(char(work[p - 1] - p - 7));
    header.putText(258, 150, scrambled);
    header.putInt(408, 116);
    // The title stands in the header's second slot, 258 + 152 = 410, and the fixed text in the
    // third, at 562.
    header.putText(410, 150, "Geography");
    header.putText(562, 150, "Orbel&Tavin QuizCraft");

    RecordBytes q1;
    q1.number(1);
    q1.question("Capital of France?");
    q1.answer(0, "Paris", 10);
    q1.answer(1, "Lyon", -5);
    RecordBytes q2;
    q2.number(2);
    q2.question("  Two  "); // trimmed only when shown again
    // Answers a and b were never typed, so their slots are expected as zero bytes and not as
    // blanks.
    q2.answer(2, "only c", 2);
    RecordBytes q3;
    q3.number(3);
    q3.question("Three");
    q3.answer(0, "x", 100);
    q3.answer(1, "y", 4);

    const QByteArray expected = header.bytes + q1.bytes + q2.bytes + q3.bytes;
    const QByteArray written = readAll(file);
    // With the sizes equal, one index is good for both arrays below. Four records make 4680 bytes.
    QCOMPARE(written.size(), expected.size());
    // Compared byte by byte to name the place of a difference: byte 2748, for example, is reported
    // as record 3, offset 408, the points of that question's first answer.
    for (int at = 0; at < expected.size(); ++at) {
        if (written[at] != expected[at])
            QFAIL(qPrintable(QStringLiteral("byte %1 (record %2, offset %3) differs")
                                 .arg(at)
                                 .arg(at / 1170 + 1)
                                 .arg(at % 1170)));
    }
    QVERIFY(w->mnuSave->isEnabled());
    QVERIFY(!w->isChanged());
    QCOMPARE(w->document().currentPath(), file);

    // The exam takes the file as written.
    ScriptedMessageBoxService examMessages;
    RecordingProcessStarter examProcesses;
    RecordingHelpService examHelp;
    // The file reaches the exam as a quoted command line. The last argument supplies no test
    // chooser, since the command line already names the test.
    ExamWindow exam(Services{ &examMessages, &examProcesses, &examHelp },
                    { m_dir->path(), QLatin1Char('"') + file + QLatin1Char('"') },
                    [](ExamWindow *) { return std::unique_ptr<TestChooser>(); });
    // Opening the test asks for the user's name in a modal window. The boxes are found by object
    // name, and the timer is set before the call that blocks on them.
    QTimer::singleShot(0, [] {
        QWidget *prompt = QApplication::activeModalWidget();
        if (!prompt)
            return;
        if (auto *name = prompt->findChild<QLineEdit *>(QStringLiteral("txtUserName")))
            QTest::keyClicks(name, QStringLiteral("Ann"));
        if (auto *ok = prompt->findChild<QLabel *>(QStringLiteral("lblCOK")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY(exam.OpenCommandLineTest());
    QVERIFY(examMessages.messages().isEmpty());
    QCOMPARE(exam.lblTotalQ->text(), QStringLiteral("3"));
    // Texts come out of the file padded to their field width, so they are trimmed before the
    // comparison.
    QCOMPARE(trimBlanks(exam.lblQuestion->text()), QStringLiteral("Capital of France?"));
    QCOMPARE(trimBlanks(exam.lblAnswers[0]->text()), QStringLiteral("Paris"));
}

// Ctrl+S on an opened test writes back to the same file with no dialog and no report; title, notes
// and password come from what the open loaded.
void TestComposerFiles::saveAfterOpenWritesToTheOpenedFile()
{
    const QString file = writeTest(m_dir->path(), "opened.tst", "secret");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QVERIFY(openWithPassword(f.window.get(), file, { "secret" }).shown);
    // The fifth answer was empty in the file, so this both changes the test and adds to its total.
    QTest::keyClicks(f.window->txtAnswer[4], QStringLiteral("added"));
    typePoints(f.window.get(), 4, "9");
    QTest::keyClick(f.window->txtAnswer[4], Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.window->lblStatus->text(), QStringLiteral("File saved successfully."));
    QVERIFY(!f.window->picReport->isVisible());
    QVERIFY(f.messages.messages().isEmpty());

    TestFileContents contents;
    QString error;
    QVERIFY2(ReadTestFile(file, &contents, &error), qPrintable(error));
    const TestHeader header = TestHeader::from(contents.header);
    QCOMPARE(header.title, QStringLiteral("Opened title"));
    QCOMPARE(header.notes, QStringLiteral("Notes here"));
    // Three answers of 5 and the new 9 make 24. The -2 of each question is not subtracted, and the
    // 0 that writeTest stored is gone.
    QCOMPARE(header.totalPoints, qint16(3 * 5 + 9));
    QVERIFY(PasswordMatches(contents.header, QStringLiteral("secret")));
    QCOMPARE(contents.questions.size(), 3);
    QCOMPARE(trimBlanks(contents.questions[0].slots[4].textValue()), QStringLiteral("added"));
    // The header and three questions: the Save replaced records and added none.
    QCOMPARE(readAll(file).size(), 4 * 1170);
}

void TestComposerFiles::reportTotals_data()
{
    // Per question: the points typed for answers a, b, c (an empty entry leaves the answer
    // empty).
    QTest::addColumn<QList<QStringList>>("questions");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("total");

    // 10 + 20 + 30 = 60; the 0 and the -5 add nothing.
    QTest::newRow("10, 0 and -5, then 20 and 30")
        << QList<QStringList>{ { "10", "0", "-5" }, { "20", "30" } } << "2"
        << "60";
    QTest::newRow("nothing above 0") << QList<QStringList>{ { "0", "-5" }, { "-99" } } << "2"
                                     << "0";
    // The first answer is given 50 points but no text, so the 15 of the second is all that counts.
    QTest::newRow("points of an empty answer do not count")
        << QList<QStringList>{ { "", "15" } } << "1"
        << "15";
}

// The report shows the number of questions and the sum of the positive points of all of them.
void TestComposerFiles::reportTotals()
{
    // The questions are typed in, because the report takes its figures from the document in the
    // window and no file exists yet.
    QFETCH(QList<QStringList>, questions);
    QFETCH(QString, count);
    QFETCH(QString, total);

    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    for (int q = 0; q < questions.size(); ++q) {
        // Next on the last question adds a new one, so there is no step before the first.
        if (q > 0)
            QTest::mouseClick(w->imgNext, Qt::LeftButton);
        QTest::keyClicks(w->txtQuest, QStringLiteral("Question"));
        for (int i = 0; i < questions[q].size(); ++i) {
            // "" in the first column: an answer left empty that still gets points.
            if (!(i == 0 && questions[q][i].isEmpty()))
                QTest::keyClicks(w->txtAnswer[i], QStringLiteral("answer"));
            // An empty entry is typed as 50 points on an answer without text; had they counted,
            // the last row would show 65.
            typePoints(w, i, questions[q][i].isEmpty() ? QStringLiteral("50") : questions[q][i]);
        }
    }
    // The report opens only after a name has been accepted. It is read and left open, so nothing
    // is written.
    f.chooser.saveAsPath = path("totals.tst");
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
    QVERIFY(w->picReport->isVisible());
    QCOMPARE(w->picReport->lblTotalQ->text(), count);
    QCOMPARE(w->picReport->lblTotalPoints->text(), total);
}

// An empty message marks the row in which the report is accepted. The focus column holds the
// object name of the box to correct.
void TestComposerFiles::reportChecks_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString missing = QStringLiteral("You must enter/reenter a password !");
    // With both boxes empty the first is the one to correct. An empty second box is named only
    // when the first is filled.
    QTest::newRow("both passwords empty") << ""
                                          << ""
                                          << "T" << missing << "txtPass(0)";
    QTest::newRow("second empty") << "abc"
                                  << ""
                                  << "T" << missing << "txtPass(1)";
    QTest::newRow("first empty") << ""
                                 << "abc"
                                 << "T" << missing << "txtPass(0)";
    QTest::newRow("differing in one letter") << "abcd"
                                             << "abce"
                                             << "T"
                                             << "Different passwords !"
                                             << "txtPass(1)";
    // Both the passwords and the title are wrong here, and the message shows which check comes
    // first.
    QTest::newRow("passwords checked before the title") << "abcd"
                                                        << "abce"
                                                        << ""
                                                        << "Different passwords !"
                                                        << "txtPass(1)";
    QTest::newRow("empty title") << "abc"
                                 << "abc"
                                 << ""
                                 << "You must enter a title !"
                                 << "txtQTitle";
    // The checks are for empty text and do not trim, so blanks pass as a password and as a title.
    QTest::newRow("blanks pass") << "   "
                                 << "   "
                                 << " "
                                 << ""
                                 << "";
}

void TestComposerFiles::reportChecks()
{
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    const QString file = path("checked.tst");
    f.chooser.saveAsPath = file;
    // Save As opens the report even for an untouched new test, which keeps the row to the checks
    // alone.
    w->saveAs();
    QVERIFY(w->picReport->isVisible());
    fillReport(w, title, password, again, QString());
    QTest::mouseClick(w->picReport->lblOKKO, Qt::LeftButton);

    // The accepted row: no message, the report gone and the file there.
    if (message.isEmpty()) {
        QVERIFY(f.messages.messages().isEmpty());
        QVERIFY(!w->picReport->isVisible());
        QVERIFY(QFile::exists(file));
        return;
    }
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.last().text, message);
    QCOMPARE(f.messages.last().title, QStringLiteral("Savvix Tests"));
    QCOMPARE(f.messages.last().icon, Icon::Warning);
    QCOMPARE(f.messages.last().buttons, Buttons::Ok);
    // The boxes are told apart by name because txtPass(0) and txtPass(1) belong to one array.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(w->picReport->isVisible());
    QVERIFY(!QFile::exists(file));
    // A refused report gives the test no file, so Save stays unavailable as it was before.
    QVERIFY(!w->mnuSave->isEnabled());
}

// Cancelling the report costs an opened test its Save, although its path is kept. The changes and
// the report's title stay, and neither the old file nor the new name is touched.
void TestComposerFiles::reportCancelMakesSaveUnavailable()
{
    const QString file = writeTest(m_dir->path(), "had.tst", "pw");
    const QByteArray before = readAll(file);
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QVERIFY(openWithPassword(f.window.get(), file, { "pw" }).shown);
    QVERIFY(f.window->mnuSave->isEnabled());
    QTest::keyClicks(f.window->txtQuest, QStringLiteral(" more"));

    // Another name than the opened one, so that a write to either file would be noticed.
    f.chooser.saveAsPath = path("other.tst");
    QTest::keyClick(f.window->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(f.window->picReport->lblClickMe, Qt::LeftButton);
    QVERIFY(!f.window->picReport->isVisible());
    QVERIFY(!f.window->mnuSave->isEnabled());
    QVERIFY(f.window->isChanged());
    QVERIFY(!QFile::exists(path("other.tst")));
    QCOMPARE(readAll(file), before);
    QCOMPARE(f.window->picReport->txtQTitle->text(), QStringLiteral("Opened title"));

    // The Save button now goes through Save As, although the test has a path.
    f.chooser.calls.clear();
    // The scripted dialog now cancels; what matters is that it was asked at all, for with Save
    // available the button would have written the old file.
    f.chooser.saveAsPath.clear();
    QTest::mouseClick(f.window->imgSave, Qt::LeftButton);
    QCOMPARE(f.chooser.calls, QStringList{ QStringLiteral("saveas") });
    QCOMPARE(readAll(file), before);
}

// All rows start from an opened test with one edit: Save available, the path that of the opened
// file, the changed flag set. Each row gives what an event makes of these three.
void TestComposerFiles::stateTable_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("pathAfter"); // "opened", "accepted" or "" (never saved)
    QTest::addColumn<bool>("changed");

    QTest::newRow("Save") << "save" << true << "opened" << false;
    QTest::newRow("Save As, dialog cancelled") << "dialog cancelled" << true << "opened" << true;
    QTest::newRow("Save As, final report open") << "report open" << true << "opened" << true;
    QTest::newRow("OK of the final report") << "report ok" << true << "accepted" << false;
    // Cancelling the report makes Save unavailable, while cancelling the dialog before it, two
    // rows up, does not.
    QTest::newRow("Cancel of the final report") << "report cancel" << false << "opened" << true;
}

// The document and the Save entry of the menu are both checked, so the two cannot drift apart
// unnoticed.
void TestComposerFiles::stateTable()
{
    QFETCH(QString, event);
    QFETCH(bool, available);
    QFETCH(QString, pathAfter);
    QFETCH(bool, changed);

    const QString opened = writeTest(m_dir->path(), "state.tst", "pw");
    const QString accepted = path("accepted.tst");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QVERIFY(openWithPassword(w, opened, { "pw" }).shown);
    QTest::keyClicks(w->txtQuest, QStringLiteral("!"));
    QVERIFY(w->isChanged());

    if (event == QLatin1String("save")) {
        w->save();
    } else {
        // An empty path is the scripted dialog's Cancel.
        f.chooser.saveAsPath = event == QLatin1String("dialog cancelled") ? QString() : accepted;
        w->saveAs();
        QCOMPARE(w->picReport->isVisible(), event != QLatin1String("dialog cancelled"));
        // The row with the report left open clicks neither button and falls through to the checks.
        if (event == QLatin1String("report ok"))
            QTest::mouseClick(w->picReport->lblOKKO, Qt::LeftButton);
        else if (event == QLatin1String("report cancel"))
            QTest::mouseClick(w->picReport->lblClickMe, Qt::LeftButton);
    }
    QVERIFY(f.messages.messages().isEmpty());
    QCOMPARE(w->document().isSaveAvailable(), available);
    QCOMPARE(w->mnuSave->isEnabled(), available);
    QCOMPARE(w->document().currentPath(), pathAfter == "opened" ? opened : accepted);
    QCOMPARE(w->isChanged(), changed);
    // The new file exists only once the report was confirmed; opening the report reserves nothing
    // on disk.
    QCOMPARE(QFile::exists(accepted), pathAfter == "accepted");
}

// One dialog serves both commands. It differs in its caption, in whether a name can be typed and
// in its help topic.
void TestComposerFiles::dialogModes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("nameEnabled");
    QTest::addColumn<QString>("helpTopic");
    QTest::newRow("Open") << int(Qt::Key_O) << "Open" << false << "open";
    QTest::newRow("Save As") << int(Qt::Key_A) << "Save As" << true << "saveas";
}

// The real dialog is looked at from a queued timer, then asked for help and closed with Esc. The
// results go into flags checked after the key click returns, since a QVERIFY failing inside the
// lambda would leave only the lambda.
void TestComposerFiles::dialogModes()
{
    QFETCH(int, key);
    QFETCH(QString, caption);
    QFETCH(bool, nameEnabled);
    QFETCH(QString, helpTopic);

    ComposerFixture f(m_dir->path(), QString(), ComposerFixture::Chooser::TestFileDialog);
    QVERIFY(f.show());
    bool seen = false;
    bool closed = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto *dialog = qobject_cast<TestFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The flag stays false if either the caption or the state of the name box is not the
        // expected one.
        seen = dialog->caption() == caption
            && dialog->findChild<QLineEdit *>(QStringLiteral("txtFileName"))->isEnabled()
                == nameEnabled;
        QTest::keyClick(dialog, Qt::Key_F1);
        QTest::keyClick(dialog, Qt::Key_Escape);
        closed = !dialog->isVisible();
    });
    QTest::keyClick(f.window->txtQuest, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(seen);
    QVERIFY(closed);
    QCOMPARE(f.help.topics(), QStringList{ helpTopic });
    QVERIFY(!f.window->picReport->isVisible());
    QVERIFY(f.messages.messages().isEmpty());
}

// An empty accepted column means that the name was refused and the dialog stayed open; the last
// column is the message the author saw.
void TestComposerFiles::dialogSaveAsNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // a file already in the folder
    QTest::addColumn<int>("replaceAnswer"); // to the replace question
    QTest::addColumn<QString>("accepted"); // the path handed to the report; "" for none
    QTest::addColumn<QString>("message"); // the last message, if any

    // Ok is no answer to the replace question, so it can mark the rows where nothing is to be
    // queued.
    const int none = int(Button::Ok);
    QTest::newRow("extension completed") << "exam1"
                                         << "" << none << "exam1.tst"
                                         << "";
    // An extension already typed is recognised in capitals too and is left as it is, so no second
    // one is added.
    QTest::newRow("extension in capitals kept") << "exam1.TST"
                                                << "" << none << "exam1.TST"
                                                << "";
    QTest::newRow("short name completed") << "ab"
                                          << "" << none << "ab.tst"
                                          << "";
    QTest::newRow("existing name, No") << "exam1"
                                       << "exam1.tst" << int(Button::No) << ""
                                       << "exam1.tst already exists.\rDo you want to replace "
                                          "this file?";
    // Yes only lets the path through to the report. The old file is left alone at this stage.
    QTest::newRow("existing name, Yes") << "exam1"
                                        << "exam1.tst" << int(Button::Yes) << "exam1.tst"
                                        << "exam1.tst already exists.\rDo you "
                                           "want to replace this file?";
    QTest::newRow("empty name") << ""
                                << "" << none << ""
                                << "You must type a filename!";
    const QString forbidden = QStringLiteral("A filename cannot contain any of the following "
                                             "characters:\r")
        + QString(26, QLatin1Char(' ')) + QStringLiteral("\\ / : * ? \" < > |");
    // Nine rows, one for each character, placed in the middle of a name that is otherwise good.
    const QString characters = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : characters)
        QTest::newRow(qPrintable(QStringLiteral("name with %1").arg(c)))
            << QStringLiteral("ex%1am").arg(c) << "" << none << "" << forbidden;
}

// Types a name into the real dialog, presses Return and sees whether the report opens with the
// completed path or the dialog stays open with the name selected.
void TestComposerFiles::dialogSaveAsNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(int, replaceAnswer);
    QFETCH(QString, accepted);
    QFETCH(QString, message);

    if (!existing.isEmpty())
        QVERIFY(writeBytes(path(existing), "old"));
    ComposerFixture f(m_dir->path(), QString(), ComposerFixture::Chooser::TestFileDialog);
    f.window->OpenStartupTest(); // the program folder becomes the working folder
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // Queued before the dialog opens, because the replace question comes while the dialog is still
    // up.
    if (replaceAnswer != int(Button::Ok))
        f.messages.queueAnswer(Button(replaceAnswer));

    bool dialogSeen = false;
    QString nameBoxAfter;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto *dialog = qobject_cast<TestFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("txtFileName"));
        name->setFocus();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        // Still visible means refused. The selection is noted first, and then Esc closes the
        // dialog so that the key click that opened it can return.
        if (dialog->isVisible()) {
            nameBoxAfter = name->selectedText();
            QTest::keyClick(name, Qt::Key_Escape);
        }
    });
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(dialogSeen);

    if (message.isEmpty())
        QVERIFY(f.messages.messages().isEmpty());
    else
        QCOMPARE(f.messages.last().text, message);
    if (accepted.isEmpty()) {
        QVERIFY(!w->picReport->isVisible());
        QCOMPARE(w->picReport->lblPathName->text(), QString());
        QCOMPARE(w->document().state(), ComposerDocument::State::Editing);
        if (!typed.isEmpty())
            QCOMPARE(nameBoxAfter, typed); // wholly selected, as typed
    } else {
        QVERIFY(w->picReport->isVisible());
        // The report shows the full path, with the folder the dialog stood in and the extension
        // added.
        QCOMPARE(w->picReport->lblPathName->text(), path(accepted));
        QCOMPARE(w->document().state(), ComposerDocument::State::FinalReport);
    }
    if (!existing.isEmpty())
        QCOMPARE(readAll(path(existing)), QByteArray("old")); // nothing written yet
}

void TestComposerFiles::newAndOpenAskOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // to the save prompt
    QTest::addColumn<bool>("goesOn");

    // Three rows for each of the two commands. The answer Yes goes through the report and is
    // covered by commandsWaitForTheReport.
    for (const char *command : { "new", "open" }) {
        QTest::addRow("%s, nothing changed: no question", command)
            << command << false << int(Button::Ok) << true;
        QTest::addRow("%s, Cancel: nothing happens", command)
            << command << true << int(Button::Cancel) << false;
        QTest::addRow("%s, No: goes on without saving", command)
            << command << true << int(Button::No) << true;
    }
}

// Works on a test of two questions, so that a count back at 1 shows that New really replaced it.
void TestComposerFiles::newAndOpenAskOnlyWhenChanged()
{
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);

    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("first"));
    w->next();
    QTest::keyClicks(w->txtQuest, QStringLiteral("second"));
    // The unchanged state is made by saving, which clears the flag and leaves the texts in the
    // window.
    if (!changed) {
        saveAs(f, path("kept.tst"));
        QVERIFY(!w->isChanged());
    }
    f.messages.clear();
    if (answer != int(Button::Ok))
        f.messages.queueAnswer(Button(answer));

    QTest::keyClick(w->txtQuest, command == QLatin1String("new") ? Qt::Key_N : Qt::Key_O,
                    Qt::ControlModifier);
    // No message at all for an unchanged test; exactly one prompt for a changed one.
    QCOMPARE(f.messages.messages().size(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(f.messages.last().text, SavePromptText);
        QCOMPARE(f.messages.last().icon, Icon::Question);
        QCOMPARE(f.messages.last().buttons, Buttons::YesNoCancel);
        QCOMPARE(f.messages.last().title, QStringLiteral("Quizzano Compose"));
    }
    if (command == QLatin1String("open")) {
        // Whether the command went on shows in the dialog having been asked for, since the
        // scripted one cancels at once.
        QCOMPARE(f.chooser.calls.contains(QStringLiteral("open")), goesOn);
        return; // the scripted dialog was cancelled: the test stays
    }
    QCOMPARE(w->lblTotalQu->text(), goesOn ? QStringLiteral("1") : QStringLiteral("2"));
    QCOMPARE(w->txtQuest->text(), goesOn ? QString() : QStringLiteral("second"));
    QCOMPARE(w->isChanged(), !goesOn);
    // False in each of the rows that get here: after New the test has no file, and after Cancel it
    // is still the one that was never saved.
    QCOMPARE(w->mnuSave->isEnabled(), !goesOn && !changed);
}

void TestComposerFiles::openThroughTheDialog_data()
{
    QTest::addColumn<QStringList>("passwords"); // typed into the prompt; Esc after them
    QTest::addColumn<bool>("loaded");

    QTest::newRow("a wrong password, then Esc") << QStringList{ "wrong" } << false;
    // The prompt stays up after a wrong password, so the right one can follow in the same open.
    QTest::newRow("a wrong password, then the right one")
        << QStringList{ "wrong", "right" } << true;
}

// Open as the author meets it: the save prompt, the test file dialog with the file chosen in
// its list and OK, then the password prompt. Whatever the prompt's outcome, the dialog is
// closed afterwards and the changed flag is clear.
void TestComposerFiles::openThroughTheDialog()
{
    QFETCH(QStringList, passwords);
    QFETCH(bool, loaded);

    // Made in the program folder, where OpenStartupTest below lets the dialog begin, so the file
    // is in its list.
    const QString file = writeTest(m_dir->path(), "chosen.tst", "right");
    ComposerFixture f(m_dir->path(), QString(), ComposerFixture::Chooser::TestFileDialog);
    f.window->OpenStartupTest(); // the dialog starts in the program folder
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("mine"));
    f.messages.queueAnswer(Button::No);

    PromptAnswers answers(passwords);
    bool chosen = false;
    bool closedAfterOk = false;
    QObject context;
    // Acts inside the dialog, which opens on the Ctrl+O below after the save prompt has been
    // answered with No.
    QTimer::singleShot(0, &context, [&] {
        auto *dialog = qobject_cast<TestFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("FileList"));
        const QList<QListWidgetItem *> items
            = list->findItems(QStringLiteral("chosen.tst"), Qt::MatchExactly);
        // Leaves with chosen still false, so the test fails on that check and not on a missing
        // item.
        if (items.size() != 1)
            return;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(items.first()).center());
        // Picking a file shows its number of questions, which proves that the click reached the
        // right entry.
        chosen
            = dialog->findChild<QLabel *>(QStringLiteral("lblNumQ"))->text() == QLatin1String("3");
        // A second timer inside the first: the prompt opens from the dialog's OK, so its answers
        // must be queued just before that click and not earlier.
        answerPasswordPrompt(&answers);
        QTest::mouseClick(dialog->findChild<QLabel *>(QStringLiteral("lblCAcc")), Qt::LeftButton);
        // The click returns after the prompt is done; by then the dialog must be gone, whether or
        // not a password fitted.
        closedAfterOk = !dialog->isVisible();
    });
    QTest::keyClick(w->txtQuest, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(chosen);
    QVERIFY(answers.shown);
    QCOMPARE(answers.title, QStringLiteral("Opened title"));
    QVERIFY(closedAfterOk);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(f.messages.messages().size(), 2); // the save prompt, "Incorrect Password"
    QCOMPARE(f.messages.last().text, QStringLiteral("Incorrect Password"));

    QCOMPARE(w->txtQuest->text(), loaded ? QStringLiteral("Question 1") : QStringLiteral("mine"));
    QCOMPARE(w->lblTotalQu->text(), loaded ? QStringLiteral("3") : QStringLiteral("1"));
    QCOMPARE(w->mnuSave->isEnabled(), loaded);
    QCOMPARE(w->document().currentPath(), loaded ? file : QString());
    // The flag is clear even when the prompt was given up and the author's own text is still in
    // the window.
    QVERIFY(!w->isChanged());
}

// A file that is no test is refused with its path in the message. The text in the window survives,
// although the author had agreed to lose the changes.
void TestComposerFiles::openNotATestFile()
{
    const QString notATest = path("notes.tst");
    QVERIFY(writeBytes(notATest, QByteArray(2000, 'x')));
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QTest::keyClicks(f.window->txtQuest, QStringLiteral("kept"));
    f.chooser.openPath = notATest;
    f.messages.queueAnswer(Button::No); // not saving the changes
    QTest::keyClick(f.window->txtQuest, Qt::Key_O, Qt::ControlModifier);
    // The save prompt comes first and the refusal second, so the file is looked at after the
    // answer.
    QCOMPARE(f.messages.messages().size(), 2);
    QCOMPARE(f.messages.messages()[0].text, SavePromptText);
    QCOMPARE(f.messages.last().text, notATest + QStringLiteral("\r\nThis file is not a Test File"));
    QCOMPARE(f.messages.last().icon, Icon::Warning);
    QCOMPARE(f.messages.last().title, QStringLiteral("Quizzano Compose"));
    QCOMPARE(f.window->txtQuest->text(), QStringLiteral("kept"));
    QVERIFY(!f.window->mnuSave->isEnabled());
}

// OpenTestFile is called directly, past the save prompt. After a refused password and Esc, the
// test in the window is as it was, down to the question showing.
void TestComposerFiles::openWrongPasswordThenEsc()
{
    const QString file = writeTest(m_dir->path(), "locked.tst", "right");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QTest::keyClicks(f.window->txtQuest, QStringLiteral("mine"));
    f.window->next();
    const PromptSeen answers = openWithPassword(f.window.get(), file, { "wrong" });
    QVERIFY(answers.shown);
    QCOMPARE(answers.title, QStringLiteral("Opened title"));
    // One message only: this way of opening does not ask about the changes.
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.last().text, QStringLiteral("Incorrect Password"));
    QCOMPARE(f.messages.last().title, QStringLiteral("Try Again !"));
    QCOMPARE(f.messages.last().icon, Icon::Error);
    // The refused password stays in the box, wholly selected, so typing replaces it.
    QCOMPARE(answers.selectedAfterRefusal, QStringList{ QStringLiteral("wrong") });
    QCOMPARE(f.window->lblQuestNum->text(), QStringLiteral("2."));
    QCOMPARE(f.window->lblTotalQu->text(), QStringLiteral("2"));
    // The flag stays set here; clearing it belongs to the OK of the Open dialog, which was not
    // used.
    QVERIFY(f.window->isChanged());
    QVERIFY(!f.window->mnuSave->isEnabled());
}

// The scripted dialog passes the path on during openTest, so the prompt's answers have to be
// queued before that call.
void TestComposerFiles::openRightPassword()
{
    const QString file = writeTest(m_dir->path(), "three.tst", "right");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    f.chooser.openPath = file;
    PromptAnswers answers({ "wrong", "right" });
    answerPasswordPrompt(&answers);
    f.window->openTest();
    ComposerWindow *w = f.window.get();
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("3"));
    QCOMPARE(w->txtQuest->text(), QStringLiteral("Question 1"));
    QCOMPARE(w->lblPoints[0]->text(), QStringLiteral("5"));
    QCOMPARE(w->lblPoints[2]->text(), QStringLiteral("-2"));
    QCOMPARE(w->picReport->txtQTitle->text(), QStringLiteral("Opened title"));
    QCOMPARE(w->picReport->txtNotes->text(), QStringLiteral("Notes here"));
    // Both boxes get the loaded password, so the report can be confirmed again without typing it.
    QCOMPARE(w->picReport->txtPass[0]->text(), QStringLiteral("right"));
    QCOMPARE(w->picReport->txtPass[1]->text(), QStringLiteral("right"));
    QVERIFY(w->mnuSave->isEnabled());
    // Filling the boxes from a file does not count as an edit.
    QVERIFY(!w->isChanged());
    QCOMPARE(w->document().currentPath(), file);
}

// The reason is a piece of the message, looked for inside it.
void TestComposerFiles::openRefusesWhatItCannotLoad_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("header counting 254 questions") << "254"
                                                   << "254 questions";
    QTest::newRow("negative count") << "-1"
                                    << "-1 questions";
    QTest::newRow("a folder") << "folder"
                              << "a folder";
}

// Starts from a good test and spoils just its count, so the count alone is the cause of the
// refusal.
void TestComposerFiles::openRefusesWhatItCannotLoad()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString target = path("bad.tst");
    if (kind == QLatin1String("folder")) {
        // A folder may carry the name of a test file.
        QVERIFY(QDir(m_dir->path()).mkdir("bad.tst"));
    } else {
        const QString file = writeTest(m_dir->path(), "bad.tst", "pw");
        QByteArray bytes = readAll(file);
        const qint16 count = qint16(kind.toInt());
        // The count is the first two bytes of the header, low byte first: 254 becomes FE 00 and -1
        // becomes FF FF.
        bytes[0] = char(quint16(count) & 0xFF);
        bytes[1] = char(quint16(count) >> 8);
        QVERIFY(writeBytes(file, bytes));
    }
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QTest::keyClicks(f.window->txtQuest, QStringLiteral("untouched"));
    const PromptSeen answers = openWithPassword(f.window.get(), target, { "pw" });
    QVERIFY(!answers.shown); // refused before the password is asked
    QCOMPARE(f.messages.messages().size(), 1);
    QVERIFY2(f.messages.last().text.startsWith(target + QStringLiteral("\r\n")),
             qPrintable(f.messages.last().text));
    QVERIFY2(f.messages.last().text.contains(reason), qPrintable(f.messages.last().text));
    QCOMPARE(f.window->txtQuest->text(), QStringLiteral("untouched"));
    QCOMPARE(f.window->lblTotalQu->text(), QStringLiteral("1"));
    // A refused file leaves the typed text and the changed flag alone.
    QVERIFY(f.window->isChanged());
}

// Lengths around the nine characters that the header stores, blanks at each end and alone, and
// characters beyond ASCII: the cases where padding, trimming or conversion could make a saved
// password differ from the one typed.
void TestComposerFiles::everyAcceptedPasswordOpensAgain_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("short") << "abc";
    QTest::newRow("ten characters") << "abcdefghij";
    QTest::newRow("nine characters") << "123456789";
    QTest::newRow("leading blank") << " lead";
    QTest::newRow("trailing blank") << "trail ";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("accented") << QStringLiteral("caf\u00E9\u20AC");
}

// Whatever the report accepts as a password must open the file again.
void TestComposerFiles::everyAcceptedPasswordOpensAgain()
{
    QFETCH(QString, password);
    const QString file = path("pw.tst");
    {
        // The first window is gone before the second opens the file, so the password can come from
        // nowhere but the file.
        ComposerFixture f(m_dir->path());
        QVERIFY(f.show());
        QTest::keyClicks(f.window->txtQuest, QStringLiteral("protected"));
        saveAs(f, file, password);
        QVERIFY(f.messages.messages().isEmpty());
        QVERIFY(QFile::exists(file));
    }
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QVERIFY(openWithPassword(f.window.get(), file, { password }).shown);
    QVERIFY2(f.messages.messages().isEmpty(), "the password was refused");
    QCOMPARE(f.window->txtQuest->text(), QStringLiteral("protected"));
}

// Rows that do not open differ in cause: one file has the wrong content, the other is not there.
void TestComposerFiles::commandLine_data()
{
    QTest::addColumn<QString>("fileName"); // made in the folder; "" makes nothing
    QTest::addColumn<bool>("isTest");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<bool>("opens");

    QTest::newRow("quoted, with blanks") << "My Test.tst" << true << true << true;
    QTest::newRow("unquoted") << "plain.tst" << true << false << true;
    QTest::newRow("not a test file") << "readme.tst" << false << false << false;
    QTest::newRow("missing file") << "" << false << true << false;
}

// Starts the window as the program does with a command line. A test opens through its password
// prompt; anything else gives one message and leaves an empty first question.
void TestComposerFiles::commandLine()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isTest);
    QFETCH(bool, quoted);
    QFETCH(bool, opens);

    QString target = fileName.isEmpty() ? path("missing.tst") : path(fileName);
    if (!fileName.isEmpty()) {
        if (isTest)
            writeTest(m_dir->path(), fileName, "pw");
        else
            QVERIFY(writeBytes(target, "just text"));
    }
    const QString commandLine = quoted ? QLatin1Char('"') + target + QLatin1Char('"') : target;
    // Moved away from the program folder, so that the check below proves startUp set the working
    // folder itself.
    QDir::setCurrent(QDir::rootPath());
    ComposerFixture f(m_dir->path(), commandLine);
    PromptAnswers answers({ "pw" });
    // Queued for the failing rows too; with no prompt up it changes nothing, and shown stays
    // false.
    answerPasswordPrompt(&answers);
    f.window->startUp();
    // The system reports the working folder with links resolved, so the expected path is resolved
    // as well.
    QCOMPARE(QDir::currentPath(), QDir(m_dir->path()).canonicalPath());
    QCOMPARE(answers.shown, opens);
    if (opens) {
        QVERIFY(f.messages.messages().isEmpty());
        QCOMPARE(f.window->lblTotalQu->text(), QStringLiteral("3"));
        QCOMPARE(f.window->document().currentPath(), target);
    } else {
        QCOMPARE(f.messages.messages().size(), 1);
        QCOMPARE(f.messages.last().title, QStringLiteral("Oh, Sorry"));
        QCOMPARE(f.messages.last().icon, Icon::Warning);
        // The message names the file without the quotes: for a quoted line the text from the
        // second character on, as long as the path.
        QCOMPARE(f.messages.last().text,
                 commandLine.mid(quoted ? 1 : 0, target.size())
                     + QStringLiteral(" is not a Test File!"));
        QCOMPARE(f.window->lblQuestNum->text(), QStringLiteral("1."));
        QCOMPARE(f.window->lblTotalQu->text(), QStringLiteral("1"));
        QVERIFY(fileName.isEmpty() ? !QFile::exists(target) : true);
    }
    // The window first shows with the author on the question.
    QVERIFY(f.show());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.window->txtQuest));
}

// Two ways of writing over four kinds of old content, all ending in the same layout.
void TestComposerFiles::saveWritesTheFileWhole_data()
{
    QTest::addColumn<QString>("before"); // what stands at the path when the test is written
    QTest::addColumn<bool>("throughReport"); // through the final report, else Save after Open

    QTest::newRow("Save As over a longer file") << "longer" << true;
    QTest::newRow("Save As over a file that is no test") << "other" << true;
    QTest::newRow("Save after a question was deleted") << "opened" << false;
    QTest::newRow("Save after the opened file was deleted") << "deleted" << false;
}

// Whatever stood at the path, the file holds exactly the header and the test's questions.
void TestComposerFiles::saveWritesTheFileWhole()
{
    QFETCH(QString, before);
    QFETCH(bool, throughReport);

    const QString file = path("whole.tst");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    // Ten questions make eleven records, far more than the three written over them; a tail left
    // behind would show in the size.
    if (before == QLatin1String("longer"))
        writeTest(m_dir->path(), "whole.tst", "pw", 10);
    else if (before == QLatin1String("other"))
        QVERIFY(writeBytes(file, QByteArray(5 * 1170 + 7, 'z')));
    if (throughReport) {
        QTest::keyClicks(w->txtQuest, QStringLiteral("one"));
        w->next();
        QTest::keyClicks(w->txtQuest, QStringLiteral("two"));
        saveAs(f, file);
    } else {
        writeTest(m_dir->path(), "whole.tst", "pw", 3);
        QVERIFY(openWithPassword(w, file, { "pw" }).shown);
        if (before == QLatin1String("deleted")) {
            // Deleted behind the window's back. Save must create the file again from what the
            // window holds.
            QVERIFY(QFile::remove(file));
            QTest::keyClicks(w->txtQuest, QStringLiteral(" changed"));
            w->next();
        } else {
            // Deleting a question asks first, and the answer has to be waiting before the click.
            f.messages.queueAnswer(Button::Yes);
            QTest::mouseClick(w->imgDel, Qt::LeftButton);
        }
        QTest::keyClick(w->txtQuest, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w->lblStatus->text(), QStringLiteral("File saved successfully."));
    }
    QVERIFY(!w->isChanged());
    // Three questions remain when only the file was deleted. The other rows end with two: two
    // typed, or three with one deleted.
    const int count = before == QLatin1String("deleted") ? 3 : 2;
    // The count plus the header, so 3510 bytes for two questions and 4680 for three.
    QCOMPARE(readAll(file).size(), (count + 1) * 1170);
    TestFileContents contents;
    QString error;
    QVERIFY2(ReadTestFile(file, &contents, &error), qPrintable(error));
    QCOMPARE(int(contents.header.number), count);
    QCOMPARE(contents.questions.size(), count);
    // After a deletion the questions are numbered from 1 again without a gap.
    for (int q = 0; q < count; ++q)
        QCOMPARE(int(contents.questions[q].number), q + 1);
}

// Each failure is made real in the system rather than scripted. The last row repeats one of them
// through Exit, where the window must also stay open.
void TestComposerFiles::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("byExit"); // Exit answered Yes instead of Ctrl+S
    QTest::newRow("disk full (file size limit)") << "full" << false;
    QTest::newRow("folder made read-only") << "read-only" << false;
    QTest::newRow("path in a missing folder") << "missing" << false;
    QTest::newRow("folder made read-only, Exit answered Yes") << "read-only" << true;
}

// Saves a first version, adds to the test, makes the next save fail and then undoes the obstacle
// before checking. The old file, the test in the window and its changed flag must all survive.
void TestComposerFiles::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(bool, byExit);
    const QString folder = path("tests");
    QVERIFY(QDir().mkpath(folder));
    QString file = folder + QStringLiteral("/kept.tst");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("first version"));
    // In this row nothing is saved beforehand, since the folder does not exist; before is then
    // empty, and so is the later reading.
    if (failure == QLatin1String("missing"))
        file = path("gone/kept.tst");
    else
        saveAs(f, file);
    const QByteArray before = readAll(file);
    // Four questions and the header need 5850 bytes, well over the limit of 3000 set below, while
    // the first version took 2340.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(w->imgNext, Qt::LeftButton);
        QTest::keyClicks(w->txtQuest, QStringLiteral("more"));
    }
    f.messages.clear();

    // Optional so that the capabilities can be dropped in one branch only and given back at a
    // chosen moment.
    std::optional<WithoutFileOverride> noOverride;
    struct rlimit oldLimit;
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    void (*oldHandler)(int) = SIG_DFL;
    if (failure == QLatin1String("full")) {
        // Writing past the size limit raises this signal, which ends the process by default.
        // Ignored, it lets the write fail with an error that the program can report.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = oldLimit;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
        // without special rights.
        small.rlim_cur = 3000;
        setrlimit(RLIMIT_FSIZE, &small);
    } else if (failure == QLatin1String("read-only")) {
        // Without write permission on the folder no file can be created, renamed or removed in it,
        // though the ones inside can still be read.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        noOverride.emplace();
        // Finds out by trying whether the folder really refuses this user. If it does not, the row
        // would prove nothing.
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            // QSKIP leaves the function at once, so rights and permissions are put back before it.
            noOverride.reset();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("This user writes into read-only folders; the size limit row covers it");
        }
    }

    // The bad path comes in through Save As, and the failure strikes at the report's OK.
    if (failure == QLatin1String("missing")) {
        f.chooser.saveAsPath = file;
        w->saveAs();
        fillReport(w, "T", "p", "p", QString());
        QTest::mouseClick(w->picReport->lblOKKO, Qt::LeftButton);
    } else {
        // Exit asks about the changes first, and its Yes starts the save that fails.
        if (byExit)
            f.messages.queueAnswer(Button::Yes);
        QTest::keyClick(w->txtQuest, byExit ? Qt::Key_F4 : Qt::Key_S,
                        byExit ? Qt::AltModifier : Qt::ControlModifier);
    }

    // Undone before any check: a failing check returns at once and would leave the limit in force
    // for the whole process and its later tests.
    if (failure == QLatin1String("full")) {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }
    noOverride.reset();
    // The temporary folder can be deleted only when its subfolder is writable again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Exit adds its save prompt to the error message.
    QCOMPARE(f.messages.messages().size(), byExit ? 2 : 1);
    QVERIFY(w->isVisible()); // nothing closes before its save has been written
    const auto message = f.messages.last();
    QCOMPARE(message.icon, Icon::Error);
    QVERIFY2(message.text.contains(file), qPrintable(message.text));
    // The message has at least three parts divided by line breaks, of which the path is not the
    // whole.
    QVERIFY2(message.text.split(QStringLiteral("\r\n")).size() >= 3, qPrintable(message.text));
    QCOMPARE(readAll(file), before);
    QVERIFY(w->isChanged());
    // The author is still on the question being edited, the fourth.
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("4."));
    QCOMPARE(w->txtQuest->text(), QStringLiteral("more"));
    QVERIFY(w->lblStatus->text() != QStringLiteral("File saved successfully."));
    if (failure == QLatin1String("missing")) {
        QVERIFY(w->picReport->isVisible()); // the author can cancel or try elsewhere
        QVERIFY(!w->mnuSave->isEnabled());
        QVERIFY(w->document().currentPath().isEmpty());
    }
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // found.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             failure == QLatin1String("missing") ? QStringList() : QStringList{ "kept.tst" });
}

// The total of points is kept in 16 bits with a sign, so 32767 is the most a file can hold. 66 × 5
// × 100 = 33000 goes past it.
void TestComposerFiles::testTooBigForAFileIsRefused()
{
    // 66 questions whose five answers are worth 100 each: 33000 points, more than a file holds.
    QVector<TestRecord> questions(66);
    for (int q = 0; q < questions.size(); ++q) {
        questions[q].number = qint16(q + 1);
        questions[q].setText(QStringLiteral("Q"));
        for (int i = 0; i < 5; ++i) {
            questions[q].slots[i].setText(QStringLiteral("all right"));
            questions[q].slots[i].points = 100;
        }
    }
    const QString file = path("big.tst");
    // The header is given a total of 0, which lets such a test be written and opened at all; the
    // sum matters when the composer saves.
    QVERIFY(WriteTestFile(file, 66, QString(), QStringLiteral("pw"), 0, QStringLiteral("Big"),
                          questions));
    const QByteArray before = readAll(file);
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QVERIFY(openWithPassword(f.window.get(), file, { "pw" }).shown);
    QTest::keyClicks(f.window->txtQuest, QStringLiteral("?"));

    QTest::keyClick(f.window->txtQuest, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.messages.messages().size(), 1);
    // The message names both the sum and the limit.
    QVERIFY2(f.messages.last().text.contains(QStringLiteral("33000")),
             qPrintable(f.messages.last().text));
    QVERIFY(f.messages.last().text.contains(QStringLiteral("32767")));
    QCOMPARE(readAll(file), before);
    QVERIFY(f.window->isChanged());

    // Save As refuses before a name is asked for.
    QTest::keyClick(f.window->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.messages.messages().size(), 2);
    // The sum is checked before the dialog, so the author does not choose a name for nothing.
    QVERIFY(f.chooser.calls.isEmpty());
    QVERIFY(!f.window->picReport->isVisible());
}

// Four commands with three endings make twelve rows.
void TestComposerFiles::commandsWaitForTheReport_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("ending"); // "ok", "cancel" or "dialog cancelled"

    for (const char *command : { "exit", "new", "open", "try out" }) {
        for (const char *ending : { "ok", "cancel", "dialog cancelled" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command, ending)))
                << command << ending;
    }
}

// The window's side of a command that waits. The command's call returns while the report is still
// open, so the checks first see that nothing has happened, then end the report and look for the
// command's effect or its absence.
void TestComposerFiles::commandsWaitForTheReport()
{
    QFETCH(QString, command);
    QFETCH(QString, ending);

    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("never saved"));
    const QString file = path("waited.tst");
    f.chooser.saveAsPath = ending == QLatin1String("dialog cancelled") ? QString() : file;
    // Yes to the save prompt; as the test has no file, this leads to Save As.
    f.messages.queueAnswer(Button::Yes);
    if (command == QLatin1String("exit"))
        w->close();
    else if (command == QLatin1String("new"))
        w->newTest();
    else if (command == QLatin1String("open"))
        w->openTest();
    else
        w->tryOut();
    QCOMPARE(f.messages.messages().size(), 1);
    // Only the name was asked for so far. For Open, its own dialog must not have come yet.
    QCOMPARE(f.chooser.calls, QStringList{ QStringLiteral("saveas") });

    // Nothing has gone on yet: the test and the window are as they were.
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtQuest->text(), QStringLiteral("never saved"));
    QVERIFY(f.processes.started().isEmpty());
    QVERIFY(!QFile::exists(file));

    // With the report confirmed, the file is there at once, while the waiting command may follow
    // from the event loop; hence the checks that wait below.
    if (ending == QLatin1String("ok")) {
        QVERIFY(w->picReport->isVisible());
        fillReport(w, "Title", "pw", "pw", QString());
        QTest::mouseClick(w->picReport->lblOKKO, Qt::LeftButton);
        QVERIFY(QFile::exists(file));
        if (command == QLatin1String("exit")) {
            QTRY_VERIFY(!w->isVisible());
        } else if (command == QLatin1String("new")) {
            QTRY_COMPARE(w->txtQuest->text(), QString());
            QVERIFY(!w->mnuSave->isEnabled());
        } else if (command == QLatin1String("open")) {
            QTRY_COMPARE(f.chooser.calls.size(), 2);
            QCOMPARE(f.chooser.calls.last(), QStringLiteral("open"));
        } else {
            QTRY_COMPARE(f.processes.started().size(), 1);
            // The exam is started on the file just written.
            QCOMPARE(f.processes.started().first().command.arguments, QStringList{ file });
        }
        return;
    }
    // The third ending needs no click, as the cancelled dialog never opened a report.
    if (ending == QLatin1String("cancel"))
        QTest::mouseClick(w->picReport->lblClickMe, Qt::LeftButton);
    QVERIFY(!w->picReport->isVisible());
    // Whatever waited is given up; let any queued work run before looking.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(w->isVisible());
    QCOMPARE(w->txtQuest->text(), QStringLiteral("never saved"));
    QVERIFY(w->isChanged());
    // Still just the one Save As: no Open dialog appeared late.
    QCOMPARE(f.chooser.calls.size(), 1);
    QVERIFY(f.processes.started().isEmpty());
    QVERIFY(!QFile::exists(file));
}

// tryOut returns with the report open and does not wait inside the call. The window can therefore
// be closed meanwhile, and the waiting Try Out must be dropped with it.
void TestComposerFiles::closingDuringTryOutWaitDoesNotHang()
{
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QTest::keyClicks(w->txtQuest, QStringLiteral("draft"));
    f.chooser.saveAsPath = path("draft.tst");
    f.messages.queueAnswer(Button::Yes);
    w->tryOut();
    QVERIFY(w->picReport->isVisible());

    // The desktop closes the window while the report waits: Exit asks about the changes.
    f.messages.queueAnswer(Button::No);
    // No was queued for this close alone; the Yes before it was used up by Try Out.
    w->close();
    QVERIFY(!w->isVisible());
    // Lets anything still queued run, so that an exam started late would be seen.
    QCoreApplication::processEvents();
    QVERIFY(f.processes.started().isEmpty());
    QVERIFY(!QFile::exists(path("draft.tst")));
}

// Ok in the answer column means that no question is expected and none is queued.
void TestComposerFiles::tryOut_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("asked");

    QTest::newRow("never saved and unchanged")
        << "new" << int(Button::Ok) << false << "Noting to Preview" << false;
    QTest::newRow("saved and unchanged") << "saved" << int(Button::Ok) << true << "" << false;
    // No stops Try Out altogether; the older version on disk is not started in its place.
    QTest::newRow("changed, answered No") << "changed" << int(Button::No) << false << "" << true;
    QTest::newRow("changed with a current path")
        << "changed" << int(Button::Yes) << true << "File saved successfully." << true;
}

// A test with unsaved changes must be saved before the exam starts, because the exam reads the
// file and not the window.
void TestComposerFiles::tryOut()
{
    QFETCH(QString, state);
    QFETCH(int, answer);
    QFETCH(bool, started);
    QFETCH(QString, status);
    QFETCH(bool, asked);

    const QString file = writeTest(m_dir->path(), "try.tst", "pw");
    const QByteArray before = readAll(file);
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    if (state != QLatin1String("new")) {
        QVERIFY(openWithPassword(w, file, { "pw" }).shown);
    }
    if (state == QLatin1String("changed"))
        QTest::keyClicks(w->txtQuest, QStringLiteral(" edited"));
    // Opening and typing may have left a status, and the one compared below has to come from Try
    // Out.
    w->lblStatus->clear();
    if (answer != int(Button::Ok))
        f.messages.queueAnswer(Button(answer));

    QTest::keyClick(w->txtQuest, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.messages.messages().size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.messages.last().icon, Icon::Information);
        QCOMPARE(f.messages.last().buttons, Buttons::YesNo);
        QCOMPARE(f.messages.last().text,
                 QStringLiteral("You must save the test before previewing it.\r"
                                "        Do you want to save it now?"));
    }
    QCOMPARE(w->lblStatus->text(), status);
    QCOMPARE(f.processes.started().size(), started ? 1 : 0);
    if (started) {
        const auto &run = f.processes.started().first();
        QCOMPARE(run.command.program, m_dir->path() + QStringLiteral("/QuizzanE"));
        QCOMPARE(run.command.arguments, QStringList{ file });
        QCOMPARE(run.style, ProcessStarter::WindowStyle::NormalWithFocus);
    }
    // The file changes exactly when the answer was Yes.
    QCOMPARE(readAll(file) == before, !(answer == int(Button::Yes)));
    // The test has a path, so saving needs no dialog.
    QVERIFY(f.chooser.calls.isEmpty());
}

// A start that fails is still recorded as tried. The error names the program that was looked for,
// and the composer stays open.
void TestComposerFiles::tryOutWithoutTheExamSaysSo()
{
    const QString file = writeTest(m_dir->path(), "try.tst", "pw");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    QVERIFY(openWithPassword(f.window.get(), file, { "pw" }).shown);
    f.processes.setSucceed(false);
    f.window->tryOut();
    QCOMPARE(f.processes.started().size(), 1);
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.last().icon, Icon::Error);
    QVERIFY(f.messages.last().text.contains(m_dir->path() + QStringLiteral("/QuizzanE")));
    QVERIFY(f.window->isVisible());
}

// The command is built from the folder and the test as text, in Windows style whatever system the
// tests run on.
void TestComposerFiles::tryOutCommandText_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("text");

    // A drive root already ends in a backslash, so none is added before the program's name.
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\a.tst"
                                << "\"C:\\QuizzanE.exe\" \"C:\\a.tst\"";
    QTest::newRow("folder with blanks")
        << "D:\\My Exams"
        << "D:\\My Exams\\Unit 1.tst"
        << "\"D:\\My Exams\\QuizzanE.exe\" \"D:\\My Exams\\Unit 1.tst\"";
}

void TestComposerFiles::tryOutCommandText()
{
    QFETCH(QString, folder);
    QFETCH(QString, test);
    QFETCH(QString, text);
    const ProgramPaths::Command command
        = TryOut::examCommand(folder, test, ProgramPaths::Style::Windows);
    QCOMPARE(command.text(), text);
    // The arguments stay unquoted; the quotes belong to the command text alone.
    QCOMPARE(command.arguments, QStringList{ test });
}

// Starts from an opened test, so every field that New has to clear held something before.
void TestComposerFiles::newClearsEverything()
{
    const QString file = writeTest(m_dir->path(), "before.tst", "pw");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QVERIFY(openWithPassword(w, file, { "pw" }).shown);
    w->next(); // moving to another text sets the changed flag
    f.messages.queueAnswer(Button::No);
    QTest::keyClick(w->txtQuest, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.last().text, SavePromptText);
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("1."));
    QCOMPARE(w->lblTotalQu->text(), QStringLiteral("1"));
    QCOMPARE(w->txtQuest->text(), QString());
    // An answer without points shows 000, not an empty label.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w->lblPoints[i]->text(), QStringLiteral("000"));
    QCOMPARE(w->picReport->txtQTitle->text(), QString());
    QCOMPARE(w->picReport->txtPass[0]->text(), QString());
    QCOMPARE(w->picReport->txtNotes->text(), QString());
    QVERIFY(!w->mnuSave->isEnabled());
    // With the old path gone, a Save cannot fall on the previous test's file.
    QVERIFY(w->document().currentPath().isEmpty());
    QVERIFY(!w->isChanged());
}

// The asked column also decides whether the test must count as changed.
void TestComposerFiles::pointsAloneAreAChange_data()
{
    QTest::addColumn<QString>("typed"); // into the points editor of answer a; empty: only opened
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("asked"); // the question, or empty when none is asked

    const QString tryOut = QStringLiteral("You must save the test before previewing it.\r"
                                          "        Do you want to save it now?");
    QTest::newRow("new points, Exit asks") << "7"
                                           << "exit" << SavePromptText;
    QTest::newRow("new points, New asks") << "7"
                                          << "new" << SavePromptText;
    QTest::newRow("new points, Try Out asks to save first") << "7"
                                                            << "try out" << tryOut;
    // Opening the editor and leaving it again is no edit, so Exit closes without a question.
    QTest::newRow("editor opened and left, Exit asks nothing") << ""
                                                               << "exit"
                                                               << "";
}

// Points are typed in an editor of their own, apart from the text boxes. A change made there alone
// must still be noticed by Exit, New and Try Out.
void TestComposerFiles::pointsAloneAreAChange()
{
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(QString, asked);

    const QString file = writeTest(m_dir->path(), "points.tst", "pw");
    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QVERIFY(openWithPassword(w, file, { "pw" }).shown);
    QTest::mouseClick(w->lblPoints[0], Qt::LeftButton);
    if (!typed.isEmpty())
        QTest::keyClicks(w->txtEdit[0], typed);
    // Tab leaves the editor, and the points are taken over by then.
    QTest::keyClick(w->txtEdit[0], Qt::Key_Tab);
    QCOMPARE(w->isChanged(), !asked.isEmpty());

    f.messages.queueAnswer(Button::Cancel);
    f.messages.queueAnswer(Button::No);
    if (command == QLatin1String("exit"))
        w->close();
    else if (command == QLatin1String("new"))
        w->newTest();
    else
        w->tryOut();
    if (asked.isEmpty()) {
        QVERIFY(f.messages.messages().isEmpty());
        QVERIFY(!w->isVisible());
        return;
    }
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.last().text, asked);
    QVERIFY(w->isVisible());
    // The opened value was 5; the typed 7 replaced it and survives the cancelled command.
    QCOMPARE(w->lblPoints[0]->text(), typed);
    QVERIFY(f.processes.started().isEmpty());
}

// Three of these are modal windows of their own, while the report is part of the composer window.
void TestComposerFiles::commandsDoNothingWhileSomethingIsOpen_data()
{
    QTest::addColumn<QString>("open"); // what is showing while the commands are tried
    QTest::newRow("the final report") << "report";
    QTest::newRow("the password prompt") << "prompt";
    QTest::newRow("the test file dialog, Open") << "open dialog";
    QTest::newRow("the test file dialog, Save As") << "save as dialog";
}

// Tries all commands by key and by popup menu while something else is showing, and expects no
// effect at all: no second dialog, no exam, no write.
void TestComposerFiles::commandsDoNothingWhileSomethingIsOpen()
{
    QFETCH(QString, open);
    const bool dialog = open.endsWith(QLatin1String("dialog"));
    const QString file = writeTest(m_dir->path(), "opened.tst", "pw");
    const QByteArray before = readAll(file);
    // The dialog rows need the real dialog; for the others the scripted one records whether it was
    // asked.
    ComposerFixture f(m_dir->path(), QString(),
                      dialog ? ComposerFixture::Chooser::TestFileDialog
                             : ComposerFixture::Chooser::Scripted);
    f.window->OpenStartupTest();
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QVERIFY(openWithPassword(w, file, { "pw" }).shown);
    // Changed, and with Save available: every command would act at once.
    QTest::keyClicks(w->txtQuest, QStringLiteral(" edited"));
    const QString question = w->txtQuest->text();
    f.chooser.saveAsPath = path("other.tst");

    // Every command of the window, by its key and by the popup menu; what each started.
    bool tried = false;
    QWidget *modalDuring = nullptr;
    bool secondModal = false;
    auto tryEveryCommand = [&] {
        tried = true;
        // Null under the report, which is not modal.
        modalDuring = QApplication::activeModalWidget();
        // Each key goes to the widget with the focus and then straight to an answer box of the
        // window. The second one shows that the command itself refuses, even where a modal window
        // does not keep the key away.
        for (Qt::Key key : { Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_A, Qt::Key_T, Qt::Key_D }) {
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QTest::keyClick(focus, key, Qt::ControlModifier);
            QTest::keyClick(w->txtAnswer[0], key, Qt::ControlModifier);
            secondModal = secondModal || QApplication::activeModalWidget() != modalDuring;
        }
        // The right button would bring up the popup menu; events are processed so that it would
        // have time to show.
        QTest::mousePress(w->imgSave, Qt::RightButton);
        QTest::mouseRelease(w->imgSave, Qt::RightButton);
        QCoreApplication::processEvents();
        QVERIFY(!w->mnuMain->isVisible());
    };
    QObject context;
    // The report does not block its caller, so the commands can be tried directly. The list of
    // calls still holds just the Save As that opened it.
    if (open == QLatin1String("report")) {
        QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(w->picReport->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->picReport->txtQTitle);
        tryEveryCommand();
        QVERIFY(w->picReport->isVisible());
        QCOMPARE(f.chooser.calls, QStringList{ QStringLiteral("saveas") });
    } else {
        // The other three block, so the commands are tried from inside. Esc at the end closes the
        // dialog or prompt and lets the blocked call return.
        QTimer::singleShot(0, &context, [&] {
            tryEveryCommand();
            if (QWidget *modal = QApplication::activeModalWidget())
                QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal,
                                Qt::Key_Escape);
        });
        if (open == QLatin1String("prompt"))
            w->OpenTestFile(file);
        else if (open == QLatin1String("open dialog")) {
            // The test is changed, so Open asks about that before its dialog. This is the one
            // message expected in this row; the others expect none.
            f.messages.queueAnswer(Button::No); // to the save prompt before the dialog
            QTest::keyClick(w->txtQuest, Qt::Key_O, Qt::ControlModifier);
        } else {
            QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
        }
        // Makes sure that something modal was really up while the commands were tried; without it
        // the row would prove nothing.
        QVERIFY(modalDuring);
        QVERIFY(!secondModal);
    }
    QVERIFY(tried);
    QCOMPARE(f.messages.messages().size(), open == QLatin1String("open dialog") ? 1 : 0);
    QVERIFY(f.processes.started().isEmpty());
    QCOMPARE(w->txtQuest->text(), question);
    // Open's dialog cancelled leaves the test as it was, changes and all.
    QVERIFY(w->isChanged());
    // Ctrl+S was among the keys and Save was available, so unchanged bytes show that it was held
    // back.
    QCOMPARE(readAll(file), before);
    QVERIFY(!QFile::exists(path("other.tst")));
}

// The title is 120 letters and 17 more characters, 137 in all: above what can be typed and below
// what the file holds. Opening and saving must not shorten it.
void TestComposerFiles::longTitleOfAnOpenedTestIsKeptWhole()
{
    // Another program may fill the title's 150 characters; the title box holds 100 typed.
    const QString title = QString(120, QLatin1Char('t')) + QStringLiteral(" ends here, whole");
    QVector<TestRecord> questions(1);
    questions[0].number = 1;
    questions[0].setText(QStringLiteral("Q"));
    const QString file = path("long.tst");
    QVERIFY(WriteTestFile(file, 1, QString(), QStringLiteral("pw"), 0, title, questions));

    ComposerFixture f(m_dir->path());
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    QVERIFY(openWithPassword(w, file, { "pw" }).shown);
    QCOMPARE(w->picReport->txtQTitle->text(), title);
    QTest::keyClicks(w->txtQuest, QStringLiteral("?"));
    QTest::keyClick(w->txtQuest, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w->lblStatus->text(), QStringLiteral("File saved successfully."));
    TestFileContents contents;
    QVERIFY(ReadTestFile(file, &contents, nullptr));
    // The title stands in the header's second slot, padded with blanks to its width.
    QCOMPARE(trimBlanks(contents.header.slots[1].textValue()), title);

    // A new test's title box takes 100 characters again.
    QTest::keyClick(w->txtQuest, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w->picReport->txtQTitle->text(), QString());
    QCOMPARE(w->document().report().title, QString());
    // setText obeys the box's length limit, so 120 characters come out cut to it. This proves that
    // the limit was lowered again after the long title.
    w->picReport->txtQTitle->setText(QString(120, QLatin1Char('n')));
    QCOMPARE(w->picReport->txtQTitle->text().size(), TestFormat::TitleBoxLength);
}

// These tests need widgets, so they run with a full QApplication.
QTEST_MAIN(TestComposerFiles)
#include "tst_composerfiles.moc"
