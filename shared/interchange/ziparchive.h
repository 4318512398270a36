#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Zip archives in memory, through libzip: what a QTI content package is.
namespace ZipArchive {

// Entries are read only while the archive stays within these bounds, so that a small hostile
// archive cannot unpack into gigabytes.
constexpr qint64 MaxEntrySize = 16 * 1024 * 1024;
constexpr qint64 MaxTotalSize = 64 * 1024 * 1024;
constexpr int MaxEntries = 4096;

bool looksLikeZip(const QByteArray &bytes);

struct Entry
{
    QString name;
    QByteArray data;
};

// Every file in the archive (folders left out), in the archive's order. On failure *error
// says why and the result is empty.
QList<Entry> read(const QByteArray &archive, QString *error);

// An archive of the entries in their order, compressed, each dated the same fixed time so that
// the same entries always give the same bytes. Empty with *error set on failure.
QByteArray write(const QList<Entry> &entries, QString *error);

} // namespace ZipArchive
