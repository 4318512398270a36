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

} // namespace ToolCommands
