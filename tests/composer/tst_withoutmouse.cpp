// A whole test written in the composer and then taken in the exam without a mouse: only keys
// and what assistive technology does (find a control by its role and name, press it, read the
// page). The file saved between them is checked as the exam reads it and as the library does.

#include "../exam/examfixtures.h"
#include "accessibilitywalker.h"
#include "composerfixture.h"
#include "finalreport.h"
#include "linebox.h"
#include "testfile.h"
#include "testfiledialog.h"
#include "textbox.h"
#include "whenmodalshows.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

QString focusName()
{
    QWidget *w = focused();
    return w ? w->objectName() : QStringLiteral("(none)");
}

void type(const QString &text)
{
    QTest::keyClicks(focused(), text);
}

void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
}

bool press(QWidget *window, QAccessible::Role role, const QString &name)
{
    return AccessibilityWalker::press(AccessibilityWalker::find(window, role, name));
}

// The line after the caption on the page, as it is read.
QString readAfter(QWidget *window, const QString &caption)
{
    const QStringList read = AccessibilityWalker::readout(window);
    const qsizetype at = read.indexOf(QLatin1String("label: ") + caption);
    return at >= 0 && at + 1 < read.size() ? read.at(at + 1) : QString();
}

} // namespace

class TestWithoutMouse : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writeAndTakeATest();
};

void TestWithoutMouse::writeAndTakeATest()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Written in the composer: the boxes in Tab order, points typed into their editors.
    ComposerFixture f(dir.path(), QString(), ComposerFixture::Chooser::TestFileDialog);
    f.window->OpenStartupTest();
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    const struct
    {
        const char *question;
        QList<QPair<const char *, const char *>> answers;
    } questions[] = {
        { "Capital of France?", { { "Paris", "10" }, { "Lyon", "-5" } } },
        { "Which are oceans?", { { "Pacific", "5" }, { "Baltic", "0" }, { "Indian", "5" } } },
    };
    for (const auto &q : questions) {
        if (&q != questions)
            QVERIFY(press(w, QAccessible::Button, QStringLiteral("Next")));
        QCOMPARE(focused(), static_cast<QWidget *>(w->txtQuest));
        type(QLatin1String(q.question));
        for (const auto &answer : q.answers) {
            key(Qt::Key_Tab);
            type(QLatin1String(answer.first));
            key(Qt::Key_Tab);
            type(QLatin1String(answer.second));
        }
    }

    // Save As by its key, the file named in the dialog and taken by Enter.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("oceans.tst"));
    bool named = false;
    WhenModalShows<TestFileDialog> saveAs([&](TestFileDialog *dialog) {
        named = focusName() == QLatin1String("txtFileName");
        type(QStringLiteral("oceans"));
        key(Qt::Key_Return);
        // Whatever the keys left, the test goes on.
        if (dialog->isVisible())
            dialog->reject();
    });
    key(Qt::Key_A, Qt::ControlModifier);
    QVERIFY2(named, "the dialog's file name box had the keyboard");
    // The final report: title, password twice, Enter for OK.
    QTRY_COMPARE(focused(), static_cast<QWidget *>(w->picReport->txtQTitle));
    type(QStringLiteral("Oceans"));
    key(Qt::Key_Tab);
    type(QStringLiteral("abc"));
    key(Qt::Key_Tab);
    type(QStringLiteral("abc"));
    key(Qt::Key_Return);
    QVERIFY(!w->picReport->isVisible());
    for (const auto &message : f.messages.messages())
        QFAIL(qPrintable(message.text));

    // The file as the library reads it: every text and points as typed, the password.
    TestFileContents saved;
    QString error;
    QVERIFY2(ReadTestFile(path, &saved, &error), qPrintable(error));
    QCOMPARE(saved.questions.size(), 2);
    QVERIFY(PasswordMatches(saved.header, QStringLiteral("abc")));
    for (int q = 0; q < 2; ++q) {
        const TestRecord &record = saved.questions.at(q);
        QCOMPARE(record.textValue().trimmed(), QLatin1String(questions[q].question));
        for (int i = 0; i < int(questions[q].answers.size()); ++i) {
            QCOMPARE(record.slots[size_t(i)].textValue().trimmed(),
                     QLatin1String(questions[q].answers[i].first));
            QCOMPARE(QString::number(record.slots[size_t(i)].points),
                     QLatin1String(questions[q].answers[i].second));
        }
    }

    // Taken in the exam: the name typed into the prompt and Enter, the answers checked
    // through their check boxes, Next pressed and Back by its key, the results read.
    Fixture::Exam exam;
    exam.create(dir.path(), path);
    WhenModalShows<NamePrompt> prompt([&](NamePrompt *) {
        type(QStringLiteral("Ann"));
        key(Qt::Key_Return);
    });
    QVERIFY(exam.window->startUp());
    QVERIFY(prompt.answered());
    QWidget *window = exam.window.get();
    QVERIFY(AccessibilityWalker::readout(window).contains(
        QStringLiteral("label: Question 1 of 2: Capital of France?")));
    QVERIFY(press(window, QAccessible::CheckBox, QStringLiteral("a. Paris")));
    QVERIFY(press(window, QAccessible::Button, QStringLiteral("Next")));
    QVERIFY(AccessibilityWalker::readout(window).contains(
        QStringLiteral("label: Question 2 of 2: Which are oceans?")));
    QVERIFY(press(window, QAccessible::CheckBox, QStringLiteral("a. Pacific")));
    QVERIFY(press(window, QAccessible::CheckBox, QStringLiteral("b. Baltic")));
    QTest::keyClick(window, Qt::Key_Left);
    QAccessibleInterface *paris
        = AccessibilityWalker::find(window, QAccessible::CheckBox, QStringLiteral("a. Paris"));
    QVERIFY(paris && paris->state().checked);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);

    QCOMPARE(readAfter(window, QStringLiteral("Total Number of Questions:")),
             QStringLiteral("label: 2"));
    QCOMPARE(readAfter(window, QStringLiteral("The Greatest Possible Points:")),
             QStringLiteral("label: 20"));
    QCOMPARE(readAfter(window, QStringLiteral("You Scored:")), QStringLiteral("label: 15"));
    QCOMPARE(readAfter(window, QStringLiteral("Correct Answers:")), QStringLiteral("label: 2"));
    QCOMPARE(readAfter(window, QStringLiteral("Incorrect Answers:")), QStringLiteral("label: 1"));
    QVERIFY(AccessibilityWalker::readout(window).contains(QStringLiteral("label: Oceans")));
}

QTEST_MAIN(TestWithoutMouse)
#include "tst_withoutmouse.moc"
