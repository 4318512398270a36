/*
 * Chooses between Letter and A4 by territory, taken on Unix from the locale variables and
 * elsewhere from the system locale, and turns a paper's name into its id. A territory outside the
 * Letter list gives A4, as does a Unix environment that names none.
 */
#include "papersize.h"

#include <QtGlobal>

namespace Print {

QPageSize::PageSizeId defaultPaperFor(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Belize:
    case QLocale::Guatemala:
    case QLocale::ElSalvador:
    case QLocale::Honduras:
    case QLocale::Nicaragua:
    case QLocale::CostaRica:
    case QLocale::Panama:
    case QLocale::PuertoRico:
    case QLocale::DominicanRepublic:
    case QLocale::Venezuela:
    case QLocale::Colombia:
    case QLocale::Chile:
    case QLocale::Philippines:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QPageSize::PageSizeId defaultPaper()
{
#ifdef Q_OS_UNIX
    for (const char *variable : { "LC_ALL", "LC_PAPER", "LANG" }) {
        const QString value = qEnvironmentVariable(variable);
        // The first variable with a value decides alone: with LC_ALL empty, LC_PAPER=de_DE.UTF-8
        // is cut to de_DE and gives A4, even where LANG is en_US.
        if (value.isEmpty())
            continue;
        // "C" and "POSIX" name no country: the default paper then.
        const QString name = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (!name.contains(QLatin1Char('_')))
            return QPageSize::A4;
        return defaultPaperFor(QLocale(name).territory());
    }
    return QPageSize::A4;
#else
    return defaultPaperFor(QLocale::system().territory());
#endif
}

// Writes *paper only on a match, so the caller's earlier value survives a false return.
bool paperFromName(const QString &name, QPageSize::PageSizeId *paper)
{
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0) {
        *paper = QPageSize::A4;
        return true;
    }
    if (name.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) {
        *paper = QPageSize::Letter;
        return true;
    }
    return false;
}

} // namespace Print
