#pragma once

// Things that can stand where a test is saved but are not regular files: a named pipe, a
// socket and a device node, each made fresh inside a test's own folder. A device node is
// made only by root (mknod), and is a new node for the null device, never the system's own
// /dev entry.

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace Fixture {

enum class Special { NamedPipe, Socket, Device };

// Makes kind at path; on failure *why says what stopped it (a reason to skip, not a fault).
inline bool makeSpecial(Special kind, const QString &path, QString *why)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Special::NamedPipe:
        if (mkfifo(name.constData(), 0644) == 0)
            return true;
        break;
    case Special::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path) {
            *why = QStringLiteral("the socket's path is too long");
            return false;
        }
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound
            = s >= 0 && bind(s, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        if (s >= 0)
            close(s); // the socket file stays until it is removed
        if (bound)
            return true;
        break;
    }
    case Special::Device:
        if (mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
            return true;
        break;
    }
    *why = QStringLiteral("cannot make %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
    return false;
#else
    Q_UNUSED(kind);
    Q_UNUSED(path);
    *why = QStringLiteral("named pipes, sockets and device nodes are made on Unix only");
    return false;
#endif
}

// True while path is still what makeSpecial made there (through any link).
inline bool isSpecial(Special kind, const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st
    {
    };
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case Special::NamedPipe:
        return S_ISFIFO(st.st_mode);
    case Special::Socket:
        return S_ISSOCK(st.st_mode);
    case Special::Device:
        return S_ISCHR(st.st_mode);
    }
#else
    Q_UNUSED(kind);
    Q_UNUSED(path);
#endif
    return false;
}

} // namespace Fixture
