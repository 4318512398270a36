/*
 * Builds and takes apart the path and command-line texts the programs share, working on plain
 * strings except in documentsFolder(), which looks at the disk. siblingProgram() joins
 * folderPrefix() and programFileName(), so one style must serve both halves.
 */
#include "programpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramPaths {

QString folderPrefix(const QString &folder, Style style)
{
    // "C:\" has 3 characters and stays; "C:\Tests" gains a backslash.
    if (style == Style::Windows)
        return folder.size() > 3 ? folder + QLatin1Char('\\') : folder;
    // "/" separates folders on every platform Qt runs on; the native separator may differ.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QDir::separator();
}

QString programFileName(const QString &baseName, Style style)
{
    return baseName + (style == Style::Windows ? QStringLiteral(".exe") : nativeExecutableSuffix());
}

QString commandLineText(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QString stripSurroundingQuotes(const QString &text)
{
    // The last character goes unexamined; a lone quote gives an empty text.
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

QString documentsFolder()
{
    // The reported location need not exist, hence the check before it is used.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace ProgramPaths
