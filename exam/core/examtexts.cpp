#include "examtexts.h"

#include "testrecord.h"

namespace ExamTexts {

QString captionBarText(const QString &title, const QString &userName)
{
    return QStringLiteral("       Q u i z z a n o  Exam : ") + title + QStringLiteral(" - ")
        + userName;
}

UserName userNameFromBox(const QString &boxText)
{
    if (boxText.isEmpty()) {
        const QString incognito = QStringLiteral("Incognito");
        return { incognito, incognito };
    }
    return { trimBlanks(boxText), boxText };
}

} // namespace ExamTexts
