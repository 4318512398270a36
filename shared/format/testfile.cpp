#include "testfile.h"

#include "cp1252.h"
#include "fileowners.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The scramble offset. It is part of the file format, not a secret: every program that reads
// or writes test files must use the same value.
constexpr int ScrambleOffset = 7;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TestFile)
};

// A save puts a new regular file in the place of the old one, so whatever stands at path
// that is not a regular file or a folder (a device, a named pipe, a socket), directly or at
// the end of a symbolic link, would be replaced and lost: /dev/null would become a file.
// Returns the refusal naming it, or an empty text when the path may be saved to.
QString refusalOfSpecialTarget(const QString &path)
{
    const QFileInfo info(path);
    std::error_code failed;
    // Follows symbolic links; a missing file or a link to nothing is written anew.
    const auto type = std::filesystem::status(info.filesystemFilePath(), failed).type();
    if (failed)
        return QString();
    QString kind;
    switch (type) {
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::directory: // QSaveFile refuses it with its own reason
    case std::filesystem::file_type::not_found:
        return QString();
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
        kind = Texts::tr("a device");
        break;
    case std::filesystem::file_type::fifo:
        kind = Texts::tr("a named pipe (FIFO)");
        break;
    case std::filesystem::file_type::socket:
        kind = Texts::tr("a socket");
        break;
    default:
        kind = Texts::tr("something other than a file");
        break;
    }
    if (info.isSymLink())
        return Texts::tr("%1 is a symbolic link to %2, which is %3, not a regular file; "
                         "both were left as they are.")
            .arg(path, info.canonicalFilePath(), kind);
    return Texts::tr("%1 is %2, not a regular file, and was left as it is.").arg(path, kind);
}

} // namespace

TestRecord ReadTestRecord(QIODevice &file, int r, bool *ok)
{
    if (ok)
        *ok = true;
    // One record object for every path, so that it is built in the caller's place and not
    // copied (this runs once per record of every test read).
    TestRecord record;
    if (r < 1)
        return record;
    const qint64 offset = qint64(r - 1) * TestFormat::RecordSize;
    // Reading the records in order (the exam's Next, the composer's load) needs no seek:
    // a seek, like asking for the size, costs a system call and throws away what the
    // device has read ahead, which made a whole test twenty times slower to read.
    if (!file.isReadable()) {
        if (ok)
            *ok = false;
        return record;
    }
    if (file.pos() == offset || (offset < file.size() && file.seek(offset))) {
        if (record.readFrom(file) < 0) {
            if (ok)
                *ok = false;
            record = TestRecord();
        }
    }
    return record;
}

bool WriteTestRecord(QIODevice &file, int r, const TestRecord &record)
{
    if (r < 1)
        return false;
    const qint64 offset = qint64(r - 1) * TestFormat::RecordSize;
    if (!file.seek(offset))
        return false;
    return file.write(record.toBytes()) == TestFormat::RecordSize;
}

bool HasSignature(const TestRecord &header)
{
    const auto &field = header.slots[2].text;
    constexpr size_t n = sizeof(TestFormat::Signature) - 1;
    for (size_t at = 0; at + n <= field.size(); ++at) {
        if (std::memcmp(field.data() + at, TestFormat::Signature, n) == 0)
            return true;
    }
    return false;
}

bool IsTestFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return HasSignature(ReadTestRecord(file, 1));
}

QByteArray ScramblePassword(const QByteArray &password)
{
    // Codes wrap around within one byte, so that a character too small to shift (only a
    // control character can be) still comes back unchanged from UnscramblePassword.
    QByteArray work = password.left(TestFormat::PasswordBoxLength);
    work.append(QByteArray(TestFormat::PasswordBoxLength - work.size(), ' '));
    QByteArray out(TestFormat::StoredPasswordLength, '\0');
    for (int p = 1; p <= TestFormat::StoredPasswordLength; ++p) {
        const auto c = static_cast<unsigned char>(work.at(p - 1));
        out[p - 1] = char((c - p - ScrambleOffset) & 0xFF);
    }
    return out;
}

QByteArray UnscramblePassword(const QByteArray &stored)
{
    QByteArray work = stored.left(TestFormat::PasswordBoxLength);
    work.append(QByteArray(TestFormat::PasswordBoxLength - work.size(), ' '));
    QByteArray out(TestFormat::StoredPasswordLength, '\0');
    for (int p = 1; p <= TestFormat::StoredPasswordLength; ++p) {
        const auto c = static_cast<unsigned char>(work.at(p - 1));
        out[p - 1] = char((c + p + ScrambleOffset) & 0xFF);
    }
    return out;
}

QString StoredPassword(const TestRecord &header)
{
    const QByteArray stored(header.slots[0].text.data(), TestFormat::PasswordBoxLength);
    // Only the padding is removed: a leading blank belongs to the password, and the composer
    // writes this text back on its next Save.
    QString password = Cp1252::decode(UnscramblePassword(stored));
    while (password.endsWith(QLatin1Char(' ')))
        password.chop(1);
    return password;
}

bool PasswordMatches(const TestRecord &header, const QString &typed)
{
    const QByteArray stored(header.slots[0].text.data(), TestFormat::PasswordBoxLength);
    const QByteArray expected = UnscramblePassword(stored);
    // What storing keeps of the typed text: its first nine characters, blank-padded.
    const QByteArray kept = UnscramblePassword(ScramblePassword(Cp1252::encode(typed)));
    return kept == expected;
}

bool OpenTestFileForReading(QFile &file, QString *error, QIODevice::OpenMode extraMode)
{
    const QFileInfo info(file.fileName());
    // Opening a named pipe or a device for reading can wait for ever (a pipe until somebody
    // writes to it); a test is always a plain file. Asked first, so that a test costs one
    // look at the file system and the other questions are asked only of what is not one.
    if (!info.isFile()) {
        if (error) {
            if (!info.exists())
                *error = Texts::tr("The file does not exist.");
            else if (info.isDir())
                *error = Texts::tr("It is a folder, not a file.");
            else
                *error = Texts::tr("It is not a plain file.");
        }
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | extraMode)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool ReadInputFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    return OpenTestFileForReading(file, error) && ReadInputFile(file, bytes, error);
}

bool ReadInputFile(QFile &file, QByteArray *bytes, QString *error, qint64 upTo)
{
    if ((upTo < 0 ? file.size() : upTo) > InputFileLimit) {
        if (error)
            *error = Texts::tr("It is larger than %1 MiB, more than any file this program reads.")
                         .arg(InputFileLimit / (1024 * 1024));
        return false;
    }
    *bytes = upTo < 0 ? file.readAll() : file.read(upTo);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QVector<TestRecord> ReadQuestionRecords(QIODevice &file, int count, bool *ok)
{
    if (ok)
        *ok = true;
    if (count <= 0)
        return {};
    const qint64 offset = TestFormat::RecordSize;
    if (!file.isReadable()) {
        if (ok)
            *ok = false;
        return QVector<TestRecord>(count);
    }
    // Records 2 to count + 1 come in one read rather than one read per record; those the
    // file does not hold read as zero records.
    if (file.pos() == offset || (offset < file.size() && file.seek(offset))) {
        bool failed = false;
        QVector<TestRecord> questions = TestRecord::readMany(file, count, &failed);
        if (failed && ok)
            *ok = false;
        return questions;
    }
    return QVector<TestRecord>(count);
}

bool ReadTestFile(const QString &path, TestFileContents *contents, QString *error)
{
    QFile file(path);
    if (!OpenTestFileForReading(file, error))
        return false;
    bool ok = true;
    const TestRecord header = ReadTestRecord(file, 1, &ok);
    if (!ok) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!HasSignature(header)) {
        if (error)
            *error = Texts::tr("This file is not a Test File");
        return false;
    }
    if (header.number < 0 || header.number > TestFormat::MaxQuestions) {
        if (error)
            *error = Texts::tr("The file claims %1 questions; a test holds 0 to %2.")
                         .arg(header.number)
                         .arg(TestFormat::MaxQuestions);
        return false;
    }
    QVector<TestRecord> questions = ReadQuestionRecords(file, header.number, &ok);
    if (!ok) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (contents) {
        contents->header = header;
        contents->questions = std::move(questions);
    }
    return true;
}

int SumOfPositivePoints(const QVector<TestRecord> &questions, int count)
{
    int sum = 0;
    const int n = qMin(count, int(questions.size()));
    for (int q = 0; q < n; ++q) {
        for (int i = 0; i < TestFormat::AnswerCount; ++i) {
            if (questions[q].slots[i].points > 0)
                sum += questions[q].slots[i].points;
        }
    }
    return sum;
}

QString CheckTestLimits(int count, int totalPoints)
{
    if (count > TestFormat::MaxQuestions)
        return Texts::tr("The test has %1 questions; a test file holds at most %2.")
            .arg(count)
            .arg(TestFormat::MaxQuestions);
    if (count < 0)
        return Texts::tr("The question count %1 is not valid.").arg(count);
    // A sum of positive points is never negative; a negative value is a caller's mistake
    // (or an int that wrapped) and would not survive the 16-bit field either.
    if (totalPoints < 0)
        return Texts::tr("The total points %1 are not valid.").arg(totalPoints);
    if (totalPoints > TestFormat::MaxTotalPoints)
        return Texts::tr("The test is worth %1 points; a test file holds at most %2.")
            .arg(totalPoints)
            .arg(TestFormat::MaxTotalPoints);
    return QString();
}

TestRecord MakeHeaderRecord(qint16 count, const QString &notes, const QString &password,
                            qint16 totalPoints, const QString &title)
{
    TestRecord header;
    header.number = count;
    header.setText(notes);
    const QByteArray scrambled = ScramblePassword(Cp1252::encode(password));
    auto &passwordField = header.slots[0].text;
    std::memset(passwordField.data(), ' ', passwordField.size());
    std::memcpy(passwordField.data(), scrambled.constData(), size_t(scrambled.size()));
    header.slots[0].points = totalPoints;
    header.slots[1].setText(title);
    header.slots[2].setText(QString::fromLatin1(TestFormat::Signature));
    return header;
}

bool WriteTestFile(const QString &path, int count, const QString &notes, const QString &password,
                   int totalPoints, const QString &title, const QVector<TestRecord> &questions,
                   QString *error)
{
    const QString limits = CheckTestLimits(count, totalPoints);
    if (!limits.isEmpty() || count > questions.size()) {
        if (error)
            *error
                = limits.isEmpty() ? Texts::tr("Fewer questions were given than counted.") : limits;
        return false;
    }

    const QString special = refusalOfSpecialTarget(path);
    if (!special.isEmpty()) {
        if (error)
            *error = special;
        return false;
    }

    // Unbuffered, so that every write reaches the file system at once and its failure is
    // reported here: a buffered flush that writes only part of the buffer (a disk that fills
    // up) reports no reason at all, and commit() does not report it either.
    QSaveFile file(path);
    if (!OpenSaveFile(file, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray bytes;
    bytes.reserve((count + 1) * TestFormat::RecordSize);
    bytes.append(MakeHeaderRecord(count, notes, password, totalPoints, title).toBytes());
    for (int i = 0; i < count; ++i)
        bytes.append(questions[i].toBytes());
    // A write that stops part of the way returns what it wrote and keeps the reason to itself;
    // the next write of the rest then fails with it ("No space left on device").
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
