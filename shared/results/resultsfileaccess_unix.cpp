#include "resultsfile.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

void ShareNewResultsFile(int handle, const QString &folder)
{
    struct stat file = {};
    struct stat place = {};
    if (::fstat(handle, &file) != 0 || ::stat(QFile::encodeName(folder).constData(), &place) != 0
        || file.st_uid != ::geteuid())
        return;
    const mode_t before = file.st_mode & 07777;
    mode_t mode = before;
    // The group's bits only for the folder's own group: a file that took its maker's group (a
    // folder without the set-group-ID bit) is not opened to that group.
    if ((place.st_mode & S_IWGRP) && file.st_gid == place.st_gid)
        mode |= S_IRGRP | S_IWGRP;
    if (place.st_mode & S_IWOTH)
        mode |= S_IROTH | S_IWOTH;
    if (mode != before)
        ::fchmod(handle, mode);
}
