#include "toolmessages.h"

#include "testrecord.h"

namespace ToolMessages {

const QString Program = QStringLiteral("quizzano");

void say(QTextStream &err, const QString &text)
{
    err << Program << ": " << text << '\n';
}

QString counted(qint64 n, const QString &singular, const QString &plural)
{
    const QString word = n == 1 ? singular
        : plural.isEmpty()      ? singular + QLatin1Char('s')
                                : plural;
    return QString::number(n) + QLatin1Char(' ') + word;
}

QString passwordLimit()
{
    return QStringLiteral(
               "at most %1 characters, as the composer takes; the file keeps the first %2")
        .arg(TestFormat::PasswordBoxLength)
        .arg(TestFormat::StoredPasswordLength);
}

} // namespace ToolMessages
