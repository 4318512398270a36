#pragma once

// A scratch folder of this process for the fuzz targets whose code under test takes a path
// rather than a device. It lies in /dev/shm where that exists, so that a file written for
// every input costs memory, not disk; it is removed when the process ends normally.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace FuzzScratch {

inline QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/quizzano-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/quizzano-fuzz-XXXXXX"));
    if (!dir.isValid())
        std::abort(); // without a scratch folder no input can be tried
    return dir;
}

inline QString path(const char *name)
{
    return folder().filePath(QString::fromLatin1(name));
}

// Writes the fuzz input to the scratch file name and returns its path.
inline QString put(const char *name, const uint8_t *data, size_t size)
{
    const QString file = path(name);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    return file;
}

} // namespace FuzzScratch
