#include "saveasname.h"

namespace SaveAsName {

bool containsForbiddenCharacter(const QString &name)
{
    for (const char c : ForbiddenCharacters) {
        if (c != '\0' && name.contains(QLatin1Char(c)))
            return true;
    }
    return false;
}

bool makesHiddenFile(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

QString completed(const QString &name)
{
    if (name.endsWith(QLatin1String(".tst"), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(".tst");
}

QString emptyNameMessage()
{
    return QStringLiteral("You must type a filename!");
}

QString forbiddenCharactersMessage()
{
    QString list;
    for (const char c : ForbiddenCharacters) {
        if (c == '\0')
            break;
        if (!list.isEmpty())
            list += QLatin1Char(' ');
        list += QLatin1Char(c);
    }
    return QStringLiteral("A filename cannot contain any of the following characters:")
        + QLatin1Char('\r') + QString(26, QLatin1Char(' ')) + list;
}

QString replaceQuestion(const QString &completedName)
{
    return completedName + QLatin1String(" already exists.") + QLatin1Char('\r')
        + QLatin1String("Do you want to replace this file?");
}

} // namespace SaveAsName
