// The exam's logic without windows: gap closing, the answer state table, scoring, the
// percentage, the review marks, the caption and name texts and the hand-off commands.

#include "answerstatetable.h"
#include "examfixtures.h"
#include "examtexts.h"
#include "handoffcommands.h"
#include "questionlayout.h"
#include "reviewmarks.h"
#include "scoring.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using Fixture::Answer;
using Points = std::array<qint16, 6>;

// Checks the exam's rules by direct calls, without opening a window. Most tests come in pairs: the
// function ending in _data fills a table, and Qt Test calls its partner once per row, which
// fetches the columns by name and compares the result. Answers follow one path through them: gap
// closing turns a stored record into rows with points, the state table holds those points with the
// choices, and scoring and review marks read them from there. Points is declared as a metatype so
// that it can be a column of such a table.
Q_DECLARE_METATYPE(Points)

class TestExamLogic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gapClosing_data();
    void gapClosing();
    void findNextAnswer_data();
    void findNextAnswer();
    void tableGrowsAndChecksIndices();
    void scoring_data();
    void scoring();
    void scoringMatchesAPlainCount_data();
    void scoringMatchesAPlainCount();
    void percent_data();
    void percent();
    void reviewMarks_data();
    void reviewMarks();
    void captionBar();
    void userName_data();
    void userName();
    void commands_data();
    void commands();
    void registrarPresence_data();
    void registrarPresence();
};

// Each row gives a question record, the texts expected on screen from the top, and the points per
// row. 252 stands for a row without an answer; the sixth entry belongs to no row and stays 0.
void TestExamLogic::gapClosing_data()
{
    QTest::addColumn<TestRecord>("record");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Points>("rowPoints");

    const auto a = [](const char *text, int points) {
        return Answer({ QString::fromLatin1(text), points });
    };
    // The texts in slots 0, 2 and 4 move up to rows 0, 1 and 2 and take their points 1, 3 and 5
    // with them; rows 3 and 4 become 252.
    QTest::newRow("slots 0, 2 and 4")
        << Fixture::question(1, "q", { a("A", 1), Answer(), a("C", 3), Answer(), a("E", 5) })
        << QStringList{ "A", "C", "E" } << Points{ 1, 3, 5, 252, 252, 0 };
    QTest::newRow("only slot 4") << Fixture::question(
        1, "q", { Answer(), Answer(), Answer(), Answer(), a("E", -7) })
                                 << QStringList{ "E" } << Points{ -7, 252, 252, 252, 252, 0 };
    QTest::newRow("no answer") << Fixture::question(1, "q", QVector<Answer>(5)) << QStringList{}
                               << Points{ 252, 252, 252, 252, 252, 0 };
    QTest::newRow("five answers") << Fixture::question(
        1, "q", { a("A", 1), a("B", 2), a("C", 3), a("D", 4), a("E", 5) })
                                  << QStringList{ "A", "B", "C", "D", "E" }
                                  << Points{ 1, 2, 3, 4, 5, 0 };
    // D is worth 0 points and is still shown: the text decides whether a slot counts as filled,
    // not its points.
    QTest::newRow("slots 1 and 3")
        << Fixture::question(1, "q", { Answer(), a("B", 2), Answer(), a("D", 0) })
        << QStringList{ "B", "D" } << Points{ 2, 0, 252, 252, 252, 0 };
    QTest::newRow("last slot empty")
        << Fixture::question(1, "q", { a("A", 1), a("B", 2), a("C", 3), a("D", 4) })
        << QStringList{ "A", "B", "C", "D" } << Points{ 1, 2, 3, 4, 252, 0 };
    // Blanks are a text: the row is shown, and it is blank.
    QTest::newRow("answer of blanks")
        << Fixture::question(1, "q", { a("   ", 2), Answer(), a("C", 3) })
        << QStringList{ "   ", "C" } << Points{ 2, 3, 252, 252, 252, 0 };
    // A damaged file's points can neither pose as a hidden row nor leave -99..100.
    QTest::newRow("points out of range")
        << Fixture::question(1, "q", { a("A", 252), a("B", -300), a("C", 32767) })
        << QStringList{ "A", "B", "C" } << Points{ 100, -99, 100, 252, 252, 0 };
}

void TestExamLogic::gapClosing()
{
    QFETCH(TestRecord, record);
    QFETCH(QStringList, shown);
    QFETCH(Points, rowPoints);

    // The shown rows must form an unbroken run from row 0. That is why one comparison of i with
    // the number of texts settles both the flag and the text of a row: below it the row is shown,
    // from it on it is hidden and its text empty.
    const QuestionLayout layout = CloseAnswerGaps(record);
    QCOMPARE(layout.shownCount(), shown.size());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(layout.shown[size_t(i)], i < shown.size());
        // Texts are used as stored: blank-padded to the field's width.
        QCOMPARE(layout.answers[size_t(i)],
                 i < shown.size() ? shown[i].leftJustified(TestFormat::AnswerWidth) : QString());
    }
    QCOMPARE(layout.rowPoints, rowPoints);
}

// The search includes the start row and runs towards the last one without wrapping round. 0 means
// that nothing was found.
void TestExamLogic::findNextAnswer_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("found");

    QTest::newRow("next one") << QStringList{ "", "", "x", "", "y" } << 1 << 2;
    QTest::newRow("skips to the last") << QStringList{ "", "", "", "", "y" } << 3 << 4;
    // Row 0 holds a text but lies before the start, so this 0 is the result for none left and not
    // the index of that row.
    QTest::newRow("none left") << QStringList{ "x", "", "", "", "" } << 1 << 0;
    // A start of 5 is one past the last row and must give 0 without reading beyond the array.
    QTest::newRow("start past the rows") << QStringList{ "", "", "", "", "y" } << 5 << 0;
    QTest::newRow("start itself") << QStringList{ "", "x", "", "", "" } << 1 << 1;
}

void TestExamLogic::findNextAnswer()
{
    QFETCH(QStringList, answers);
    QFETCH(int, start);
    QFETCH(int, found);
    std::array<QString, 5> rows;
    for (int i = 0; i < 5; ++i)
        rows[size_t(i)] = answers[i];
    QCOMPARE(FindNextAnswer(rows, start), found);
}

// The table begins with two elements, indices 0 and 1, and growTo() names the highest index
// wanted, not a count. Asking for less than it already has changes nothing.
void TestExamLogic::tableGrowsAndChecksIndices()
{
    AnswerStateTable table;
    QCOMPARE(table.highestIndex(), 1);
    table.element(1)->rowChosen[0] = 255;
    table.growTo(1);
    QCOMPARE(table.highestIndex(), 1);
    table.growTo(7);
    QCOMPARE(table.highestIndex(), 7);
    // Growing keeps what was entered before, and the elements added start out in the default
    // state.
    QCOMPARE(table.element(1)->rowChosen[0], quint8(255));
    QCOMPARE(*table.element(7), AnswerState());
    table.growTo(3);
    QCOMPARE(table.highestIndex(), 7);
    // An index outside the table gives a null pointer on either side, so callers have to check it
    // before use.
    QVERIFY(!table.element(8));
    QVERIFY(!table.element(-1));
    // reset() both shrinks the table to its two elements and clears them: the 255 set in element 1
    // above is gone.
    table.reset();
    QCOMPARE(table.highestIndex(), 1);
    QCOMPARE(*table.element(1), AnswerState());
}

namespace {

// A table of questions: each is a list of (points, chosen) rows; the rows after them hold no
// answer. One spare element follows, as after a full walk through the test.
using Rows = QVector<QPair<int, bool>>;
AnswerStateTable tableOf(const QVector<Rows> &questions)
{
    AnswerStateTable table;
    // Growing to the number of questions, not one less, leaves the spare element: 253 questions
    // fill indices 0 to 252 and index 253 stays unused.
    table.growTo(int(questions.size()));
    for (int q = 0; q < questions.size(); ++q) {
        AnswerState &state = *table.element(q);
        for (int i = 0; i < 5; ++i) {
            const bool present = i < questions[q].size();
            state.rowPoints[size_t(i)]
                = present ? qint16(questions[q][i].first) : AnswerState::NoAnswer;
            // The && binds tighter than the ?:, so a row gets 255 when it is both present and
            // chosen, and otherwise 0.
            state.rowChosen[size_t(i)] = present && questions[q][i].second ? 255 : 0;
        }
    }
    return table;
}

} // namespace

// Correct and incorrect count chosen answers, not questions, so one question can add to both.
// Points left unchosen add to none of the three figures.
void TestExamLogic::scoring_data()
{
    QTest::addColumn<QVector<Rows>>("questions");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");

    QTest::newRow("nothing chosen")
        << QVector<Rows>{ { { 10, false }, { -5, false } }, { { 3, false } } } << 0 << 0 << 0;
    // The two chosen answers add up to -5 + -3 = -8, so a total may fall below zero.
    QTest::newRow("only negative answers")
        << QVector<Rows>{ { { 10, false }, { -5, true } }, { { -3, true }, { 4, false } } } << -8
        << 0 << 2;
    // A chosen answer worth nothing leaves the score alone but still counts as incorrect, since
    // only points above 0 make an answer correct.
    QTest::newRow("a chosen 0-point answer")
        << QVector<Rows>{ { { 10, false }, { 0, true } } } << 0 << 0 << 1;
    // 10 + 3 + 2 = 15 from three chosen answers on two questions, hence three correct.
    QTest::newRow("everything right") << QVector<Rows>{ { { 10, true }, { -5, false } },
                                                        { { 3, true }, { 2, true }, { 0, false } } }
                                      << 15 << 3 << 0;
    QTest::newRow("1 of 3") << QVector<Rows>{ { { 1, true }, { 2, false } } } << 1 << 1 << 0;
    QTest::newRow("2 of 3") << QVector<Rows>{ { { 1, true }, { 1, true }, { 1, false } } } << 2 << 2
                            << 0;
    // 10 - 5 = 5: the wrong choice lowers the score without cancelling the right one, and each is
    // counted on its own side.
    QTest::newRow("10 and -5 on one question")
        << QVector<Rows>{ { { 10, true }, { -5, true } } } << 5 << 1 << 1;

    // Choosing an answer on the last question alone catches a loop that stops one element early,
    // as the score would then be 0 instead of 10.
    QVector<Rows> large(253, Rows{ { 10, false }, { -5, false } });
    large.last() = Rows{ { 10, true }, { -5, false } };
    QTest::newRow("the last of 253 questions counts") << large << 10 << 1 << 0;

    // 253 x 5 answers of -99: far below the 16-bit range, counted exactly.
    const QVector<Rows> worst(253, Rows(5, { -99, true }));
    // That is a score of -125235 with 1265 incorrect answers.
    QTest::newRow("below -32768") << worst << -99 * 5 * 253 << 0 << 5 * 253;
}

void TestExamLogic::scoring()
{
    QFETCH(QVector<Rows>, questions);
    QFETCH(int, score);
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    AnswerStateTable table = tableOf(questions);
    // Neither the spare element nor a chosen hidden row is scored.
    table.element(table.highestIndex())->rowPoints = { 50, 50, 50, 50, 50, 0 };
    // If the spare element were scored, it would add 5 x 50 = 250 points and five correct answers
    // to every row of the table.
    table.element(table.highestIndex())->rowChosen = { 255, 255, 255, 255, 255, 0 };
    // Row 4 of the first question is hidden in all rows of the data except the last, where it is
    // already chosen, so the expected figures hold either way.
    table.element(0)->rowChosen[4] = 255;
    const ScoreResult expected{ score, correct, incorrect };
    QCOMPARE(ScoreAnswers(table), expected);
}

// The number includes the spare element: 2 means one scored question and 254 means 253 of them.
// With 40000 the indices also go past 32767, the end of the signed 16-bit range.
void TestExamLogic::scoringMatchesAPlainCount_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("two elements") << 2 << 1u;
    QTest::newRow("a full test") << 254 << 7u;
    // Far more than a test holds: the counters must not wrap.
    QTest::newRow("40000 elements") << 40000 << 3u;
}

// Fills a table at random, keeps its own tally while filling, and expects ScoreAnswers() to agree.
// The seed comes from the data row, so a failing case can be run again with the same numbers.
void TestExamLogic::scoringMatchesAPlainCount()
{
    QFETCH(int, elements);
    QFETCH(quint32, seed);
    // Every kind of entry: hidden rows, points at both ends of the 16-bit range, choice bytes
    // other than 0 and 255 (which do not count), and entry 5 filled in (never scored).
    QRandomGenerator random(seed);
    // 251 and 253 lie on either side of the 252 that marks a hidden row. They must score as
    // ordinary points, so the mark has to be compared exactly and not as a range.
    const qint16 values[] = { 252, 100, -99, 0, 1, -1, 32767, -32768, 251, 253 };
    const quint8 choices[] = { 0, 255, 254, 1 };
    AnswerStateTable table;
    // growTo() takes the highest index, hence one less than the number of elements.
    table.growTo(elements - 1);
    ScoreResult expected;
    for (int q = 0; q < elements; ++q) {
        AnswerState &state = *table.element(q);
        for (int i = 0; i < 6; ++i) {
            state.rowPoints[size_t(i)] = values[random.bounded(10)];
            state.rowChosen[size_t(i)] = choices[random.bounded(4)];
            const int points = state.rowPoints[size_t(i)];
            // What is left out here is the rule under test: the last element, entry 5, hidden
            // rows, and any choice byte that is not exactly 255. Everything else adds its points,
            // and 0 or less counts as incorrect.
            if (q == elements - 1 || i == 5 || points == 252 || state.rowChosen[size_t(i)] != 255)
                continue;
            expected.score += points;
            (points > 0 ? expected.correct : expected.incorrect) += 1;
        }
    }
    QCOMPARE(ScoreAnswers(table), expected);
}

void TestExamLogic::percent_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("greatest");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("1 of 3") << 1 << 3 << "en_US"
                            << "33.33%";
    // 2 / 3 is 66.666..., so the text is rounded to two decimals and not cut off.
    QTest::newRow("2 of 3") << 2 << 3 << "en_US"
                            << "66.67%";
    QTest::newRow("all") << 15 << 15 << "en_US"
                         << "100.00%";
    QTest::newRow("zero") << 0 << 15 << "en_US"
                          << "0.00%";
    // A score below zero shows as zero per cent, never as a negative figure.
    QTest::newRow("negative") << -8 << 15 << "en_US"
                              << "0.00%";
    QTest::newRow("comma locale") << 1 << 3 << "de_DE"
                                  << "33,33%";
    // 30000 of 200 is 15000 per cent: the text is not capped at 100, and the thousands separator
    // usual for this locale is left out.
    QTest::newRow("no group separator") << 30000 << 200 << "en_US"
                                        << "15000.00%";
    // With no points to be had there is nothing to divide by, so zero or a negative maximum gives
    // 0.00% whatever the score.
    QTest::newRow("no greatest points") << 5 << 0 << "en_US"
                                        << "0.00%";
    QTest::newRow("negative greatest points") << 5 << -10 << "en_US"
                                              << "0.00%";
}

void TestExamLogic::percent()
{
    QFETCH(int, score);
    QFETCH(int, greatest);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // The locale is passed in, so the result does not depend on the settings of the machine that
    // runs the test.
    QCOMPARE(PercentText(score, greatest, QLocale(locale)), text);
}

// An answer worth more than 0 is marked proper whether or not it was chosen. One worth 0 or less
// is marked wrong only if it was chosen, and otherwise gets no mark. The points appear beside
// either mark.
void TestExamLogic::reviewMarks_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("proper");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<bool>("showPoints");

    QTest::newRow("chosen, worth 10") << 10 << true << true << true << false << true;
    QTest::newRow("not chosen, worth 10") << 10 << false << true << true << false << true;
    QTest::newRow("chosen, worth 0") << 0 << true << true << false << true << true;
    QTest::newRow("chosen, worth -5") << -5 << true << true << false << true << true;
    QTest::newRow("not chosen, worth -5") << -5 << false << true << false << false << false;
    QTest::newRow("not chosen, worth 0") << 0 << false << true << false << false << false;
    // The row is flagged as chosen, yet being hidden outweighs that and nothing is marked.
    QTest::newRow("hidden row") << 252 << true << false << false << false << false;
}

void TestExamLogic::reviewMarks()
{
    QFETCH(int, points);
    QFETCH(bool, chosen);
    QFETCH(bool, shown);
    QFETCH(bool, proper);
    QFETCH(bool, wrong);
    QFETCH(bool, showPoints);

    // The row under test is row 2; the rows around it hold a chosen 7 that stays marked.
    AnswerState state;
    state.rowPoints = { 7, 7, qint16(points), 7, 7, 0 };
    state.rowChosen = { 255, 255, quint8(chosen ? 255 : 0), 255, 255, 0 };
    const auto marks = ReviewMarksOf(state, { true, true, shown, true, true });
    // When the points are not shown, the mark holds 0 in their place, so for an unchosen -5 the
    // expected value is 0 and not -5.
    const RowMarks expected{ proper, wrong, showPoints, showPoints ? qint16(points) : qint16(0) };
    QCOMPARE(marks[2], expected);
    for (int i : { 0, 1, 3, 4 })
        QCOMPARE(marks[size_t(i)], (RowMarks{ true, false, true, 7 }));
}

void TestExamLogic::captionBar()
{
    const QString text = ExamTexts::captionBarText(QStringLiteral("Rivers"), QStringLiteral("Ann"));
    QCOMPARE(text, QStringLiteral("       Q u i z z a n o  Exam : Rivers - Ann"));
    // The 31 characters before the title are 7 blanks, 15 for the spaced-out name, 2 blanks, 4 for
    // the word Exam and 3 for the colon with its blanks.
    QCOMPARE(text.indexOf(QLatin1String("Rivers")), 31);
}

// The name is the box's text with the blanks around it removed, while the box itself keeps what
// was typed.
void TestExamLogic::userName_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("boxAfter");

    QTest::newRow("plain") << "Ann"
                           << "Ann"
                           << "Ann";
    QTest::newRow("blanks around") << "  Ann Lee "
                                   << "Ann Lee"
                                   << "  Ann Lee ";
    QTest::newRow("empty") << ""
                           << "Incognito"
                           << "Incognito";
    // The test for emptiness comes before trimming, so a box of blanks is not replaced: its name
    // ends up empty and the blanks stay.
    QTest::newRow("blanks only") << "   "
                                 << ""
                                 << "   ";
}

void TestExamLogic::userName()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, boxAfter);
    const ExamTexts::UserName result = ExamTexts::userNameFromBox(box);
    QCOMPARE(result.name, name);
    QCOMPARE(result.boxText, boxAfter);
}

// The test path comes with its quotes, as the exam keeps it. The Windows rows name their style
// explicitly, so they run on any platform; the style is passed as an int to fit a plain column.
void TestExamLogic::commands_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("testPath");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QString>("registrarText");
    QTest::addColumn<QString>("registrarPath");

    const int win = int(ProgramPaths::Style::Windows);
    // The folder already ends in a separator here, so the program's name must follow without a
    // second one.
    QTest::newRow("drive root") << "C:\\"
                                << "\"C:\\a.tst\"" << win << "\"C:\\QuizzanC.exe\" \"C:\\a.tst\""
                                << "\"C:\\Modify.exe\""
                                << "C:\\Modify.exe";
    QTest::newRow("folder and test with blanks")
        << "D:\\Exam"
        << "\"D:\\Exam\\Tests\\Unit 1.tst\"" << win
        << "\"D:\\Exam\\QuizzanC.exe\" \"D:\\Exam\\Tests\\Unit 1.tst\""
        << "\"D:\\Exam\\Modify.exe\""
        << "D:\\Exam\\Modify.exe";
    QTest::newRow("deeper folder")
        << "C:\\Program Files\\Quizzano\\bin"
        << "\"E:\\t.tst\"" << win
        << "\"C:\\Program Files\\Quizzano\\bin\\QuizzanC.exe\" \"E:\\t.tst\""
        << "\"C:\\Program Files\\Quizzano\\bin\\Modify.exe\""
        << "C:\\Program Files\\Quizzano\\bin\\Modify.exe";
#ifndef Q_OS_WIN
    const int native = int(ProgramPaths::Style::Native);
    QTest::newRow("native root") << "/"
                                 << "\"/t.tst\"" << native << "\"/QuizzanC\" \"/t.tst\""
                                 << "\"/Modify\""
                                 << "/Modify";
    // Nothing in the path is escaped: the blank, the $( ) and the backquotes appear in the command
    // text as they are, between the quotes.
    QTest::newRow("native, shell characters")
        << "/opt/quiz zano"
        << "\"/home/a/$(rm x); `y`.tst\"" << native
        << "\"/opt/quiz zano/QuizzanC\" \"/home/a/$(rm x); `y`.tst\""
        << "\"/opt/quiz zano/Modify\""
        << "/opt/quiz zano/Modify";
#endif
}

void TestExamLogic::commands()
{
    QFETCH(QString, folder);
    QFETCH(QString, testPath);
    QFETCH(int, style);
    QFETCH(QString, editText);
    QFETCH(QString, registrarText);
    QFETCH(QString, registrarPath);

    const auto s = ProgramPaths::Style(style);
    // The argument is compared with the path less its first and last character, the quotes:
    // "C:\a.tst" has 10 characters with them and 8 without. The command text puts quotes around it
    // again.
    const ProgramPaths::Command edit = HandOffCommands::editCommand(folder, testPath, s);
    QCOMPARE(edit.text(), editText);
    // The test path is one argument, whatever it holds.
    QCOMPARE(edit.arguments, QStringList{ testPath.mid(1, testPath.size() - 2) });
    const ProgramPaths::Command registrar = HandOffCommands::registrarCommand(folder, s);
    QCOMPARE(registrar.text(), registrarText);
    QVERIFY(registrar.arguments.isEmpty());
    // The registrar's path is the program of the command without quotes, the form needed to find
    // and delete the file.
    QCOMPARE(HandOffCommands::registrarPath(registrar), registrarPath);
    QCOMPARE(HandOffCommands::registrarPath(registrar), registrar.program);
}

void TestExamLogic::registrarPresence_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("present");
    QTest::newRow("file") << "file" << true;
    QTest::newRow("absent") << "absent" << false;
    QTest::newRow("folder") << "folder" << false;
}

// The path is built by the same function as the command, so the file or folder lands exactly where
// registrarPresent() has to look. For the absent case nothing is created, and the temporary folder
// stays empty.
void TestExamLogic::registrarPresence()
{
    QFETCH(QString, kind);
    QFETCH(bool, present);
    QTemporaryDir dir;
    const QString path = HandOffCommands::registrarCommand(dir.path()).program;
    if (kind == QLatin1String("file"))
        Fixture::writeBytes(path, "#!/bin/sh\n");
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    QCOMPARE(HandOffCommands::registrarPresent(dir.path()), present);
}

// Runs with a core application only, so these tests need no display; a test that opens a window
// cannot be added here.
QTEST_GUILESS_MAIN(TestExamLogic)
#include "tst_examlogic.moc"
