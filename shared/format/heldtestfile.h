#pragma once

#include "filestamp.h"
#include "testrecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A test file held open while a test is taken, read one record at a time. The file may be
// rewritten in place meanwhile (copied over, cut short), and nothing coordinates the writer
// with the reader: the file's stamp (size and time of the last write) is therefore compared
// with the one taken when the file was opened after every read. Records are read from the file
// a block at a time; a block is kept only while the stamp stays the opened one's, so a record
// handed out from it is, byte for byte, what the file holds at the time it is handed out. Once
// the stamp differs, no record is handed out any more.
class HeldTestFile
{
public:
    enum class Read {
        Record, // the record is the opened version's
        Changed, // the file has been written since it was opened
        Failed, // the file cannot be read (errorString() says why)
    };

    // The checks of OpenTestFileForReading; the stamp is taken here.
    bool open(const QString &path, QString *error);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    QString errorString() const { return m_file.errorString(); }

    // Record r; past the end of the file (or before record 1) a record of zero bytes.
    Read read(int r, TestRecord *record) const;

private:
    bool readBlockAt(qint64 offset) const;

    mutable QFile m_file;
    FileStamp m_stamp;
    // Records from the file, starting at m_blockStart, read while its stamp was the opened one's.
    mutable QByteArray m_block;
    mutable qint64 m_blockStart = -1;
};
