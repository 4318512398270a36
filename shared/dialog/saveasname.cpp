/*
 * Checks and completes a typed file name and builds the message texts; nothing here touches the
 * disk.
 */
#include "saveasname.h"

#include <QCoreApplication>

namespace SaveAsName {

namespace {

// Gives the free functions below a tr() with the translation context SaveAsName.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SaveAsName)
};

} // namespace

bool containsForbiddenCharacter(const QString &name)
{
    for (const char c : ForbiddenCharacters) {
        // The loop also visits the array's closing NUL, which is no forbidden character.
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
    // "Exam.TST" stays as it is, while "exam.bak" becomes "exam.bak.tst".
    if (name.endsWith(QLatin1String(".tst"), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(".tst");
}

QString emptyNameMessage()
{
    return Texts::tr("You must type a filename!");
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
    // The 26 spaces indent the second line's characters.
    return Texts::tr("A filename cannot contain any of the following characters:")
        + QLatin1Char('\r') + QString(26, QLatin1Char(' ')) + list;
}

QString replaceQuestion(const QString &completedName)
{
    return Texts::tr("%1 already exists.").arg(completedName) + QLatin1Char('\r')
        + Texts::tr("Do you want to replace this file?");
}

} // namespace SaveAsName
