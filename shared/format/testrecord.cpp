/*
 * Turns the fixed-size record of a test file into a TestRecord and back, and Qt text into
 * blank-padded Windows-1252 fields and back. A compile-time test picks one of two routes: copying
 * the whole record at once, or moving it field by field at the TestFormat offsets with putInt16
 * and getInt16. Both routes have to yield the same bytes, so a change to one belongs in the other
 * too. Text enters a field through setFieldText and leaves it through fieldText, and
 * TestHeader::from builds on that to pick the display values out of record 1.
 */
#include "testrecord.h"

#include "cp1252.h"

#include <QIODevice>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

// Low byte first on every machine. The cast to unsigned keeps the bits of negative values: -2 is
// 0xFFFE and is stored as FE FF.
void putInt16(char *at, qint16 value)
{
    const auto u = static_cast<quint16>(value);
    at[0] = char(u & 0xFF);
    at[1] = char(u >> 8);
}

qint16 getInt16(const char *at)
{
    // Plain char may be signed; without the unsigned cast a low byte such as 0xFE would widen to a
    // negative int, whose sign bits would swamp the high byte in the OR.
    const auto lo = static_cast<unsigned char>(at[0]);
    const auto hi = static_cast<unsigned char>(at[1]);
    return static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
}

// On a little-endian machine a TestRecord in memory is, byte for byte, its record on disk:
// the fields follow one another without gaps. Then a record is read and written whole, with
// one copy instead of one per field; elsewhere field by field.
constexpr bool memoryIsDiskLayout()
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    using namespace TestFormat;
    // Size and offsets are both checked, because padding could shift a field. A slot is 150 text
    // bytes plus 2 for the points, which is the 152 step of slotTextOffset.
    return sizeof(TestRecord) == RecordSize && offsetof(TestRecord, number) == NumberOffset
        && offsetof(TestRecord, text) == TextOffset
        && offsetof(TestRecord, slots) == slotTextOffset(0) && sizeof(AnswerSlot) == 152
        && offsetof(AnswerSlot, points) == slotPointsOffset(0) - slotTextOffset(0);
#else
    return false;
#endif
}
// Copying raw bytes into a record is defined only for trivially copyable types, and offsetof is
// dependable only for standard layout, so a member such as QString cannot be added to TestRecord.
static_assert(std::is_trivially_copyable_v<TestRecord> && std::is_standard_layout_v<TestRecord>);

} // namespace

QString fieldText(const char *field, int width)
{
    // A field filled to its last byte has no zero byte, so the search stops at width. Padding
    // blanks stay in the result; callers that don't want them use trimBlanks.
    const auto end = static_cast<const char *>(std::memchr(field, 0, size_t(width)));
    const int length = end ? int(end - field) : width;
    QString text = Cp1252::decode(field, length);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

void setFieldText(char *field, int width, const QString &text)
{
    QString stored = text;
    // Existing CR LF pairs are reduced first; otherwise the next replacement would turn them into
    // CR CR LF.
    stored.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    stored.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray bytes = Cp1252::encode(stored);
    // Width limits the encoded bytes, with line breaks already doubled. "ab\n" in a field of 6
    // becomes a, b, CR, LF and two blanks. Empty text fills the field with blanks, so it stays
    // distinct from a zeroed one.
    const int n = qMin(int(bytes.size()), width);
    std::memcpy(field, bytes.constData(), size_t(n));
    std::memset(field + n, ' ', size_t(width - n));
}

int storedLength(const QString &text)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // "a\nb" has 3 characters and one line break, so it takes 4 bytes.
    return int(normalised.size() + normalised.count(QLatin1Char('\n')));
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    // Stops at begin, so a text of blanks alone gives an empty string.
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

double wholePoints(double value)
{
    if (!std::isfinite(value))
        return value;
    double whole = std::floor(value);
    // floor rounds towards minus infinity, so rest is from 0 up to below 1 for negative values
    // too. For -2.5, whole is -3 and rest 0.5; -3 is odd, so the result is -2.
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    return whole;
}

QByteArray TestRecord::toBytes() const
{
    using namespace TestFormat;
    if constexpr (memoryIsDiskLayout())
        return QByteArray(reinterpret_cast<const char *>(this), RecordSize);
    QByteArray bytes(RecordSize, '\0');
    char *data = bytes.data();
    putInt16(data + NumberOffset, number);
    std::memcpy(data + TextOffset, text.data(), text.size());
    for (int i = 0; i < SlotCount; ++i) {
        std::memcpy(data + slotTextOffset(i), slots[i].text.data(), slots[i].text.size());
        putInt16(data + slotPointsOffset(i), slots[i].points);
    }
    return bytes;
}

TestRecord TestRecord::fromBytes(const char *data, qsizetype size)
{
    using namespace TestFormat;
    if constexpr (memoryIsDiskLayout()) {
        TestRecord record;
        // The new record is all zero, so short input leaves a zero tail, and null or empty input a
        // zero record. Anything beyond one record is ignored.
        if (data && size > 0)
            std::memcpy(&record, data, size_t(qMin<qsizetype>(size, RecordSize)));
        return record;
    }
    char full[RecordSize] = {};
    if (data && size > 0)
        std::memcpy(full, data, size_t(qMin<qsizetype>(size, RecordSize)));

    TestRecord record;
    record.number = getInt16(full + NumberOffset);
    std::memcpy(record.text.data(), full + TextOffset, record.text.size());
    for (int i = 0; i < SlotCount; ++i) {
        std::memcpy(record.slots[i].text.data(), full + slotTextOffset(i),
                    record.slots[i].text.size());
        record.slots[i].points = getInt16(full + slotPointsOffset(i));
    }
    return record;
}

qint64 TestRecord::readFrom(QIODevice &device)
{
    // Reads straight over this object, so after a short read the remaining bytes keep what they
    // held; hence the need for a fresh record.
    if constexpr (memoryIsDiskLayout())
        return device.read(reinterpret_cast<char *>(this), TestFormat::RecordSize);
    char buffer[TestFormat::RecordSize];
    const qint64 got = device.read(buffer, TestFormat::RecordSize);
    if (got > 0)
        *this = fromBytes(buffer, got);
    return got;
}

QVector<TestRecord> TestRecord::readMany(QIODevice &device, int count, bool *failed)
{
    *failed = false;
    if (count <= 0)
        return {};
    if constexpr (memoryIsDiskLayout()) {
        // Records lie in an array exactly as in the file, so one read fills them all, into
        // storage that is not zero-filled first: only what the read leaves is.
        static_assert(sizeof(TestRecord[2]) == 2 * TestFormat::RecordSize);
        const auto allocated = QTypedArrayData<TestRecord>::allocate(count);
        // The size stays 0 while the storage is uninitialised and becomes count only once every
        // byte has been read or zeroed.
        QArrayDataPointer<TestRecord> records(allocated.first, allocated.second, 0);
        Q_CHECK_PTR(records.data());
        char *bytes = reinterpret_cast<char *>(records.data());
        // Widened before multiplying, so that a large count does not overflow int.
        const qint64 total = qint64(count) * TestFormat::RecordSize;
        qint64 got = device.read(bytes, total);
        if (got < 0) {
            *failed = true;
            got = 0;
        }
        std::memset(bytes + got, 0, size_t(total - got));
        records.size = count;
        return QVector<TestRecord>(std::move(records));
    }
    QVector<TestRecord> records(count);
    for (int i = 0; i < count; ++i) {
        const qint64 got = records[i].readFrom(device);
        if (got < 0) {
            *failed = true;
            // Records already read are cleared as well, to match the single-read route, where a
            // failure zeroes everything.
            records.fill(TestRecord());
            break;
        }
        if (got < TestFormat::RecordSize)
            break;
    }
    return records;
}

// The header reuses question fields: number holds the question count, the first slot's points the
// total, the second slot's text the title, and the question text the notes.
TestHeader TestHeader::from(const TestRecord &header)
{
    TestHeader h;
    h.count = header.number;
    h.totalPoints = header.slots[0].points;
    h.title = trimBlanks(header.slots[1].textValue());
    h.notes = trimBlanks(header.textValue());
    return h;
}
