#pragma once

// A folder that the test's own process cannot write while this object lives. Root writes into
// any folder whatever its permissions, so for root the folder becomes a read-only bind mount
// in a mount namespace of the process's own (the machine's mounts are not touched); for other
// users its permissions are taken away. isReadOnly() is false where neither can be done.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : m_folder(folder)
    {
        const QByteArray where = QFile::encodeName(folder);
        if (geteuid() == 0) {
            m_mounted = privateMounts()
                && mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0;
            if (m_mounted)
                mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr);
        } else {
            m_permissions = QFile::permissions(folder);
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }

    ~ReadOnlyFolder()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        else if (m_permissions)
            QFile::setPermissions(m_folder, m_permissions);
    }

    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isReadOnly() const { return !QFileInfo(m_folder).isWritable(); }

private:
    static bool privateMounts()
    {
        static const bool done = unshare(CLONE_NEWNS) == 0
            && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return done;
    }

    QString m_folder;
    bool m_mounted = false;
    QFileDevice::Permissions m_permissions;
};
