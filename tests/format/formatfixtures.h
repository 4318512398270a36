#pragma once

// Test files built byte by byte, with the offsets of the record layout written out here
// rather than taken from the library, so that a wrong constant there cannot hide itself.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMetaType>
#include <QString>

#include "../support/unprivileged.h"

namespace Fixture {

constexpr int Record = 1170;
// The scramble offset of the format: each stored password byte is c - p - 7.
constexpr int ScrambleOffset = 7;

inline void put16(QByteArray &bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

// Blank-padded to width, as the writer stores a text.
inline void putText(QByteArray &bytes, int at, int width, const QByteArray &text)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = i < text.size() ? text.at(i) : ' ';
}

inline int answerTextAt(int slot)
{
    return 258 + 152 * slot;
}
inline int answerPointsAt(int slot)
{
    return 408 + 152 * slot;
}

inline QByteArray scrambled(const QByteArray &password)
{
    QByteArray work = password.left(10);
    while (work.size() < 10)
        work.append(' ');
    QByteArray out;
    for (int p = 1; p <= 9; ++p)
        out.append(char((static_cast<unsigned char>(work.at(p - 1)) - p - ScrambleOffset) & 0xFF));
    return out;
}

// The header record as the byte table describes it; text arguments are the stored bytes.
inline QByteArray header(int count, const QByteArray &notes, const QByteArray &password,
                         int totalPoints, const QByteArray &title,
                         const QByteArray &signatureField = "Orbel&Tavin QuizCraft")
{
    QByteArray r(Record, '\0');
    put16(r, 0, count);
    putText(r, 2, 256, notes);
    putText(r, 258, 150, scrambled(password));
    put16(r, 408, totalPoints);
    putText(r, 410, 150, title);
    putText(r, 562, 150, signatureField);
    return r;
}

struct Answer
{
    QByteArray text; // a null QByteArray: an empty answer (zero bytes, 0 points)
    int points = 0;
};

inline QByteArray question(int number, const QByteArray &text, const QList<Answer> &answers)
{
    QByteArray r(Record, '\0');
    put16(r, 0, number);
    putText(r, 2, 256, text);
    for (int i = 0; i < answers.size(); ++i) {
        if (answers.at(i).text.isNull())
            continue;
        putText(r, answerTextAt(i), 150, answers.at(i).text);
        put16(r, answerPointsAt(i), answers.at(i).points);
    }
    return r;
}

inline QString fieldAt(int offset)
{
    const int o = offset % Record;
    if (o < 2)
        return QStringLiteral("number");
    if (o < 258)
        return QStringLiteral("text");
    const int slot = (o - 258) / 152;
    const bool points = (o - 258) % 152 >= 150;
    return QStringLiteral("slots[%1].%2").arg(slot).arg(points ? "points" : "text");
}

// Empty when equal; otherwise where the first difference lies, by record and field.
inline QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const int n = int(qMin(actual.size(), expected.size()));
    for (int i = 0; i < n; ++i) {
        if (actual.at(i) != expected.at(i))
            return QStringLiteral("record %1, byte %2 (%3): 0x%4, expected 0x%5")
                .arg(i / Record + 1)
                .arg(i % Record)
                .arg(fieldAt(i))
                .arg(uchar(actual.at(i)), 2, 16, QLatin1Char('0'))
                .arg(uchar(expected.at(i)), 2, 16, QLatin1Char('0'));
    }
    if (actual.size() != expected.size())
        return QStringLiteral("%1 bytes, expected %2").arg(actual.size()).arg(expected.size());
    return QString();
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace Fixture

Q_DECLARE_METATYPE(Fixture::Answer)
