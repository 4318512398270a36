/*
 * Has fsync push the open file to disk; false means failure.
 */
#include "resultsfile.h"

#include <unistd.h>

bool SyncFileToDisk(int handle)
{
    return ::fsync(handle) == 0;
}
