#pragma once

#include <string>

// The texts the registrar writes: the folder prefixes, the registry editor's command line and
// the values that point the desktop at the programs of one install folder. Plain C++ without
// Qt, because the Windows registrar is built with nothing but the MinGW-w64 runtime.
namespace RegistrarTexts {

enum class Style {
    Windows, // drive letters, "\" separators, ".exe", the registry's command values
    Freedesktop, // "/" separators, no suffix, desktop entry Exec values
};

// A double quote, the install folder and a separator unless the folder already ends with one
// (a drive root such as C:\, or the root /). In the Windows form a double quote already at the
// start of the folder text is not doubled; elsewhere a double quote is an ordinary file name
// character and the folder is always quoted afresh.
std::string quotedFolderPrefix(const std::string &folder, Style style);

// The quoted folder prefix without its first character: the folder as a path prefix.
std::string plainFolderPrefix(const std::string &folder, Style style);

// "QuizzanE.exe" or "QuizzanE".
std::string programFile(const std::string &baseName, Style style);

// The file delivered beside the programs that the registrar imports and then deletes: the
// registry script or the shared-mime-info package.
std::string scriptName(Style style);
std::string scriptPath(const std::string &folder, Style style);

// regedit.exe /s "<folder>\Quizzano.reg"
std::string editorCommand(const std::string &folder);

// The commands that open a test with the exam and edit it with the composer: the registry's
// "%1" command values, or the Exec values of the desktop entries (before the entry file's own
// escaping, see desktopEntryValue). An Exec program whose path holds only letters, digits and
// / - _ . is written as it is, any other in quotes (quotedExecArgument).
std::string openCommandValue(const std::string &folder, Style style);
std::string editCommandValue(const std::string &folder, Style style);

// Windows: "<folder>\QuizzanE.exe,0", icon 0 of the exam. Freedesktop: the type's icon file
// delivered beside the programs.
std::string defaultIconValue(const std::string &folder, Style style);

// Registry keys under HKEY_CLASSES_ROOT whose default values the registrar sets.
extern const char *const OpenCommandKey;
extern const char *const EditCommandKey;
extern const char *const DefaultIconKey;

// Freedesktop names of the test file type.
extern const char *const MimeType; // application/x-quizzano-test
extern const char *const MimeIconName; // application-x-quizzano-test
extern const char *const IconFileName; // the icon beside the programs
extern const char *const ExamEntryName; // desktop entry of the exam
extern const char *const ComposerEntryName;

// One argument of a desktop entry's Exec value in double quotes, with the characters that
// keep a meaning inside the quotes (" ` $ \) escaped and every % doubled, so that the desktop
// runs exactly this path whatever it holds.
std::string quotedExecArgument(const std::string &argument);

// A desktop entry string value as it is written in the file: backslashes doubled and line
// breaks and tabs written as escapes, so that the value reads back unchanged.
std::string desktopEntryValue(const std::string &value);

} // namespace RegistrarTexts
