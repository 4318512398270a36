// Importing a 253-question Moodle XML file against QXmlStreamReader reading through the same
// bytes, and exporting a 253-question test as a QTI package against writing the same XML
// documents without the zip.
#include "benchfixtures.h"
#include "moodlexml.h"
#include "qti.h"
#include "testexport.h"
#include "testimport.h"

#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

namespace {

using namespace Interchange;

// Two pairs of benchmarks draw on one shared fixture, built when it is first asked for: a full
// quiz, and that quiz written out as Moodle XML in memory. The import pair reads the XML bytes,
// while the export pair starts from the quiz itself. The fixture is handed out as const, so the
// loops cannot alter what a later benchmark measures.
struct Inputs
{
    Inputs()
    {
        quiz = TestExport::toQuiz(QStringLiteral("Benchmark"), QStringLiteral("Notes"),
                                  BenchFixtures::fullQuestions());
        QStringList report;
        moodle = MoodleXml::write(quiz, &report);
        TestImport::Options options;
        // Checked here, outside the timing: an import that gave up early or lost questions would
        // look fast. Fewer or more than 253 questions ends the program.
        const TestImport::Result check = TestImport::importBytes(moodle, options);
        if (!check.ok() || check.questions.size() != BenchFixtures::Questions)
            qFatal("the benchmark's Moodle XML does not import whole");
    }
    Quiz quiz;
    QByteArray moodle;
};

const Inputs &inputs()
{
    // Built on the first call and kept until the program ends. The benchmarks call this before
    // their loops, so the set-up stays out of the measured time.
    static const Inputs instance;
    return instance;
}

void BM_XmlStreamReaderPass(benchmark::State &state)
{
    const QByteArray &bytes = inputs().moodle;
    for (auto _ : state) {
        QXmlStreamReader reader(bytes);
        qsizetype characters = 0;
        // atEnd() also turns true on a parse error, so malformed bytes end the pass instead of
        // looping for ever.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::Characters)
                characters += reader.text().size();
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * inputs().moodle.size());
}

void BM_ImportMoodleXml(benchmark::State &state)
{
    const QByteArray &bytes = inputs().moodle;
    TestImport::Options options;
    for (auto _ : state) {
        // The result is not tested again, because the fixture has already imported these same
        // bytes with the same default options.
        TestImport::Result result = TestImport::importBytes(bytes, options);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * inputs().moodle.size());
    state.SetLabel("vs=BM_XmlStreamReaderPass:3");
}

void BM_WriteQtiXml(benchmark::State &state)
{
    const Quiz &quiz = inputs().quiz;
    for (auto _ : state) {
        // Adding up the sizes makes the outcome depend on each document, so that none of the
        // writing can be optimised away.
        qsizetype size = Qti::writeManifest(quiz).size() + Qti::writeTest(quiz).size();
        for (int i = 0; i < quiz.questions.size(); ++i)
            size += Qti::writeItem(quiz.questions.at(i), i + 1).size();
        benchmark::DoNotOptimize(size);
    }
}

void BM_ExportQti(benchmark::State &state)
{
    const Quiz &quiz = inputs().quiz;
    for (auto _ : state) {
        TestExport::Result result = TestExport::write(quiz, Format::Qti);
        if (!result.ok())
            state.SkipWithError("the package could not be made");
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel("vs=BM_WriteQtiXml:3");
}

} // namespace

BENCHMARK(BM_XmlStreamReaderPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportMoodleXml)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteQtiXml)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportQti)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
