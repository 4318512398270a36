#pragma once

#include <QString>

// The checks the final report's OK makes, in their order, before anything is written.
// Blanks count as text: a title or passwords of blanks pass.
namespace ReportCheck {

enum class Problem { None, PasswordMissing, PasswordsDiffer, TitleMissing };
enum class Box { None, Password, PasswordAgain, Title };

struct Verdict
{
    Problem problem = Problem::None;
    Box focus = Box::None; // where the author corrects it
    QString message;
};

Verdict checkFinalReport(const QString &password, const QString &passwordAgain,
                         const QString &title);

constexpr const char MessageTitle[] = "Savvix Tests";

} // namespace ReportCheck
