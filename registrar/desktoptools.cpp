/*
 * Looks a tool up on the PATH of the environment given to the constructor, runs it with that same
 * environment and reduces the outcome to true or false.
 */
#include "desktoptools.h"

#include <QProcess>
#include <QStandardPaths>

SystemDesktopTools::SystemDesktopTools(const QProcessEnvironment &environment,
                                       int timeoutMilliseconds)
    : m_environment(environment), m_timeoutMilliseconds(timeoutMilliseconds)
{ }

bool SystemDesktopTools::run(const QString &tool, const QStringList &arguments)
{
    const QStringList searchPath
        = m_environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString program = QStandardPaths::findExecutable(tool, searchPath);
    if (program.isEmpty())
        return false;

    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(m_timeoutMilliseconds))
        return false;
    // Starting, finishing and the wait after the kill each get the full limit, so a call can take
    // up to about three limits, 90 seconds at the default.
    if (!process.waitForFinished(m_timeoutMilliseconds)) {
        process.kill();
        process.waitForFinished(m_timeoutMilliseconds);
        return false;
    }
    // The exit code means nothing after a crash, so the exit status is checked first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
