#include "resultsfilelock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Open file description locks where the system has them (Linux); flock() elsewhere. The tests
// build this file a second time with QUIZZANO_RESULTS_FLOCK, so that the flock() path runs on
// Linux too.
#if defined(F_OFD_SETLK) && !defined(QUIZZANO_RESULTS_FLOCK)
#define RESULTS_OFD_LOCKS
#endif

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef RESULTS_OFD_LOCKS
// A lock of the open file description (Linux): it is not shared with other opens of the file
// in the same process, and unlike a process's own record locks it is not let go when the
// process closes some other descriptor of the file. Over NFS and SMB it is the same record lock
// the server keeps for every client.
int setLock(int handle, short type)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = ResultsFileLock::LockedByte;
    range.l_len = 1;
    return ::fcntl(handle, F_OFD_SETLK, &range);
}
#endif

} // namespace

ResultsFileLock::Attempt ResultsFileLock::tryLock(Kind kind, QString *reason)
{
#ifdef RESULTS_OFD_LOCKS
    const int result = setLock(m_file.handle(), kind == Kind::Exclusive ? F_WRLCK : F_RDLCK);
    const bool busy = result != 0 && (errno == EAGAIN || errno == EACCES);
#else
    // Other Unix systems: a lock of the whole file, held by the open file as well.
    const int result
        = ::flock(m_file.handle(), (kind == Kind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    const bool busy = result != 0 && errno == EWOULDBLOCK;
#endif
    if (result == 0)
        return Attempt::Taken;
    if (busy)
        return Attempt::Busy;
    *reason = systemReason(errno);
    return Attempt::Failed;
}

void ResultsFileLock::unlockFile()
{
#ifdef RESULTS_OFD_LOCKS
    setLock(m_file.handle(), F_UNLCK);
#else
    ::flock(m_file.handle(), LOCK_UN);
#endif
}

ResultsFileLock::Identity ResultsFileLock::identityAt(const QString &path, QString *reason)
{
    struct stat open = {};
    struct stat named = {};
    if (::fstat(m_file.handle(), &open) != 0) {
        *reason = systemReason(errno);
        return Identity::Failed;
    }
    if (::stat(QFile::encodeName(path).constData(), &named) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Identity::Other;
        *reason = systemReason(errno);
        return Identity::Failed;
    }
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino ? Identity::Same
                                                                      : Identity::Other;
}
