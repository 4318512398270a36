#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QString>

// A results file held open and locked for one append. The lock is the operating system's own
// lock on the open file, so it serialises every program appending to the file (on a shared
// folder, from other machines as well), costs neither a file nor a sync of its own, and is let
// go by the system when its holder ends, however it ends: an exam that was killed leaves
// nothing behind that could block the next one. It covers one byte far past the data, so
// that where such locks are binding for reads too (Windows, a Windows server's share) nobody
// who only reads the rows ever waits for it.
//
// A reader that wants the rows as no append is writing them takes the same lock shared: it
// waits for the append under way, and no append starts until it lets go.
class ResultsFileLock
{
public:
    ResultsFileLock() = default;
    ~ResultsFileLock();
    ResultsFileLock(const ResultsFileLock &) = delete;
    ResultsFileLock &operator=(const ResultsFileLock &) = delete;

    // Opens the file at path for reading and writing, creating it empty when it is missing,
    // and takes its lock, waiting up to timeout milliseconds for another holder to let it go.
    // When the file was moved, replaced or deleted while this waited, the file now at the path
    // is opened and locked instead, so that the lock is always on the file that lies there. On
    // failure nothing is held and *error says why, in words for a message that names the file.
    bool acquire(const QString &path, int timeout, QString *error);
    // Opens the file at path for reading and waits up to timeout milliseconds for its lock,
    // shared with other readers. *held says whether it was had: false when an append still
    // held it at the end of the wait, and the file is open all the same. False, with nothing
    // open and *error saying why, when the file cannot be read.
    bool acquireForReading(const QString &path, int timeout, bool *held, QString *error);
    // Lets the lock go and closes the file.
    void release();
    // Lets the lock go and keeps the file open.
    void unlock();

    QFile &file() { return m_file; }

    // The byte the lock covers: past the end of any results file, and below 2^31 for the
    // systems that take lock offsets as 32-bit signed numbers.
    static constexpr qint64 LockedByte = 0x7FFFFFFE;

private:
    enum class Attempt { Taken, Busy, Failed };
    enum class Identity { Same, Other, Failed };
    enum class Kind { Exclusive, Shared };

    // Tries again after short pauses until the lock is taken, it fails, or the deadline is
    // past.
    Attempt waitFor(Kind kind, const QDeadlineTimer &deadline, QString *reason);

    // The system's part, in resultsfilelock_unix.cpp and resultsfilelock_win.cpp.
    Attempt tryLock(Kind kind, QString *reason);
    void unlockFile();
    // Whether the open file is still the one at path (Other: it was moved, replaced or
    // deleted).
    Identity identityAt(const QString &path, QString *reason);

    QFile m_file;
    bool m_locked = false;
};
