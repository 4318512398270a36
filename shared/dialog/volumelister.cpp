#include "volumelister.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

QString withTrailingSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

#ifndef Q_OS_WIN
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
    return !root.startsWith(QLatin1String("/boot")) && !root.startsWith(QLatin1String("/snap"));
}
#endif

} // namespace

QVector<VolumeLister::Volume> SystemVolumeLister::volumes() const
{
    QVector<Volume> list;
#ifdef Q_OS_WIN
    const QFileInfoList drives = QDir::drives();
    for (const QFileInfo &drive : drives)
        list.append({ withTrailingSlash(drive.absoluteFilePath()), QString() });
#else
    const QString root = QStringLiteral("/");
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &storage : mounted) {
        if (!storage.isValid() || storage.rootPath() == root || !isPlaceForFiles(storage))
            continue;
        list.append({ withTrailingSlash(storage.rootPath()), storage.name() });
    }
    std::sort(list.begin(), list.end(),
              [](const Volume &a, const Volume &b) { return a.root < b.root; });
    list.prepend({ root, QString() });
#endif
    return list;
}

bool SystemVolumeLister::isReady(const QString &root) const
{
    const QStorageInfo storage(root);
    if (!storage.isValid() || !storage.isReady())
        return false;
    const QFileInfo info(root);
#ifdef Q_OS_WIN
    return info.isDir() && QDir(root).isReadable();
#else
    // A folder that cannot be searched lists nothing and opens nothing.
    return info.isDir() && info.isReadable() && info.isExecutable();
#endif
}
