#include "programpaths.h"

namespace {
#ifdef Q_OS_WIN
constexpr bool NativeIsWindows = true;
#else
constexpr bool NativeIsWindows = false;
#endif
} // namespace

namespace ProgramPaths {

QString folderPrefix(const QString &folder, Style style)
{
    if (style == Style::Windows)
        return folder.size() > 3 ? folder + QLatin1Char('\\') : folder;
    const bool endsWithSeparator = folder.endsWith(QLatin1Char('/'))
        || (NativeIsWindows && folder.endsWith(QLatin1Char('\\')));
    if (endsWithSeparator)
        return folder;
    return folder + QLatin1Char(NativeIsWindows ? '\\' : '/');
}

QString programFileName(const QString &baseName, Style style)
{
    const bool exe = NativeIsWindows || style == Style::Windows;
    return exe ? baseName + QLatin1String(".exe") : baseName;
}

QString commandLineText(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QString stripSurroundingQuotes(const QString &text)
{
    if (text.startsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

QString Command::text() const
{
    QString line = QLatin1Char('"') + program + QLatin1Char('"');
    for (const QString &argument : arguments)
        line += QLatin1String(" \"") + argument + QLatin1Char('"');
    return line;
}

QString siblingProgram(const QString &folder, const QString &baseName, Style style)
{
    return folderPrefix(folder, style) + programFileName(baseName, style);
}

} // namespace ProgramPaths
