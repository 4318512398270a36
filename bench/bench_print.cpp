// The answer key of a full test as a PDF, beside the same text laid out in one plain text
// document and printed by Qt itself.
#include "benchfixtures.h"
#include "printfonts.h"
#include "printsheet.h"
#include "sheetlayout.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks make a whole PDF in memory per iteration, with a fresh buffer and writer and the
// same page set-up. The baseline flattens the key to one string before its loop, while the key's
// own benchmark builds the sheet inside the loop, so that work counts in its time. The test they
// start from is put together in memory, its header's points total worked out from the very
// questions it holds.
TestFileContents fullTest()
{
    TestFileContents test;
    const QVector<TestRecord> questions = BenchFixtures::fullQuestions(true);
    test.header = MakeHeaderRecord(
        BenchFixtures::Questions, QStringLiteral("Notes"), QStringLiteral("pw"),
        SumOfPositivePoints(questions, BenchFixtures::Questions), QStringLiteral("Benchmark"));
    test.questions = questions;
    return test;
}

// Every text the key prints, one line each, in the order it prints them.
QString keyText(const Print::Sheet &sheet)
{
    QStringList lines{ sheet.title, QStringLiteral("Answer key"),
                       QStringLiteral("Questions: %1    Greatest possible points: %2")
                           .arg(sheet.questions.size())
                           .arg(sheet.totalPoints),
                       sheet.notes };
    for (const Print::PrintedQuestion &question : sheet.questions) {
        // The question's text is joined on after arg() has run, so a "%1" inside it is printed as
        // it stands.
        lines.append(QStringLiteral("%1. ").arg(question.number) + question.text);
        for (int row = 0; row < question.answers.size(); ++row)
            lines.append(QStringLiteral("%1. ").arg(QChar(u'a' + row))
                         + question.answers.at(row).text + QStringLiteral("    ")
                         + Print::pointsText(question.answers.at(row).points));
        lines.append(QStringLiteral("Greatest possible points: %1").arg(question.greatestPoints()));
    }
    return lines.join(QLatin1Char('\n'));
}

void setUp(QPdfWriter &writer)
{
    // The margins run left, top, right, bottom, which leaves 174 by 270 mm of the 210 by 297 mm
    // sheet. Both benchmarks set this before printing starts; different pages would make their
    // times incomparable.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter));
}

void BM_PlainDocumentPdf(benchmark::State &state)
{
    const QString text = keyText(Print::answerKey(fullTest()));
    for (auto _ : state) {
        // Declared before the writer and so destroyed after it: the writer's device must outlive
        // the writer.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUp(writer);
        QTextDocument document;
        // Without this the document would fall back on the application's default font.
        document.setDefaultFont(Print::printFont(10.5));
        document.setPlainText(text);
        document.print(&writer);
        benchmark::DoNotOptimize(buffer.size());
    }
}

void BM_AnswerKeyPdf(benchmark::State &state)
{
    const TestFileContents test = fullTest();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUp(writer);
        // A failed print is reported, or it would pass for a very quick one.
        if (!Print::printSheet(Print::answerKey(test), writer))
            state.SkipWithError("the key was not printed");
        benchmark::DoNotOptimize(buffer.size());
    }
    state.SetLabel("vs=BM_PlainDocumentPdf:1.5");
}

} // namespace

BENCHMARK(BM_PlainDocumentPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerKeyPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must come before the application object, whose constructor chooses the platform plugin. It
    // replaces any value already set, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text layout need this object, so it has to exist before the benchmarks run.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
