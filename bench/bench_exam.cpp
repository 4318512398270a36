// The exam's hot paths: Next and Back on a 253-question test through the real window (one
// question record read and shown per step, repainted), and ScoreAnswers on 253 questions
// against a plain loop over the same 253 x 5 points.
#include "answerstatetable.h"
#include "benchfixtures.h"
#include "examwindow.h"
#include "helpservice.h"
#include "messageboxservice.h"
#include "nameprompt.h"
#include "processstarter.h"
#include "scoring.h"
#include "testchooser.h"
#include "testfile.h"
#include "testservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using BenchFixtures::Questions;

// The exam never shows its chooser here: the test comes from the command line.
class NoChooser : public TestChooser
{
public:
    void setOpenHandler(std::function<void(const QString &)>) override { }
    void setExitHandler(std::function<void()>) override { }
    void setCancelCaption(const QString &caption) override { m_caption = caption; }
    void setFolder(const QString &) override { }
    QString cancelCaption() const override { return m_caption; }
    void showModal() override { }
    void close() override { }

private:
    QString m_caption;
};

struct RunningExam
{
    RunningExam()
    {
        const QString test = dir.filePath(QStringLiteral("full.tst"));
        const QVector<TestRecord> questions = BenchFixtures::fullQuestions(true);
        BenchFixtures::writeTestOrDie(test, questions, QStringLiteral("secret"));
        const Services services{ &messages, &processes, &help };
        window = std::make_unique<ExamWindow>(
            services, ExamWindow::StartUpArguments{ dir.path(), test },
            [](ExamWindow *) { return std::make_unique<NoChooser>(); });
        QTimer::singleShot(0, [this] {
            if (NamePrompt *prompt = window->namePrompt())
                prompt->accept();
        });
        if (!window->startUp())
            qFatal("the exam did not start");
        QCoreApplication::processEvents();
    }
    QTemporaryDir dir;
    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    std::unique_ptr<ExamWindow> window;
};

// One iteration is a walk from question 1 to the last question and back; the median step is
// reported in milliseconds (the target is 2 ms, far inside a 60 Hz frame).
void BM_ExamNextBackStep(benchmark::State &state)
{
    RunningExam exam;
    ExamWindow &w = *exam.window;
    std::vector<qint64> steps;
    for (auto _ : state) {
        steps = BenchFixtures::walkNextAndBack(w);
        if (w.attempt().currentQuestion() != 1 || w.attempt().isFinished())
            state.SkipWithError("the walk did not come back to question 1");
    }
    const double median = BenchFixtures::median(steps) / 1e6;
    state.counters["median_step_ms"] = median;
    state.counters["max_ms"] = 2.0;
    // The target is absolute, not a ratio: a miss fails the benchmark, and with it make bench.
    if (median > 2.0)
        state.SkipWithError("the median step takes more than 2 ms");
}

AnswerStateTable fullTable()
{
    AnswerStateTable table;
    table.growTo(Questions);
    for (int q = 0; q < Questions; ++q) {
        AnswerState &s = *table.element(q);
        for (int i = 0; i < 5; ++i) {
            s.rowPoints[size_t(i)] = (q + i) % 7 == 0 ? AnswerState::NoAnswer : qint16(i * 10 - 20);
            s.rowChosen[size_t(i)] = (q + i) % 2 ? AnswerState::Chosen : 0;
        }
    }
    return table;
}

// The baseline: a plain loop adding up the same 253 x 5 points where the table holds them.
void BM_PlainPointsLoop(benchmark::State &state)
{
    const AnswerStateTable table = fullTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&table);
        int sum = 0;
        for (const AnswerState *s = table.begin(), *last = table.end() - 1; s < last; ++s)
            for (int i = 0; i < 5; ++i)
                sum += s->rowPoints[size_t(i)];
        benchmark::DoNotOptimize(sum);
    }
}

void BM_ScoreAnswers(benchmark::State &state)
{
    const AnswerStateTable table = fullTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&table);
        ScoreResult result = ScoreAnswers(table);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel("vs=BM_PlainPointsLoop:3");
}

} // namespace

BENCHMARK(BM_ExamNextBackStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainPointsLoop);
BENCHMARK(BM_ScoreAnswers);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
