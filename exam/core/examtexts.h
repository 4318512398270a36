#pragma once

#include <QString>

// Texts the exam builds from the test and the candidate.
namespace ExamTexts {

// The caption bar: a fixed 31-character prefix, the test title, " - " and the user name.
QString captionBarText(const QString &title, const QString &userName);
// Its end, " - " and the user name: what the caption bar keeps whole when the title is cut.
QString captionBarEnd(const QString &userName);

// The name a candidate goes by, from the text of the name box: "Incognito" for an empty box
// (and the box then reads "Incognito" too), otherwise the text without blanks at its ends,
// so that a name of blanks only is an empty name.
struct UserName
{
    QString name;
    QString boxText;
};
UserName userNameFromBox(const QString &boxText);

} // namespace ExamTexts
