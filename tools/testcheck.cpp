/*
 * Compares what a test file claims about itself with what its bytes hold, and describes each
 * mismatch in a line of text. The header comes first: without the signature the check ends there
 * with that one line. Otherwise the header's question count is held against the file's length and
 * then helps to bound the loop over the question records. Those records are kept, because the
 * header's total is compared with their points at the end.
 */
#include "testcheck.h"

#include "testfile.h"
#include "toolmessages.h"

#include <QCoreApplication>

namespace {

// Indexed by an answer's position, so AnswerCount must not exceed the five letters here.
const QString AnswerLetters = QStringLiteral("abcde");

struct Texts
{
    // Gives tr() the translation context "TestCheck"; under another name the existing translations
    // would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(TestCheck)
};

QString bytes(qint64 n)
{
    return ToolMessages::counted(n, QT_TRANSLATE_N_NOOP("ToolMessages", "%n byte(s)"));
}

QString questionCount(qint64 n)
{
    return ToolMessages::counted(n, QT_TRANSLATE_N_NOOP("ToolMessages", "%n question(s)"));
}

bool pointsInRange(int points)
{
    return points >= TestFormat::MinPoints && points <= TestFormat::MaxPoints;
}

} // namespace

namespace TestCheck {

QStringList problems(QIODevice &file)
{
    using namespace TestFormat;
    QStringList found;
    const qint64 size = file.size();
    const TestRecord header = ReadTestRecord(file, 1);
    const int count = header.number;

    if (size < RecordSize)
        found << Texts::tr("the file is %1 long, shorter than one record of %2 bytes")
                     .arg(bytes(size))
                     .arg(RecordSize);
    // Without the signature the file is no test, and nothing else in it means anything.
    if (!HasSignature(header))
        return { Texts::tr("no signature: \"%1\" does not occur in the signature field (bytes "
                           "562 to 711 of the header), so this is not a test file")
                     .arg(QLatin1String(Signature)) };

    if (count < 0) {
        found << Texts::tr("the header counts %1, a negative number").arg(questionCount(count));
    } else {
        if (count > MaxQuestions)
            found << Texts::tr("the header counts %1; a test holds at most %2")
                         .arg(questionCount(count))
                         .arg(MaxQuestions);
        // One record more than the count, for the header: a test of 3 questions is 4 records long.
        const qint64 expected = qint64(count + 1) * RecordSize;
        // A file shorter than one record was reported above, so its length is not reported twice.
        if (size != expected && size >= RecordSize)
            found << Texts::tr("the file is %1 long; a test of %2 is (%3 + 1) x %4 = %5 bytes")
                         .arg(bytes(size), questionCount(count))
                         .arg(count)
                         .arg(RecordSize)
                         .arg(expected);
    }

    // Only the question records the file holds, at least in part, are looked at: a missing
    // record is already a wrong length, and a damaged count must not make the check read
    // tens of thousands of records of nothing.
    const qint64 present = size > RecordSize ? (size - 1) / RecordSize : 0;
    // Subtracting 1 before the division makes a partial last record count: with records of R
    // bytes, 2R bytes hold one question and 2R + 1 bytes two. A negative count ends as 0 here, so
    // the loop does not run.
    const int checked = int(qBound<qint64>(0, qMin<qint64>(count, present), qint64(0x7FFF)));
    QVector<TestRecord> questions;
    questions.reserve(checked);
    for (int q = 1; q <= checked; ++q) {
        // Record 1 is the header, so question q is read from record q + 1.
        const TestRecord record = ReadTestRecord(file, q + 1);
        questions.append(record);
        if (record.number != q)
            found << Texts::tr("question %1 (record %2) holds the number %3, not %1")
                         .arg(q)
                         .arg(q + 1)
                         .arg(record.number);
        for (int i = 0; i < AnswerCount; ++i) {
            const int points = record.slots[i].points;
            if (!pointsInRange(points))
                found << Texts::tr("question %1, answer %2: %3 points, outside %4..%5")
                             .arg(q)
                             .arg(AnswerLetters.at(i))
                             .arg(points)
                             .arg(MinPoints)
                             .arg(MaxPoints);
        }
    }

    // The sum covers the records read above, so a file with records missing can be reported for
    // its total as well as for its length.
    if (count >= 0) {
        const int sum = SumOfPositivePoints(questions, checked);
        if (header.slots[0].points != sum)
            found << Texts::tr("the header's total points are %1, but the positive points of the "
                               "answers add up to %2")
                         .arg(header.slots[0].points)
                         .arg(sum);
    }
    return found;
}

} // namespace TestCheck
