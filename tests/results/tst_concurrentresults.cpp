// Thirty exams finishing at the same moment into one results file that does not exist yet:
// separate processes, each appending rows through ResultsFile. Every row must arrive whole,
// once, on its own line, after one header row.
#include "appenderrow.h"
#include "csvreader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

class TestConcurrentResults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void manyFinishAtOnce();
};

void TestConcurrentResults::manyFinishAtOnce()
{
    constexpr int Writers = 30;
    constexpr int Rows = 5;
    QTemporaryDir dir;
    const QString path = dir.filePath("class.tst.results.csv");
    const QString helper
        = QDir(QCoreApplication::applicationDirPath()).filePath("results_appender");

    // Every writer sleeps until the same moment, late enough for all of them to have started.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int id = 0; id < Writers; ++id) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(
            helper,
            { "append", path, QString::number(id), QString::number(start), QString::number(Rows) });
        writers.push_back(std::move(process));
    }
    QVERIFY2(QDateTime::currentMSecsSinceEpoch() < start,
             "the writers took too long to start to begin together");
    for (auto &process : writers) {
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Csv::Contents read = Csv::read(file.readAll());
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.records.size(), 1 + Writers * Rows);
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
    // Nothing but the rows is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ "class.tst.results.csv" });
}

QTEST_GUILESS_MAIN(TestConcurrentResults)
#include "tst_concurrentresults.moc"
