#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The system's texts in the desktop's language. English is the language of the sources, so
// with an English (or C) desktop nothing is installed and every text stays as written. The
// catalogues ("shared", "exam", "composer", "commandline") are compiled into the programs as
// :/i18n/CATALOGUE_LANGUAGE.qm; Qt's own texts (standard buttons, context menus) come from
// the translations installed with Qt.
class Translations
{
public:
    // Installs the named catalogues of language ("de") and Qt's own texts in that language
    // on the running application; they are removed again when this object goes. An empty or
    // English language installs nothing.
    Translations(const QString &language, const QStringList &catalogues);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    QString language() const { return m_language; }
    // What was asked for and not found: catalogue names, or "qtbase" for Qt's own texts.
    QStringList missing() const { return m_missing; }

    // The languages the programs are translated into, besides English, as the compiled
    // catalogues show them ("de", "fr").
    static QStringList availableLanguages();
    // The first of the desktop's languages (most wanted first, "de-AT", "fr_FR", "en-US",
    // "C") that is English or among available: its language code, or empty for English.
    static QString chooseLanguage(const QStringList &uiLanguages, const QStringList &available);
    // chooseLanguage() of the desktop's languages (QLocale's, so LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG as the desktop sets them).
    static QString desktopLanguage();

private:
    QString m_language;
    QStringList m_missing;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
