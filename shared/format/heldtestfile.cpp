#include "heldtestfile.h"

#include "testfile.h"

bool HeldTestFile::open(const QString &path, QString *error)
{
    close();
    m_file.setFileName(path);
    if (!OpenTestFileForReading(m_file, error, QIODevice::Unbuffered))
        return false;
    m_stamp = FileStamp::of(m_file.handle());
    return true;
}

void HeldTestFile::close()
{
    m_file.close();
    m_stamp = FileStamp();
}

HeldTestFile::Read HeldTestFile::read(int r, TestRecord *record) const
{
    *record = TestRecord();
    if (!m_file.isOpen())
        return Read::Failed;
    if (r >= 1) {
        const qint64 offset = qint64(r - 1) * TestFormat::RecordSize;
        // Next reads the records in file order, which needs no seek.
        if ((m_file.pos() != offset && !m_file.seek(offset)) || record->readFrom(m_file) < 0) {
            *record = TestRecord();
            return Read::Failed;
        }
    }
    // Read first, compared after: a writer that got in before or during the read has changed
    // the stamp by then.
    const FileStamp now = FileStamp::of(m_file.handle());
    if (!now.isValid())
        return Read::Failed;
    if (now != m_stamp) {
        *record = TestRecord();
        return Read::Changed;
    }
    return Read::Record;
}
