// The composer's hot paths: Next and Back through a 253-question test in the real window (the
// question on display committed and the next one shown, repainted), the points editor's
// change rule and a key typed into an open points editor, and Save and Open of the whole
// test against the library's own write and read of the same test.
#include "benchfixtures.h"
#include "composerwindow.h"
#include "helpservice.h"
#include "linebox.h"
#include "messageboxservice.h"
#include "passwordprompt.h"
#include "points.h"
#include "processstarter.h"
#include "testfile.h"
#include "testfilechooser.h"
#include "testservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using BenchFixtures::Questions;
const QString Password = QStringLiteral("secret");

// The composer's dialog is never shown here: the test is opened by its path.
class NoChooser : public TestFileChooser
{
public:
    void chooseToOpen(QWidget *, const PathHandler &) override { }
    void chooseToSaveAs(QWidget *, const PathHandler &) override { }
};

// Accepts the password prompt the next open shows, as an author typing the password would.
void answerPrompt(QObject *context)
{
    QTimer::singleShot(0, context, [] {
        if (auto *prompt = qobject_cast<PasswordPrompt *>(QApplication::activeModalWidget())) {
            prompt->txtPassWord->setText(Password);
            prompt->acceptPassword();
        }
    });
}

struct Composer
{
    Composer()
    {
        test = dir.filePath(QStringLiteral("full.tst"));
        questions = BenchFixtures::fullQuestions();
        BenchFixtures::writeTestOrDie(test, questions, Password);
        const Services services{ &messages, &processes, &help };
        window = std::make_unique<ComposerWindow>(services, &chooser, dir.path(), QString());
        window->show();
        open();
        if (window->lblTotalQu->text() != QString::number(Questions))
            qFatal("the composer did not open the benchmark's test");
    }
    void open()
    {
        answerPrompt(window.get());
        window->OpenTestFile(test);
    }

    QTemporaryDir dir;
    QString test;
    QVector<TestRecord> questions;
    ScriptedMessageBoxService messages;
    RecordingProcessStarter processes;
    RecordingHelpService help;
    NoChooser chooser;
    std::unique_ptr<ComposerWindow> window;
};

// One iteration walks from question 1 to 253 and back; the median step is reported in
// milliseconds (the target is 2 ms).
void BM_ComposerNextBackStep(benchmark::State &state)
{
    Composer composer;
    ComposerWindow &w = *composer.window;
    std::vector<qint64> steps;
    for (auto _ : state) {
        steps = BenchFixtures::walkNextAndBack(w);
        if (w.editor().displayed() != 1 || w.editor().total() != Questions)
            state.SkipWithError("the walk did not come back to question 1 of 253");
    }
    state.counters["median_step_ms"] = BenchFixtures::median(steps) / 1e6;
    state.counters["max_ms"] = 2.0;
}

// The rule alone, over the texts typing 1, 5, 0 and a letter passes through.
void BM_PointsChangeRule(benchmark::State &state)
{
    const QString texts[] = { QStringLiteral("1"),   QStringLiteral("15"),
                              QStringLiteral("150"), QStringLiteral("100"),
                              QStringLiteral("5a"),  QStringLiteral("-"),
                              QStringLiteral("1e2"), QString() };
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(Points::pointsChangeRule(text));
    }
    state.SetItemsProcessed(state.iterations() * int(std::size(texts)));
}

// A key typed into the open points editor of answer a: the editor, the change rule, the
// label and the editor's page. The median key is reported in milliseconds (target 0.1 ms).
void BM_PointsEditorKey(benchmark::State &state)
{
    Composer composer;
    ComposerWindow &w = *composer.window;
    QLineEdit *edit = w.txtEdit[0];
    // A click on the label opens its editor.
    const QPointF centre = QRectF(w.lblPoints[0]->rect()).center();
    QMouseEvent click(QEvent::MouseButtonRelease, centre, w.lblPoints[0]->mapToGlobal(centre),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.lblPoints[0], &click);
    if (w.openPointsEditor() != 0)
        state.SkipWithError("the points editor did not open");
    std::vector<qint64> keys;
    QElapsedTimer clock;
    const Qt::Key typed[] = { Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_A };
    for (auto _ : state) {
        keys.clear();
        edit->selectAll();
        for (Qt::Key key : typed) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)).toLower());
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier,
                              QString(QChar(key)).toLower());
            clock.start();
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
            keys.push_back(clock.nsecsElapsed());
        }
        if (w.lblPoints[0]->text() != QLatin1String("100"))
            state.SkipWithError("1, 5, 0 and a letter did not end at 100");
    }
    state.counters["median_key_ms"] = BenchFixtures::median(keys) / 1e6;
    state.counters["max_ms"] = 0.1;
}

void BM_LibraryWriteTestFile(benchmark::State &state)
{
    Composer composer;
    const QString path = composer.dir.filePath(QStringLiteral("library.tst"));
    const qint16 total = qint16(SumOfPositivePoints(composer.questions, Questions));
    for (auto _ : state) {
        if (!WriteTestFile(path, Questions, QStringLiteral("Notes"), Password, total,
                           QStringLiteral("Benchmark"), composer.questions))
            state.SkipWithError("the library could not write the test");
    }
}

// Save of the opened test: the question on display committed, the count and the total
// worked out, the whole file written in place of the old one.
void BM_ComposerSave(benchmark::State &state)
{
    Composer composer;
    ComposerWindow &w = *composer.window;
    for (auto _ : state) {
        w.save();
        if (w.isChanged() || !composer.messages.messages().isEmpty())
            state.SkipWithError("the composer did not save");
    }
    state.SetLabel("vs=BM_LibraryWriteTestFile:3");
}

void BM_LibraryReadTestFile(benchmark::State &state)
{
    Composer composer;
    for (auto _ : state) {
        TestFileContents contents;
        QString error;
        if (!ReadTestFile(composer.test, &contents, &error))
            state.SkipWithError("the library could not read the test");
        benchmark::DoNotOptimize(contents);
    }
}

// Open of the test as the author sees it: header, signature and count checks, the password
// prompt shown and answered at once, the 253 questions loaded into the editor and question 1
// shown.
void BM_ComposerOpen(benchmark::State &state)
{
    Composer composer;
    for (auto _ : state) {
        composer.open();
        if (!composer.window->document().isSaveAvailable())
            state.SkipWithError("the composer did not open the test");
    }
}

// The same Open less the password prompt: in each iteration the prompt alone is shown and
// answered once more, exactly as Open shows it, and that time is taken off. What is left is
// what the composer itself does to open a test, against the library's read of it.
void BM_ComposerOpenWork(benchmark::State &state)
{
    Composer composer;
    auto *prompt = composer.window->findChild<PasswordPrompt *>();
    if (!prompt) {
        state.SkipWithError("no password prompt");
        return;
    }
    TestFileContents contents;
    QString error;
    if (!ReadTestFile(composer.test, &contents, &error)) {
        state.SkipWithError("the library could not read the test");
        return;
    }
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        composer.open();
        const qint64 open = clock.nsecsElapsed();
        clock.restart();
        prompt->prepare(QStringLiteral("Benchmark"), contents.header);
        answerPrompt(prompt);
        prompt->exec();
        const qint64 promptAlone = clock.nsecsElapsed();
        if (!prompt->wasAccepted())
            state.SkipWithError("the prompt was not answered");
        state.SetIterationTime(double(qMax<qint64>(open - promptAlone, 1)) / 1e9);
    }
    state.SetLabel("vs=BM_LibraryReadTestFile:3");
}

} // namespace

BENCHMARK(BM_ComposerNextBackStep)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PointsChangeRule);
BENCHMARK(BM_PointsEditorKey)->Iterations(2000);
BENCHMARK(BM_LibraryWriteTestFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposerSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryReadTestFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposerOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposerOpenWork)->Unit(benchmark::kMicrosecond)->UseManualTime();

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
