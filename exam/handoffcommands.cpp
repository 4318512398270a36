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
    // In a folder the exam cannot write (an installed system, a read-only share) Exit could
    // not delete the registrar, which would then run at every start: it is left alone.
    return info.exists() && info.isFile() && !info.isHidden()
        && QFileInfo(programFolder).isWritable();
}

} // namespace HandOffCommands
