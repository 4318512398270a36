#include "resultsfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstring>

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The fixed part of the header row, which an existing file must begin with.
QByteArray headerStart()
{
    static const QByteArray start = [] {
        QByteArray line = ResultsCsv::recordLine(ResultsCsv::headerFields(0));
        line.chop(2);
        return line;
    }();
    return start;
}

QString folderProblem(const QString &path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QString();
}

// QLockFile's own wait doubles its pause up to more than six seconds, so that with a class
// finishing at once the lock lies free most of the time while everyone sleeps. Short pauses
// of varying length keep it busy and let no waiter fall far behind.
bool takeLock(QLockFile &lock, int timeout)
{
    QDeadlineTimer deadline(timeout);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        const qint64 pause = qMin<qint64>(QRandomGenerator::global()->bounded(2, 12),
                                          qMax<qint64>(deadline.remainingTime(), 1));
        QThread::msleep(quint64(pause));
    }
}

} // namespace

ResultsFile::ResultsFile(const QString &path) : m_path(path) { }

QString ResultsFile::besideTest(const QString &testPath)
{
    return testPath + QStringLiteral(".results.csv");
}

bool ResultsFile::create(int questionCount, QString *error)
{
    const QString problem = folderProblem(m_path);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    QFile file(m_path);
    if (file.exists()) {
        *error = QStringLiteral("it exists already");
        return false;
    }
    const QByteArray header = ResultsCsv::recordLine(ResultsCsv::headerFields(questionCount));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(header) != header.size() || !SyncFileToDisk(file.handle())) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : systemReason();
        file.close();
        file.remove();
        return false;
    }
    return true;
}

bool ResultsFile::append(const ResultRow &row, QString *error)
{
    return appendLine(ResultsCsv::recordLine(ResultsCsv::rowFields(row)), row.questionCount, error);
}

bool ResultsFile::appendLine(const QByteArray &line, int questionCount, QString *error)
{
    const QString problem = folderProblem(m_path);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    QLockFile lock(lockPath());
    lock.setStaleLockTime(StaleLockTime);
    if (!takeLock(lock, m_lockTimeout)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            *error = QStringLiteral("another program has held its lock file %1 for longer than "
                                    "%2 seconds")
                         .arg(QDir::toNativeSeparators(lockPath()))
                         .arg(m_lockTimeout / 1000.0);
            break;
        case QLockFile::PermissionError:
            *error = QStringLiteral("the lock file %1 cannot be created there (no permission to "
                                    "write in the folder, or it is read-only)")
                         .arg(QDir::toNativeSeparators(lockPath()));
            break;
        default:
            *error = QStringLiteral("the lock file %1 cannot be created: %2")
                         .arg(QDir::toNativeSeparators(lockPath()), systemReason());
            break;
        }
        return false;
    }
    return appendLocked(line, questionCount, error);
}

bool ResultsFile::appendLocked(const QByteArray &row, int questionCount, QString *error)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    QByteArray bytes;
    if (size == 0) {
        bytes = ResultsCsv::recordLine(ResultsCsv::headerFields(questionCount));
    } else {
        const QByteArray start = headerStart();
        if (file.read(start.size()) != start) {
            *error = QStringLiteral("it is not a results file (its first line is not the header "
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
