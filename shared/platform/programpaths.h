#pragma once

#include <QString>
#include <QStringList>

// Paths and command lines shared by the programs: the folder prefix, the sibling programs'
// file names and the command lines handed from one program to another.
namespace ProgramPaths {

enum class Style {
    Windows, // drive letters, "\" separators, ".exe"
    Native, // this platform's own form
};

// The folder text followed by the separator, unless it already ends with one (a drive root
// such as C:\ or the root /). In the Windows form this is the rule "add \ when the text is
// longer than 3 characters".
QString folderPrefix(const QString &folder, Style style = Style::Native);

// A sibling program's file name, with the executable suffix of the style: "QuizzanE.exe" or
// "QuizzanE".
QString programFileName(const QString &baseName, Style style = Style::Native);
// What this platform's executables end in: ".exe" on Windows, nothing elsewhere.
QString nativeExecutableSuffix();

// The command-line text a program was given: the arguments after the program name, joined
// by single blanks.
QString commandLineText(const QStringList &arguments);

// A path given in double quotes loses them: when the first character is a double quote, the
// first and the last character are dropped.
QString stripSurroundingQuotes(const QString &text);

// A command to start another program: what runs and its arguments, kept apart so that
// nothing inside a path can change what is started. text() is the command line as the
// Windows programs build it: each part in double quotes, separated by one blank.
struct Command
{
    QString program;
    QStringList arguments;

    QString text() const;
    bool operator==(const Command &other) const
    {
        return program == other.program && arguments == other.arguments;
    }
};

// folder prefix + the program's file name.
QString siblingProgram(const QString &folder, const QString &baseName, Style style = Style::Native);

// Where a file chooser begins when the program's own folder will not do: the user's documents
// folder, or the home folder when there is none (a chooser given a folder that does not exist
// would begin in the working folder, which may be one the user cannot write).
QString documentsFolder();

} // namespace ProgramPaths
