// The results file reader on any bytes, and the report built over what it reads. Every record
// read must write back to a line that reads as the same fields, every damaged record must be
// named by a line the data has, and the report must account for every record. Read as a file
// an append may still be writing, what is held back comes last.
#include "csvreader.h"
#include "resultrow.h"
#include "resultsreport.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Csv::Contents contents = Csv::read(bytes);
    const int lines = int(bytes.count('\n')) + 1;

    int previous = 0;
    for (const Csv::Record &record : contents.records) {
        if (record.line <= previous || record.line > lines || record.fields.isEmpty())
            __builtin_trap();
        previous = record.line;
        const Csv::Contents again = Csv::read(ResultsCsv::recordLine(record.fields));
        if (!again.problems.isEmpty() || again.records.size() != 1
            || again.records.first().fields != record.fields)
            __builtin_trap();
    }
    for (const Csv::Problem &problem : contents.problems) {
        if (problem.line < 1 || problem.line > lines || problem.reason.isEmpty())
            __builtin_trap();
    }

    // Read as a file an append may be writing, as the report reads it: whatever is held back as
    // unfinished comes after every record and problem, on a line the data has.
    const Csv::Contents appending = Csv::read(bytes, Csv::End::MayBeCutShort, ResultsCsv::isRow);
    if (appending.unfinishedLine < 0 || appending.unfinishedLine > lines)
        __builtin_trap();
    if (appending.unfinishedLine) {
        for (const Csv::Record &record : appending.records) {
            if (record.line >= appending.unfinishedLine)
                __builtin_trap();
        }
        for (const Csv::Problem &problem : appending.problems) {
            if (problem.line >= appending.unfinishedLine)
                __builtin_trap();
        }
    }
    // Data that ends in a line end holds no record cut short, only one whose quote runs on.
    if (bytes.endsWith('\n') && appending.unfinishedLine && !bytes.contains('"'))
        __builtin_trap();

    const ResultsReport::Report report = ResultsReport::build(contents, nullptr);
    qsizetype attempts = 0;
    for (const ResultsReport::Version &v : report.versions) {
        attempts += v.attempts.size();
        if (v.questions.size() != v.questionCount)
            __builtin_trap();
        for (const ResultsReport::Attempt &a : v.attempts) {
            if (a.row.testSha256 != v.sha256 || !std::isfinite(a.percentage))
                __builtin_trap();
        }
        if (v.summary.count
            && (v.summary.lowest > v.summary.median || v.summary.median > v.summary.highest))
            __builtin_trap();
    }
    if (attempts + report.damaged.size() > contents.records.size() + contents.problems.size())
        __builtin_trap();
    return 0;
}
