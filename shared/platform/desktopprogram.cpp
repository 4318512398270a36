#include "desktopprogram.h"

#include "svgicon.h"
#include "windowchrome.h"

DesktopProgram::DesktopProgram(char *argv[], const Identity &identity) : m_application(m_argc, argv)
{
    SvgIcon::drawAhead(identity.icon);
    m_translations.emplace(
        Translations::desktopLanguage(),
        QStringList{ QStringLiteral("shared"), identity.catalogue, QStringLiteral("commandline") });
    QGuiApplication::setDesktopFileName(identity.desktopFileName);
    WindowChrome::provideTahoma();
    m_fonts.applicationMade();
    QApplication::setApplicationName(identity.applicationName);
    QApplication::setWindowIcon(SvgIcon::fromArtwork(identity.icon));
}

DesktopProgram::~DesktopProgram()
{
    m_fonts.wait();
}
