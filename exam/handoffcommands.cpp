#include "handoffcommands.h"

#include <QFileInfo>

namespace HandOffCommands {

ProgramPaths::Command editCommand(const QString &programFolder, const QString &examTestPath,
                                  ProgramPaths::Style style)
{
    return { ProgramPaths::siblingProgram(programFolder, QStringLiteral("QuizzanC"), style),
             { ProgramPaths::stripSurroundingQuotes(examTestPath) } };
}

ProgramPaths::Command registrarCommand(const QString &programFolder, ProgramPaths::Style style)
{
    return { ProgramPaths::siblingProgram(programFolder, QStringLiteral("Modify"), style), {} };
}

QString registrarPath(const ProgramPaths::Command &command)
{
    const QString text = command.text();
    return text.mid(1, text.size() - 2);
}

bool registrarPresent(const QString &programFolder)
{
    const QFileInfo info(registrarCommand(programFolder).program);
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace HandOffCommands
