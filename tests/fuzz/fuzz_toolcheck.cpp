// `quizzano check` on any bytes: the consistency check over the file's records. A file it
// finds no problem in must be one that the composer opens and the exam takes to its end.
#include "testcheck.h"
#include "testfile.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QStringList problems = TestCheck::problems(buffer);
    for (const QString &problem : problems) {
        if (problem.isEmpty())
            __builtin_trap();
    }
    if (!problems.isEmpty())
        return 0;

    // Sound: the composer's reader takes it whole, and the exam's Next finds every question
    // in turn and nothing after the last.
    const TestRecord header = ReadTestRecord(buffer, 1);
    if (!HasSignature(header) || header.number < 0 || header.number > TestFormat::MaxQuestions)
        __builtin_trap();
    bool ok = true;
    const QVector<TestRecord> questions = ReadQuestionRecords(buffer, header.number, &ok);
    if (!ok || questions.size() != header.number)
        __builtin_trap();
    int record = 2;
    for (int q = 1; q <= header.number; ++q) {
        const TestRecord shown = ReadTestRecord(buffer, record);
        if (shown.number != q || !(shown == questions[q - 1]))
            __builtin_trap();
        record = shown.number + 2;
    }
    if (ReadTestRecord(buffer, record).number != 0)
        __builtin_trap();
    if (SumOfPositivePoints(questions, header.number) != header.slots[0].points)
        __builtin_trap();
    return 0;
}
