// Thirty exams finishing at the same moment into one results file that does not exist yet:
// separate processes, each appending rows through ResultsFile. Every row must arrive whole,
// once, on its own line, after one header row; a report read meanwhile never takes a row
// being written for a damaged one. Built twice: with the system's usual lock and with flock()
// (QUIZZANO_RESULTS_FLOCK).
#include "appenderrow.h"
#include "csvreader.h"
#include "resultsfile.h"
#include "resultsreport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

#ifndef RESULTS_APPENDER
#define RESULTS_APPENDER "results_appender"
#endif

namespace {

constexpr int Writers = 30;
constexpr int RowsWhileReported = 20;
constexpr int Readers = 10;

using Processes = std::vector<std::unique_ptr<QProcess>>;

// Writers that each append rows rows to path, all beginning at the same moment, late enough
// for all of them to have started by then (*together: they had).
Processes startWriters(const QString &path, int rows, bool *together)
{
    const QString helper = QDir(QCoreApplication::applicationDirPath()).filePath(RESULTS_APPENDER);
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
    Processes writers;
    for (int id = 0; id < Writers; ++id) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(
            helper,
            { "append", path, QString::number(id), QString::number(start), QString::number(rows) });
        writers.push_back(std::move(process));
    }
    *together = QDateTime::currentMSecsSinceEpoch() < start;
    return writers;
}

// Checks the rows of a file that every writer finished appending rows rows to.
void checkEveryRow(const QString &path, int rows)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Csv::Contents read = Csv::read(file.readAll());
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.records.size(), 1 + Writers * rows);
    QCOMPARE(read.records.at(0).fields, ResultsCsv::headerFields(253));
    QSet<QString> seen;
    QVector<int> nextOf(Writers, 0);
    for (int i = 1; i < read.records.size(); ++i) {
        const Csv::Record &record = read.records.at(i);
        QCOMPARE(record.line, i + 1);
        const QStringList name = record.fields.value(1).split(' ');
        QCOMPARE(name.size(), 4);
        const int id = name.at(1).toInt();
        const int n = name.at(3).toInt();
        QVERIFY(id >= 0 && id < Writers);
        // Each writer's rows arrive in the order it wrote them, none twice, all whole.
        QCOMPARE(n, nextOf[id]++);
        QVERIFY(!seen.contains(record.fields.value(1)));
        seen.insert(record.fields.value(1));
        QCOMPARE(record.fields, ResultsCsv::rowFields(helperRow(id, n)));
    }
}

} // namespace

class TestConcurrentResults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void manyFinishAtOnce();
    void reportedWhileManyFinish();
};

void TestConcurrentResults::manyFinishAtOnce()
{
    constexpr int Rows = 5;
    QTemporaryDir dir;
    const QString path = dir.filePath("class.tst.results.csv");
    bool together = false;
    Processes writers = startWriters(path, Rows, &together);
    QVERIFY2(together, "the writers took too long to start to begin together");
    for (auto &process : writers) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    checkEveryRow(path, Rows);
    // Nothing but the rows is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ "class.tst.results.csv" });
}

namespace {

struct Reports
{
    QStringList faults;
    int partial = 0; // reports that came while some rows were still to come
    int attempts = 0; // in the last report
};

// Reports on path again and again, as a teacher might, until the writers are done.
Reports reportAgainAndAgain(const QString &path, const std::atomic<bool> &writersDone)
{
    Reports reports;
    for (;;) {
        const bool last = writersDone;
        const bool existed = QFile::exists(path);
        QByteArray bytes;
        bool settled = false;
        QString error;
        if (!ResultsFile(path).read(&bytes, &settled, &error)) {
            // Before the first writer has made the file.
            if (existed)
                reports.faults.append(error);
        } else {
            const Csv::Contents csv
                = Csv::read(bytes, settled ? Csv::End::Complete : Csv::End::MayBeCutShort);
            const ResultsReport::Report report = ResultsReport::build(csv, nullptr);
            for (const Csv::Problem &p : report.damaged)
                reports.faults.append(QStringLiteral("line %1: %2").arg(p.line).arg(p.reason));
            const int now
                = report.versions.isEmpty() ? 0 : int(report.versions.first().attempts.size());
            if (now < reports.attempts)
                reports.faults.append(
                    QStringLiteral("%1 attempts after %2").arg(now).arg(reports.attempts));
            reports.attempts = now;
            if (now > 0 && now < Writers * RowsWhileReported)
                ++reports.partial;
        }
        if (last || !reports.faults.isEmpty())
            return reports;
    }
}

} // namespace

// Teachers run the report again and again while the class finishes: every report holds only
// whole rows, never a damaged one, and never fewer rows than the one before.
void TestConcurrentResults::reportedWhileManyFinish()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("class.tst.results.csv");
    bool together = false;
    Processes writers = startWriters(path, RowsWhileReported, &together);
    QVERIFY2(together, "the writers took too long to start to begin together");

    std::atomic<bool> writersDone{ false };
    std::vector<std::future<Reports>> readers;
    for (int i = 0; i < Readers; ++i)
        readers.push_back(
            std::async(std::launch::async, reportAgainAndAgain, path, std::cref(writersDone)));
    for (auto &process : writers) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    writersDone = true;
    int partial = 0;
    for (auto &reader : readers) {
        const Reports reports = reader.get();
        QVERIFY2(reports.faults.isEmpty(), qPrintable(reports.faults.join('\n')));
        QCOMPARE(reports.attempts, Writers * RowsWhileReported);
        partial += reports.partial;
    }
    QVERIFY2(partial > 0, "no report came while the class was finishing");
    checkEveryRow(path, RowsWhileReported);
}

QTEST_GUILESS_MAIN(TestConcurrentResults)
#include "tst_concurrentresults.moc"
