/*
 * Builds the stamp from the Windows handle behind the descriptor, with two queries that must both
 * succeed.
 */
#include "filestamp.h"

#include <io.h>
#include <windows.h>

FileStamp FileStamp::of(int handle)
{
    if (handle < 0)
        return FileStamp();
    // The descriptor keeps ownership of this handle, so it is not closed here.
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    FILE_BASIC_INFO times;
    LARGE_INTEGER size;
    if (file == INVALID_HANDLE_VALUE
        || !GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times)
        || !GetFileSizeEx(file, &size))
        return FileStamp();
    // 100-nanosecond units.
    return { qint64(size.QuadPart), qint64(times.LastWriteTime.QuadPart) * 100 };
}
