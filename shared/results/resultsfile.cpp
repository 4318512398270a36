#include "resultsfile.h"

#include "csvreader.h"
#include "resultsfilelock.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>

namespace {

// Why a results file cannot be made or added to, as the exam and quizzano tell a person.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ResultsFile)
};

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Far more than the longest header row, every field quoted: its first line is read no further.
constexpr qint64 MaxHeaderLine = 64 * 1024;

} // namespace

QString ResultsFileOpenProblem(const QFile &file)
{
    const QFileInfo info(file.fileName());
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return Texts::tr("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!info.exists())
        return Texts::tr("it cannot be created there: %1").arg(file.errorString());
    if (!info.isFile() && !info.isDir())
        return Texts::tr("it is not a plain file");
    return file.errorString();
}

bool OpenResultsFileForAppending(QFile &file)
{
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    const QString path = file.fileName();
    // Another exam may make the file, or a teacher remove it, between any two of these steps:
    // whatever lies there then is taken as it is. A file that another exam has only just made
    // refuses until that exam has given it the folder's group and permissions: a file still
    // empty is waited for, two seconds at most, in short pauses. One with rows that refuses twice
    // (the first time it may not have been there yet) is refused.
    int refusals = 0;
    for (int pause = 0; pause < 400; ++pause) {
        if (file.open(mode | QIODevice::ExistingOnly)) {
            // Rows written into a named pipe or a device would go to whoever reads it.
            if (QFileInfo(path).isFile())
                return true;
            file.close();
            return false;
        }
        if (!QFileInfo::exists(path)) {
            refusals = 0;
            if (file.open(mode | QIODevice::NewOnly)) {
                ShareNewResultsFile(file.handle(), QFileInfo(path).absolutePath());
                return true;
            }
            if (!QFileInfo::exists(path))
                return false;
            continue;
        }
        if (QFileInfo(path).size() != 0) {
            if (++refusals >= 2)
                return false;
            continue;
        }
        QThread::msleep(5);
    }
    return false;
}

ResultsFile::ResultsFile(const QString &path) : m_path(path) { }

QString ResultsFile::besideTest(const QString &testPath)
{
    return testPath + QStringLiteral(".results.csv");
}

bool ResultsFile::create(int questionCount, QString *error, bool *existed)
{
    if (existed)
        *existed = false;
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) {
                *error = Texts::tr("it exists already");
                if (existed)
                    *existed = true;
                return false;
            }
            *error = ResultsFileOpenProblem(file);
            return false;
        }
        ShareNewResultsFile(file.handle(), QFileInfo(m_path).absolutePath());
    }
    // From here on the file is there for exams to append to. An exam that takes the lock
    // first gives the file its header row itself, and its row follows it.
    ResultsFileLock lock;
    if (!lock.acquire(m_path, m_lockTimeout, error))
        return false;
    QFile &file = lock.file();
    if (file.size() != 0)
        return true;
    const QByteArray header = ResultsCsv::recordLine(ResultsCsv::headerFields(questionCount));
    if (file.write(header) != header.size() || !SyncFileToDisk(file.handle())) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : systemReason();
        // Still empty and still locked, so nobody's row is lost with it. An exam waiting for
        // the lock finds the file gone and makes it anew.
        file.resize(0);
        QFile::remove(m_path);
        return false;
    }
    return true;
}

bool ResultsFile::read(QByteArray *bytes, bool *settled, QString *error) const
{
    ResultsFileLock lock;
    if (!lock.acquireForReading(m_path, m_readTimeout, settled, error))
        return false;
    // Appends only ever add to the end, each whole under the lock: what is there now stays as
    // it is once the lock is let go, and an append waiting for it waits no longer than this.
    const qint64 size = lock.file().size();
    lock.unlock();
    return ReadInputFile(lock.file(), bytes, error, *settled ? size : -1);
}

bool ResultsFile::append(const ResultRow &row, QString *error)
{
    return appendLine(ResultsCsv::recordLine(ResultsCsv::rowFields(row)), row.questionCount, error);
}

bool ResultsFile::appendLine(const QByteArray &line, int questionCount, QString *error)
{
    ResultsFileLock lock;
    if (!lock.acquire(m_path, m_lockTimeout, error))
        return false;
    return appendLocked(lock.file(), line, questionCount, error);
}

bool ResultsFile::appendLocked(QFile &file, const QByteArray &row, int questionCount,
                               QString *error)
{
    const qint64 size = file.size();
    QByteArray bytes;
    if (size == 0) {
        bytes = ResultsCsv::recordLine(ResultsCsv::headerFields(questionCount));
    } else {
        // The header as the reader takes it, so that a file a spreadsheet saved (a byte-order
        // mark first, every field quoted) is still a results file.
        QByteArray first = file.read(MaxHeaderLine);
        const qsizetype end = first.indexOf('\n');
        if (end >= 0)
            first.truncate(end + 1);
        const Csv::Contents header = Csv::read(first);
        if (header.records.isEmpty() || header.records.first().line != 1
            || !ResultsCsv::isHeaderRow(header.records.first().fields)) {
            *error = Texts::tr("it is not a results file (its first line is not the header "
                               "row of one)");
            return false;
        }
        // A row cut short by a program that died while it wrote keeps its own line.
        char last = 0;
        if (!file.seek(size - 1) || file.read(&last, 1) != 1) {
            *error = file.errorString();
            return false;
        }
        if (last != '\n')
            bytes = "\r\n";
    }
    bytes += row;
    if (!file.seek(size)) {
        *error = file.errorString();
        return false;
    }
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !SyncFileToDisk(file.handle())) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : systemReason();
        // Take back whatever part of the row reached the file.
        file.resize(size);
        SyncFileToDisk(file.handle());
        return false;
    }
    return true;
}
