// The exam's results on paper or as a PDF: reached from the results page by Ctrl+P and by
// its button, the sheet holding the page's figures and every question with the choices and
// the review marks, and nothing anywhere else in the exam.
#include "accessibilitywalker.h"
#include "examfixtures.h"
#include "pdftext.h"
#include "recordingoutput.h"
#include "sheetlayout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QPushButton>

using namespace Fixture;

namespace {

// Once the print menu is up: its entries into *entries, then the key pressed in it.
void answerMenu(QObject *context, QStringList *entries, Qt::Key key, int triesLeft = 200)
{
    // The menu holds up the key press that opens it, so the answer has to be queued beforehand.
    // The first look comes at 0 ms and up to 200 more follow 5 ms apart, about a second in all.
    // The lambda copies the entries pointer, so the list must live until the last look or until
    // context is destroyed.
    QTimer::singleShot(triesLeft == 200 ? 0 : 5, context, [=] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            // When the tries run out the list simply stays empty, and the caller's check on the
            // entries tells that no menu came.
            if (triesLeft > 0)
                answerMenu(context, entries, key, triesLeft - 1);
            return;
        }
        // The texts are read before the key is sent, because the key closes the menu.
        for (const QAction *action : menu->actions())
            entries->append(action->text());
        // A letter picks the entry whose mnemonic it is: P for "&Print…", D for "Save as P&DF…".
        // Escape closes the menu with nothing picked.
        QTest::keyClick(menu, key);
    });
}

} // namespace

// Each test builds its own Exam, so no answers or pages carry over; only the folder is shared, and
// finish writes capitals.tst afresh at every call.
class TestExamPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void resultsSavedAsPdf();
    void printButton();
    void menuCancelled();
    void nowhereButOnTheResultsPage_data();
    void nowhereButOnTheResultsPage();
    void buttonForScreenReaders();

private:
    // Zoe's finished test: Paris and Bern chosen, nothing on the second question; the empty
    // slot of the first question closed up.
    void finish(Exam &exam);

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestExamPrint::finish(Exam &exam)
{
    // The greatest possible score is 20: 10 for Paris and 5 each for Danube and Seine. Lyon's -5
    // and Bern's 0 add nothing to it.
    const QString test
        = writeTest(path("capitals.tst"), QStringLiteral("Capitals"),
                    { question(1, QStringLiteral("Capital of France?"),
                               { Answer({ QStringLiteral("Paris"), 10 }),
                                 Answer({ QStringLiteral("Lyon"), -5 }), std::nullopt,
                                 Answer({ QStringLiteral("Bern"), 0 }) }),
                      question(2, QStringLiteral("Rivers?"),
                               { Answer({ QStringLiteral("Danube"), 5 }),
                                 Answer({ QStringLiteral("Seine"), 5 }) }) });
    QVERIFY(exam.start(path("program"), test, QStringLiteral("Zoe")));
    exam.clickLetter(0);
    // Letters count the choices as shown, without the empty slot: a is Paris, b Lyon and c Bern,
    // so index 2 is Bern although it stands in the fourth slot.
    exam.clickLetter(2);
    // The first Next goes on to the second question, the second leaves that one unanswered and
    // brings up the results page.
    exam.clickNext();
    exam.clickNext();
    QVERIFY(exam.resultsShowing());
}

void TestExamPrint::resultsSavedAsPdf()
{
    Exam exam;
    finish(exam);
    QList<SentSheet> sent;
    // The recorder has to be in place before the key press, so that the sheet lands in the list
    // and can be looked at afterwards.
    exam.window->setSheetOutput(std::make_unique<RecordingOutput>(&sent));

    QStringList entries;
    answerMenu(this, &entries, Qt::Key_D);
    exam.key(Qt::Key_P, Qt::ControlModifier);
    // Texts, order and mnemonics are all compared, since the keys the tests send depend on the
    // ampersands.
    QCOMPARE(entries, (QStringList{ "&Print…", "Save as P&DF…" }));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().how, QStringLiteral("pdf"));
    // The page itself is as it was.
    QVERIFY(exam.resultsShowing());
    // With two questions, the results page counts as position 3, one past the last question.
    QCOMPARE(exam.window->attempt().currentQuestion(), 3);

    const QString pdf = path("results.pdf");
    QString error;
    // The recorder only keeps the sheet, so the PDF is written here from what was sent, and its
    // text is then read back.
    QVERIFY2(Print::writePdf(sent.first().sheet, pdf, QPageSize::A4, &error), qPrintable(error));
    const ResultsPanel &panel = *exam.window->picResults;
    // Only the year of the date is looked for, so the check does not depend on how the date is
    // written.
    QStringList expected{ "Capitals", "Name: Zoe", QString::number(QDate::currentDate().year()) };
    // The page's own captions and figures, in its order.
    for (const auto &[caption, value] :
         { std::pair{ panel.plblTnum, panel.plblQNumb }, std::pair{ panel.plblTGP, panel.plblMaxP },
           std::pair{ panel.plblTSco, panel.plblScores },
           std::pair{ panel.plblCalc, panel.plblPercent },
           std::pair{ panel.plblCorrect, panel.plblCorrA },
           std::pair{ panel.plblInC, panel.plblInCorrA } })
        expected << caption->text() + QLatin1Char(' ') + value->text();
    // The filled circle marks a chosen answer, the open one an answer left alone. A tick with
    // points stands at every answer worth points, chosen or not; a cross only at a chosen one that
    // earns none. Lyon, neither chosen nor right, gets no mark.
    expected << "1. Capital of France?"
             << "\u25CF a. Paris \u2713 10 points"
             << "\u25CB b. Lyon"
             << "\u25CF c. Bern \u2717 0 points"
             << "2. Rivers?"
             << "\u25CB a. Danube \u2713 5 points"
             << "\u25CB b. Seine \u2713 5 points"
             << "Capitals \u2013 Zoe Page 1 of 1";
    const QString text = PdfText::text(pdf);
    const QString missing = PdfText::missingInOrder(text, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + "\n" + text));
    // The figures above are taken from the page's own labels and would agree with a wrong sum too.
    // This one is fixed: 10 for Paris and 0 for Bern.
    QVERIFY(text.contains("You Scored: 10"));
    QVERIFY(!text.contains("secret"));
}

void TestExamPrint::printButton()
{
    Exam exam;
    finish(exam);
    QList<SentSheet> sent;
    exam.window->setSheetOutput(std::make_unique<RecordingOutput>(&sent));
    // The button is found by its object name; findChild gives null when there is none, hence the
    // check before it is used.
    auto *button = exam.window->picResults->findChild<QPushButton *>("pCmdPrint");
    QVERIFY(button);
    QVERIFY(button->isVisible());

    QStringList entries;
    answerMenu(this, &entries, Qt::Key_P);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().how, QStringLiteral("print"));
    const Print::Sheet &sheet = sent.first().sheet;
    QCOMPARE(sheet.kind, Print::SheetKind::Results);
    QCOMPARE(sheet.candidate.name, QStringLiteral("Zoe"));
    QCOMPARE(sheet.questions.size(), 2);
    // The first question has four slots, one of them empty, so three answers reach the sheet.
    QCOMPARE(sheet.questions.at(0).answers.size(), 3);
    // Where the keyboard was, it still is: the button takes no focus from the window.
    QVERIFY(QApplication::focusWidget() != button);
}

void TestExamPrint::menuCancelled()
{
    Exam exam;
    finish(exam);
    QList<SentSheet> sent;
    exam.window->setSheetOutput(std::make_unique<RecordingOutput>(&sent));
    QStringList entries;
    answerMenu(this, &entries, Qt::Key_Escape);
    exam.key(Qt::Key_P, Qt::ControlModifier);
    // Two entries prove that the menu did come up; without this, an empty list of sheets could
    // also mean that the shortcut did nothing.
    QCOMPARE(entries.size(), 2);
    QVERIFY(sent.isEmpty());
    QVERIFY(exam.resultsShowing());
}

void TestExamPrint::nowhereButOnTheResultsPage_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("while taking the test") << "taking";
    QTest::newRow("during the review") << "review";
    QTest::newRow("P without Ctrl on the results page") << "plain P";
    QTest::newRow("Ctrl+Shift+P on the results page") << "ctrl shift P";
}

void TestExamPrint::nowhereButOnTheResultsPage()
{
    QFETCH(QString, where);
    Exam exam;
    const QString test
        = writeTest(path("simple.tst"), QStringLiteral("Simple"), simpleQuestions(2));
    QVERIFY(exam.start(path("program"), test));
    QList<SentSheet> sent;
    exam.window->setSheetOutput(std::make_unique<RecordingOutput>(&sent));
    exam.clickLetter(1);
    // The first two rows press the right keys in the wrong place, the other two the wrong keys in
    // the right place.
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
    if (where != QLatin1String("taking")) {
        exam.clickNext();
        exam.clickNext();
        QVERIFY(exam.resultsShowing());
        // Back from the results page leads into the review of the questions.
        if (where == QLatin1String("review"))
            exam.clickBack();
        else if (where == QLatin1String("plain P"))
            modifiers = Qt::NoModifier;
        else
            modifiers |= Qt::ShiftModifier;
    }
    // Question, circles and page are noted before the key press, so that a key taken for some
    // other command shows up as a difference.
    const int question = exam.window->attempt().currentQuestion();
    const QString circles = exam.circles();
    const bool results = exam.resultsShowing();

    // A menu would be up and answered before the key press returns; the answerer goes with
    // its context when no menu came.
    QObject context;
    QStringList entries;
    // The answerer writes to entries, a local of this function, so it must not outlast the call;
    // with the test object as its context it would. Escape closes a menu that comes up against
    // expectation, and the test then fails rather than waits.
    answerMenu(&context, &entries, Qt::Key_Escape);
    exam.key(Qt::Key_P, modifiers);
    QVERIFY2(entries.isEmpty(), qPrintable(entries.join(' ')));
    QVERIFY(sent.isEmpty());
    QCOMPARE(exam.window->attempt().currentQuestion(), question);
    QCOMPARE(exam.circles(), circles);
    QCOMPARE(exam.resultsShowing(), results);
}

void TestExamPrint::buttonForScreenReaders()
{
    Exam exam;
    finish(exam);
    auto *button = exam.window->picResults->findChild<QPushButton *>("pCmdPrint");
    QVERIFY(button);
    // Qt keeps the interface and owns it, so the test does not delete it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Print Results"));
    QCOMPARE(accessible->role(), QAccessible::Button);
    QVERIFY(accessible->actionInterface());
    QVERIFY(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QVERIFY(button->toolTip().contains(QLatin1String("Ctrl+P")));

    // A screen reader finds it on the results page by its name and presses it.
    const QStringList problems
        = AccessibilityWalker::problems(exam.window.get()).filter(QStringLiteral("Print"));
    // Only complaints that mention Print count here; those about other parts of the window are
    // filtered out.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The search starts at the window and goes by role and name, without the pointer from above,
    // as a screen reader would have to.
    QAccessibleInterface *found = AccessibilityWalker::find(exam.window.get(), QAccessible::Button,
                                                            QStringLiteral("Print Results"));
    QVERIFY(found);
    QList<SentSheet> sent;
    exam.window->setSheetOutput(std::make_unique<RecordingOutput>(&sent));
    QStringList entries;
    // The menu opens only once the event loop runs in the waiting comparison below, so the
    // answerer's repeated looks matter here.
    answerMenu(this, &entries, Qt::Key_D);
    QVERIFY(AccessibilityWalker::press(found));
    // Assistive technology's press clicks a moment later, as a button shows being pressed.
    QTRY_COMPARE(sent.size(), 1);
    QCOMPARE(sent.first().how, QStringLiteral("pdf"));
}

// Widgets, focus and popups need a full QApplication, which this macro creates.
QTEST_MAIN(TestExamPrint)
#include "tst_examprint.moc"
