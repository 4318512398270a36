#include "cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; the five positions that Windows-1252 leaves undefined decode to the C1 control
// of the same code, so that any byte read from a file comes back unchanged when written.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

namespace Cp1252 {

QString decode(const char *bytes, int size)
{
    QString out;
    out.reserve(size);
    for (int i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F)
            out.append(QChar(HighTable[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

int byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(HighTable.size()); ++i) {
        if (HighTable[i] == u)
            return 0x80 + i;
    }
    return -1;
}

bool canEncode(const QString &text)
{
    for (QChar c : text) {
        if (byteFor(c) < 0)
            return false;
    }
    return true;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = byteFor(c);
        if (b >= 0)
            out.append(char(b));
    }
    return out;
}

QString filtered(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (byteFor(c) >= 0)
            out.append(c);
    }
    return out;
}

} // namespace Cp1252
