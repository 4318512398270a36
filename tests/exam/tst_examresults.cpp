// The exam's results recording: off unless the teacher turned it on, a row once per attempt
// when the results page is reached (with --results or a results file beside the test), and a
// file that cannot be written answered with Retry and Cancel while the results page shows.
#include "csvreader.h"
#include "examfixtures.h"
#include "resultsfile.h"
#include "resultsreport.h"
#include "unprivileged.h"

#include <QDirIterator>
#include <QProcess>

using Fixture::Answer;

namespace {

// Message boxes that run a step of the test's own (mending the folder) when they come up.
class HookedMessages : public ScriptedMessageBoxService
{
public:
    Button show(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                const QString &text) override
    {
        if (onShow)
            onShow();
        return ScriptedMessageBoxService::show(parent, icon, buttons, title, text);
    }
    std::function<void()> onShow;
};

struct RecordingExam
{
    HookedMessages messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    std::unique_ptr<ExamWindow> window;
    // What the chooser does when another test is opened.
    QList<Fixture::ScriptedChooser::Action> chooserActions;

    bool start(const QString &programFolder, const QString &test, const QString &results,
               const QString &name)
    {
        const Services services{ &messages, &processes, &help };
        window = std::make_unique<ExamWindow>(
            services, ExamWindow::StartUpArguments{ programFolder, test, results },
            [this](ExamWindow *) {
                auto chooser = std::make_unique<Fixture::ScriptedChooser>();
                chooser->actions = chooserActions;
                return chooser;
            });
        Fixture::PromptLog log;
        Fixture::answerPrompt(&log, name);
        return window->startUp();
    }
    void circle(int row) { QTest::mouseClick(window->lblLetter[row], Qt::LeftButton); }
    void next() { QTest::mouseClick(window->imgNextB, Qt::LeftButton); }
    void back() { QTest::mouseClick(window->imgBackB, Qt::LeftButton); }
    bool resultsShowing() const { return !window->picResults->isHidden(); }
    QString recordingLine() const
    {
        return window->picResults->plblRecorded->isHidden()
            ? QString()
            : window->picResults->plblRecorded->text();
    }
};

// Question 1 has answers at a, c and e only, so the rows a. b. c. show a, c and e.
QVector<TestRecord> gappedQuestions()
{
    QVector<TestRecord> questions = Fixture::simpleQuestions(3);
    questions[0]
        = Fixture::question(1, "Gaps",
                            { Answer({ "first", 10 }), std::nullopt, Answer({ "third", 5 }),
                              std::nullopt, Answer({ "fifth", -5 }) });
    return questions;
}

// Everything under root, with its bytes.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows of a results file, the header left out; empty with a failure noted when damaged.
QList<ResultRow> rowsOf(const QString &path)
{
    const Csv::Contents read = Csv::read(contents(path));
    QList<ResultRow> rows;
    if (!read.problems.isEmpty() || read.records.isEmpty())
        return rows;
    for (int i = 1; i < read.records.size(); ++i) {
        ResultRow row;
        QString reason;
        if (!ResultsCsv::rowFromFields(read.records.at(i).fields, &row, &reason))
            qWarning("line %d: %s", read.records.at(i).line, qPrintable(reason));
        rows.append(row);
    }
    return rows;
}

} // namespace

class TestExamResults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void offWritesNothing();
    void besideTheTest();
    void resultsOptionCreatesTheFile();
    void retryAfterTheFolderIsMade();
    void readOnlyFolderCancelled();
    void anotherTestFromTheResultsPage_data();
    void anotherTestFromTheResultsPage();
    void testCutShortIsRecordedAsTaken();
    void testWrittenWhileTheNameIsGivenIsRecordedAsTaken();
    void reportCountsPointsAsTheExamDid_data();
    void reportCountsPointsAsTheExamDid();
    void commandLine_data();
    void commandLine();

private:
    QTemporaryDir m_dir;
    QString m_root;
    QString m_program;
    QString m_tests;
    QString m_test;
    // Circles answer rows b and c of question 1 (answers c and e), nothing of question 2 and
    // row a of question 3, and goes on to the results page.
    void takeTest(RecordingExam &exam);
};

void TestExamResults::init()
{
    m_root = m_dir.filePath(QString::number(QDateTime::currentMSecsSinceEpoch()));
    m_program = m_root + "/program";
    m_tests = m_root + "/tests";
    QVERIFY(QDir().mkpath(m_program) && QDir().mkpath(m_tests));
    m_test = Fixture::writeTest(m_tests + "/gaps.tst", "Gaps, and \"more\"", gappedQuestions());
}

void TestExamResults::takeTest(RecordingExam &exam)
{
    exam.circle(1);
    exam.circle(2);
    exam.next();
    exam.next();
    exam.circle(0);
    exam.next();
    QVERIFY(exam.resultsShowing());
}

void TestExamResults::offWritesNothing()
{
    const QMap<QString, QByteArray> before = tree(m_root);
    RecordingExam exam;
    QVERIFY(exam.start(m_program, m_test, QString(), "Ann"));
    QVERIFY(!exam.window->recording().isOn());
    takeTest(exam);
    QCOMPARE(exam.recordingLine(), QString());
    QVERIFY(exam.messages.messages().isEmpty());
    exam.window->exitExam();
    QCOMPARE(tree(m_root), before);
}

void TestExamResults::besideTheTest()
{
    const QString results = ResultsFile::besideTest(m_test);
    QString error;
    QVERIFY2(ResultsFile(results).create(3, &error), qPrintable(error));
    RecordingExam exam;
    QVERIFY(exam.start(m_program, m_test, QString(), "=Ann"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    takeTest(exam);
    QCOMPARE(exam.recordingLine(),
             QStringLiteral("Your result was added to %1.").arg(QDir::toNativeSeparators(results)));
    QVERIFY(exam.messages.messages().isEmpty());

    // Reviewing and stepping past the last question again adds nothing.
    exam.back();
    exam.next();
    QVERIFY(exam.resultsShowing());
    const QList<ResultRow> rows = rowsOf(results);
    QCOMPARE(rows.size(), 1);
    const ResultRow &row = rows.first();
    QVERIFY(row.finished >= before && row.finished <= QDateTime::currentDateTime());
    QCOMPARE(row.name, QStringLiteral("=Ann"));
    QCOMPARE(row.title, QStringLiteral("Gaps, and \"more\""));
    QCOMPARE(row.testSha256, ResultsCsv::sha256Text(contents(m_test)));
    QCOMPARE(row.questionCount, 3);
    QCOMPARE(row.greatestPoints, 35);
    // c (5) and e (-5) of question 1, a (10) of question 3.
    QCOMPARE(row.score, 10);
    QCOMPARE(row.percentage, exam.window->picResults->plblPercent->text());
    QCOMPARE(row.correct, 2);
    QCOMPARE(row.incorrect, 1);
    QCOMPARE(row.chosen, (QStringList{ "ce", "", "a" }));
    // The name is written so that a spreadsheet shows it as text.
    QVERIFY(contents(results).contains(",'=Ann,"));
}

void TestExamResults::resultsOptionCreatesTheFile()
{
    const QString beside = ResultsFile::besideTest(m_test);
    QString error;
    QVERIFY(ResultsFile(beside).create(3, &error));
    const QByteArray besideBefore = contents(beside);
    const QString results = m_root + "/class.csv";
    RecordingExam exam;
    QVERIFY(exam.start(m_program, m_test, results, "Bob"));
    takeTest(exam);
    QVERIFY(exam.recordingLine().contains(QDir::toNativeSeparators(results)));
    const Csv::Contents read = Csv::read(contents(results));
    QCOMPARE(read.records.size(), 2);
    QCOMPARE(read.records.at(0).fields, ResultsCsv::headerFields(3));
    QCOMPARE(read.records.at(1).fields.at(1), QStringLiteral("Bob"));
    QCOMPARE(contents(beside), besideBefore);
}

void TestExamResults::retryAfterTheFolderIsMade()
{
    const QString folder = m_root + "/later";
    const QString results = folder + "/class.csv";
    RecordingExam exam;
    exam.messages.queueAnswer(MessageBoxService::Button::Retry);
    bool resultsShownFirst = false;
    exam.messages.onShow = [&] {
        resultsShownFirst = !exam.window->picResults->isHidden();
        QDir().mkpath(folder);
    };
    QVERIFY(exam.start(m_program, m_test, results, "Cy"));
    takeTest(exam);
    QCOMPARE(exam.messages.messages().size(), 1);
    const auto message = exam.messages.last();
    QVERIFY(resultsShownFirst);
    QCOMPARE(message.icon, MessageBoxService::Icon::Warning);
    QCOMPARE(message.buttons, MessageBoxService::Buttons::RetryCancel);
    QCOMPARE(message.title, QStringLiteral("Result not recorded"));
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(results))
                 && message.text.contains("does not exist"),
             qPrintable(message.text));
    const QList<ResultRow> rows = rowsOf(results);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().name, QStringLiteral("Cy"));
    QCOMPARE(rows.first().chosen, (QStringList{ "ce", "", "a" }));
    QVERIFY(exam.recordingLine().startsWith("Your result was added to"));
}

void TestExamResults::readOnlyFolderCancelled()
{
    // The other user must reach the test and the folder; the folder refuses new files, and the
    // results file is the teacher's, which the candidate may read but not write.
    for (const QString &path : { m_dir.path(), m_root, m_tests })
        QVERIFY(QFile::setPermissions(path,
                                      QFile::permissions(path) | QFile::ExeGroup | QFile::ExeOther
                                          | QFile::ReadGroup | QFile::ReadOther));
    const QString results = ResultsFile::besideTest(m_test);
    QString error;
    QVERIFY(ResultsFile(results).create(3, &error));
    const QByteArray before = contents(results);
    QVERIFY(QFile::setPermissions(m_tests,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    RecordingExam exam;
    exam.messages.queueAnswer(MessageBoxService::Button::Retry); // then Cancel
    QVERIFY(exam.start(m_program, m_test, QString(), "Di"));
    {
        Fixture::Unprivileged nobody;
        if (!nobody.effective())
            QSKIP("Permissions do not stop root here, and it could not become another user.");
        takeTest(exam);
    }
    QFile::setPermissions(m_tests, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(exam.messages.messages().size(), 2);
    QVERIFY(exam.messages.last().text.contains(QDir::toNativeSeparators(results)));
    QVERIFY2(exam.messages.last().text.contains("Permission denied"),
             qPrintable(exam.messages.last().text));
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.window->picResults->plblScores->text(), QStringLiteral("10"));
    QCOMPARE(exam.recordingLine(),
             QStringLiteral("Your result was not recorded in %1.")
                 .arg(QDir::toNativeSeparators(results)));
    QCOMPARE(contents(results), before);
    // The review goes on as ever, and the results page comes back without asking again.
    exam.back();
    exam.next();
    QCOMPARE(exam.messages.messages().size(), 2);
}

void TestExamResults::anotherTestFromTheResultsPage_data()
{
    QTest::addColumn<bool>("resultsOption");
    QTest::newRow("--results") << true;
    QTest::newRow("beside each test") << false;
}

void TestExamResults::anotherTestFromTheResultsPage()
{
    // The next candidate opens another test from the results page of the last one: nothing is
    // recorded for the new attempt until it reaches its own results page, and then its own row.
    QFETCH(bool, resultsOption);
    const QString other = Fixture::writeTest(m_tests + "/other.tst", "Other", gappedQuestions());
    const QString option = m_root + "/class.csv";
    QString error;
    if (!resultsOption) {
        QVERIFY(ResultsFile(ResultsFile::besideTest(m_test)).create(3, &error));
        QVERIFY(ResultsFile(ResultsFile::besideTest(other)).create(3, &error));
    }
    const QString firstFile = resultsOption ? option : ResultsFile::besideTest(m_test);
    const QString secondFile = resultsOption ? option : ResultsFile::besideTest(other);
    RecordingExam exam;
    exam.chooserActions = { Fixture::ScriptedChooser::accepting(other) };
    QVERIFY(exam.start(m_program, m_test, resultsOption ? option : QString(), "Ann"));
    takeTest(exam);
    QCOMPARE(rowsOf(firstFile).size(), 1);

    Fixture::PromptLog log;
    Fixture::answerPrompt(&log, "Eli");
    exam.window->openAnotherHandOff();
    QCOMPARE(log.answered, 1);
    QCOMPARE(exam.window->attempt().title(), QStringLiteral("Other"));
    QVERIFY(!exam.resultsShowing());
    QCOMPARE(rowsOf(firstFile).size(), 1);
    QCOMPARE(rowsOf(secondFile).size(), resultsOption ? 1 : 0);

    exam.circle(0);
    exam.next();
    exam.next();
    exam.next();
    QVERIFY(exam.resultsShowing());
    const QList<ResultRow> rows = rowsOf(secondFile);
    QCOMPARE(rows.size(), resultsOption ? 2 : 1);
    QCOMPARE(rows.last().name, QStringLiteral("Eli"));
    QCOMPARE(rows.last().title, QStringLiteral("Other"));
    QCOMPARE(rows.last().testSha256, ResultsCsv::sha256Text(contents(other)));
    QCOMPARE(rows.last().chosen, (QStringList{ "a", "", "" }));
    QCOMPARE(
        exam.recordingLine(),
        QStringLiteral("Your result was added to %1.").arg(QDir::toNativeSeparators(secondFile)));
    QCOMPARE(rowsOf(firstFile).size(), resultsOption ? 2 : 1);
    QVERIFY(exam.messages.messages().isEmpty());
}

void TestExamResults::testCutShortIsRecordedAsTaken()
{
    // The file ends 400 bytes into question 3: the exam shows what it holds of it (answer a,
    // its points cut off, so 0) and scores a circle there. The row says so too, or its own
    // reader would refuse it as damaged and the candidate would be missing from the report.
    QFile cut(m_test);
    QVERIFY(cut.resize(3 * TestFormat::RecordSize + 400));
    cut.close();
    const QString results = m_root + "/class.csv";
    RecordingExam exam;
    QVERIFY(exam.start(m_program, m_test, results, "Flo"));
    exam.next();
    exam.next();
    QCOMPARE(exam.window->lblQuNum->text(), QStringLiteral("3"));
    QVERIFY(exam.window->attempt().rowShown(0));
    QVERIFY(!exam.window->attempt().rowShown(1));
    exam.circle(0);
    exam.next();
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.window->picResults->plblInCorrA->text(), QStringLiteral("1"));

    const Csv::Contents read = Csv::read(contents(results));
    QCOMPARE(read.records.size(), 2);
    ResultRow row;
    QString reason;
    QVERIFY2(ResultsCsv::rowFromFields(read.records.at(1).fields, &row, &reason),
             qPrintable(reason));
    QCOMPARE(row.chosen, (QStringList{ "", "", "a" }));
    QCOMPARE(row.incorrect, 1);
}

void TestExamResults::testWrittenWhileTheNameIsGivenIsRecordedAsTaken()
{
    // The teacher saves over the test in place while the candidate types a name: the candidate
    // takes the new version, and its row must be the new version's (its checksum, and the
    // letters of its answers: row a. is answer b now), or its own report would refuse it.
    const QVector<TestRecord> newVersion{
        Fixture::question(
            1, "New", { std::nullopt, Answer({ "bee", 5 }), std::nullopt, Answer({ "dee", 5 }) }),
    };
    const QByteArray newBytes
        = contents(Fixture::writeTest(m_root + "/new.tst", "New version", newVersion));
    const QString results = m_root + "/class.csv";
    RecordingExam exam;
    const Services services{ &exam.messages, &exam.processes, &exam.help };
    exam.window = std::make_unique<ExamWindow>(
        services, ExamWindow::StartUpArguments{ m_program, m_test, results },
        [](ExamWindow *) { return std::make_unique<Fixture::ScriptedChooser>(); });
    bool writtenUnderThePrompt = false;
    Fixture::PromptLog log;
    std::function<void()> writeOver = [&] {
        if (!qobject_cast<NamePrompt *>(QApplication::activeModalWidget())) {
            QTimer::singleShot(5, &log, writeOver);
            return;
        }
        Fixture::writeBytes(m_test, newBytes);
        writtenUnderThePrompt = true;
        Fixture::answerPrompt(&log, "Ida");
    };
    QTimer::singleShot(0, &log, writeOver);
    QVERIFY(exam.window->startUp());
    QVERIFY(writtenUnderThePrompt);
    QCOMPARE(exam.window->attempt().title(), QStringLiteral("New version"));
    exam.circle(0);
    exam.next();
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.messages.messages().size(), 0);

    const QList<ResultRow> rows = rowsOf(results);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().testSha256, ResultsCsv::sha256Text(newBytes));
    QCOMPARE(rows.first().chosen, QStringList{ "b" });
    QCOMPARE(rows.first().score, 5);
}

void TestExamResults::reportCountsPointsAsTheExamDid_data()
{
    QTest::addColumn<int>("points"); // of answer a of question 1, as a damaged file holds them
    QTest::addColumn<int>("scored"); // what the exam counts for it
    QTest::newRow("over 100") << 150 << 100;
    QTest::newRow("under -99") << -120 << -99;
}

void TestExamResults::reportCountsPointsAsTheExamDid()
{
    // The teacher's report on the test reckons each row's points from the answers chosen; it
    // must come to the score the candidate was shown, or the row is left out as damaged.
    QFETCH(int, points);
    QFETCH(int, scored);
    QVector<TestRecord> questions = gappedQuestions();
    questions[0].slots[0].points = qint16(points);
    const QString test = Fixture::writeTest(m_tests + "/outside.tst", "Outside", questions, 35);
    const QString results = m_root + "/class.csv";
    RecordingExam exam;
    QVERIFY(exam.start(m_program, test, results, "Gil"));
    exam.circle(0);
    exam.next();
    exam.next();
    exam.next();
    QVERIFY(exam.resultsShowing());
    QCOMPARE(exam.window->picResults->plblScores->text(), QString::number(scored));

    ResultsReport::TestKey key;
    QString error;
    QVERIFY2(ResultsReport::loadTest(test, &key, &error), qPrintable(error));
    const ResultsReport::Report report = ResultsReport::build(Csv::read(contents(results)), &key);
    QCOMPARE(report.damaged.size(), 0);
    QCOMPARE(report.versions.size(), 1);
    QCOMPARE(report.versions.first().attempts.size(), 1);
    QCOMPARE(report.versions.first().questions.first().meanPoints, double(scored));
}

void TestExamResults::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("shown");
    QTest::newRow("help") << QStringList{ "--help" } << 0 << "--results FILE";
    QTest::newRow("no file") << QStringList{ "--results" } << 2 << "\"--results\" needs FILE";
}

void TestExamResults::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, shown);
    QProcess exam;
    exam.start(QDir(qEnvironmentVariable("QUIZZANO_BIN_DIR")).filePath("QuizzanE"), arguments);
    QVERIFY(exam.waitForFinished(30000));
    QCOMPARE(exam.exitCode(), exitCode);
    const QString output
        = QString::fromLocal8Bit(exam.readAllStandardOutput() + exam.readAllStandardError());
    QVERIFY2(output.contains(shown), qPrintable(output));
}

QTEST_MAIN(TestExamResults)
#include "tst_examresults.moc"
