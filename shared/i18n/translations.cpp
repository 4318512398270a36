#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString CatalogueFolder = QStringLiteral(":/i18n");

bool isEnglish(const QString &language)
{
    return language.isEmpty() || language == QLatin1String("en") || language == QLatin1String("c")
        || language == QLatin1String("posix");
}

// "de-AT", "de_AT.UTF-8", "de_AT@euro" -> "de"
QString languageCode(const QString &uiLanguage)
{
    // By hand: a regular expression would bring its engine into every start-up for this.
    qsizetype end = 0;
    while (end < uiLanguage.size() && !QStringView(u"-_.@").contains(uiLanguage.at(end)))
        ++end;
    return uiLanguage.left(end).toLower();
}

// Qt's own texts: where Qt's translations are installed, or beside the program (a copy
// that carries its own).
bool loadQtTexts(QTranslator *translator, const QString &language)
{
    const QString name = QStringLiteral("qtbase_") + language;
    return translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator->load(
            name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
}

} // namespace

Translations::Translations(const QString &language, const QStringList &catalogues)
{
    if (isEnglish(language))
        return;
    m_language = language;
    for (const QString &catalogue : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(CatalogueFolder + QLatin1Char('/') + catalogue + QLatin1Char('_')
                             + language + QStringLiteral(".qm"))) {
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        } else {
            m_missing.append(catalogue);
        }
    }
    auto qt = std::make_unique<QTranslator>();
    if (loadQtTexts(qt.get(), language)) {
        QCoreApplication::installTranslator(qt.get());
        m_translators.push_back(std::move(qt));
    } else {
        m_missing.append(QStringLiteral("qtbase"));
    }
}

Translations::~Translations()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

QStringList Translations::availableLanguages()
{
    QStringList languages;
    // Filtered by hand: a name filter is matched as a regular expression, whose engine the
    // programs would otherwise load at every start for this alone.
    const QStringList files = QDir(CatalogueFolder).entryList(QDir::Files);
    for (const QString &file : files) {
        if (!file.endsWith(QLatin1String(".qm")) || !file.contains(QLatin1Char('_')))
            continue;
        const QString language = file.section(QLatin1Char('_'), -1).chopped(3);
        if (!language.isEmpty() && !languages.contains(language))
            languages.append(language);
    }
    languages.sort();
    return languages;
}

QString Translations::chooseLanguage(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QString code = languageCode(uiLanguage);
        if (isEnglish(code))
            return QString();
        if (available.contains(code))
            return code;
    }
    return QString();
}

QString Translations::desktopLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages(), availableLanguages());
}
