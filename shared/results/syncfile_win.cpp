/*
 * Has _commit push the open file to disk; false means failure.
 */
#include "resultsfile.h"

#include <io.h>

bool SyncFileToDisk(int handle)
{
    return ::_commit(handle) == 0;
}
