// The candidate's attempt without a window, linked against the exam's widget-free library
// alone: what a results page reads of it, and a test file rewritten while it is taken.

#include "examattempt.h"
#include "testfixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Fixture;

namespace {

// Five questions whose every text and point value carries the version: question q of
// version v has answers worth v + 10 * q (right) and -v (wrong).
QVector<TestRecord> versionQuestions(int version, int count)
{
    QVector<TestRecord> questions;
    for (int q = 1; q <= count; ++q) {
        questions.append(
            question(q, QStringLiteral("v%1 question %2").arg(version).arg(q),
                     { Answer({ QStringLiteral("v%1 right").arg(version), version + 10 * q }),
                       Answer({ QStringLiteral("v%1 wrong").arg(version), -version }) }));
    }
    return questions;
}

QByteArray testBytes(int version, int count)
{
    const QVector<TestRecord> questions = versionQuestions(version, count);
    QByteArray bytes = MakeHeaderRecord(qint16(count), QString(), QStringLiteral("pw"),
                                        qint16(SumOfPositivePoints(questions, count)),
                                        QStringLiteral("Version %1").arg(version))
                           .toBytes();
    for (const TestRecord &record : questions)
        bytes += record.toBytes();
    return bytes;
}

bool beginAttempt(ExamAttempt &attempt, const QString &path)
{
    const QString refusal = attempt.open(path, path, ExamAttempt::Entry::CommandLine);
    if (!refusal.isEmpty()) {
        qWarning("%s", qPrintable(refusal));
        return false;
    }
    attempt.begin(QStringLiteral("Ann"));
    return true;
}

} // namespace

class TestExamAttempt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void reviewedQuestionsForAResultsPage();
    void fileRewrittenWhileTaken_data();
    void fileRewrittenWhileTaken();
    void fileReplacedByANewOneIsTakenToTheEnd();
    void fileChangedDuringTheReview();
    void fileRewrittenWhileTheNameIsGiven_data();
    void fileRewrittenWhileTheNameIsGiven();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

void TestExamAttempt::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestExamAttempt::reviewedQuestionsForAResultsPage()
{
    // Question 2 has its answers in slots b and d: they are rows a. and b.
    const QVector<TestRecord> questions{
        question(1, QStringLiteral("One"), { Answer({ "yes", 10 }), Answer({ "no", -5 }) }),
        question(2, QStringLiteral("Two"),
                 { Answer(), Answer({ "b", 4 }), Answer(), Answer({ "d", 0 }) }),
    };
    const QString testPath = writeTest(path("t.tst"), QStringLiteral("Two questions"), questions);
    ExamAttempt attempt;
    QVERIFY(beginAttempt(attempt, testPath));
    attempt.toggle(1); // "no", -5
    attempt.next();
    attempt.toggle(1); // "d", 0
    attempt.next();
    QVERIFY(attempt.isFinished());
    QVERIFY(attempt.resultsShowing());
    QCOMPARE(attempt.results().result, (ScoreResult{ -5, 0, 2 }));
    QCOMPARE(attempt.results().greatestPoints, 14);
    QCOMPARE(attempt.results().userName, QStringLiteral("Ann"));
    QCOMPARE(attempt.results().title, QStringLiteral("Two questions"));

    bool complete = false;
    const QVector<ReviewedQuestion> reviewed = attempt.reviewedQuestions(&complete);
    QVERIFY(complete);
    QCOMPARE(reviewed.size(), 2);
    QCOMPARE(reviewed[0].number, 1);
    QCOMPARE(reviewed[0].text.trimmed(), QStringLiteral("One"));
    QCOMPARE(reviewed[1].rows.size(), 2);
    const struct
    {
        int question, row;
        const char *text;
        int points;
        bool chosen;
        RowMarks marks;
    } expected[] = {
        { 0, 0, "yes", 10, false, { true, false, true, 10 } },
        { 0, 1, "no", -5, true, { false, true, true, -5 } },
        { 1, 0, "b", 4, false, { true, false, true, 4 } },
        { 1, 1, "d", 0, true, { false, true, true, 0 } },
    };
    for (const auto &e : expected) {
        const ReviewedRow &row = reviewed[e.question].rows[e.row];
        QCOMPARE(row.text.trimmed(), QString::fromLatin1(e.text));
        QCOMPARE(row.points, qint16(e.points));
        QCOMPARE(row.chosen, e.chosen);
        QCOMPARE(row.marks, e.marks);
    }
}

void TestExamAttempt::fileRewrittenWhileTaken_data()
{
    QTest::addColumn<QByteArray>("rewritten");

    // Each is written into the file the attempt holds open, as a copy over it does.
    QTest::newRow("another version, the same size") << testBytes(2, 5);
    QTest::newRow("four questions where there were five") << testBytes(2, 4);
    QTest::newRow("cut short in the middle of a record") << testBytes(2, 5).left(3 * 1170 + 500);
    QTest::newRow("emptied") << QByteArray();
    QTest::newRow("a record appended") << testBytes(1, 5) + testBytes(2, 1).mid(1170);
}

void TestExamAttempt::fileRewrittenWhileTaken()
{
    QFETCH(QByteArray, rewritten);
    const QString testPath = path("t.tst");
    writeBytes(testPath, testBytes(1, 5));
    ExamAttempt attempt;
    QVERIFY(beginAttempt(attempt, testPath));
    attempt.toggle(0); // question 1, worth 11
    attempt.next();
    attempt.toggle(0); // question 2, worth 21
    attempt.toggle(1); // and -1
    QVERIFY(attempt.takeNotices().isEmpty());

    writeBytes(testPath, rewritten);
    attempt.next();
    // The test ends with what was answered, all of it from the version that was begun.
    QVERIFY(attempt.fileChanged());
    QVERIFY(attempt.isFinished());
    QVERIFY(attempt.resultsShowing());
    const QStringList notices = attempt.takeNotices();
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0].startsWith(QLatin1String("The test file has been changed")));
    QCOMPARE(attempt.results().result, (ScoreResult{ 31, 2, 1 }));
    QCOMPARE(attempt.results().questionCount, 5);
    QCOMPARE(attempt.results().title, QStringLiteral("Version 1"));

    // The review keeps to the question on display, of the first version, under its own number;
    // the candidate is not told again.
    for (int i = 0; i < 3; ++i) {
        attempt.back();
        QVERIFY(!attempt.resultsShowing());
        QCOMPARE(attempt.currentQuestion(), 2);
        QCOMPARE(attempt.question().question.trimmed(), QStringLiteral("v1 question 2"));
        QCOMPARE(attempt.circles(), (std::array<bool, 5>{ true, true, false, false, false }));
        QCOMPARE(attempt.reviewMarks()[1], (RowMarks{ false, true, true, -1 }));
        attempt.next();
        QVERIFY(attempt.resultsShowing());
        QCOMPARE(attempt.results().result, (ScoreResult{ 31, 2, 1 }));
    }
    QVERIFY(attempt.takeNotices().isEmpty());
    bool complete = true;
    attempt.reviewedQuestions(&complete);
    QVERIFY(!complete);
}

void TestExamAttempt::fileReplacedByANewOneIsTakenToTheEnd()
{
    // A save puts a new file in the old one's place; the file held open is still the version
    // that was begun, whole, and the test goes on to its end.
    const QString testPath = path("t.tst");
    writeBytes(testPath, testBytes(1, 5));
    ExamAttempt attempt;
    QVERIFY(beginAttempt(attempt, testPath));
    attempt.next();
    QString error;
    QVERIFY2(WriteTestFile(testPath, 3, QString(), QStringLiteral("pw"), 30,
                           QStringLiteral("Version 2"), versionQuestions(2, 3), &error),
             qPrintable(error));
    for (int q = 3; q <= 5; ++q) {
        attempt.toggle(0);
        attempt.next();
        QCOMPARE(attempt.currentQuestion(), q);
        QCOMPARE(attempt.question().question.trimmed(), QStringLiteral("v1 question %1").arg(q));
    }
    attempt.toggle(0);
    attempt.next();
    QVERIFY(attempt.isFinished());
    QVERIFY(!attempt.fileChanged());
    QVERIFY(attempt.takeNotices().isEmpty());
    QCOMPARE(attempt.results().result, (ScoreResult{ 21 + 31 + 41 + 51, 4, 0 }));
}

void TestExamAttempt::fileChangedDuringTheReview()
{
    const QString testPath = path("t.tst");
    writeBytes(testPath, testBytes(1, 3));
    ExamAttempt attempt;
    QVERIFY(beginAttempt(attempt, testPath));
    attempt.toggle(0);
    for (int i = 0; i < 3; ++i)
        attempt.next();
    QVERIFY(attempt.isFinished());
    const ScoreResult scored = attempt.results().result;
    attempt.back();
    QCOMPARE(attempt.currentQuestion(), 3);

    writeBytes(testPath, testBytes(2, 3));
    attempt.back();
    // Question 2 of the new version is never shown: the review stays on question 3 of the
    // first, and the results are those of the test as it was taken.
    QCOMPARE(attempt.takeNotices().size(), 1);
    QVERIFY(attempt.resultsShowing());
    QCOMPARE(attempt.results().result, scored);
    attempt.back();
    QCOMPARE(attempt.currentQuestion(), 3);
    QCOMPARE(attempt.question().question.trimmed(), QStringLiteral("v1 question 3"));
}

void TestExamAttempt::fileRewrittenWhileTheNameIsGiven_data()
{
    QTest::addColumn<QByteArray>("rewritten");
    QTest::addColumn<int>("count"); // of the test taken; 0: none can be
    QTest::newRow("another version, the same size") << testBytes(2, 5) << 5;
    QTest::newRow("four questions where there were five") << testBytes(2, 4) << 4;
    QTest::newRow("emptied") << QByteArray() << 0;
}

// The file is written over between its opening and the name given: no question of it has
// been shown, so the candidate takes it as it now stands, from its header on; a file that is
// no test any more ends the attempt at once, as the candidate is told.
void TestExamAttempt::fileRewrittenWhileTheNameIsGiven()
{
    QFETCH(QByteArray, rewritten);
    QFETCH(int, count);
    const QString testPath = path("t.tst");
    writeBytes(testPath, testBytes(1, 5));
    ExamAttempt attempt;
    QCOMPARE(attempt.open(testPath, testPath, ExamAttempt::Entry::CommandLine), QString());
    writeBytes(testPath, rewritten);
    QCOMPARE(attempt.begin(QStringLiteral("Ann")), count > 0);

    if (count == 0) {
        const QStringList notices = attempt.takeNotices();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].startsWith(QLatin1String("The test file has been changed")));
        QVERIFY(attempt.isFinished());
        QVERIFY(attempt.resultsShowing());
        QCOMPARE(attempt.results().result, ScoreResult());
        attempt.back();
        QVERIFY(attempt.resultsShowing());
        return;
    }
    QVERIFY(attempt.takeNotices().isEmpty());
    QCOMPARE(attempt.title(), QStringLiteral("Version 2"));
    QCOMPARE(attempt.questionCount(), count);
    for (int q = 1; q <= count; ++q) {
        QCOMPARE(attempt.currentQuestion(), q);
        QCOMPARE(attempt.question().question.trimmed(), QStringLiteral("v2 question %1").arg(q));
        attempt.toggle(0);
        attempt.next();
    }
    QVERIFY(attempt.isFinished());
    QVERIFY(!attempt.fileChanged());
    QVERIFY(attempt.takeNotices().isEmpty());
    int score = 0;
    for (int q = 1; q <= count; ++q)
        score += 2 + 10 * q;
    QCOMPARE(attempt.results().result, (ScoreResult{ score, count, 0 }));
    QCOMPARE(attempt.results().greatestPoints, score);
}

QTEST_GUILESS_MAIN(TestExamAttempt)
#include "tst_examattempt.moc"
