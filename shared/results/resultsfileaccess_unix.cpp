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
    // A file made in a folder without the set-group-ID bit took its maker's own group: it
    // takes the folder's, as it would with the bit, when the maker is one of that group. The
    // group's bits are only ever given to the folder's own group.
    const bool folderGroup = file.st_gid == place.st_gid
        || ((place.st_mode & S_IWGRP) && ::fchown(handle, uid_t(-1), place.st_gid) == 0);
    if ((place.st_mode & S_IWGRP) && folderGroup)
        mode |= S_IRGRP | S_IWGRP;
    // Everybody's only in a folder where everybody may already replace the file. In one that
    // lets each remove only their own files (the sticky bit, as /tmp has it), a file anybody
    // may write would let any account on the machine change every candidate's row.
    if ((place.st_mode & S_IWOTH) && !(place.st_mode & S_ISVTX))
        mode |= S_IROTH | S_IWOTH;
    if (mode != before)
        ::fchmod(handle, mode);
}
