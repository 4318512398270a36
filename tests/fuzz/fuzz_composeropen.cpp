// A test file opened in the composer: ReadTestFile on the file's path, exactly as the
// composer's OpenTestFile calls it, then what the composer does with an accepted test without
// its windows: the password prompt's comparison, the question editor loaded with the file's
// questions, the author's walk through every question and back, and the records a Save would
// write.
#include "fuzzscratch.h"
#include "questioneditor.h"
#include "testfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzScratch::put("open.tst", data, size);
    TestFileContents contents;
    QString reason;
    if (!ReadTestFile(path, &contents, &reason)) {
        // The composer shows the reason to the author: a refusal without one says nothing.
        if (reason.isEmpty())
            __builtin_trap();
        return 0;
    }
    const TestRecord &header = contents.header;
    const int count = header.number;
    if (!HasSignature(header) || count < 0 || count > TestFormat::MaxQuestions
        || contents.questions.size() != count)
        __builtin_trap();

    // The boxes of the final report are filled from the header, and the next Save writes them
    // back: the password the author was let in with must let them in again.
    const QString title = trimBlanks(header.slots[1].textValue());
    const QString notes = trimBlanks(header.textValue());
    const QString password = StoredPassword(header);
    if (!PasswordMatches(header, password))
        __builtin_trap();

    QuestionEditor editor;
    editor.load(contents.questions);
    if (editor.displayed() != 1 || editor.total() != count)
        __builtin_trap();
    for (int q = 2; q <= count; ++q) {
        if (editor.next() != QuestionEditor::NextResult::Shown || editor.displayed() != q)
            __builtin_trap();
    }
    while (editor.back()) { }
    if (editor.displayed() != 1)
        __builtin_trap();

    const QVector<TestRecord> questions = editor.commitForSave();
    if (questions.size() != qMax(count, 1))
        __builtin_trap();
    const int total = SumOfPositivePoints(questions, int(questions.size()));
    if (!CheckTestLimits(int(questions.size()), total).isEmpty())
        return 0; // the composer refuses to save it and says why
    const TestRecord saved
        = MakeHeaderRecord(qint16(questions.size()), notes, password, qint16(total), title);
    if (!HasSignature(saved) || !PasswordMatches(saved, password))
        __builtin_trap();
    // Every question has been on display, so every one was committed with its own number:
    // the exam, which follows the numbers, finds them all in order.
    for (int k = 0; k < questions.size(); ++k) {
        if (questions[k].number != k + 1)
            __builtin_trap();
    }
    return 0;
}
