#include "resultsfilelock.h"

#include "resultsfile.h"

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
    if (m_locked)
        unlock();
    m_locked = false;
    m_file.close();
}

bool ResultsFileLock::acquire(const QString &path, int timeout, QString *error)
{
    release();
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            *error = ResultsFileOpenProblem(m_file);
            return false;
        }
        QString reason;
        Attempt attempt;
        // The system's own wait cannot be given a time limit. Short pauses of varying length
        // keep the lock busy while a class finishes at once and let no waiter fall far behind.
        while ((attempt = tryLock(&reason)) == Attempt::Busy && !deadline.hasExpired()) {
            const qint64 pause = qMin<qint64>(QRandomGenerator::global()->bounded(1, 8),
                                              qMax<qint64>(deadline.remainingTime(), 1));
            QThread::msleep(quint64(pause));
        }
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
        m_locked = true;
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
