#pragma once

// The tests that are saved over and over in these tests. Every text of version v carries v,
// and every answer's points are worked out from v, so that a reader can tell from any one
// record which version it belongs to and whether all of it does.

#include "testfile.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QVector>

namespace Versioned {

constexpr const char Password[] = "secret";

inline QString title(int v)
{
    return QStringLiteral("Version %1").arg(v);
}
inline QString notes(int v)
{
    return QStringLiteral("Notes of version %1").arg(v);
}
inline QString question(int v, int q)
{
    return QStringLiteral("Version %1, question %2").arg(v).arg(q);
}
inline QString answer(int v, int q, int i)
{
    return QStringLiteral("Version %1, question %2, answer %3").arg(v).arg(q).arg(QChar('a' + i));
}
// Some answers are left empty, so that records with gaps are rewritten too.
inline bool hasAnswer(int q, int i)
{
    return (q + i) % 4 != 3;
}
// -5 to 19: even 253 questions stay within the total a test file holds.
inline qint16 points(int v, int q, int i)
{
    return qint16((v * 7 + q * 3 + i * 5) % 25 - 5);
}

// Question q of version v as the composer stores it.
inline TestRecord record(int v, int q)
{
    TestRecord r;
    r.number = qint16(q);
    r.setText(question(v, q));
    for (int i = 0; i < TestFormat::AnswerCount; ++i) {
        if (!hasAnswer(q, i))
            continue;
        r.slots[size_t(i)].setText(answer(v, q, i));
        r.slots[size_t(i)].points = points(v, q, i);
    }
    return r;
}

inline QVector<TestRecord> questions(int v, int count)
{
    QVector<TestRecord> list;
    for (int q = 1; q <= count; ++q)
        list.append(record(v, q));
    return list;
}

inline TestRecord header(int v, int count)
{
    const QVector<TestRecord> list = questions(v, count);
    return MakeHeaderRecord(qint16(count), notes(v), QLatin1String(Password),
                            qint16(SumOfPositivePoints(list, count)), title(v));
}

// The whole file of version v, byte for byte.
inline QByteArray fileBytes(int v, int count)
{
    QByteArray bytes = header(v, count).toBytes();
    for (const TestRecord &r : questions(v, count))
        bytes.append(r.toBytes());
    return bytes;
}

// The version a question record says it belongs to, or -1 when its text names none.
inline int versionOfQuestion(const TestRecord &r)
{
    static const QRegularExpression pattern(QStringLiteral("^Version (\\d+), question \\d+"));
    const QRegularExpressionMatch match = pattern.match(r.textValue());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline int versionOfHeader(const TestRecord &h)
{
    static const QRegularExpression pattern(QStringLiteral("^Version (\\d+) *$"));
    const QRegularExpressionMatch match = pattern.match(h.slots[1].textValue());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace Versioned
