/*
 * Launches a program detached, so that it outlives its starter, with the null device as its
 * standard input.
 */
#include "processstarter.h"

#include "windowstyle.h"

#include <QProcess>

bool SystemProcessStarter::start(const ProgramPaths::Command &command, WindowStyle style)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    applyWindowStyle(process, style);
    return process.startDetached();
}
