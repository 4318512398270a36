#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

// The paper a sheet is printed on when nobody chose one: Letter where it is the usual paper,
// A4 everywhere else.
namespace Print {

QPageSize::PageSizeId defaultPaperFor(QLocale::Territory territory);

// The paper of the user's locale. On Unix the paper category counts (LC_ALL, then LC_PAPER,
// then LANG), as it does for the system's own printing; elsewhere the system locale.
QPageSize::PageSizeId defaultPaper();

// "A4" or "Letter", in any letter case; false for anything else.
bool paperFromName(const QString &name, QPageSize::PageSizeId *paper);

} // namespace Print
