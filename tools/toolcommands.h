#pragma once

#include <QStringList>
#include <QTextStream>

// The sub-commands of the command-line tool `quizzano`, kept apart from main() so that tests
// and fuzz targets call them directly. Exit codes: 0 done, 1 a file that cannot be used (or
// problems found by check), 2 wrong usage or input that a test file cannot hold.
namespace ToolCommands {

enum ExitCode { Success = 0, FileProblem = 1, Refused = 2 };

QString usage();

// arguments as main() receives them, the program name first.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

int info(const QString &path, QTextStream &out, QTextStream &err);
int dump(const QString &path, QTextStream &out, QTextStream &err);
int build(const QString &jsonPath, const QString &outPath, QTextStream &out, QTextStream &err);
int check(const QString &path, QTextStream &out, QTextStream &err);

// Whether path is a regular file that begins with a test file's signature. Commands that write
// another kind of file (a PDF, an export) refuse to write over one: the test itself, given twice
// by mistake, or another test.
bool isTestFile(const QString &path);

} // namespace ToolCommands
