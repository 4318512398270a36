#include "toolmessages.h"

#include "testrecord.h"

#include <QCoreApplication>

#include <limits>

namespace ToolMessages {

const QString Program = QStringLiteral("quizzano");

void say(QTextStream &err, const QString &text)
{
    err << Program << ": " << text << '\n';
}

QString counted(qint64 n, const char *numerus)
{
    // A language chooses its form by the count's last digits; a count beyond int (the size
    // of a large file) is asked with the same last nine.
    const bool fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    const int asked = fits ? int(n) : int(n % 1000000000) + (n < 0 ? -1000000000 : 1000000000);
    const QString source = QString::fromUtf8(numerus);
    const QString number = QString::number(asked);
    QString text = QCoreApplication::translate("ToolMessages", numerus, nullptr, asked);
    if (text == source || text == QString(source).replace(QLatin1String("%n"), number)) {
        // No catalogue: the English "(s)" is left out for one and written out otherwise.
        text = QString(source).replace(QLatin1String("(s)"),
                                       n == 1 ? QString() : QStringLiteral("s"));
    }
    // Qt fills in only a count of 0 or more.
    text.replace(QLatin1String("%n"), number);
    if (!fits)
        text.replace(number, QString::number(n));
    return text;
}

QString passwordLimit()
{
    return QCoreApplication::translate(
               "ToolMessages",
               "at most %1 characters, as the composer takes; the file keeps the first %2")
        .arg(TestFormat::PasswordBoxLength)
        .arg(TestFormat::StoredPasswordLength);
}

} // namespace ToolMessages
