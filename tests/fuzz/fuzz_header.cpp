// The header as every reader takes it: record 1 of whatever bytes a file holds, the signature
// test and the preview values.
#include "testfile.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const TestRecord header = ReadTestRecord(buffer, 1);
    if (HasSignature(header)) {
        const TestHeader preview = TestHeader::from(header);
        (void)preview.title.size();
        (void)StoredPassword(header);
        (void)PasswordMatches(header, QStringLiteral("secret"));
    }
    // Whatever was read writes back to the same bytes.
    const QByteArray again = header.toBytes();
    const qsizetype n = qMin<qsizetype>(bytes.size(), again.size());
    if (again.left(n) != bytes.left(n))
        __builtin_trap();
    return 0;
}
