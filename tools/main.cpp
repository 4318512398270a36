// quizzano: inspects, checks and builds test files from the command line.
#include "printcommand.h"
#include "toolcommands.h"
#include "translations.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// The arguments as typed: the print command's application is given none of them.
QStringList arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = ToolCommands::createApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quizzano"));
    const Translations translations(Translations::desktopLanguage(),
                                    { QStringLiteral("shared"), QStringLiteral("commandline") });
    QTextStream out(stdout);
    QTextStream err(stderr);
    return ToolCommands::run(arguments(argc, argv), out, err);
}
