#pragma once

#include "programpaths.h"

// The command that starts the exam on the saved test: the exam program from the composer's
// folder, with the test path as its one argument. Its Windows form reads
// "C:\Folder\QuizzanE.exe" "C:\Folder\test.tst"; on other systems it is started without a
// shell, so nothing in the path can change what runs.
namespace TryOut {

ProgramPaths::Command examCommand(const QString &programFolder, const QString &testPath,
                                  ProgramPaths::Style style = ProgramPaths::Style::Native);

} // namespace TryOut
