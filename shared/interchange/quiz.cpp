#include "quiz.h"

#include "cp1252.h"

#include <QStringDecoder>

namespace Interchange {

QString formatName(Format format)
{
    switch (format) {
    case Format::MoodleXml:
        return QStringLiteral("Moodle XML");
    case Format::Gift:
        return QStringLiteral("GIFT");
    case Format::Aiken:
        return QStringLiteral("Aiken");
    case Format::Qti:
        return QStringLiteral("QTI 2.1");
    case Format::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString answerLetter(int index)
{
    if (index >= 0 && index < 26)
        return QString(QChar(char16_t(u'a' + index)));
    return QString::number(index + 1);
}

QString decodeText(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    if (utf8.hasError())
        text = Cp1252::decode(body);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace Interchange
