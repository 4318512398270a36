#pragma once

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the built command-line tool (QUIZZANO_BIN_DIR/quizzano) as a user does, and keeps what
// it says and how it ends. A tool that crashes or hangs ends with exitCode -1 and the reason
// in err, so that a comparison of the exit code fails on it.
namespace ToolRun {

struct Result
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline Result run(const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                  int timeoutMs = 30000, const QString &workingDirectory = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(
        QDir(qEnvironmentVariable("QUIZZANO_BIN_DIR")).filePath(QStringLiteral("quizzano")),
        arguments);
    Result result;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        result.err = QStringLiteral("quizzano did not finish normally: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace ToolRun
