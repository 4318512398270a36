// Reading and writing a whole 253-question test (296,010 bytes) against one plain read and
// one plain write of the same number of bytes, and the test file dialog's header preview.
#include "benchfixtures.h"
#include "heldtestfile.h"
#include "testfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using BenchFixtures::Questions;
constexpr qint64 FileSize = qint64(Questions + 1) * TestFormat::RecordSize;

// The files live in a folder of their own, in QUIZZANO_BENCH_DIR when set (to measure on
// another disk) or else in the system's temporary folder.
struct Files
{
    Files()
        : dir(qEnvironmentVariableIsSet("QUIZZANO_BENCH_DIR")
                  ? qEnvironmentVariable("QUIZZANO_BENCH_DIR") + QStringLiteral("/quizzano-XXXXXX")
                  : QDir::tempPath() + QStringLiteral("/quizzano-bench-XXXXXX")),
          questions(BenchFixtures::fullQuestions())
    {
        test = dir.filePath(QStringLiteral("full.tst"));
        plain = dir.filePath(QStringLiteral("plain.bin"));
        written = dir.filePath(QStringLiteral("written.tst"));
        BenchFixtures::writeTestOrDie(test, questions, QStringLiteral("secret"));
        QFile file(test);
        if (!file.open(QIODevice::ReadOnly) || file.size() != FileSize)
            qFatal("the benchmark's test file is not %lld bytes", FileSize);
        bytes = file.readAll();
    }
    QTemporaryDir dir;
    QVector<TestRecord> questions;
    QString test;
    QString plain;
    QString written;
    QByteArray bytes;
};

Files &files()
{
    static Files instance;
    return instance;
}

void BM_PlainQFileRead(benchmark::State &state)
{
    QByteArray buffer(FileSize, '\0');
    for (auto _ : state) {
        QFile file(files().test);
        if (!file.open(QIODevice::ReadOnly) || file.read(buffer.data(), FileSize) != FileSize)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

// As the exam reads a test: the file held open, the header, then each question record by its
// number, every one checked against the file's stamp (the file is read a block of records at
// a time, and a block is kept only while the stamp is the opened one's).
void BM_ReadRecordByRecord(benchmark::State &state)
{
    for (auto _ : state) {
        HeldTestFile file;
        if (!file.open(files().test, nullptr))
            state.SkipWithError("open failed");
        TestRecord header;
        file.read(1, &header);
        benchmark::DoNotOptimize(header);
        for (int r = 2; r <= header.number + 1; ++r) {
            TestRecord record;
            if (file.read(r, &record) != HeldTestFile::Read::Record)
                state.SkipWithError("a record could not be read");
            benchmark::DoNotOptimize(record);
        }
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
    state.SetLabel("vs=BM_PlainQFileRead:2.5");
}

// The same through a buffered QFile and ReadTestRecord, as the exam read before: the
// read-ahead buffer is what gave a candidate records of a version the file no longer held.
void BM_ReadRecordByRecordBuffered(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(files().test);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open failed");
        TestRecord header = ReadTestRecord(file, 1);
        benchmark::DoNotOptimize(header);
        for (int r = 2; r <= header.number + 1; ++r) {
            TestRecord record = ReadTestRecord(file, r);
            benchmark::DoNotOptimize(record);
        }
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

// As the composer opens a test.
void BM_ReadTestFile(benchmark::State &state)
{
    for (auto _ : state) {
        TestFileContents contents;
        if (!ReadTestFile(files().test, &contents, nullptr))
            state.SkipWithError("ReadTestFile failed");
        benchmark::DoNotOptimize(contents);
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
    state.SetLabel("vs=BM_PlainQFileRead:2");
}

// The test file dialog's preview of the selected file.
void BM_HeaderPreview(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(files().test);
        if (!OpenTestFileForReading(file, nullptr))
            state.SkipWithError("open failed");
        const TestRecord header = ReadTestRecord(file, 1);
        if (!HasSignature(header))
            state.SkipWithError("no signature");
        TestHeader preview = TestHeader::from(header);
        benchmark::DoNotOptimize(preview);
    }
}

void BM_PlainQFileWrite(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(files().plain);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(files().bytes) != FileSize)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

void BM_PlainQSaveFileWrite(benchmark::State &state)
{
    for (auto _ : state) {
        QSaveFile file(files().plain);
        if (!file.open(QIODevice::WriteOnly) || file.write(files().bytes) != FileSize
            || !file.commit())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
}

// As the composer saves a test: a complete new file that then replaces the old one.
void BM_WriteTestFile(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        if (!WriteTestFile(f.written, Questions, QStringLiteral("Notes"), QStringLiteral("secret"),
                           SumOfPositivePoints(f.questions, Questions), QStringLiteral("Benchmark"),
                           f.questions))
            state.SkipWithError("WriteTestFile failed");
    }
    state.SetBytesProcessed(state.iterations() * FileSize);
    state.SetLabel("vs=BM_PlainQFileWrite:3 vs=BM_PlainQSaveFileWrite:3");
}

} // namespace

BENCHMARK(BM_PlainQFileRead);
BENCHMARK(BM_ReadRecordByRecord);
BENCHMARK(BM_ReadRecordByRecordBuffered);
BENCHMARK(BM_ReadTestFile);
BENCHMARK(BM_HeaderPreview);
BENCHMARK(BM_PlainQFileWrite);
BENCHMARK(BM_PlainQSaveFileWrite);
BENCHMARK(BM_WriteTestFile);

BENCHMARK_MAIN();
