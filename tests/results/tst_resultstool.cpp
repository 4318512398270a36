// `quizzano results` as a teacher runs it: init beside a test, and the report in its three
// forms over a file with attempts, another version's rows and damaged rows.
#include "resultrow.h"
#include "resultsfixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "csvreader.h"

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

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
    void usage_data();
    void usage();
    void textReport();
    void jsonReport();
    void csvTable();
    void anotherTestGiven();
    void notAResultsFile();

private:
    QTemporaryDir m_dir;
    QString m_test;
    QString m_results;
    QString m_sha;
    void writeClass();
};

void TestResultsTool::init()
{
    m_test = m_dir.filePath("small.tst");
    QVERIFY(ResultsFixture::writeSmallTest(m_test));
    m_results = m_test + ".results.csv";
    QFile::remove(m_results);
    m_sha = ResultsCsv::sha256Text(ResultsFixture::fileBytes(m_test));
}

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
    if (!existing.isNull())
        QVERIFY(writeFile(m_results, existing.toUtf8()));
    const QString notATest = m_dir.filePath("notes.txt");
    QVERIFY(writeFile(notATest, "just text"));
    arguments.replaceInStrings("TEST", m_test);
    arguments.replaceInStrings("CSV", notATest);
    const Run run = quizzano(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(ResultsFixture::fileBytes(m_results),
                 ResultsCsv::recordLine(ResultsCsv::headerFields(2)));
        QVERIFY(run.out.contains(m_results));
        return;
    }
    QVERIFY2(run.err.startsWith("quizzano") && run.err.contains(message), qPrintable(run.err));
    QCOMPARE(ResultsFixture::fileBytes(m_results), existing.toUtf8());
    QVERIFY(!QFile::exists(notATest + ".results.csv"));
}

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
    const Csv::Contents table = Csv::read(run.out.toUtf8());
    QVERIFY(table.problems.isEmpty());
    QCOMPARE(table.records.size(), 3);
    QCOMPARE(table.records.at(0).fields.mid(0, 7),
             (QStringList{ "number", "question", "chosen_a", "chosen_b", "chosen_c", "chosen_d",
                           "chosen_e" }));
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
    QVERIFY(file.seek(2) && file.write("Changed") == 7); // other notes: another version
    file.close();
    const Run run = quizzano({ "results", m_results, "--json", "--test", other });
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(json["attempts"].toArray().size(), 0);
    QCOMPARE(json["other_versions"].toArray().size(), 2);
}

void TestResultsTool::notAResultsFile()
{
    QVERIFY(writeFile(m_results, "name,mark\r\nBob,3\r\n"));
    const Run run = quizzano({ "results", m_results });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("is not a results file"), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestResultsTool)
#include "tst_resultstool.moc"
