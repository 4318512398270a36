#include "fileowners.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

void KeepOwnersOfReplacedFile(QSaveFile &file)
{
    struct stat old = {};
    struct stat made = {};
    if (file.handle() < 0 || ::stat(QFile::encodeName(file.fileName()).constData(), &old) != 0
        || !S_ISREG(old.st_mode) || ::fstat(file.handle(), &made) != 0)
        return;
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid)
        return;
    // The owner as well only where the system allows it (root); the group alone otherwise.
    if (::fchown(file.handle(), old.st_uid, old.st_gid) == 0
        || ::fchown(file.handle(), uid_t(-1), old.st_gid) == 0 || made.st_gid == old.st_gid)
        return;
    ::fchmod(file.handle(), made.st_mode & 07707);
}
