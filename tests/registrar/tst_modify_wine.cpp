// The Windows registrar, cross-built with MinGW-w64, run under Wine in a fresh prefix: the
// registry path for real, read back with Wine's own reg.exe.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Only the wineboot call in initTestCase gets this longer limit of four minutes, because it builds
// the whole prefix; other calls use the two minutes below through wine()'s default argument.
constexpr int BootMilliseconds = 240000;
constexpr int RunMilliseconds = 120000;

const char OpenKey[] = "HKCR\\TestFile\\shell\\Open\\command";
const char EditKey[] = "HKCR\\TestFile\\shell\\Edit\\command";
const char IconKey[] = "HKCR\\TestFile\\DefaultIcon";

} // namespace

// Qt Test runs the slots in declaration order, and that order matters here: the tests share one
// prefix, and each starts from the registry the one before it left. Moving a slot changes what the
// later ones find.
class TestModifyWine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void missingScriptCreatesNoKeys();
    void registersInstallFolder_data();
    void registersInstallFolder();
    void laterRunWithoutScriptStillSetsValues();

private:
    // exitCode and output mean something only when finished is true, so callers check finished
    // first. The defaults describe a call that never ended.
    struct Result
    {
        bool finished = false;
        int exitCode = -1;
        QString output;
    };
    Result wine(const QStringList &arguments, const QString &workingDirectory = QString(),
                int timeout = RunMilliseconds);
    Result runModifyIn(const QString &folder, bool withScript);
    QString defaultValue(const char *key, bool *found = nullptr);
    void stopWineServer();

    QString m_modifyExe;
    QString m_wine;
    QScopedPointer<QTemporaryDir> m_root;
    // Stays empty when initTestCase stops before choosing a prefix; stopWineServer reads that as
    // nothing to stop.
    QString m_prefix;
    QProcessEnvironment m_environment;
    QString m_blanksFolder;
};

void TestModifyWine::initTestCase()
{
    m_modifyExe = qEnvironmentVariable("QUIZZANO_WINDOWS_MODIFY");
    if (m_modifyExe.isEmpty())
        QSKIP("The MinGW-w64 cross compiler was not found when the build was configured, so "
              "Modify.exe was not built (scripts/install-deps.sh installs "
              "g++-mingw-w64-x86-64-posix)");
    // A path that is set but has no file behind it fails the test instead of skipping it, since
    // the build did promise the program.
    QVERIFY2(QFileInfo(m_modifyExe).isFile(), qPrintable(m_modifyExe + " has not been built"));
    m_wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (m_wine.isEmpty())
        QSKIP("Wine is not installed (scripts/install-deps.sh installs wine and wine64)");

    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    m_prefix = m_root->filePath(QStringLiteral("prefix"));
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("WINEPREFIX"), m_prefix);
    // wine() merges standard error into the output that defaultValue parses, so Wine's debug
    // messages are switched off.
    m_environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No Mono or Gecko download prompts, and no menu builder turning the registered type into
    // entries in the user's own desktop folders.
    m_environment.insert(QStringLiteral("WINEDLLOVERRIDES"),
                         QStringLiteral("mscoree,mshtml=;winemenubuilder.exe=d"));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root->filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         m_root->filePath(QStringLiteral("config")));
    // Without a display to connect to, nothing started here can open a window on the desktop of
    // the person running the tests.
    m_environment.remove(QStringLiteral("DISPLAY"));
    m_environment.remove(QStringLiteral("WAYLAND_DISPLAY"));

    const Result boot
        = wine({ QStringLiteral("wineboot"), QStringLiteral("-i") }, QString(), BootMilliseconds);
    QVERIFY2(boot.finished, "wineboot did not finish in time");
    QVERIFY2(boot.exitCode == 0, qPrintable(boot.output));
    // The Unix side of C:\Program Files\Quizzano Tests, since drive_c in the prefix is drive C:.
    // It must stay the same folder as the "blanks" row and the values expected by the last test.
    m_blanksFolder = m_prefix + QLatin1String("/drive_c/Program Files/Quizzano Tests");
}

void TestModifyWine::cleanupTestCase()
{
    stopWineServer();
}

void TestModifyWine::stopWineServer()
{
    if (m_prefix.isEmpty())
        return;
    // Kill, then wait for the server to be gone before the prefix is removed under it.
    for (const char *option : { "-k", "-w" }) {
        QProcess server;
        server.setProcessEnvironment(m_environment);
        server.start(QStringLiteral("wineserver"), { QLatin1String(option) });
        // A wineserver call that hangs for 30 seconds is killed, and the second wait then collects
        // it; after a normal end that wait returns at once.
        if (!server.waitForFinished(30000))
            server.kill();
        server.waitForFinished(5000);
    }
}

TestModifyWine::Result TestModifyWine::wine(const QStringList &arguments,
                                            const QString &workingDirectory, int timeout)
{
    Result result;
    QProcess process;
    process.setProcessEnvironment(m_environment);
    // A program that reads standard input gets end of file instead of waiting for a key until the
    // timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(m_wine, arguments);
    result.finished = process.waitForFinished(timeout);
    // Also reached when wine could not be started, because waitForFinished returns false then too.
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
        // What the stuck call started lives on in the prefix's wineserver.
        stopWineServer();
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

TestModifyWine::Result TestModifyWine::runModifyIn(const QString &folder, bool withScript)
{
    QDir().mkpath(folder);
    const QString exe = folder + QLatin1String("/Modify.exe");
    // QFile::copy does not overwrite, and the blanks folder is used by two tests, so the earlier
    // copy has to go first.
    QFile::remove(exe);
    QFile::copy(m_modifyExe, exe);
    if (withScript)
        QFile::copy(QFileInfo(m_modifyExe).dir().filePath(QStringLiteral("Quizzano.reg")),
                    folder + QLatin1String("/Quizzano.reg"));
    // The program is named by its Unix path, which Wine accepts, and runs with the install folder
    // as its working directory.
    return wine({ exe }, folder);
}

// Asks reg.exe for the key's unnamed value (/ve) and cuts the text out of its printed line. found
// reports whether the query succeeded, apart from whether a value could be read.
QString TestModifyWine::defaultValue(const char *key, bool *found)
{
    const Result query = wine({ QStringLiteral("reg"), QStringLiteral("query"), QLatin1String(key),
                                QStringLiteral("/ve") });
    if (found)
        *found = query.finished && query.exitCode == 0;
    // MultilineOption lets ^ and $ match at each line of the output, and the optional \r keeps a
    // Windows line ending out of the capture: "    (Default)    REG_SZ    TestFile\r" gives
    // "TestFile".
    static const QRegularExpression line(
        QStringLiteral("^\\s+\\(Default\\)\\s+REG_SZ    (.*?)\\r?$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(query.output);
    // The fallback carries reg's whole output, so a failed QCOMPARE shows what was printed instead
    // of an empty string.
    return match.hasMatch() ? match.captured(1)
                            : QStringLiteral("<no value: %1>").arg(query.output);
}

void TestModifyWine::missingScriptCreatesNoKeys()
{
    // In the fresh prefix the keys do not exist yet; the registrar opens keys, never creates
    // them, and ends normally without its script.
    const Result run = runModifyIn(m_prefix + QLatin1String("/drive_c/Empty Install"), false);
    QVERIFY2(run.finished, "Modify.exe did not end");
    QCOMPARE(run.exitCode, 0);
    for (const char *key : { OpenKey, EditKey, IconKey }) {
        bool found = true;
        defaultValue(key, &found);
        QVERIFY2(!found, key);
    }
}

void TestModifyWine::registersInstallFolder_data()
{
    // driveRoot selects how the folder is set up on the Unix side; windowsFolder is the same
    // folder as the registry values should spell it.
    QTest::addColumn<bool>("driveRoot");
    QTest::addColumn<QString>("windowsFolder");

    QTest::newRow("blanks") << false << "C:\\Program Files\\Quizzano Tests";
    // Registered after the first row: its values replace those the first row left.
    QTest::newRow("drive root") << true << "Q:\\";
}

void TestModifyWine::registersInstallFolder()
{
    QFETCH(bool, driveRoot);
    QFETCH(QString, windowsFolder);

    QString install = m_blanksFolder;
    if (driveRoot) {
        // A drive of its own whose root is the install folder.
        install = m_root->filePath(QStringLiteral("q-drive"));
        QDir().mkpath(install);
        // QFile::link fails if the name is taken, so an existing q: entry is removed first. Wine
        // treats a symbolic link in dosdevices as a drive letter, here Q: with the install folder
        // as its root.
        QFile::remove(m_prefix + QLatin1String("/dosdevices/q:"));
        QVERIFY(QFile::link(install, m_prefix + QLatin1String("/dosdevices/q:")));
    }
    const Result run = runModifyIn(install, true);
    QVERIFY2(run.finished, "Modify.exe did not end");
    QCOMPARE(run.exitCode, 0);

    // A drive root already ends in a backslash and must not get a second: "Q:\" stays as it is,
    // while "C:\Program Files\Quizzano Tests" gains one. The open command expected for the drive
    // is then "Q:\QuizzanE.exe" "%1".
    const QString prefix = windowsFolder.endsWith(QLatin1Char('\\'))
        ? windowsFolder
        : windowsFolder + QLatin1Char('\\');
    QCOMPARE(defaultValue(OpenKey),
             QLatin1Char('"') + prefix + QLatin1String("QuizzanE.exe\" \"%1\""));
    QCOMPARE(defaultValue(EditKey),
             QLatin1Char('"') + prefix + QLatin1String("QuizzanC.exe\" \"%1\""));
    QCOMPARE(defaultValue(IconKey), prefix + QLatin1String("QuizzanE.exe,0"));
    QCOMPARE(defaultValue("HKCR\\.tst"), QStringLiteral("TestFile"));

    // runModifyIn put the script there, so its absence shows that the run removed it. The next
    // test relies on this for the blanks folder.
    QVERIFY2(!QFile::exists(install + QLatin1String("/Quizzano.reg")),
             "Quizzano.reg is still there");
    QVERIFY(QFile::exists(install + QLatin1String("/Modify.exe")));
}

void TestModifyWine::laterRunWithoutScriptStillSetsValues()
{
    // The keys exist now, pointing at the drive root; a run without the script (a second run
    // in the first folder) points them back there and ends normally.
    QVERIFY(!QFile::exists(m_blanksFolder + QLatin1String("/Quizzano.reg")));
    const Result run = runModifyIn(m_blanksFolder, false);
    QVERIFY2(run.finished, "Modify.exe did not end");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(defaultValue(OpenKey),
             QStringLiteral("\"C:\\Program Files\\Quizzano Tests\\QuizzanE.exe\" \"%1\""));
    QCOMPARE(defaultValue(IconKey),
             QStringLiteral("C:\\Program Files\\Quizzano Tests\\QuizzanE.exe,0"));
}

// The guiless main creates a QCoreApplication, which needs no display.
QTEST_GUILESS_MAIN(TestModifyWine)
#include "tst_modify_wine.moc"
