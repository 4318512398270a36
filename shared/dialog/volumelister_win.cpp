/*
 * Lists the drive letters, unlabelled, and gives the name and access rules that hold on Windows.
 */
#include "volumelister.h"

#include <QDir>
#include <QFileInfo>

Qt::CaseSensitivity VolumeLister::nameCase()
{
    return Qt::CaseInsensitive;
}

bool VolumeLister::canEnter(const QFileInfo &folder)
{
    return folder.isDir() && QDir(folder.absoluteFilePath()).isReadable();
}

QVector<VolumeLister::Volume> SystemVolumeLister::volumes() const
{
    QVector<Volume> list;
    const QFileInfoList drives = QDir::drives();
    // Drives without a medium are listed too; isReady tells them apart.
    for (const QFileInfo &drive : drives)
        list.append({ asRoot(drive.absoluteFilePath()), QString() });
    return list;
}
