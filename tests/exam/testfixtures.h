#pragma once

// The exam's test files, built in the test: questions with or without answers in each slot,
// whole tests, and header records field by field. Nothing here knows of widgets, so that the
// attempt's tests use them too.

#include "testfile.h"

#include <QFile>
#include <QString>
#include <QVector>

#include <cstring>
#include <optional>

namespace Fixture {

// One answer slot: empty (no answer at all) or a text with its points.
using Answer = std::optional<std::pair<QString, int>>;

// answers holds up to five slots, a to e; the rest stay empty.
inline TestRecord question(int number, const QString &text, const QVector<Answer> &answers)
{
    TestRecord record;
    record.number = qint16(number);
    record.setText(text);
    for (int i = 0; i < qMin(5, int(answers.size())); ++i) {
        if (answers[i]) {
            record.slots[size_t(i)].setText(answers[i]->first);
            record.slots[size_t(i)].points = qint16(answers[i]->second);
        }
    }
    return record;
}

// A test of count questions; question q has answers a to c worth 10, 0 and -5, and its text
// names its number.
inline QVector<TestRecord> simpleQuestions(int count)
{
    QVector<TestRecord> questions;
    for (int q = 1; q <= count; ++q) {
        questions.append(question(q, QStringLiteral("Question %1?").arg(q),
                                  { Answer({ QStringLiteral("right %1").arg(q), 10 }),
                                    Answer({ QStringLiteral("neutral %1").arg(q), 0 }),
                                    Answer({ QStringLiteral("wrong %1").arg(q), -5 }) }));
    }
    return questions;
}

inline QString writeTest(const QString &path, const QString &title,
                         const QVector<TestRecord> &questions, int totalPoints = -1)
{
    const int total
        = totalPoints >= 0 ? totalPoints : SumOfPositivePoints(questions, int(questions.size()));
    QString error;
    if (!WriteTestFile(path, qint16(questions.size()), QStringLiteral("notes"),
                       QStringLiteral("secret"), qint16(total), title, questions, &error))
        qFatal("cannot write fixture %s: %s", qPrintable(path), qPrintable(error));
    return path;
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A header record built field by field: count, total points, title and, optionally, the
// signature text at an offset within its field.
inline QByteArray headerBytes(int count, int totalPoints, const QByteArray &title,
                              const QByteArray &signature = TestFormat::Signature,
                              int signatureAt = 0)
{
    QByteArray bytes(TestFormat::RecordSize, '\0');
    const auto u = quint16(qint16(count));
    bytes[0] = char(u & 0xFF);
    bytes[1] = char(u >> 8);
    const auto p = quint16(qint16(totalPoints));
    bytes[408] = char(p & 0xFF);
    bytes[409] = char(p >> 8);
    std::memcpy(bytes.data() + 410, title.constData(), size_t(title.size()));
    std::memcpy(bytes.data() + 562 + signatureAt, signature.constData(), size_t(signature.size()));
    return bytes;
}

} // namespace Fixture
