/*
 * Takes size and modification time from one fstat call on the open descriptor.
 */
#include "filestamp.h"

#include <sys/stat.h>

namespace {

qint64 nanoseconds(const timespec &time)
{
    // Widened first, so the product is computed in 64 bits.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(int handle)
{
    struct stat info;
    if (handle < 0 || fstat(handle, &info) != 0)
        return FileStamp();
    return { qint64(info.st_size), nanoseconds(info.st_mtim) };
}
