#pragma once

#include <QtGlobal>

// What the file system tells of an open file without reading it: its size and the time its
// content was last changed. Two stamps of one open file that differ mean that it was written
// in between (truncated, copied over, appended to). A file put in its place by a rename (a
// save) leaves the open one's stamp as it was: that file's content has not changed.
struct FileStamp
{
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds, as the file system keeps them

    // The stamp of the file open on handle (QFileDevice::handle()); size -1 when it cannot
    // be had.
    static FileStamp of(int handle);

    bool isValid() const { return size >= 0; }
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
