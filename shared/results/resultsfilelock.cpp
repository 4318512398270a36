#include "resultsfilelock.h"

#include "resultsfile.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ResultsFile)
};

} // namespace

ResultsFileLock::~ResultsFileLock()
{
    release();
}

void ResultsFileLock::release()
{
    unlock();
    m_file.close();
}

void ResultsFileLock::unlock()
{
    if (m_locked)
        unlockFile();
    m_locked = false;
}

ResultsFileLock::Attempt ResultsFileLock::waitFor(Kind kind, const QDeadlineTimer &deadline,
                                                  QString *reason)
{
    Attempt attempt;
    // The system's own wait cannot be given a time limit. Short pauses of varying length
    // keep the lock busy while a class finishes at once and let no waiter fall far behind.
    while ((attempt = tryLock(kind, reason)) == Attempt::Busy && !deadline.hasExpired()) {
        const qint64 pause = qMin<qint64>(QRandomGenerator::global()->bounded(1, 8),
                                          qMax<qint64>(deadline.remainingTime(), 1));
        QThread::msleep(quint64(pause));
    }
    m_locked = attempt == Attempt::Taken;
    return attempt;
}

bool ResultsFileLock::acquireForReading(const QString &path, int timeout, bool *held,
                                        QString *error)
{
    release();
    m_file.setFileName(path);
    if (!OpenTestFileForReading(m_file, error, QIODevice::Unbuffered))
        return false;
    // A file that can be read but not locked (some network folders) is read all the same, as
    // one that an append may be writing to.
    QString reason;
    *held = waitFor(Kind::Shared, QDeadlineTimer(timeout), &reason) == Attempt::Taken;
    return true;
}

bool ResultsFileLock::acquire(const QString &path, int timeout, QString *error)
{
    release();
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        m_file.setFileName(path);
        if (!OpenResultsFileForAppending(m_file)) {
            *error = ResultsFileOpenProblem(m_file);
            return false;
        }
        QString reason;
        const Attempt attempt = waitFor(Kind::Exclusive, deadline, &reason);
        if (attempt == Attempt::Busy) {
            *error = Texts::tr("another program has held its lock on the file for longer "
                               "than %1 seconds")
                         .arg(timeout / 1000.0);
            release();
            return false;
        }
        if (attempt == Attempt::Failed) {
            *error = Texts::tr("it cannot be locked against other programs writing to it: "
                               "%1")
                         .arg(reason);
            release();
            return false;
        }
        switch (identityAt(path, &reason)) {
        case Identity::Same:
            return true;
        case Identity::Failed:
            *error = reason;
            release();
            return false;
        case Identity::Other:
            // The lock is on a file that no longer lies at the path: take the one that does.
            release();
            if (deadline.hasExpired()) {
                *error = Texts::tr("it was replaced by another file again and again while "
                                   "waiting to be written");
                return false;
            }
            break;
        }
    }
}
