// The Debian package made from this build by CPack, as `make package` makes it: Debian's own
// checks, and the package unpacked into a scratch root where the desktop's tools read it.
#include "desktopchecks.h"

#include <QTemporaryDir>

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and runs
// none of the others when that one fails or skips. So the tests below may count on m_package and
// m_root being filled.
class TestDebianPackage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void lintianFindsNoError();
    void programsAreHardened();
    void dependencies();
    void holdsTheSystemLayout();
    void unpackedRootPassesTheDesktopChecks();
    void unpackedProgramsRun();

private:
    // Removed with its contents when the test object goes, so the package, the unpacked root and
    // the trial installs need no cleaning up.
    QTemporaryDir m_scratch;
    QString m_build;
    QString m_package;
    QString m_root; // the package unpacked
};

// Makes the package once, checks that CPack left a single .deb of the expected name and version,
// and unpacks it for the tests that look inside.
void TestDebianPackage::initTestCase()
{
    // A skip here skips the whole class, since without these tools there is no package to look at.
    if (!haveTool("dpkg-deb") || !haveTool("dpkg-shlibdeps"))
        QSKIP("Skipped: dpkg-deb and dpkg-shlibdeps (dpkg-dev) are needed to make the package; "
              "scripts/install-deps.sh installs them.");
    QVERIFY(m_scratch.isValid());
    m_build = qEnvironmentVariable("QUIZZANO_BUILD_DIR");
    // An unset variable gives an empty string, so the path becomes "/CPackConfig.cmake" and the
    // failure shows here, before CPack is run.
    QVERIFY(QFileInfo(m_build + QLatin1String("/CPackConfig.cmake")).isFile());

    // The package is made in the scratch folder, so that a `make package` of its own is
    // neither needed nor disturbed.
    const QString out = m_scratch.filePath(QStringLiteral("out"));
    const ToolRun cpack
        = runTool(qEnvironmentVariable("QUIZZANO_CPACK"),
                  { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                    m_build + QLatin1String("/CPackConfig.cmake"), QStringLiteral("-B"), out },
                  QProcessEnvironment::systemEnvironment(), m_build, 240000);
    QVERIFY2(cpack.finished && cpack.exitCode == 0, qPrintable(cpack.output));
    // entryList() gives bare file names, which is why the folder is put in front again for
    // m_package.
    const QStringList debs = QDir(out).entryList({ QStringLiteral("*.deb") }, QDir::Files);
    QCOMPARE(debs.size(), 1);
    // The underscore after 1.0 ends the version: "quizzano_1.0_amd64.deb" passes,
    // "quizzano_1.0.1_amd64.deb" does not.
    QVERIFY2(debs.first().startsWith(QLatin1String("quizzano_1.0_")), qPrintable(debs.first()));
    m_package = QDir(out).filePath(debs.first());

    m_root = m_scratch.filePath(QStringLiteral("root"));
    // "-x" only extracts the files: no maintainer script or trigger runs and dpkg's database is
    // not touched, so the test needs no root rights. What the triggers would do has to be run by
    // hand later.
    const ToolRun unpack
        = runTool(QStringLiteral("dpkg-deb"), { QStringLiteral("-x"), m_package, m_root });
    QVERIFY2(unpack.finished && unpack.exitCode == 0, qPrintable(unpack.output));
}

void TestDebianPackage::lintianFindsNoError()
{
    if (!haveTool("lintian"))
        QSKIP("Skipped: lintian is not installed (scripts/install-deps.sh installs it).");
    const ToolRun run = runTool(QStringLiteral("lintian"), { m_package });
    // The exit status is judged only at the end, so that tags lintian found are reported by
    // themselves first, without the rest of its output.
    QVERIFY(run.finished);
    QStringList errors;
    for (const QString &line : run.output.split(QLatin1Char('\n'))) {
        // Lintian begins a line with the severity letter. Errors are gathered so that one failure
        // shows them together; warnings go to the log and fail nothing.
        if (line.startsWith(QLatin1String("E: ")))
            errors.append(line);
        else if (line.startsWith(QLatin1String("W: ")))
            qInfo("lintian: %s", qPrintable(line));
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    // Exit status 2 is lintian's own failure, not a finding.
    QVERIFY2(run.exitCode != 2, qPrintable(run.output));
}

// The hardening lintian looks for in every Debian package's programs.
void TestDebianPackage::programsAreHardened()
{
#ifndef QUIZZANO_HARDENED
    // QSKIP returns from the function, so in such a build the code below is compiled but not
    // reached.
    QSKIP("Skipped: a sanitizer or fuzzing build, which checks more than the hardening does.");
#endif
    if (!haveTool("lintian"))
        QSKIP("Skipped: lintian is not installed (scripts/install-deps.sh installs it).");
    // "--tags" limits the run to these three checks, and "--display-info" lets tags of the info
    // severity be printed, which would otherwise stay hidden and pass unnoticed.
    const ToolRun run = runTool(
        QStringLiteral("lintian"),
        { QStringLiteral("--display-info"), QStringLiteral("--tags"),
          QStringLiteral("hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro"),
          m_package });
    QVERIFY(run.finished);
    QStringList found;
    for (const QString &line : run.output.split(QLatin1Char('\n'))) {
        // Looks for the tag's name anywhere in the line, so the severity letter in front of it
        // does not matter.
        if (line.contains(QLatin1String("hardening-")))
            found.append(line);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    QVERIFY2(run.exitCode != 2, qPrintable(run.output));
}

void TestDebianPackage::dependencies()
{
    // Asked for one field, dpkg-deb prints its value without the field's name, so the output can
    // be split at the commas straight away.
    const ToolRun run = runTool(QStringLiteral("dpkg-deb"),
                                { QStringLiteral("-f"), m_package, QStringLiteral("Depends") });
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    QStringList names;
    // " libc6 (>= 2.34)" is trimmed and cut at the first space, leaving "libc6"; a name without a
    // version stays whole.
    for (const QString &dependency : run.output.split(QLatin1Char(',')))
        names.append(dependency.trimmed().section(QLatin1Char(' '), 0, 0));
    // The libraries the programs link, found by dpkg-shlibdeps, and the platform plugins that
    // Qt loads at run time.
    for (const char *name : { "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6",
                              "libstdc++6", "libc6", "qt6-qpa-plugins" })
        QVERIFY2(names.contains(QLatin1String(name)), qPrintable(run.output));
}

// Installs the "system" component straight from the build and compares its file list with the
// package's, so a file that CPack drops or adds shows up in either direction.
void TestDebianPackage::holdsTheSystemLayout()
{
    const QString prefix = m_scratch.filePath(QStringLiteral("system"));
    const ToolRun install
        = runTool(qEnvironmentVariable("QUIZZANO_CMAKE"),
                  { QStringLiteral("--install"), m_build, QStringLiteral("--prefix"), prefix,
                    QStringLiteral("--component"), QStringLiteral("system") });
    QVERIFY2(install.finished && install.exitCode == 0, qPrintable(install.output));
    QSet<QString> underUsr;
    // The package puts under usr/ what the install puts under its prefix: "bin/quizzano" becomes
    // "usr/bin/quizzano".
    for (const QString &file : filesUnder(prefix))
        underUsr.insert(QLatin1String("usr/") + file);
    // Two empty sets would compare equal, so an install that laid nothing down has to fail here.
    QVERIFY(!underUsr.isEmpty());
    QCOMPARE(sorted(filesUnder(m_root)), sorted(underUsr));
}

void TestDebianPackage::unpackedRootPassesTheDesktopChecks()
{
    if (!haveTool("update-mime-database") || !haveTool("update-desktop-database")
        || !haveTool("xdg-mime") || !haveTool("desktop-file-validate"))
        QSKIP("Skipped: shared-mime-info, desktop-file-utils or xdg-utils is not installed "
              "(scripts/install-deps.sh installs them).");
    const QString share = m_root + QLatin1String("/usr/share");
    checkEntriesValidate(share + QLatin1String("/applications"));
    // A failed QVERIFY inside a helper returns from the helper alone; without this question the
    // test would carry on after the failure.
    if (QTest::currentTestFailed())
        return;
    // Unpacking ran no triggers, so the databases the desktop reads have to be built before it is
    // asked about the file type.
    runInstallTriggers(share);
    if (QTest::currentTestFailed())
        return;

    const QString scratch = m_scratch.filePath(QStringLiteral("desktop"));
    checkDesktopKnowsTests(scratchDesktop(scratch, share), scratch, signedHeader());

    // Asked for only now, so that the desktop checks above are made even where appstreamcli is
    // missing.
    if (!haveTool("appstreamcli"))
        QSKIP("Skipped: appstreamcli is not installed (scripts/install-deps.sh installs "
              "appstream).");
    const QString metainfo = share + QLatin1String("/metainfo");
    for (const QString &file : QDir(metainfo).entryList(QDir::Files)) {
        const ToolRun run = runTool(QStringLiteral("appstreamcli"),
                                    { QStringLiteral("validate"), QStringLiteral("--no-net"),
                                      QDir(metainfo).filePath(file) });
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    }
}

void TestDebianPackage::unpackedProgramsRun()
{
    // The stripped programs, started through their commands without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the xcb platform named and no display to connect to, a program that tried to open its
    // window would fail. "--version" therefore has to be answered before that.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const struct
    {
        const char *command;
        const char *output;
    } runs[] = { { "quizzano-exam", "QuizzanE 1.0" },
                 { "quizzano-composer", "QuizzanC 1.0" },
                 { "quizzano", "quizzano 1.0" } };
    for (const auto &run : runs) {
        const ToolRun result
            = runTool(m_root + QLatin1String("/usr/bin/") + QLatin1String(run.command),
                      { QStringLiteral("--version") }, environment);
        QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.output));
        // Compared whole, not by its beginning: a further line of output would fail the test.
        QCOMPARE(result.output, QString::fromLatin1(run.output));
    }
}

// The guiless main creates a QCoreApplication, so the test itself needs no display. The .moc file
// is included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debianpackage.moc"
