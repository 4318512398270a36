#include "reportcheck.h"

namespace ReportCheck {

Verdict checkFinalReport(const QString &password, const QString &passwordAgain,
                         const QString &title)
{
    if (password.isEmpty() || passwordAgain.isEmpty())
        return { Problem::PasswordMissing, password.isEmpty() ? Box::Password : Box::PasswordAgain,
                 QStringLiteral("You must enter/reenter a password !") };
    if (password != passwordAgain)
        return { Problem::PasswordsDiffer, Box::PasswordAgain,
                 QStringLiteral("Different passwords !") };
    if (title.isEmpty())
        return { Problem::TitleMissing, Box::Title, QStringLiteral("You must enter a title !") };
    return {};
}

} // namespace ReportCheck
