#include "ziparchive.h"

#include "quiz.h"

#include <zip.h>

#include <memory>

namespace {

QString errorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// 1 January 2000, 00:00 UTC: the date every entry carries.
constexpr time_t FixedTime = 946684800;

} // namespace

namespace ZipArchive {

bool looksLikeZip(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
}

QList<Entry> read(const QByteArray &archive, QString *error)
{
    QList<Entry> entries;
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t *source
        = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &zerror);
    if (!source) {
        *error = errorText(&zerror);
        zip_error_fini(&zerror);
        return entries;
    }
    zip_t *zip = zip_open_from_source(source, ZIP_RDONLY, &zerror);
    if (!zip) {
        *error = Interchange::Wording::tr("not a readable zip archive: %1").arg(errorText(&zerror));
        zip_source_free(source);
        zip_error_fini(&zerror);
        return entries;
    }
    zip_error_fini(&zerror);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count > MaxEntries) {
        *error = Interchange::Wording::tr("the archive holds %1 files, more than the %2 read")
                     .arg(count)
                     .arg(MaxEntries);
        zip_discard(zip);
        return entries;
    }
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *rawName = zip_get_name(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            continue;
        const QString name = QString::fromUtf8(rawName);
        if (name.endsWith(u'/'))
            continue;
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!file) {
            *error = Interchange::Wording::tr("cannot read %1 in the archive: %2")
                         .arg(name, QString::fromLocal8Bit(zip_strerror(zip)));
            zip_discard(zip);
            return {};
        }
        // The sizes the archive states are not trusted: reading stops at the bounds.
        QByteArray data;
        char buffer[65536];
        bool failed = false;
        for (;;) {
            const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
            if (got < 0) {
                failed = true;
                break;
            }
            if (got == 0)
                break;
            data.append(buffer, qsizetype(got));
            total += got;
            if (data.size() > MaxEntrySize || total > MaxTotalSize)
                break;
        }
        const QString readError = QString::fromLocal8Bit(zip_file_strerror(file));
        zip_fclose(file);
        if (failed) {
            *error = Interchange::Wording::tr("cannot read %1 in the archive: %2")
                         .arg(name, readError);
            zip_discard(zip);
            return {};
        }
        if (data.size() > MaxEntrySize || total > MaxTotalSize) {
            *error = Interchange::Wording::tr("%1 in the archive unpacks to more than %2 MiB")
                         .arg(name)
                         .arg((data.size() > MaxEntrySize ? MaxEntrySize : MaxTotalSize)
                              / (1024 * 1024));
            zip_discard(zip);
            return {};
        }
        entries.append(Entry{ name, data });
    }
    zip_discard(zip);
    return entries;
}

QByteArray write(const QList<Entry> &entries, QString *error)
{
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (!target) {
        *error = errorText(&zerror);
        zip_error_fini(&zerror);
        return {};
    }
    zip_t *zip = zip_open_from_source(target, ZIP_TRUNCATE, &zerror);
    if (!zip) {
        *error = errorText(&zerror);
        zip_source_free(target);
        zip_error_fini(&zerror);
        return {};
    }
    zip_error_fini(&zerror);
    // The archive is read back from target after zip_close, which would otherwise free it.
    zip_source_keep(target);
    for (const Entry &entry : entries) {
        zip_source_t *source
            = zip_source_buffer(zip, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const QByteArray name = entry.name.toUtf8();
        const zip_int64_t index
            = source ? zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            *error = QString::fromLocal8Bit(zip_strerror(zip));
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            zip_source_free(target);
            return {};
        }
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(zip, zip_uint64_t(index), FixedTime, 0);
    }
    if (zip_close(zip) < 0) {
        *error = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(target);
        return {};
    }
    QByteArray out;
    if (zip_source_open(target) < 0) {
        *error = Interchange::Wording::tr("cannot read the archive back");
        zip_source_free(target);
        return {};
    }
    char buffer[65536];
    zip_int64_t got;
    while ((got = zip_source_read(target, buffer, sizeof buffer)) > 0)
        out.append(buffer, qsizetype(got));
    zip_source_close(target);
    zip_source_free(target);
    if (got < 0) {
        *error = Interchange::Wording::tr("cannot read the archive back");
        return {};
    }
    return out;
}

} // namespace ZipArchive
