#pragma once

#include "translations.h"

#include <QStringList>

// The languages the window tests run through: English and every language whose catalogues
// are compiled into the test, so that a new language is measured and checked as soon as its
// files are in translations/.
inline QStringList translatedLanguages()
{
    return Translations::availableLanguages();
}

inline QStringList testedLanguages()
{
    return QStringList{ QStringLiteral("en") } + translatedLanguages();
}
