/*
 * Opens a save file before matching its ownership, which needs a handle.
 */
#include "fileowners.h"

#include <QSaveFile>

bool OpenSaveFile(QSaveFile &file, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        return false;
    KeepOwnersOfReplacedFile(file);
    return true;
}
