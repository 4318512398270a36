// The built Modify run the way the exam runs it, in an install folder as its working
// directory, against a temporary home; the desktop's own tools then read back what it did.
#include "entryfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Does not create folders, so the parent must exist. Without permissions given, the file keeps
// those it was created with.
bool writeAll(const QString &path, const QByteArray &bytes,
              QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing writes out what is still buffered before the file is made executable.
    file.close();
    return permissions ? file.setPermissions(permissions) : true;
}

// A stand-in for a program of the install folder that notes the arguments it was given, one
// per line.
QByteArray recordingProgram(const QString &record)
{
    // The shell creates the record before the loop writes to it, so the file can exist while it is
    // still empty. An argument that was wrongly split at a blank would show up as two lines.
    QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '";
    // The path stands between single quotes in the script and so must not contain one itself. That
    // is why the records lie directly in the temporary root and not in the install folder, whose
    // name has such a quote in some rows.
    return script + QFile::encodeName(record) + "'\n";
}

// True when a path holds only characters that a desktop entry's Exec needs no quotes for.
bool plainPath(const QString &path)
{
    for (const QChar c : path) {
        // isLetterOrNumber() also accepts letters beyond ASCII, such as an accented e, hence the
        // second condition. A path like "/tmp/a b" is refused because of its blank.
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && !QStringLiteral("/-_.").contains(c))
            return false;
    }
    return true;
}

// One header record whose signature field holds the signature text; the rest is zero bytes.
QByteArray signedHeader()
{
    QByteArray record(1170, '\0');
    // The text is exactly 21 bytes long, so it takes the place of bytes 562 to 582 and the record
    // keeps its length of 1170. A text of another length would shift what follows.
    record.replace(562, 21, "Orbel&Tavin QuizCraft");
    return record;
}

} // namespace

class TestModifyFreedesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void deliveredBesideThePrograms();
    void registersTheType_data();
    void registersTheType();
    void entriesRunTheInstalledPrograms_data();
    void entriesRunTheInstalledPrograms();
    void plainXdgOpenStartsTheExam();

private:
    void installAndRegister(const QString &name);
    // Runs a program in m_environment and returns its standard output without surrounding blanks.
    QString tool(const char *name, const QStringList &arguments, int *exitCode = nullptr);

    QString m_binDir;
    QString m_modify;
    QScopedPointer<QTemporaryDir> m_root;
    // Set by installAndRegister(); the tests build their paths from it only after that call.
    QString m_install;
    // Used for Modify as well as for the tools that read back its work, so that both look at the
    // same temporary home.
    QProcessEnvironment m_environment;
};

void TestModifyFreedesktop::initTestCase()
{
    m_binDir = qEnvironmentVariable("QUIZZANO_BIN_DIR");
    m_modify = m_binDir + QLatin1String("/Modify");
    QVERIFY2(QFileInfo(m_modify).isExecutable(), qPrintable(m_modify + " has not been built"));
    // Modify and the tests need these programs. Skipping in initTestCase() skips all the tests, so
    // a machine without them reports no failure.
    for (const char *needed : { "xdg-mime", "update-mime-database", "update-desktop-database" }) {
        if (QStandardPaths::findExecutable(QLatin1String(needed)).isEmpty())
            QSKIP(qPrintable(QLatin1String(needed)
                             + " is not installed (scripts/install-deps.sh installs it)"));
    }
}

void TestModifyFreedesktop::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    // Taken afresh for each test, so that changes like those plainXdgOpenStartsTheExam() makes to
    // PATH do not reach the next one.
    m_environment = QProcessEnvironment::systemEnvironment();
    // With these three pointing into the temporary root, the associations of the user who runs the
    // tests are neither read nor changed.
    m_environment.insert(QStringLiteral("HOME"), m_root->filePath(QStringLiteral("home")));
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root->filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         m_root->filePath(QStringLiteral("config")));
    // xdg-mime asks the desktop environment first; a generic one makes it read the databases.
    m_environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("X-Generic"));
    // Any of the session variables could make the xdg scripts take the session for a particular
    // desktop and hand the question to its own tools. Without the two lists of folders the
    // standard system folders apply.
    for (const char *name : { "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID",
                              "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "XDG_DATA_DIRS",
                              "XDG_CONFIG_DIRS", "XDG_UTILS_DEBUG_LEVEL" })
        m_environment.remove(QLatin1String(name));
    // Only the home itself is made; the data and config folders are left for the run of Modify to
    // create.
    QDir().mkpath(m_root->filePath(QStringLiteral("home")));
}

QString TestModifyFreedesktop::tool(const char *name, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    // A tool that tries to read input finds its end at once instead of waiting for it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QLatin1String(name), arguments);
    // A program that cannot be started ends up here too. The text returned matches no expected
    // answer, and exitCode is left untouched, which is why callers set it to -1 beforehand.
    if (!process.waitForStarted(30000) || !process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed process to end, as a QProcess must not be destroyed while its
        // program still runs.
        process.waitForFinished();
        return QStringLiteral("<%1 did not finish>").arg(QLatin1String(name));
    }
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A failed check in here ends only this function and not the test that called it. Callers
// therefore have to ask QTest::currentTestFailed() right afterwards, or they would go on with a
// half-made folder.
void TestModifyFreedesktop::installAndRegister(const QString &name)
{
    m_install = m_root->filePath(name);
    QVERIFY(QDir().mkpath(m_install));
    const QString package = m_install + QLatin1String("/quizzano-test.xml");
    // The package is copied for each test because Modify is expected to remove it; the one in the
    // source tree has to stay.
    QVERIFY(QFile::copy(qEnvironmentVariable("QUIZZANO_SOURCE_DIR")
                            + QLatin1String("/registrar/data/quizzano-test.xml"),
                        package));
    const auto executable
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QVERIFY(writeAll(m_install + QLatin1String("/QuizzanE"),
                     recordingProgram(m_root->filePath(QStringLiteral("exam-ran"))), executable));
    QVERIFY(writeAll(m_install + QLatin1String("/QuizzanC"),
                     recordingProgram(m_root->filePath(QStringLiteral("composer-ran"))),
                     executable));

    QProcess modify;
    modify.setProcessEnvironment(m_environment);
    // Modify gets no arguments; the working directory is what tells it which folder to register.
    modify.setWorkingDirectory(m_install);
    modify.start(m_modify, {});
    QVERIFY(modify.waitForFinished(120000));
    // The exit code means something only after a normal end, so a crash has to be ruled out first.
    QCOMPARE(modify.exitStatus(), QProcess::NormalExit);
    QCOMPARE(modify.exitCode(), 0);
    QVERIFY2(!QFile::exists(package), "the delivered package is still there");
}

void TestModifyFreedesktop::deliveredBesideThePrograms()
{
    // A run of Modify in build/bin itself removes the package until the next build.
    QVERIFY(QFileInfo(m_binDir + QLatin1String("/quizzano-test.xml")).isFile());
    // The icon is demanded beside the programs only if the source tree has the artwork it is made
    // from.
    if (QFile::exists(qEnvironmentVariable("QUIZZANO_SOURCE_DIR")
                      + QLatin1String("/shared/artwork/testfile-icon.svg")))
        QVERIFY(QFileInfo(m_binDir + QLatin1String("/application-x-quizzano-test.svg")).isFile());
}

void TestModifyFreedesktop::registersTheType_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("written"); // the folder name as the Exec lines hold it
    QTest::addColumn<bool>("quoted");

    QTest::newRow("blanks") << "Quiz Tests" << QByteArray("Quiz Tests") << true;
    // Two layers of escaping meet here. Within quotes a double quote, a dollar, a backtick and a
    // backslash each get a backslash before them; then the entry's own string rules double every
    // backslash. A dollar thus ends up with two backslashes before it, and the single backslash
    // between a and b becomes four. The percent sign is doubled because it would otherwise begin a
    // field code, while the single quote, the semicolon and the rest stay as they are.
    QTest::newRow("shell characters") << "it's \"odd\" $HOME `id` a\\b 100%; &|*"
                                      << QByteArray("it's \\\\\"odd\\\\\" \\\\$HOME \\\\`id\\\\` "
                                                    "a\\\\\\\\b 100%%; &|*")
                                      << true;
    QTest::newRow("nothing to quote") << "Quiz-2024_v1.0" << QByteArray("Quiz-2024_v1.0") << false;
}

void TestModifyFreedesktop::registersTheType()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, written);
    QFETCH(bool, quoted);
    // The root's path is part of the Exec line too. If it needed quotes, the line would be quoted
    // whatever the folder's name, and this row could not hold.
    if (!quoted && !plainPath(m_root->path()))
        QSKIP("the temporary folder's own path needs quotes");
    installAndRegister(folder);
    if (QTest::currentTestFailed())
        return;

    // With nothing but zero bytes inside, the file can be recognised by its extension alone.
    QVERIFY(writeAll(m_install + QLatin1String("/Unit 1.tst"), QByteArray(1170, '\0')));
    QCOMPARE(tool("xdg-mime",
                  { QStringLiteral("query"), QStringLiteral("filetype"),
                    m_install + QLatin1String("/Unit 1.tst") }),
             QStringLiteral("application/x-quizzano-test"));
    // Without the extension the signature in the header marks it.
    QVERIFY(writeAll(m_install + QLatin1String("/renamed test"), signedHeader()));
    QCOMPARE(tool("xdg-mime",
                  { QStringLiteral("query"), QStringLiteral("filetype"),
                    m_install + QLatin1String("/renamed test") }),
             QStringLiteral("application/x-quizzano-test"));
    QCOMPARE(tool("xdg-mime",
                  { QStringLiteral("query"), QStringLiteral("default"),
                    QStringLiteral("application/x-quizzano-test") }),
             QStringLiteral("quizzano-exam.desktop"));

    const QString applications = m_root->filePath(QStringLiteral("data/applications/"));
    // For the first row this makes the expected line Exec="<root>/Quiz Tests/QuizzanE" %f, with
    // the quotes around the path only.
    const QByteArray prefix = QFile::encodeName(m_root->path()) + '/' + written;
    const QByteArray quote = quoted ? "\"" : "";
    QCOMPARE(execLine(applications + QLatin1String("quizzano-exam.desktop")),
             "Exec=" + quote + prefix + "/QuizzanE" + quote + " %f");
    QCOMPARE(execLine(applications + QLatin1String("quizzano-write.desktop")),
             "Exec=" + quote + prefix + "/QuizzanC" + quote + " %f");
    // Looks at the file itself as well, to make sure the default was stored in the temporary
    // config home.
    QVERIFY(readAll(m_root->filePath(QStringLiteral("config/mimeapps.list")))
                .contains("application/x-quizzano-test=quizzano-exam.desktop"));

    // The validator is an extra: where it is not installed the rest of the test still counts.
    if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()) {
        for (const char *entry : { "quizzano-exam.desktop", "quizzano-write.desktop" }) {
            int exitCode = -1;
            const QString complaints
                = tool("desktop-file-validate", { applications + QLatin1String(entry) }, &exitCode);
            // Output is treated as a failure even with exit code 0, so that mere warnings are
            // noticed as well.
            QVERIFY2(exitCode == 0 && complaints.isEmpty(), qPrintable(complaints));
        }
    }
}

void TestModifyFreedesktop::entriesRunTheInstalledPrograms_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("blanks") << "Quiz Tests";
    QTest::newRow("nothing to quote") << "Quiz-2024_v1.0";
    // GLib checks an entry's program before it undoes %%, so a % is left out here.
    QTest::newRow("shell characters") << "it's \"odd\" $HOME `id` a\\b; &|*";
}

void TestModifyFreedesktop::entriesRunTheInstalledPrograms()
{
    // GLib's launcher is what GNOME's and Xfce's file managers use to start an entry.
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        QSKIP("gio is not installed (scripts/install-deps.sh installs libglib2.0-bin)");
    QFETCH(QString, folder);
    installAndRegister(folder);
    if (QTest::currentTestFailed())
        return;

    // The blank in the file's name shows whether the launcher passes the file on as one argument.
    const QString test = m_install + QLatin1String("/Unit 1.tst");
    QVERIFY(writeAll(test, signedHeader()));
    const QString applications = m_root->filePath(QStringLiteral("data/applications/"));
    const struct
    {
        const char *entry;
        const char *record;
    } launches[]
        = { { "quizzano-exam.desktop", "exam-ran" }, { "quizzano-write.desktop", "composer-ran" } };
    // Both entries open the same file; only the record tells whether the exam or the composer was
    // run.
    for (const auto &launch : launches) {
        int exitCode = -1;
        const QString said = tool(
            "gio", { QStringLiteral("launch"), applications + QLatin1String(launch.entry), test },
            &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(said));
        const QString record = m_root->filePath(QLatin1String(launch.record));
        // The launcher may return before the program has done its work, and the record exists
        // before it is filled. Waiting for the final line break makes sure that it is read
        // complete.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record) && readAll(record).endsWith('\n'), 20000);
        // Comparing the whole record proves that the program got one argument, the full path, and
        // nothing else.
        QCOMPARE(QFile::decodeName(readAll(record)), test + QLatin1Char('\n'));
    }
}

void TestModifyFreedesktop::plainXdgOpenStartsTheExam()
{
    // xdg-open without GNOME, KDE or Xfce reads the exam's entry itself: it takes the first
    // word of Exec for the program, so only a program written without quotes starts.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        QSKIP("xdg-open is not installed (scripts/install-deps.sh installs xdg-utils)");
    // The folder's name below is plain, but the root's path comes before it in the Exec line and
    // could still bring in quotes.
    if (!plainPath(m_root->path()))
        QSKIP("the temporary folder's own path needs quotes");
    installAndRegister(QStringLiteral("Quiz-2024_v1.0"));
    if (QTest::currentTestFailed())
        return;

    // Its fall-backs fail here, so that only the entry can start anything: run-mailcap and
    // mimeopen (which read entries their own way), and a browser.
    const QString stubs = m_root->filePath(QStringLiteral("stubs"));
    QVERIFY(QDir().mkpath(stubs));
    const auto executable
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Each stub does nothing but fail, so xdg-open cannot report success by way of one of them.
    for (const char *stub : { "run-mailcap", "mimeopen", "x-www-browser", "www-browser" })
        QVERIFY(writeAll(stubs + QLatin1Char('/') + QLatin1String(stub), "#!/bin/sh\nexit 1\n",
                         executable));
    // The stubs' folder comes first, so they hide installed programs of the same names, while the
    // tools xdg-open itself needs are still found behind it.
    m_environment.insert(QStringLiteral("PATH"),
                         stubs + QLatin1Char(':') + m_environment.value(QStringLiteral("PATH")));
    m_environment.insert(QStringLiteral("BROWSER"), QStringLiteral("false"));
    m_environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":14"));

    const QString test = m_install + QLatin1String("/Unit1.tst");
    QVERIFY(writeAll(test, signedHeader()));
    int exitCode = -1;
    const QString said = tool("xdg-open", { test }, &exitCode);
    QVERIFY2(exitCode == 0, qPrintable(said));
    const QString record = m_root->filePath(QStringLiteral("exam-ran"));
    // The exam's record is the one expected, as Modify made the exam's entry the default for this
    // type.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record) && readAll(record).endsWith('\n'), 20000);
    QCOMPARE(QFile::decodeName(readAll(record)), test + QLatin1Char('\n'));
}

// No window is opened by the test itself, so it can run without a display.
QTEST_GUILESS_MAIN(TestModifyFreedesktop)
#include "tst_modify_freedesktop.moc"
