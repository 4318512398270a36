/*
 * Checks the final report's entries one rule at a time and returns at the first that fails, with
 * the box to correct and a translated message; a default Verdict means nothing failed.
 */
#include "reportcheck.h"

#include <QCoreApplication>

namespace ReportCheck {

Verdict checkFinalReport(const QString &password, const QString &passwordAgain,
                         const QString &title)
{
    // If both boxes are empty, the first gets the focus.
    if (password.isEmpty() || passwordAgain.isEmpty())
        return { Problem::PasswordMissing, password.isEmpty() ? Box::Password : Box::PasswordAgain,
                 QCoreApplication::translate("ReportCheck",
                                             "You must enter/reenter a password !") };
    if (password != passwordAgain)
        return { Problem::PasswordsDiffer, Box::PasswordAgain,
                 QCoreApplication::translate("ReportCheck", "Different passwords !") };
    if (title.isEmpty())
        return { Problem::TitleMissing, Box::Title,
                 QCoreApplication::translate("ReportCheck", "You must enter a title !") };
    return {};
}

} // namespace ReportCheck
