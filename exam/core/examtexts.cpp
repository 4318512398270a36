#include "examtexts.h"

#include "testrecord.h"

#include <QCoreApplication>

namespace ExamTexts {

QString captionBarText(const QString &title, const QString &userName)
{
    // The prefix keeps its 31 characters in English: seven blanks, the spaced-out product word
    // and "Exam : ".
    return QCoreApplication::translate("ExamTexts", "       Q u i z z a n o  Exam : ") + title
        + captionBarEnd(userName);
}

QString captionBarEnd(const QString &userName)
{
    return QStringLiteral(" - ") + userName;
}

UserName userNameFromBox(const QString &boxText)
{
    if (boxText.isEmpty()) {
        const QString incognito = QCoreApplication::translate("ExamTexts", "Incognito");
        return { incognito, incognito };
    }
    return { trimBlanks(boxText), boxText };
}

} // namespace ExamTexts
