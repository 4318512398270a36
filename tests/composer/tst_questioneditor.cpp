/*
 * These tests drive a QuestionEditor without any widgets and check three things together: the page
 * it displays, the table of committed questions behind it, and the changed flag. The table-driven
 * cases run a short script through one helper and then compare the state with the expected
 * columns. A recurring theme is that a question just created by Next is displayed and counted
 * before it is in the table, and gets there only when its page is committed by moving or saving.
 * The remaining tests cover deletion, the upper limit and loading, where exact record contents
 * matter.
 */
#include "questioneditor.h"

#include <QTest>

// Each case is a script of what the author does, one step per entry:
//   q=TEXT      types the question          aI=TEXT   types answer I (0 to 4)
//   pI=CAPTION  sets answer I's points      next, back, delete, save (commits the page)
//   clean       clears the changed flag, as a save or an open does
namespace {

// Whole words are compared before the one-letter prefixes, so a new word beginning with a or p has
// to be tested above them. The answer index is the single digit at position 1 and the text starts
// at position 3: "p0=15" sets answer 0 to "15", and "p0=" passes an empty caption. QFAIL leaves
// only this function, so the steps after an unknown one are not run.
void run(QuestionEditor &editor, const QStringList &script)
{
    for (const QString &step : script) {
        if (step == QLatin1String("next"))
            editor.next();
        else if (step == QLatin1String("back"))
            editor.back();
        else if (step == QLatin1String("delete"))
            editor.deleteDisplayed();
        else if (step == QLatin1String("save"))
            editor.commitForSave();
        else if (step == QLatin1String("clean"))
            editor.setChanged(false);
        else if (step.startsWith(QLatin1String("q=")))
            editor.setQuestionText(step.mid(2));
        else if (step.startsWith(QLatin1Char('a')))
            editor.setAnswerText(step.mid(1, 1).toInt(), step.mid(3));
        else if (step.startsWith(QLatin1Char('p')))
            editor.setPointsCaption(step.mid(1, 1).toInt(), step.mid(3));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

// QTest runs each private slot as a test and pairs a slot with the one of the same name ending in
// _data, so the two must be renamed together.
class TestQuestionEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshStart();
    void moving_data();
    void moving();
    void committedAnswers_data();
    void committedAnswers();
    void deleteKeepsNumbersInStep();
    void nextRefusesQuestion254();
    void loadCopiesTheFileUnchanged();
};

void TestQuestionEditor::freshStart()
{
    QuestionEditor editor;
    QCOMPARE(editor.displayed(), 1);
    QCOMPARE(editor.total(), 1);
    QCOMPARE(editor.table().highestIndex(), 1);
    QVERIFY(!editor.isChanged());
    // The starting caption is three zeros, whereas a committed zero is shown again as "0".
    for (const QString &points : editor.page().points)
        QCOMPARE(points, QStringLiteral("000"));
    QVERIFY(!editor.canDelete());
}

void TestQuestionEditor::moving_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("shown"); // N
    QTest::addColumn<int>("total"); // T
    // One less than T while the last question is new and not yet committed.
    QTest::addColumn<int>("highest"); // U
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("saved"); // questions a save writes

    QTest::newRow("typing and Next shows an empty question 2 of 2")
        << QStringList{ "q=Capital of France?", "next" } << 2 << 2 << 1 << "" << true << 2;
    QTest::newRow("Back then shows question 1, the empty one stays")
        << QStringList{ "q=Capital of France?", "next", "back" } << 1 << 2 << 2
        << "Capital of France?" << true << 2;
    // Each Next commits the page it leaves, so 1 to 3 are in the table while 4 is only displayed;
    // the save then adds it.
    QTest::newRow("three Next presses give four questions")
        << QStringList{ "next", "next", "next" } << 4 << 4 << 3 << "" << true << 4;
    QTest::newRow("Back on question 1 does nothing")
        << QStringList{ "q=x", "clean", "back" } << 1 << 1 << 1 << "x" << false << 1;
    // Question 2 was never committed, so only T drops, from 2 to 1, and the typed text is lost.
    QTest::newRow("Delete of the new question lowers T and keeps the table")
        << QStringList{ "q=one", "next", "q=typed", "delete" } << 1 << 1 << 1 << "one" << true << 1;
    QTest::newRow("Delete of question 2 of 3 shows the former question 3")
        << QStringList{ "q=one", "next", "q=two", "next", "q=three", "back", "delete" } << 2 << 2
        << 2 << "three" << true << 2;
    // The save puts question 3 into the table first; without it this would be the deletion of an
    // uncommitted question, as two rows above.
    QTest::newRow("Delete of question 3 of 3 shows question 2 of 2")
        << QStringList{ "q=one", "next", "q=two", "next", "q=three", "save", "delete" } << 2 << 2
        << 2 << "two" << true << 2;
    QTest::newRow("blanks at both ends are gone when shown again")
        << QStringList{ "q=  spaced  ", "next", "back" } << 1 << 2 << 2 << "spaced" << true << 2;
    // The flag is cleared while "one" is displayed, so only the switch to "two" can have set it.
    QTest::newRow("moving between different texts sets the flag without typing")
        << QStringList{ "q=one", "next", "q=two", "back", "clean", "next" } << 2 << 2 << 2 << "two"
        << true << 2;
    QTest::newRow("a change to points alone sets the flag")
        << QStringList{ "clean", "p0=15" } << 1 << 1 << 1 << "" << true << 1;
    // Matches the caption of a fresh page exactly; "0" would be a different text.
    QTest::newRow("the points caption written again unchanged leaves the flag clear")
        << QStringList{ "clean", "p0=000" } << 1 << 1 << 1 << "" << false << 1;
    // Both questions have the same texts and differ only in points, 5 against 7, so the move
    // displays a new caption but no new text. Compare the row where the texts differ.
    QTest::newRow("points shown by moving leave the flag clear")
        << QStringList{ "a0=same", "p0=5", "next", "a0=same", "p0=7", "back", "clean", "next" } << 2
        << 2 << 2 << "" << false << 2;
}

void TestQuestionEditor::moving()
{
    QFETCH(QStringList, script);
    QFETCH(int, shown);
    QFETCH(int, total);
    QFETCH(int, highest);
    QFETCH(QString, question);
    QFETCH(bool, changed);
    QFETCH(int, saved);

    QuestionEditor editor;
    run(editor, script);
    QCOMPARE(editor.displayed(), shown);
    QCOMPARE(editor.total(), total);
    QCOMPARE(editor.table().highestIndex(), highest);
    QCOMPARE(editor.page().question, question);
    QCOMPARE(editor.isChanged(), changed);
    // Has to follow the checks above, because it commits the page: in the first row it would raise
    // the highest index from 1 to 2.
    QCOMPARE(int(editor.commitForSave().size()), saved);
    QCOMPARE(editor.total(), saved);
}

void TestQuestionEditor::committedAnswers_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<bool>("emptyAnswer"); // answer a of question 1, as stored
    QTest::addColumn<int>("points"); // its stored points
    QTest::addColumn<QString>("caption"); // its label when question 1 is shown again

    QTest::newRow("half rounds down to even")
        << QStringList{ "a0=Paris", "p0=2.5" } << false << 2 << "2";
    QTest::newRow("half rounds up to even")
        << QStringList{ "a0=Paris", "p0=3.5" } << false << 4 << "4";
    QTest::newRow("lone minus is 0") << QStringList{ "a0=Paris", "p0=-" } << false << 0 << "0";
    QTest::newRow("empty caption is 0") << QStringList{ "a0=Paris", "p0=" } << false << 0 << "0";
    QTest::newRow("negative") << QStringList{ "a0=Paris", "p0=-20" } << false << -20 << "-20";
    // Without a text the slot is stored as zeros, so the 50 is dropped and the caption comes back
    // as "0".
    QTest::newRow("points of an empty answer are not kept")
        << QStringList{ "p0=50" } << true << 0 << "0";
    // Next stores Paris with 10 points first, so the second commit has to wipe a filled slot, not
    // just leave an empty one alone.
    QTest::newRow("a cleared answer is empty again")
        << QStringList{ "a0=Paris", "p0=10", "next", "back", "a0=" } << true << 0 << "0";
}

void TestQuestionEditor::committedAnswers()
{
    QFETCH(QStringList, script);
    QFETCH(bool, emptyAnswer);
    QFETCH(int, points);
    QFETCH(QString, caption);

    QuestionEditor editor;
    editor.setQuestionText(QStringLiteral("Capital of France?"));
    run(editor, script);
    // Next commits question 1 and Back displays it from the table, so the caption checked below
    // comes from the stored points and not from what was typed.
    editor.next();
    editor.back();
    const AnswerSlot &slot = editor.table().at(0).slots[0];
    QCOMPARE(slot.isEmptyAnswer(), emptyAnswer);
    if (emptyAnswer)
        QVERIFY(slot == AnswerSlot()); // zero bytes throughout, not blanks
    QCOMPARE(int(slot.points), points);
    QCOMPARE(editor.page().points[0], caption);
    // The sixth slot lies beyond the five answers the page offers and must stay zero.
    QVERIFY(editor.table().at(0).slots[5] == AnswerSlot());
}

// Deleting question 2 moves "three" from index 2 to index 1, and its stored number has to follow
// from 3 to 2, both in the table and in what is saved.
void TestQuestionEditor::deleteKeepsNumbersInStep()
{
    QuestionEditor editor;
    run(editor, { "q=one", "next", "q=two", "next", "q=three", "back" });
    QCOMPARE(editor.table().at(2).number, qint16(3));
    editor.deleteDisplayed();
    QCOMPARE(editor.table().at(1).number, qint16(2));
    const QVector<TestRecord> saved = editor.commitForSave();
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved[1].number, qint16(2));
    QCOMPARE(trimBlanks(saved[1].textValue()), QStringLiteral("three"));
}

void TestQuestionEditor::nextRefusesQuestion254()
{
    QuestionEditor editor;
    // The editor starts on question 1, so 252 presses reach question 253.
    for (int i = 1; i < TestFormat::MaxQuestions; ++i)
        QCOMPARE(editor.next(), QuestionEditor::NextResult::Created);
    QCOMPARE(editor.displayed(), 253);
    editor.setQuestionText(QStringLiteral("the last one"));
    // A refused Next must leave the page, its typed text and the total as they were.
    QCOMPARE(editor.next(), QuestionEditor::NextResult::Refused);
    QCOMPARE(editor.displayed(), 253);
    QCOMPARE(editor.total(), 253);
    QCOMPARE(editor.page().question, QStringLiteral("the last one"));
    QCOMPARE(editor.commitForSave().size(), 253);
    // Moving back and forth below the limit still works.
    QVERIFY(editor.back());
    // Shown, not Created: question 253 already exists, so the limit doesn't apply.
    QCOMPARE(editor.next(), QuestionEditor::NextResult::Shown);
    QCOMPARE(editor.page().question, QStringLiteral("the last one"));
}

void TestQuestionEditor::loadCopiesTheFileUnchanged()
{
    QVector<TestRecord> file(2);
    file[0].number = 1;
    file[0].setText(QStringLiteral("  first  "));
    file[0].slots[0].setText(QStringLiteral("yes"));
    file[0].slots[0].points = 7;
    file[0].slots[5].points = 99; // never read
    file[1].number = 9; // kept as stored until committed
    QuestionEditor editor;
    editor.load(file);
    QCOMPARE(editor.total(), 2);
    QCOMPARE(editor.table().highestIndex(), 2);
    QCOMPARE(editor.page().question, QStringLiteral("first"));
    QCOMPARE(editor.page().points[0], QStringLiteral("7"));
    // Loading doesn't renumber: the second record keeps its 9 although it is question 2.
    QCOMPARE(editor.table().at(1).number, qint16(9));
    // The exception to the plain copy: the 99 in the sixth slot is not taken over.
    QCOMPARE(editor.table().at(0).slots[5].points, qint16(0));
    // The stored text keeps its outer blanks; only the page shows it trimmed.
    QVERIFY(editor.table().at(0).text == file[0].text);
}

// No application object is created, so code tested here can't rely on one. The moc include is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestQuestionEditor)
#include "tst_questioneditor.moc"
