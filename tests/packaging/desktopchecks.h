#pragma once

// Running the desktop's own tools against an installed tree, with a home and data folders of
// the test's own, so that nothing of the machine's or the user's settings takes part.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// A header record whose signature field holds the signature text; the rest is zero bytes.
inline QByteArray signedHeader()
{
    QByteArray record(1170, '\0');
    record.replace(562, 21, "Orbel&Tavin QuizCraft");
    return record;
}

// Every file under folder, by its path relative to folder.
inline QSet<QString> filesUnder(const QString &folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

// The set as sorted lines, for a comparison that shows what differs.
inline QString sorted(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char('\n'));
}

struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output and error together, without the last line break
};

inline ToolRun runTool(const QString &program, const QStringList &arguments,
                       const QProcessEnvironment &environment
                       = QProcessEnvironment::systemEnvironment(),
                       const QString &workingFolder = QString(), int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    ToolRun run;
    run.finished
        = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return run;
}

inline bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// A desktop that reads its data from dataDirs only, with an empty home under scratch.
inline QProcessEnvironment scratchDesktop(const QString &scratch, const QString &dataDirs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch + QLatin1String("/home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch + QLatin1String("/home/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch + QLatin1String("/home/config"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch + QLatin1String("/etc-xdg"));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    // xdg-mime asks the running desktop's own tool when it knows the desktop.
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    environment.remove(QStringLiteral("DESKTOP_SESSION"));
    environment.remove(QStringLiteral("KDE_FULL_SESSION"));
    environment.remove(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
    QDir().mkpath(scratch + QLatin1String("/home/data"));
    QDir().mkpath(scratch + QLatin1String("/home/config"));
    return environment;
}

// Every desktop entry in applications passes desktop-file-validate without a remark.
inline void checkEntriesValidate(const QString &applications)
{
    const QStringList entries
        = QDir(applications).entryList({ QStringLiteral("*.desktop") }, QDir::Files);
    QCOMPARE(entries, QStringList({ "quizzano-exam.desktop", "quizzano-write.desktop" }));
    for (const QString &entry : entries) {
        const ToolRun run = runTool(QStringLiteral("desktop-file-validate"),
                                    { QDir(applications).filePath(entry) });
        QVERIFY2(run.finished && run.exitCode == 0 && run.output.isEmpty(),
                 qPrintable(entry + QLatin1String(": ") + run.output));
    }
}

// The desktop of environment takes a .tst file, and a test without the extension, for a
// Quizzano test and opens it with the exam.
// What the package manager's triggers do after an install: the MIME and desktop databases
// of share built anew.
inline void runInstallTriggers(const QString &share)
{
    const ToolRun mime
        = runTool(QStringLiteral("update-mime-database"), { share + QLatin1String("/mime") });
    QVERIFY2(mime.finished && mime.exitCode == 0, qPrintable(mime.output));
    const ToolRun entries = runTool(QStringLiteral("update-desktop-database"),
                                    { share + QLatin1String("/applications") });
    QVERIFY2(entries.finished && entries.exitCode == 0, qPrintable(entries.output));
}

inline void checkDesktopKnowsTests(const QProcessEnvironment &environment, const QString &scratch,
                                   const QByteArray &testBytes)
{
    for (const char *name : { "Unit 1.tst", "renamed test" }) {
        const QString path = scratch + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testBytes);
        file.close();
        const ToolRun type
            = runTool(QStringLiteral("xdg-mime"),
                      { QStringLiteral("query"), QStringLiteral("filetype"), path }, environment);
        QVERIFY2(type.finished, name);
        QCOMPARE(type.output, QStringLiteral("application/x-quizzano-test"));
    }
    const ToolRun opener = runTool(QStringLiteral("xdg-mime"),
                                   { QStringLiteral("query"), QStringLiteral("default"),
                                     QStringLiteral("application/x-quizzano-test") },
                                   environment);
    QVERIFY(opener.finished);
    QCOMPARE(opener.output, QStringLiteral("quizzano-exam.desktop"));
}
