#pragma once

#include <QByteArray>
#include <QString>

// Texts in test files are Windows-1252 on every platform, so a test moves between machines
// unchanged. Every byte decodes to one character; only characters that the code page holds
// can be encoded.
namespace Cp1252 {

QString decode(const char *bytes, int size);
inline QString decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), int(bytes.size()));
}

// The byte for c, or -1 when Windows-1252 has no such character.
int byteFor(QChar c);
inline bool canEncode(QChar c)
{
    return byteFor(c) >= 0;
}
bool canEncode(const QString &text);

// Characters the code page lacks are dropped; callers that must not lose text check
// canEncode first.
QByteArray encode(const QString &text);

// The text with every character that Windows-1252 lacks removed.
QString filtered(const QString &text);

} // namespace Cp1252
