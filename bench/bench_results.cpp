// The results file: the report over 10,000 rows of a 253-question test against reading the
// file and splitting it into fields, and one append (lock, write, sync, unlock) against a
// plain append of the same bytes with a sync.
#include "benchfixtures.h"
#include "resultsfile.h"
#include "toolcommands.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>

#include <benchmark/benchmark.h>

namespace {

// The benchmarks share one temporary folder, filled on first use with a test and a results file of
// generated rows. The report pair reads that file, while the append pair writes the last generated
// row again and again to files of its own, so the report's input keeps its size however long the
// appends run. Each row's score follows from its circled answers, and its hash is that of the test
// beside it, so the rows agree with the test the report is given.
constexpr int Rows = 10000;

struct Files
{
    // Declared first and so destroyed last; the folder and its contents are removed with it.
    QTemporaryDir dir;
    QString test;
    QString results;
    ResultRow row;

    // The final XXXXXX is replaced with random characters, so runs do not share a folder. The
    // variable lets the files live on another disk, which matters for the benchmarks that sync.
    Files()
        : dir(qEnvironmentVariableIsSet("QUIZZANO_BENCH_DIR")
                  ? qEnvironmentVariable("QUIZZANO_BENCH_DIR") + QStringLiteral("/quizzano-XXXXXX")
                  : QDir::tempPath() + QStringLiteral("/quizzano-bench-XXXXXX"))
    {
        test = dir.filePath(QStringLiteral("class.tst"));
        results = test + QStringLiteral(".results.csv");
        const QVector<TestRecord> questions = BenchFixtures::fullQuestions();
        BenchFixtures::writeTestOrDie(test, questions, QStringLiteral("bench"));
        QFile testFile(test);
        if (!testFile.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark's test");
        // Taken from the bytes on disk, so the test has to be written first. One hash serves all
        // the rows.
        const QString sha = ResultsCsv::sha256Text(testFile.readAll());
        const int greatest = SumOfPositivePoints(questions, BenchFixtures::Questions);

        // Candidates who circle at random; the scores are what their answers are worth.
        QRandomGenerator random(13);
        QByteArray data
            = ResultsCsv::recordLine(ResultsCsv::headerFields(BenchFixtures::Questions));
        for (int n = 0; n < Rows; ++n) {
            ResultRow r;
            // Finishing times are one second apart: the last row, n = 9,999, comes 2 h 46 min 39 s
            // after the first. The fixed offset of one hour keeps them independent of the
            // machine's time zone.
            r.finished = QDateTime(QDate(2026, 12, 22), QTime(9, 0), QTimeZone(3600)).addSecs(n);
            r.name = QStringLiteral("Candidate %1").arg(n);
            r.title = QStringLiteral("Benchmark");
            r.testSha256 = sha;
            r.questionCount = BenchFixtures::Questions;
            r.greatestPoints = greatest;
            for (int q = 0; q < BenchFixtures::Questions; ++q) {
                std::array<bool, 5> chosen{};
                for (int i = 0; i < 5; ++i) {
                    // Each answer has a one in four chance of being circled, independently of the
                    // others, so a question may have several circled or none.
                    chosen[size_t(i)] = random.bounded(4) == 0;
                    if (!chosen[size_t(i)])
                        continue;
                    const int points = questions[q].slots[size_t(i)].points;
                    r.score += points;
                    // This counts circled answers, not questions, and one worth 0 points counts as
                    // incorrect. Answers worth 20, 0 and -10 add 10 to the score, 1 to correct and
                    // 2 to incorrect.
                    ++(points > 0 ? r.correct : r.incorrect);
                }
                r.chosen.append(ResultsCsv::choiceLetters(chosen));
            }
            // A negative score is shown as 0.00%, not as a negative percentage. Otherwise 100.0
            // makes the division a floating-point one: 150 points of 600 give "25.00%".
            r.percentage = r.score <= 0
                ? QStringLiteral("0.00%")
                : QString::number(100.0 * r.score / greatest, 'f', 2) + QLatin1Char('%');
            data += ResultsCsv::recordLine(ResultsCsv::rowFields(r));
            // After the loop this holds the last candidate, whose line the append benchmarks
            // write.
            row = r;
        }
        QFile out(results);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
            qFatal("cannot write the benchmark's results file");
    }
};

Files &files()
{
    static Files f;
    return f;
}

void BM_ReadAndSplit(benchmark::State &state)
{
    Files &f = files();
    for (auto _ : state) {
        QFile file(f.results);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open");
        const QByteArray data = file.readAll();
        qsizetype fields = 0;
        // A bare split that knows nothing of quoting: a comma inside a quoted field would count as
        // a separator. That is enough for a baseline.
        for (const QByteArray &line : data.split('\n')) {
            const QList<QByteArray> parts = line.split(',');
            fields += parts.size();
            benchmark::DoNotOptimize(parts.constData());
        }
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_ResultsReport(benchmark::State &state)
{
    Files &f = files();
    // Laid out like a command line, program name first. The command runs inside this process, so
    // no process start-up is measured.
    const QStringList arguments{ QStringLiteral("quizzano"), QStringLiteral("results"), f.results,
                                 QStringLiteral("--test"), f.test };
    for (auto _ : state) {
        QString text;
        QString errors;
        QTextStream out(&text);
        QTextStream err(&errors);
        if (ToolCommands::run(arguments, out, err) != 0 || !errors.isEmpty())
            state.SkipWithError(qPrintable(errors));
        out.flush();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetLabel("vs=BM_ReadAndSplit:3");
}
BENCHMARK(BM_ResultsReport)->Unit(benchmark::kMillisecond);

void BM_PlainAppendSync(benchmark::State &state)
{
    Files &f = files();
    const QString path = f.dir.filePath(QStringLiteral("plain.csv"));
    const QByteArray bytes = ResultsCsv::recordLine(ResultsCsv::rowFields(f.row));
    for (auto _ : state) {
        QFile file(path);
        // Unbuffered, so that the bytes have left QFile by the time of the sync; otherwise they
        // could still sit in its buffer and the sync would miss them. Opening and closing the file
        // are part of the measured time.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
            || file.write(bytes) != bytes.size() || !SyncFileToDisk(file.handle()))
            state.SkipWithError("cannot append");
    }
}
BENCHMARK(BM_PlainAppendSync)->Unit(benchmark::kMicrosecond);

void BM_ResultsAppend(benchmark::State &state)
{
    Files &f = files();
    ResultsFile file(f.dir.filePath(QStringLiteral("appended.csv")));
    // Prepared before the loop, as in the plain append, so that formatting the row is not part of
    // either time.
    const QByteArray bytes = ResultsCsv::recordLine(ResultsCsv::rowFields(f.row));
    for (auto _ : state) {
        QString error;
        if (!file.appendLine(bytes, f.row.questionCount, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.SetLabel("vs=BM_PlainAppendSync:2");
}
BENCHMARK(BM_ResultsAppend)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
