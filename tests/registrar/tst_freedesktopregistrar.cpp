/*
 * Checks how an install folder is registered with the desktop, by running the registrar on
 * temporary folders and comparing the files it leaves with the ones expected. The registrar gets a
 * RecordingDesktopTools, so the desktop's programs are noted with their arguments and order
 * instead of being run. init() gives each test a new root with its own data and config places, and
 * makeInstallFolder() puts an install folder beside them. The later tests leave the registrar out:
 * one works out the places from a made-up environment, and the last ones start real programs
 * through SystemDesktopTools.
 */
#include "freedesktopplaces.h"
#include "freedesktopregistrar.h"
#include "recordingdesktoptools.h"

#include "entryfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The tests only compare these bytes with the copy the registrar makes, so any distinct content
// would serve.
const QByteArray Icon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"/>\n";

bool writeAll(const QString &path, const QByteArray &bytes)
{
    // The result is not looked at, because a folder that could not be made shows itself when the
    // file fails to open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The package comes from the source tree, so the tests follow its content without holding a copy.
// An unreadable file yields an empty array, which init() rejects.
QByteArray deliveredPackage()
{
    return readAll(qEnvironmentVariable("QUIZZANO_SOURCE_DIR")
                   + QLatin1String("/registrar/data/quizzano-test.xml"));
}

// Every file below the folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are included so that a stray dot file counts as something written. Folders are
    // not listed, so an empty folder goes unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the lists are compared element by element.
    files.sort();
    return files;
}

} // namespace

class TestFreedesktopRegistrar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void registersInstallFolder();
    void laterRunWithoutPackagePointsAtItsFolder();
    void unwritableDataHomeKeepsPackage();
    void anotherUsersPlacesAreLeftAlone_data();
    void anotherUsersPlacesAreLeftAlone();
    void placesFromEnvironment_data();
    void placesFromEnvironment();
    void toolResult_data();
    void toolResult();
    void toolArgumentsReachToolUnchanged();
    void toolRunningTooLongIsStopped();

private:
    QString makeInstallFolder(const QString &name, bool withPackage);

    // Resetting the pointer deletes the previous test's folder together with its files.
    QScopedPointer<QTemporaryDir> m_root;
    // Lies inside m_root; a test that needs places of another shape builds its own.
    FreedesktopPlaces m_places;
};

void TestFreedesktopRegistrar::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    // The two homes are only named here and not created. Making them is left to the registrar, and
    // unwritableDataHomeKeepsPackage() relies on the path still being free.
    m_places.dataHome = m_root->filePath(QStringLiteral("data"));
    m_places.configHome = m_root->filePath(QStringLiteral("config"));
    // Without this check an unreadable package would go unseen: comparing one missing file with
    // another compares two empty arrays, which are equal.
    QVERIFY(!deliveredPackage().isEmpty());
}

// Builds only what the registrar reads, the package and the icon. The programs named in the Exec
// lines do not exist here, so these tests also show that registering does not depend on them.
QString TestFreedesktopRegistrar::makeInstallFolder(const QString &name, bool withPackage)
{
    const QString folder = m_root->filePath(name);
    if (withPackage)
        writeAll(folder + QLatin1String("/quizzano-test.xml"), deliveredPackage());
    writeAll(folder + QLatin1String("/application-x-quizzano-test.svg"), Icon);
    return folder;
}

void TestFreedesktopRegistrar::registersInstallFolder()
{
    // The blank in the name matters: it is why the program's path in the Exec lines has to stand
    // in quotes.
    const QString install = makeInstallFolder(QStringLiteral("Quiz Tests"), true);
    RecordingDesktopTools tools;
    FreedesktopRegistrar registrar(install, m_places, tools);
    registrar.registerFileType();

    QCOMPARE(readAll(registrar.packageTarget()), deliveredPackage());
    // The whole line is compared, so the quotes must close before the %f. Inside them the desktop
    // would not be bound to replace it with the file's name.
    QCOMPARE(execLine(registrar.examEntryPath()),
             QByteArray("Exec=\"") + install.toUtf8() + "/QuizzanE\" %f");
    QCOMPARE(execLine(registrar.composerEntryPath()),
             QByteArray("Exec=\"") + install.toUtf8() + "/QuizzanC\" %f");
    // The line breaks on both sides pin the entry to exactly this one type; a second type in the
    // list would not match.
    QVERIFY(readAll(registrar.composerEntryPath())
                .contains("\nMimeType=application/x-quizzano-test;\n"));
    QCOMPARE(readAll(registrar.iconTarget()), Icon);

    // Only the delivered package is gone; the registrar wrote nothing but its own files.
    const QStringList expected = {
        QStringLiteral("Quiz Tests/application-x-quizzano-test.svg"),
        QStringLiteral("data/applications/quizzano-exam.desktop"),
        QStringLiteral("data/applications/quizzano-write.desktop"),
        QStringLiteral("data/icons/hicolor/scalable/mimetypes/application-x-quizzano-test.svg"),
        QStringLiteral("data/mime/packages/quizzano-test.xml"),
    };
    // The expected list has to be in the order filesBelow() sorts by, where capitals come before
    // small letters: "Quiz Tests" before "data". Nothing is listed under config, because setting
    // the default is left to xdg-mime, which is only recorded here.
    QCOMPARE(filesBelow(m_root->path()), expected);

    // The database is updated after the package is in place, the default set after the
    // entries exist.
    QCOMPARE(tools.runs().size(), 3);
    QCOMPARE(tools.runs().at(0).tool, QStringLiteral("update-mime-database"));
    // The tool is given the mime folder and not the packages folder below it, where the package
    // was put.
    QCOMPARE(tools.runs().at(0).arguments,
             QStringList{ m_places.dataHome + QLatin1String("/mime") });
    QCOMPARE(tools.runs().at(1).tool, QStringLiteral("update-desktop-database"));
    QCOMPARE(
        tools.runs().at(1).arguments,
        (QStringList{ QStringLiteral("-q"), m_places.dataHome + QLatin1String("/applications") }));
    QCOMPARE(tools.runs().at(2).tool, QStringLiteral("xdg-mime"));
    QCOMPARE(tools.runs().at(2).arguments,
             (QStringList{ QStringLiteral("default"), QStringLiteral("quizzano-exam.desktop"),
                           QStringLiteral("application/x-quizzano-test") }));
}

void TestFreedesktopRegistrar::laterRunWithoutPackagePointsAtItsFolder()
{
    RecordingDesktopTools firstTools;
    // Both registrars share m_places, so the second one finds the entries and the package that the
    // first one left.
    FreedesktopRegistrar first(makeInstallFolder(QStringLiteral("old"), true), m_places,
                               firstTools);
    first.registerFileType();

    // Installed again elsewhere, and this time without the package (already imported).
    const QString moved = makeInstallFolder(QStringLiteral("new place"), false);
    // A recorder of its own keeps the first run's three calls out of the count below.
    RecordingDesktopTools tools;
    FreedesktopRegistrar registrar(moved, m_places, tools);
    registrar.registerFileType();

    QCOMPARE(execLine(registrar.examEntryPath()),
             QByteArray("Exec=\"") + moved.toUtf8() + "/QuizzanE\" %f");
    QCOMPARE(execLine(registrar.composerEntryPath()),
             QByteArray("Exec=\"") + moved.toUtf8() + "/QuizzanC\" %f");
    // The package imported by the first run must survive a run that brings none.
    QCOMPARE(readAll(registrar.packageTarget()), deliveredPackage());
    // One call fewer than in a first registration: with no new package there is nothing to update
    // in the MIME database.
    QCOMPARE(tools.runs().size(), 2);
    QCOMPARE(tools.runs().at(0).tool, QStringLiteral("update-desktop-database"));
    QCOMPARE(tools.runs().at(1).tool, QStringLiteral("xdg-mime"));
}

void TestFreedesktopRegistrar::unwritableDataHomeKeepsPackage()
{
    const QString install = makeInstallFolder(QStringLiteral("Quiz Tests"), true);
    // A file where the data home should be: nothing can be created below it.
    QVERIFY(writeAll(m_places.dataHome, "not a folder"));
    RecordingDesktopTools tools;
    FreedesktopRegistrar(install, m_places, tools).registerFileType();

    // No tool may run when nothing was written, and the package has to stay where it was so that a
    // later run can still import it.
    QVERIFY(tools.runs().isEmpty());
    QCOMPARE(readAll(install + QLatin1String("/quizzano-test.xml")), deliveredPackage());
}

// The case where both homes belong to the user is not a row, as registersInstallFolder() covers
// it.
void TestFreedesktopRegistrar::anotherUsersPlacesAreLeftAlone_data()
{
    // Root started with another user's environment (sudo -E): the places lie in that user's
    // home, which belongs to them.
    QTest::addColumn<bool>("dataForeign");
    QTest::addColumn<bool>("configForeign");
    QTest::newRow("the whole home") << true << true;
    QTest::newRow("the data home") << true << false;
    QTest::newRow("the config home") << false << true;
}

void TestFreedesktopRegistrar::anotherUsersPlacesAreLeftAlone()
{
    QFETCH(bool, dataForeign);
    QFETCH(bool, configForeign);
    // Giving a folder away needs the rights of root, so the test is skipped for other users
    // instead of failing.
    if (::geteuid() != 0)
        QSKIP("Only root can give a folder to another user.");
    const QString install = makeInstallFolder(QStringLiteral("Quiz Tests"), true);
    // The other user's folders exist; the places below them are yet to be made.
    const uint other = 65534;
    const QString data = m_root->filePath(QStringLiteral("data"));
    const QString config = m_root->filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(data) && QDir().mkpath(config));
    // The condition calls chown only when the row asks for it, and then demands that it succeeds.
    // The group -1 leaves the folder's group as it is.
    QVERIFY(!dataForeign || ::chown(QFile::encodeName(data).constData(), other, gid_t(-1)) == 0);
    QVERIFY(!configForeign
            || ::chown(QFile::encodeName(config).constData(), other, gid_t(-1)) == 0);
    FreedesktopPlaces places;
    // Both places lie deeper than the folders that exist, so their owner can only be learnt from
    // the nearest existing folder above them.
    places.dataHome = data + QLatin1String("/local/share");
    places.configHome = config + QLatin1String("/xdg");
    RecordingDesktopTools tools;
    FreedesktopRegistrar(install, places, tools).registerFileType();

    QStringList ran;
    for (const auto &run : tools.runs())
        ran << run.tool;
    // A foreign data home stops everything, even where the config home is the user's own: no file,
    // no tool, and the package stays for another run.
    if (dataForeign) {
        QCOMPARE(filesBelow(data), QStringList());
        QCOMPARE(ran, QStringList());
        QCOMPARE(readAll(install + QLatin1String("/quizzano-test.xml")), deliveredPackage());
    } else {
        // With only the config home foreign, the entries are still written and both databases
        // updated. Just xdg-mime is missing from the list, since the default it sets is kept in
        // the config home.
        QVERIFY(QFileInfo::exists(places.dataHome
                                  + QLatin1String("/applications/quizzano-exam.desktop")));
        QCOMPARE(ran,
                 (QStringList{ QStringLiteral("update-mime-database"),
                               QStringLiteral("update-desktop-database") }));
    }
    QCOMPARE(filesBelow(config), QStringList());
}

void TestFreedesktopRegistrar::placesFromEnvironment_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("dataVariable");
    QTest::addColumn<QString>("configVariable");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("configHome");

    QTest::newRow("variables set") << "/home/ann"
                                   << "/srv/data"
                                   << "/srv/config"
                                   << "/srv/data"
                                   << "/srv/config";
    QTest::newRow("variables unset")
        << "/home/ann" << QString() << QString() << "/home/ann/.local/share"
        << "/home/ann/.config";
    QTest::newRow("relative variables are ignored") << "/home/ann"
                                                    << "data"
                                                    << "./config"
                                                    << "/home/ann/.local/share"
                                                    << "/home/ann/.config";
    QTest::newRow("trailing separators") << "/home/ann/"
                                         << "/srv/data/" << QString() << "/srv/data"
                                         << "/home/ann/.config";
    // A place that cannot be worked out stays empty, while the other one still follows its
    // variable.
    QTest::newRow("no usable home")
        << QString() << QString() << "/srv/config" << QString() << "/srv/config";
}

void TestFreedesktopRegistrar::placesFromEnvironment()
{
    QFETCH(QString, home);
    QFETCH(QString, dataVariable);
    QFETCH(QString, configVariable);
    QFETCH(QString, dataHome);
    QFETCH(QString, configHome);

    // Starts out empty instead of from the system's environment, so that the variables of whoever
    // runs the test cannot change the result.
    QProcessEnvironment environment;
    // A null string in a row means that the variable is not set at all, which differs from a
    // variable set to an empty value.
    if (!home.isNull())
        environment.insert(QStringLiteral("HOME"), home);
    if (!dataVariable.isNull())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataVariable);
    if (!configVariable.isNull())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configVariable);

    const FreedesktopPlaces places = FreedesktopPlaces::fromEnvironment(environment);
    QCOMPARE(places.dataHome, dataHome);
    QCOMPARE(places.configHome, configHome);
}

void TestFreedesktopRegistrar::toolResult_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("result");

    // "true" and "false" are the standard programs that do nothing but succeed or fail. A program
    // that cannot be started has to give the same answer as one that fails.
    QTest::newRow("succeeds") << "true" << true;
    QTest::newRow("fails") << "false" << false;
    QTest::newRow("not installed") << "quizzano-no-such-tool" << false;
}

void TestFreedesktopRegistrar::toolResult()
{
    QFETCH(QString, tool);
    QFETCH(bool, result);
    SystemDesktopTools tools(QProcessEnvironment::systemEnvironment());
    QCOMPARE(tools.run(tool, {}), result);
}

void TestFreedesktopRegistrar::toolArgumentsReachToolUnchanged()
{
    // Read by a shell, this name would run commands and make several files.
    const QString name
        = m_root->filePath(QStringLiteral("a; touch b $(touch c) `touch d` \"e\" 'f' *"));
    SystemDesktopTools tools(QProcessEnvironment::systemEnvironment());
    QVERIFY(tools.run(QStringLiteral("touch"), { name }));
    // The name holds no slash, so it must come back as one single file. Had it been split or
    // expanded on the way, the list would differ.
    QCOMPARE(filesBelow(m_root->path()), QStringList{ QFileInfo(name).fileName() });
}

void TestFreedesktopRegistrar::toolRunningTooLongIsStopped()
{
    SystemDesktopTools tools(QProcessEnvironment::systemEnvironment(), 200);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!tools.run(QStringLiteral("sleep"), { QStringLiteral("60") }));
    // The bound is far above the tool's limit, to allow for a slow machine, and far below the 60
    // seconds of the sleep. Only a tool that was really stopped can meet it.
    QVERIFY2(timer.elapsed() < 20000, "the tool was waited for past its time");
}

QTEST_GUILESS_MAIN(TestFreedesktopRegistrar)
#include "tst_freedesktopregistrar.moc"
