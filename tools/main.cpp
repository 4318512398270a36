// quizzano: inspects, checks and builds test files from the command line.
#include "toolcommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quizzano"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ToolCommands::run(QCoreApplication::arguments(), out, err);
}
