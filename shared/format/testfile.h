#pragma once

#include "testrecord.h"

#include <QIODevice>
#include <QString>
#include <QVector>

class QFile;

// Record access on an open test file. Record numbers start at 1; record r starts at byte
// (r - 1) * 1170. Reading past the end of the file (or before its start, as only a damaged
// file can make a reader ask) yields zero bytes and is not an error; *ok reports a device
// that could not be read at all.
TestRecord ReadTestRecord(QIODevice &file, int r, bool *ok = nullptr);
// Writes record r, extending the file when r lies past its end.
bool WriteTestRecord(QIODevice &file, int r, const TestRecord &record);

// A header is a test file's when the signature text occurs anywhere in the 150 bytes of its
// third slot, compared byte by byte with letter case significant.
bool HasSignature(const TestRecord &header);

// Whether path is a regular file whose header passes the signature test. What writes another
// kind of file (a PDF, an export) never writes over one: the test itself, chosen by mistake, or
// another test.
bool IsTestFile(const QString &path);

// The stored form of a password: the first nine bytes of the password padded with blanks to
// ten, each shifted down by its position and the scramble offset.
QByteArray ScramblePassword(const QByteArray &password);
// The nine characters a stored password field gives back (the first ten bytes of the field
// are taken as stored).
QByteArray UnscramblePassword(const QByteArray &stored);
// The password a header holds, as the composer shows it: unscrambled, without the blanks
// that padded it (a leading blank is kept).
QString StoredPassword(const TestRecord &header);
// True when typed is a password that the header's stored form was made from: only the first
// nine characters and no trailing blanks survive storing, so those are what is compared.
bool PasswordMatches(const TestRecord &header, const QString &typed);

// Opens a test file for reading; a folder, a missing or an unreadable file, or anything but
// a plain file (a named pipe would block the open), gives false with the reason in *error.
// extraMode is added to QIODevice::ReadOnly (QIODevice::Unbuffered for a reader that wants
// every read to reach the file).
bool OpenTestFileForReading(QFile &file, QString *error,
                            QIODevice::OpenMode extraMode = QIODevice::NotOpen);

// The whole of an input file that a command or an import reads at once (JSON, a results file,
// an interchange file): as OpenTestFileForReading it takes only a plain file, and it refuses
// one larger than InputFileLimit instead of trying to hold it all. False with the reason in
// *error.
constexpr qint64 InputFileLimit = qint64(256) * 1024 * 1024;
bool ReadInputFile(const QString &path, QByteArray *bytes, QString *error);
// The same of a file already open for reading, of its first upTo bytes (all of it when upTo is
// negative).
bool ReadInputFile(QFile &file, QByteArray *bytes, QString *error, qint64 upTo = -1);

// Records 2 to count + 1, as the composer loads them.
QVector<TestRecord> ReadQuestionRecords(QIODevice &file, int count, bool *ok = nullptr);

// The whole test as the composer opens it: the header (which must pass the signature test
// and count 0 to 253 questions) and its question records. On failure *error says why.
struct TestFileContents
{
    TestRecord header;
    QVector<TestRecord> questions;
};
bool ReadTestFile(const QString &path, TestFileContents *contents, QString *error);

// The sum of all positive answer points (answers a to e) of the first count questions.
int SumOfPositivePoints(const QVector<TestRecord> &questions, int count);
// Empty when a test of count questions (0 to 253) worth totalPoints (0 to 32767) fits a
// test file; otherwise the reason, for a message.
QString CheckTestLimits(int count, int totalPoints);

// Writes a whole test file: a complete new file next to the old one, which then takes the
// old one's place. Nothing follows the last question record; when anything fails, the
// previous file is left as it was and *error holds the reason. A path that is (or links to)
// a device, a named pipe or a socket is refused, with a reason that names it, and left
// alone; a link to a regular file is saved through. count and totalPoints are taken as int
// so that a value too large for the file is refused rather than wrapped.
bool WriteTestFile(const QString &path, int count, const QString &notes, const QString &password,
                   int totalPoints, const QString &title, const QVector<TestRecord> &questions,
                   QString *error = nullptr);

// The header record WriteTestFile writes.
TestRecord MakeHeaderRecord(qint16 count, const QString &notes, const QString &password,
                            qint16 totalPoints, const QString &title);
