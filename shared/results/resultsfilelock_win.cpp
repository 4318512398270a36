/*
 * Supplies the Windows side of the lock: taking and releasing it, and telling whether the open
 * file still lies at its path. tryLock returns at once, so the waiting is left to waitFor, which
 * calls it again while it answers Busy. Once the lock is held, acquire asks identityAt and starts
 * over on Other. Locking and unlocking both take their range from lockedRange, because Windows
 * releases only a range that matches the locked one exactly.
 */
#include "resultsfilelock.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <io.h>
#include <windows.h>

namespace {

HANDLE osHandle(const QFile &file)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
}

OVERLAPPED lockedRange()
{
    OVERLAPPED range = {};
    // The 64-bit offset goes in as two halves: 0x7FFFFFFE gives Offset 0x7FFFFFFE and OffsetHigh
    // 0.
    range.Offset = DWORD(ResultsFileLock::LockedByte & 0xFFFFFFFF);
    range.OffsetHigh = DWORD(ResultsFileLock::LockedByte >> 32);
    return range;
}

QString systemReason(DWORD error)
{
    return qt_error_string(int(error));
}

} // namespace

ResultsFileLock::Attempt ResultsFileLock::tryLock(Kind kind, QString *reason)
{
    const HANDLE handle = osHandle(m_file);
    if (handle == INVALID_HANDLE_VALUE) {
        *reason = systemReason(ERROR_INVALID_HANDLE);
        return Attempt::Failed;
    }
    OVERLAPPED range = lockedRange();
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY
        | (kind == Kind::Exclusive ? DWORD(LOCKFILE_EXCLUSIVE_LOCK) : DWORD(0));
    if (::LockFileEx(handle, flags, 0, 1, 0, &range))
        return Attempt::Taken;
    const DWORD error = ::GetLastError();
    // A lock held elsewhere is worth waiting for; other errors end the attempt with their text in
    // *reason.
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
        return Attempt::Busy;
    *reason = systemReason(error);
    return Attempt::Failed;
}

void ResultsFileLock::unlockFile()
{
    OVERLAPPED range = lockedRange();
    ::UnlockFileEx(osHandle(m_file), 0, 1, 0, &range);
}

ResultsFileLock::Identity ResultsFileLock::identityAt(const QString &path, QString *reason)
{
    BY_HANDLE_FILE_INFORMATION open = {};
    if (!::GetFileInformationByHandle(osHandle(m_file), &open)) {
        *reason = systemReason(::GetLastError());
        return Identity::Failed;
    }
    // Asking for no access at all conflicts with nobody's sharing, the append's own included.
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const HANDLE named = ::CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), 0,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // Nothing lies at the path now, so the open file was moved or deleted: acquire then opens
        // the path again.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return Identity::Other;
        *reason = systemReason(error);
        return Identity::Failed;
    }
    BY_HANDLE_FILE_INFORMATION there = {};
    const bool known = ::GetFileInformationByHandle(named, &there);
    // Read before CloseHandle, which may overwrite the thread's last error.
    const DWORD error = ::GetLastError();
    ::CloseHandle(named);
    if (!known) {
        *reason = systemReason(error);
        return Identity::Failed;
    }
    return open.dwVolumeSerialNumber == there.dwVolumeSerialNumber
            && open.nFileIndexHigh == there.nFileIndexHigh
            && open.nFileIndexLow == there.nFileIndexLow
        ? Identity::Same
        : Identity::Other;
}
