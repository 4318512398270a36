/*
 * Volume checks shared by the platforms, built on each one's nameCase and canEnter.
 */
#include "volumelister.h"

#include <QFileInfo>
#include <QStorageInfo>

bool VolumeLister::liesOn(const QString &folder, const QString &root)
{
    // With the slash added, "/media/usb2" becomes "/media/usb2/" and does not match the root
    // "/media/usb/".
    return asRoot(folder).startsWith(root, nameCase());
}

QString VolumeLister::asRoot(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool SystemVolumeLister::isReady(const QString &root) const
{
    const QStorageInfo storage(root);
    return storage.isValid() && storage.isReady() && canEnter(QFileInfo(root));
}
