// A whole test read as the composer opens one: header, signature, count checks, then every
// question record the header claims.
#include "testfile.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TestRecord header = ReadTestRecord(buffer, 1);
    if (!HasSignature(header) || header.number < 0 || header.number > TestFormat::MaxQuestions)
        return 0;
    const QVector<TestRecord> questions = ReadQuestionRecords(buffer, header.number);
    if (questions.size() != header.number)
        __builtin_trap();
    int total = SumOfPositivePoints(questions, int(questions.size()));
    for (const TestRecord &q : questions) {
        (void)q.textValue();
        for (int i = 0; i < TestFormat::AnswerCount; ++i)
            total += q.slots[i].textValue().size();
    }
    (void)CheckTestLimits(int(questions.size()), total);
    return 0;
}
