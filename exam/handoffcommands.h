#pragma once

#include "programpaths.h"

#include <QString>

// The command lines the exam hands to its sibling programs. Each is built as the Windows
// programs build it (the text is what tests compare), and kept as program and arguments, so
// that blanks, quotes or shell characters inside a path never change what is started.
namespace HandOffCommands {

// The composer on the test being taken; examTestPath is that test's path in double quotes.
ProgramPaths::Command editCommand(const QString &programFolder, const QString &examTestPath,
                                  ProgramPaths::Style style = ProgramPaths::Style::Native);

// The registrar of the program folder, started without arguments.
ProgramPaths::Command registrarCommand(const QString &programFolder,
                                       ProgramPaths::Style style = ProgramPaths::Style::Native);

// The path Exit deletes: the registrar command's text without its first and last character.
QString registrarPath(const ProgramPaths::Command &command);

// True when the program folder holds the registrar as a normal file (not a folder, not
// hidden) and the folder can be written: only then is it started and later deleted.
bool registrarPresent(const QString &programFolder);

} // namespace HandOffCommands
