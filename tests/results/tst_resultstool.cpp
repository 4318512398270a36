// `quizzano results` as a teacher runs it: init beside a test, and the report in its three
// forms over a file with attempts, another version's rows and damaged rows; both while exams
// append to the file.
#include "resultrow.h"
#include "resultsfixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "appenderrow.h"
#include "csvreader.h"

#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Runs the quizzano program as a separate process and checks its exit code, standard output,
// standard error and the files it leaves. Before a test, a small test file is written and its hash
// taken; rows carrying that hash count as attempts at this version, and others are reported apart.
// A second program, results_appender, plays the exams: it holds the file's lock or appends rows
// while quizzano runs. Tests that need attempts call writeClass() first, since the results file is
// removed before each of them.
QString helperPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("results_appender");
}

struct Run
{
    // Stays -1 when the program does not start, crashes or runs out of time, so a comparison with
    // 0, 1 or 2 fails.
    int exitCode = -1;
    QString out;
    QString err;
};

// Looks for the program in the folder named by QUIZZANO_BIN_DIR and waits at most 30 seconds.
// Output is read only after a normal exit; otherwise the Run comes back with its defaults, so a
// test should compare the exit code before the texts.
Run quizzano(const QStringList &arguments)
{
    QProcess process;
    process.start(QDir(qEnvironmentVariable("QUIZZANO_BIN_DIR")).filePath("quizzano"), arguments);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Replaces what the file held before. A partial write counts as a failure, and the file is closed
// on return, before another process is started to read it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestResultsTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void initRefuses_data();
    void initRefuses();
    void initSaysWhenOnlyTheTeacherMayWrite_data();
    void initSaysWhenOnlyTheTeacherMayWrite();
    void usage_data();
    void usage();
    void textReport();
    void jsonReport();
    void csvTable();
    void anotherTestGiven();
    void scriptsWithoutTheTestAreTold_data();
    void scriptsWithoutTheTestAreTold();
    void notAResultsFile();
    void emptyFileHasNoAttempts();
    void reportWhileAnAppendIsUnderWay_data();
    void reportWhileAnAppendIsUnderWay();
    void initWhileOthersBeginTheFile();

private:
    // One folder serves all tests of this class and is not emptied between them. Only the small
    // test and its results file are renewed by init(); a test that makes other files has to
    // overwrite or remove what an earlier data row left.
    QTemporaryDir m_dir;
    QString m_test;
    QString m_results;
    // Hash of the bytes of m_test. Rows written with it belong to the version of the test that
    // lies beside the results file.
    QString m_sha;
    void writeClass();
};

// Qt Test calls this slot by its name before each test function and again for each data row, so
// every one starts with a new small test and no results file.
void TestResultsTool::init()
{
    m_test = m_dir.filePath("small.tst");
    QVERIFY(ResultsFixture::writeSmallTest(m_test));
    m_results = m_test + ".results.csv";
    QFile::remove(m_results);
    // Taken from the file just written rather than kept as a constant, so the hash follows the
    // fixture when that changes.
    m_sha = ResultsCsv::sha256Text(ResultsFixture::fileBytes(m_test));
}

// TEST and CSV stand for paths known only once the test runs. Exit code 1 means the command was
// understood but could not be carried out, 2 that the arguments themselves were wrong.
void TestResultsTool::initRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("existing"); // what lies where the results file would go
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("created") << QStringList{ "results", "init", "TEST" } << QString() << 0
                             << QString();
    QTest::newRow("exists") << QStringList{ "results", "init", "TEST" } << "old rows" << 1
                            << "exists already";
    QTest::newRow("not a test") << QStringList{ "results", "init", "CSV" } << QString() << 1
                                << "cannot use";
    QTest::newRow("no test named")
        << QStringList{ "results", "init" } << QString() << 2 << "takes one argument";
    QTest::newRow("option with init")
        << QStringList{ "results", "init", "TEST", "--json" } << QString() << 2 << "no options";
}

void TestResultsTool::initRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, existing);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // A null string means that no file is put there; an empty one would create an empty file.
    if (!existing.isNull())
        QVERIFY(writeFile(m_results, existing.toUtf8()));
    const QString notATest = m_dir.filePath("notes.txt");
    QVERIFY(writeFile(notATest, "just text"));
    arguments.replaceInStrings("TEST", m_test);
    arguments.replaceInStrings("CSV", notATest);
    const Run run = quizzano(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        // Compares all bytes: a new file holds the header row for the two questions of the small
        // test and nothing else.
        QCOMPARE(ResultsFixture::fileBytes(m_results),
                 ResultsCsv::recordLine(ResultsCsv::headerFields(2)));
        QVERIFY(run.out.contains(m_results));
        return;
    }
    QVERIFY2(run.err.startsWith("quizzano") && run.err.contains(message), qPrintable(run.err));
    // A refusal must leave the old rows byte for byte; where there was no file, no content may
    // have appeared.
    QCOMPARE(ResultsFixture::fileBytes(m_results), existing.toUtf8());
    // The ending is added to the whole file name, so the file to look for is
    // notes.txt.results.csv.
    QVERIFY(!QFile::exists(notATest + ".results.csv"));
}

void TestResultsTool::initSaysWhenOnlyTheTeacherMayWrite_data()
{
    // The candidates sign in under accounts of their own. The test runs as root, whose group
    // is named as it is, as a user's private group is.
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("folderMode");
    // The mode the new file should end up with. In the class's folder umask 022 alone would turn
    // 0666 into 0644; the expected 0664 shows that init itself lets the group write.
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("told");
    QTest::newRow("the teacher's own folder") << 022 << 0755 << 0644 << true;
    // The mode is 0664 here too, but the group is the teacher's own, so nobody else gains by it
    // and the message is still due. The mode alone does not decide.
    QTest::newRow("the teacher's own folder, the own group may write")
        << 002 << 0755 << 0664 << true;
    // ... and a class's folder is given to the class's group (here nogroup).
    QTest::newRow("the class's folder") << 022 << 02775 << 0664 << false;
}

void TestResultsTool::initSaysWhenOnlyTheTeacherMayWrite()
{
#ifdef Q_OS_UNIX
    const QFileInfo mine(m_test);
    // Compares names, not numbers: the case rests on a group called the same as its user. Giving
    // the folder to a foreign group needs root.
    if (mine.owner() != mine.group() || ::geteuid() != 0)
        QSKIP("Run as root, whose own group is named as it is and who can give a folder to "
              "another group.");
    QFETCH(int, umask);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(bool, told);
    // The octal digits make a folder for each row: 022 and 0755 give 22755, 002 and 0755 give
    // 2755, 022 and 02775 give 222775.
    const QString folder
        = m_dir.filePath(QString::number(umask, 8) + QString::number(folderMode, 8));
    QVERIFY(QDir().mkpath(folder));
    // Only the row with the set-group-ID bit changes the group; uid_t(-1) leaves the owner as it
    // is. The chmod comes after mkpath and chown, so the folder has exactly the row's mode
    // whatever those two did to it.
    if (folderMode & 02000)
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid_t(-1), gid_t(65534)), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
    const QString test = folder + "/small.tst";
    QVERIFY(ResultsFixture::writeSmallTest(test));
    // The umask belongs to the whole process and is inherited by quizzano. It is set just for the
    // run and put back before the first check, because a failing check returns at once and would
    // leave it changed for later tests.
    const mode_t umaskBefore = ::umask(mode_t(umask));
    const Run run = quizzano({ "results", "init", test });
    ::umask(umaskBefore);
    QCOMPARE(run.exitCode, 0);
    struct stat made = {};
    QCOMPARE(::stat(QFile::encodeName(test + ".results.csv").constData(), &made), 0);
    // The mask drops the file type from st_mode and keeps the permissions with the three special
    // bits, so a stray one of those would show as well.
    QCOMPARE(int(made.st_mode & 07777), fileMode);
    QCOMPARE(run.err.contains("only you may write to " + test + ".results.csv"), told);
    if (told)
        QVERIFY2(run.err.startsWith("quizzano: ") && run.err.contains("chmod g+w"),
                 qPrintable(run.err));
#else
    QSKIP("Unix permissions");
#endif
}

// The a.csv of these rows is not created, yet they expect 2 and not 1: mistakes in the arguments
// are reported before the file is looked for.
void TestResultsTool::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList{ "results", "--help" } << 0;
    QTest::newRow("no file") << QStringList{ "results" } << 2;
    QTest::newRow("two files") << QStringList{ "results", "a.csv", "b.csv" } << 2;
    QTest::newRow("json and csv") << QStringList{ "results", "a.csv", "--json", "--csv" } << 2;
    QTest::newRow("unknown option") << QStringList{ "results", "a.csv", "--xml" } << 2;
    QTest::newRow("missing file") << QStringList{ "results", "/nonexistent/a.csv" } << 1;
}

// Help asked for goes to standard output, complaints to standard error. The usage text is required
// only with exit code 2; a missing file gets a message without it being asked for.
void TestResultsTool::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Run run = quizzano(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0)
        QVERIFY(run.out.contains("Usage: quizzano results init TEST.tst"));
    else
        QVERIFY2(run.err.startsWith("quizzano"), qPrintable(run.err));
    if (exitCode == 2)
        QVERIFY(run.err.contains("Usage: quizzano results"));
}

void TestResultsTool::writeClass()
{
    QVERIFY(writeFile(m_results, ResultsFixture::classRows(m_sha)));
}

void TestResultsTool::textReport()
{
    writeClass();
    // The test beside the file is found and its points used.
    const Run run = quizzano({ "results", m_results });
    QCOMPARE(run.exitCode, 0);
    const QString &out = run.out;
    // The figures follow from three attempts with 100, 50 and 0 percent: the mean is 150 / 3 = 50
    // and the median the middle one, 50. Bob's result must not enter them.
    const QStringList expected{ "Attempts: 3",
                                "mean 50.00%, median 50.00%, lowest 0.00%, highest 100.00%",
                                "=Ann",
                                "2026-12-22T09:30:00+01:00",
                                "Question 1: nobody circled answer c",
                                "Question 2: discrimination 0.00 is below 0.2",
                                "Other versions of the test",
                                "SHA-256: " + QString(64, 'b'),
                                "line 3: ",
                                "a. Ten (10)" };
    for (const QString &text : expected)
        QVERIFY2(out.contains(text), qPrintable(text + "\n" + out));
    // Bob's row is reported only with its own version, after the figures.
    QVERIFY(out.indexOf("Bob") > out.indexOf("Other versions"));
    QVERIFY(!out.contains("Xyzzy42"));
}

void TestResultsTool::jsonReport()
{
    writeClass();
    const Run run = quizzano({ "results", m_results, "--json", "--test", m_test });
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray attempts = json["attempts"].toArray();
    QCOMPARE(attempts.size(), 3);
    QCOMPARE(attempts.at(0)["name"].toString(), "=Ann");
    QCOMPARE(attempts.at(1)["line"].toInt(), 5);
    QCOMPARE(json["percentage"]["median"].toDouble(), 50.0);
    const QJsonArray questions = json["questions"].toArray();
    QCOMPARE(questions.size(), 2);
    const QJsonObject q1 = questions.at(0).toObject();
    QCOMPARE(q1["number"].toInt(), 1);
    // The counts add up to the three attempts, 2 + 1 + 0. An answer nobody chose must be listed
    // with 0, not left out.
    QCOMPARE(q1["chosen"].toObject(), (QJsonObject{ { "a", 2 }, { "b", 1 }, { "c", 0 } }));
    // Earned 10, 10, -5 on question 1 of 10: difficulty 0.5.
    QCOMPARE(q1["difficulty"].toDouble(), 0.5);
    QVERIFY(q1["discrimination"].isDouble());
    QCOMPARE(q1["text"].toString(), "Question 1");
    QCOMPARE(questions.at(1)["chosen"].toObject(), (QJsonObject{ { "a", 2 }, { "b", 1 } }));
    QCOMPARE(json["other_versions"].toArray().size(), 1);
    QCOMPARE(json["other_versions"][0]["attempts"][0]["name"].toString(), "Bob");
    QCOMPARE(json["damaged_rows"].toArray().size(), 1);
    QCOMPARE(json["damaged_rows"][0]["line"].toInt(), 3);
    QVERIFY(!run.out.contains("Xyzzy42"));
}

void TestResultsTool::csvTable()
{
    writeClass();
    const Run run = quizzano({ "results", m_results, "--csv" });
    QCOMPARE(run.exitCode, 0);
    // Reading the output back with the CSV reader also checks its quoting. Three records are
    // expected: the header and one for each of the two questions.
    const Csv::Contents table = Csv::read(run.out.toUtf8());
    QVERIFY(table.problems.isEmpty());
    QCOMPARE(table.records.size(), 3);
    QCOMPARE(table.records.at(0).fields.mid(0, 7),
             (QStringList{ "number", "question", "chosen_a", "chosen_b", "chosen_c", "chosen_d",
                           "chosen_e" }));
    // Question 1 has answers a to c: nobody chose c, which gives 0, while d and e do not exist and
    // stay blank. The mean is (10 + 10 - 5) / 3 = 5 points, and 5 of 10 gives 0.5000.
    QCOMPARE(table.records.at(1).fields.mid(0, 10),
             (QStringList{ "1", "Question 1", "2", "1", "0", "", "", "5.0000", "10", "0.5000" }));
    QVERIFY(table.records.at(1).fields.last().contains("nobody circled answer c"));
}

void TestResultsTool::anotherTestGiven()
{
    writeClass();
    const QString other = m_dir.filePath("other.tst");
    QVERIFY(ResultsFixture::writeSmallTest(other));
    QFile file(other);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Overwrites seven bytes in place; ReadWrite does not truncate, so the file keeps its length
    // and only its hash changes.
    QVERIFY(file.seek(2) && file.write("Changed") == 7); // other notes: another version
    file.close();
    const Run run = quizzano({ "results", m_results, "--json", "--test", other });
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json["attempts"].toArray().size(), 0);
    // Two versions, because the three attempts at the small test now belong to another version
    // just as Bob's does.
    QCOMPARE(json["other_versions"].toArray().size(), 2);
}

void TestResultsTool::scriptsWithoutTheTestAreTold_data()
{
    QTest::addColumn<QString>("format"); // empty: the text report
    QTest::addColumn<bool>("besideTheTest");
    QTest::addColumn<bool>("told");
    // Three formats, each with and without the test beside the file, make six rows. Only --csv and
    // --json without the test expect the note on standard error.
    for (const char *format : { "", "--csv", "--json" }) {
        QTest::addRow("%s beside the test", *format ? format : "text") << format << true << false;
        // The text report says it in its place, on standard output.
        QTest::addRow("%s without the test", *format ? format : "text")
            << format << false << (*format != 0);
    }
}

void TestResultsTool::scriptsWithoutTheTestAreTold()
{
    QFETCH(QString, format);
    QFETCH(bool, besideTheTest);
    QFETCH(bool, told);
    writeClass();
    // The file stays in the same folder as the test, but its name no longer leads there.
    const QString results = besideTheTest ? m_results : m_dir.filePath("class.csv");
    if (!besideTheTest) {
        // QFile::rename does not replace an existing file, and init() does not remove the
        // class.csv of an earlier row.
        QFile::remove(results);
        QVERIFY(QFile::rename(m_results, results));
    }
    QStringList arguments{ "results", results };
    if (!format.isEmpty())
        arguments << format;
    const Run run = quizzano(arguments);
    QCOMPARE(run.exitCode, 0);
    const QString note = QStringLiteral("quizzano: Mean points, difficulty, discrimination and "
                                        "answers nobody circled need the test: add --test "
                                        "TEST.tst.\n");
    // Compares the whole of standard error, so in the other cases it has to be empty.
    QCOMPARE(run.err, told ? note : QString());
    // What a script reads is the same either way.
    QVERIFY(!run.out.contains("need the test") || format.isEmpty());
}

void TestResultsTool::notAResultsFile()
{
    QVERIFY(writeFile(m_results, "name,mark\r\nBob,3\r\n"));
    const Run run = quizzano({ "results", m_results });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("is not a results file"), qPrintable(run.err));
    // Nothing may reach standard output, where a script could take it for a report.
    QVERIFY(run.out.isEmpty());
}

// An exam makes the file, then writes its header row with the first row: in between the file
// is empty, and a report then finds no attempts yet.
void TestResultsTool::emptyFileHasNoAttempts()
{
    // No bytes at all, unlike a file with a wrong first line: this one is accepted with exit code
    // 0.
    QVERIFY(writeFile(m_results, ""));
    const Run run = quizzano({ "results", m_results });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("No attempts recorded."), qPrintable(run.out));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
}

void TestResultsTool::reportWhileAnAppendIsUnderWay_data()
{
    // Whether the process holding the lock still lives while the report runs; this alone decides
    // if the torn row is left out or damaged.
    QTest::addColumn<bool>("holderAlive");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("title"); // of the row being written
    const QString small = QStringLiteral("Small test");
    QTest::newRow("append under way") << true << false << small;
    QTest::newRow("append under way, JSON") << true << true << small;
    // Cut short after the title's second line, which reads as a record on its own.
    QTest::newRow("append under way, a title of three lines")
        << true << false << QStringLiteral("Small\r\ntest\r\nof three lines");
    QTest::newRow("append killed") << false << false << small;
    QTest::newRow("append killed, JSON") << false << true << small;
}

// The file ends in part of a row while an exam holds the lock: the report neither waits for
// long nor calls the row damaged, and says it is left out. Once the exam has died holding it,
// what it left is a damaged row like any other.
void TestResultsTool::reportWhileAnAppendIsUnderWay()
{
    QFETCH(bool, holderAlive);
    QFETCH(bool, json);
    QFETCH(QString, title);
    ResultRow fayRow = ResultsFixture::row("Fay", m_sha, 10, "50.00%", 1, 0, { "a", "" });
    fayRow.title = title;
    const QByteArray fay = ResultsCsv::recordLine(ResultsCsv::rowFields(fayRow));
    QVERIFY(writeFile(m_results, ResultsFixture::classRows(m_sha) + fay.first(fay.size() / 2)));
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(helperPath(), { "hold", m_results });
    // The helper prints its line once it has the lock. Without this wait the report could run
    // before the lock is taken and call the row damaged.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));
    if (!holderAlive) {
        holder.kill();
        // kill() only asks for the end. The process must be gone before the report starts, or its
        // lock might still be found held.
        QVERIFY(holder.waitForFinished());
    }
    QStringList arguments{ "results", m_results };
    if (json)
        arguments << "--json";
    QElapsedTimer took;
    took.start();
    const Run run = quizzano(arguments);
    // Read before the helper is stopped, so that its end is not counted. The helper has to live
    // until here, as the lock must last for the whole report.
    const qint64 elapsed = took.elapsed();
    holder.kill();
    holder.waitForFinished();
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(elapsed < 15000, qPrintable(QString::number(elapsed)));

    // Line 3 was torn long ago; Fay's row is line 7.
    QList<int> damaged;
    if (json) {
        const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
        for (const QJsonValue &row : report["damaged_rows"].toArray())
            damaged.append(row["line"].toInt());
        QCOMPARE(report["attempts"].toArray().size(), 3);
    } else {
        QVERIFY(run.out.contains("Attempts: 3"));
        // MultilineOption lets ^ match at the start of each line of the output, not just at its
        // very beginning.
        static const QRegularExpression damagedLine(QStringLiteral("^  line (\\d+): "),
                                                    QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch &m : damagedLine.globalMatch(run.out))
            damaged.append(m.captured(1).toInt());
    }
    const QString leftOut = QStringLiteral("quizzano: line 7 of %1 was still being written and "
                                           "is left out; run the report again to count it\n")
                                .arg(m_results);
    if (holderAlive) {
        QCOMPARE(damaged, QList<int>{ 3 });
        QCOMPARE(run.err, leftOut);
    } else {
        QCOMPARE(damaged, (QList<int>{ 3, 7 }));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }
}

// Teachers who create the file twice at once, while exams of the class already wait for it
// (an exam records into the file beside its test once it is there): one init creates it, the
// others leave it as it is, and every exam's row is whole after one header row.
void TestResultsTool::initWhileOthersBeginTheFile()
{
    constexpr int Inits = 6;
    constexpr int Exams = 6;
    std::vector<std::unique_ptr<QProcess>> exams;
    for (int id = 0; id < Exams; ++id) {
        exams.push_back(std::make_unique<QProcess>());
        exams.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        exams.back()->start(helperPath(),
                            { "append-once-there", m_results, QString::number(id), "1" });
        // Makes sure that the exams are running before the first init is started.
        QVERIFY(exams.back()->waitForStarted());
    }
    std::vector<std::unique_ptr<QProcess>> inits;
    // Starts all of them without waiting in between, so that they overlap; the waiting is left to
    // the next loop.
    for (int i = 0; i < Inits; ++i) {
        inits.push_back(std::make_unique<QProcess>());
        inits.back()->start(QDir(qEnvironmentVariable("QUIZZANO_BIN_DIR")).filePath("quizzano"),
                            { "results", "init", m_test });
    }
    int created = 0;
    for (auto &init : inits) {
        QVERIFY(init->waitForFinished(30000));
        const QString err = QString::fromUtf8(init->readAllStandardError());
        if (init->exitCode() == 0) {
            ++created;
            continue;
        }
        QCOMPARE(init->exitCode(), 1);
        QCOMPARE(
            err,
            QStringLiteral("quizzano: %1 exists already; it was left as it is\n").arg(m_results));
    }
    // Exactly one: two would mean that one init had replaced the file of another, none that nobody
    // made it.
    QCOMPARE(created, 1);
    for (auto &exam : exams) {
        QVERIFY(exam->waitForFinished(30000));
        QCOMPARE(exam->exitCode(), 0);
    }
    const Csv::Contents read = Csv::read(ResultsFixture::fileBytes(m_results));
    QVERIFY(read.problems.isEmpty());
    // The header and one row from each exam, 1 + 6 = 7. A lost row, a second header or a row
    // written twice would change the count.
    QCOMPARE(read.records.size(), 1 + Exams);
    QVERIFY(ResultsCsv::isHeaderRow(read.records.first().fields));
    // The exams finish in no fixed order, so the rows are looked up in a set instead of by
    // position.
    QSet<QString> rows;
    for (int i = 1; i < read.records.size(); ++i)
        rows.insert(read.records.at(i).fields.join(','));
    for (int id = 0; id < Exams; ++id)
        QVERIFY(rows.contains(ResultsCsv::rowFields(helperRow(id, 0)).join(',')));
}

// No graphical application is needed, so the test runs without a display; starting processes and
// finding the helper's folder work with the core application.
QTEST_GUILESS_MAIN(TestResultsTool)
#include "tst_resultstool.moc"
