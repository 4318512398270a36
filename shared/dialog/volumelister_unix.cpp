/*
 * Lists the mounted volumes outside Windows, dropping those whose file system type or mount point
 * marks them as system storage, and sets the name and access rules that the shared checks use.
 */
#include "volumelister.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

// Memory-backed and packaged file systems hold nothing a person chose to keep there.
bool isPlaceForFiles(const QStorageInfo &storage)
{
    static const QByteArray skippedTypes[]
        = { "tmpfs", "devtmpfs", "ramfs", "squashfs", "overlay", "efivarfs", "autofs" };
    const QByteArray type = storage.fileSystemType();
    for (const QByteArray &skipped : skippedTypes) {
        if (type == skipped)
            return false;
    }
    const QString root = storage.rootPath();
    // The prefix also covers mounts further down, such as "/boot/efi".
    return !root.startsWith(QLatin1String("/boot")) && !root.startsWith(QLatin1String("/snap"));
}

} // namespace

Qt::CaseSensitivity VolumeLister::nameCase()
{
    return Qt::CaseSensitive;
}

bool VolumeLister::canEnter(const QFileInfo &folder)
{
    // A folder that cannot be searched lists nothing and opens nothing.
    return folder.isDir() && folder.isReadable() && folder.isExecutable();
}

QVector<VolumeLister::Volume> SystemVolumeLister::volumes() const
{
    QVector<Volume> list;
    const QString root = QStringLiteral("/");
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &storage : mounted) {
        // The root is skipped here because it is added below whatever its type, so a system
        // running from an overlay still lists it, and only once.
        if (!storage.isValid() || storage.rootPath() == root || !isPlaceForFiles(storage))
            continue;
        list.append({ asRoot(storage.rootPath()), storage.name() });
    }
    std::sort(list.begin(), list.end(),
              [](const Volume &a, const Volume &b) { return a.root < b.root; });
    // Added after the sort, so the root stays first and the list is never empty.
    list.prepend({ root, QString() });
    return list;
}
