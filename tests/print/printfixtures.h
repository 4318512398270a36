/*
 * Builds question records from short literals and writes them out as a test file. A test makes its
 * records with question(), then hands them to writeTest().
 */
#pragma once

// Tests written through the format library, with texts as a teacher types them.
#include "testfile.h"

#include <QList>
#include <QString>
#include <QVector>

namespace PrintFixture {

struct Answer
{
    QString text;
    int points = 0;
    bool present = true;
};
// A position without an answer.
inline const Answer None{ QString(), 0, false };

inline TestRecord question(int number, const QString &text, const QList<Answer> &answers)
{
    TestRecord record;
    record.number = qint16(number);
    record.setText(text);
    for (int i = 0; i < answers.size() && i < TestFormat::AnswerCount; ++i) {
        // An absent answer keeps its position: with the second of three absent, slots 0 and 2 are
        // filled and slot 1 stays as the record was created.
        if (!answers.at(i).present)
            continue;
        record.slots[size_t(i)].setText(answers.at(i).text);
        record.slots[size_t(i)].points = qint16(answers.at(i).points);
    }
    return record;
}

inline bool writeTest(const QString &path, const QString &title, const QString &notes,
                      const QString &password, const QVector<TestRecord> &questions)
{
    const int count = int(questions.size());
    QString error;
    // Count and total both come from the questions passed in, so callers cannot give figures that
    // disagree with them.
    const bool written
        = WriteTestFile(path, count, notes, password, SumOfPositivePoints(questions, count), title,
                        questions, &error);
    if (!written)
        qWarning("cannot write %s: %s", qPrintable(path), qPrintable(error));
    return written;
}

} // namespace PrintFixture
