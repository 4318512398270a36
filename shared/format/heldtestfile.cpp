#include "heldtestfile.h"

#include "testfile.h"

#include <cstring>

namespace {

// The records read at once: the exam asks for them in order, and each read is a system call.
constexpr int BlockRecords = 32;

} // namespace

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
    m_block.clear();
    m_blockStart = -1;
}

bool HeldTestFile::readBlockAt(qint64 offset) const
{
    m_block.clear();
    m_blockStart = -1;
    if (!m_file.seek(offset))
        return false;
    QByteArray block(qsizetype(BlockRecords) * TestFormat::RecordSize, Qt::Uninitialized);
    const qint64 got = m_file.read(block.data(), block.size());
    if (got < 0)
        return false;
    block.truncate(got);
    m_block = block;
    m_blockStart = offset;
    return true;
}

HeldTestFile::Read HeldTestFile::read(int r, TestRecord *record) const
{
    if (!m_file.isOpen()) {
        *record = TestRecord();
        return Read::Failed;
    }
    if (r >= 1) {
        const qint64 offset = qint64(r - 1) * TestFormat::RecordSize;
        const bool held = m_blockStart >= 0 && offset >= m_blockStart
            && offset + TestFormat::RecordSize <= m_blockStart + m_block.size();
        // A record the block does not hold whole (the last one of a file cut short among
        // them) is read again, together with those that follow it.
        if (!held && !readBlockAt(offset)) {
            *record = TestRecord();
            return Read::Failed;
        }
        const qint64 at = offset - m_blockStart;
        const qint64 available
            = qBound(qint64(0), qint64(m_block.size()) - at, qint64(TestFormat::RecordSize));
        *record = TestRecord::fromBytes(m_block.constData() + at, available);
    } else {
        *record = TestRecord();
    }
    // Compared after the read: a writer that got in before or during it has changed the
    // stamp by then, and the block goes with the record.
    const FileStamp now = FileStamp::of(m_file.handle());
    if (!now.isValid() || now != m_stamp) {
        *record = TestRecord();
        m_block.clear();
        m_blockStart = -1;
        return now.isValid() ? Read::Changed : Read::Failed;
    }
    return Read::Record;
}
