#pragma once

#include "testfile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The readable form of a test that `quizzano dump` prints and `quizzano build` reads:
//
//   { "title": ..., "notes": ..., "total_points": ..., "password": ... (build only),
//     "questions": [ { "number": ..., "text": ..., "answers": [ 5 x null or
//                      { "text": ..., "points": ... } ] } ] }
//
// Texts are trimmed of blanks at both ends, in both directions, and use "\n" for a line
// break. The password keeps its blanks; it never leaves a file through this form, and no
// message shows any of its characters.
namespace TestJson {

// Everything WriteTestFile needs, checked to fit a test file.
struct BuiltTest
{
    QString title;
    QString notes;
    QString password;
    qint16 totalPoints = 0;
    QVector<TestRecord> questions;
};

QJsonObject toJson(const TestRecord &header, const QVector<TestRecord> &questions);
// The same as indented JSON text, its fields in the order above rather than sorted, and each
// answer on one line, so that a dump reads like the sample tests.
QByteArray toJsonText(const QJsonObject &test);

// Reads and checks a test in the readable form. Every problem found is added to *problems,
// each naming the field or question it is about; the result is usable only when there are
// none.
BuiltTest fromJson(const QByteArray &json, QStringList *problems);

} // namespace TestJson
