#pragma once

#include "quiz.h"
#include "testrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A test file's questions written in an interchange format.
namespace TestExport {

// The format an output file's name asks for: .xml Moodle XML, .gift GIFT, .zip a QTI package.
// Aiken has no extension of its own and is only written when named.
Interchange::Format formatForPath(const QString &path);
// "moodle-xml", "gift", "aiken", "qti" as the command line names them; Unknown otherwise.
Interchange::Format formatForName(const QString &name);

// The test as the formats see it: texts trimmed of blanks at both ends, the answers that are
// there (an empty position is none) with their points and positions.
Interchange::Quiz toQuiz(const QString &title, const QString &notes,
                         const QVector<TestRecord> &questions);

struct Result
{
    QByteArray bytes;
    QStringList report; // every answer whose value moved, every question left out
    QString error; // nothing can be written (no question a format can hold)
    int written = 0; // the questions the bytes hold
    bool ok() const { return error.isEmpty(); }
};

Result write(const Interchange::Quiz &quiz, Interchange::Format format);

} // namespace TestExport
