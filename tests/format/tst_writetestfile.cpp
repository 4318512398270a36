// WriteTestFile when it cannot do its work: the old file must survive byte for byte and the
// caller must learn why. And the limits a test file has.
#include "formatfixtures.h"
#include "specialfiles.h"
#include "testfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include "unprivileged.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Makes count records numbered from 1, with one answer worth 1 point each, so the points add up to
// count. A count of zero gives an empty list.
QVector<TestRecord> questions(int count)
{
    QVector<TestRecord> list;
    for (int q = 1; q <= count; ++q) {
        TestRecord r;
        r.number = qint16(q);
        r.setText(QStringLiteral("Question %1").arg(q));
        r.slots[0].setText(QStringLiteral("yes"));
        r.slots[0].points = 1;
        list.append(r);
    }
    return list;
}

// Saves a simple test whose size follows from count: count + 1 records. A negative totalPoints
// stands for "same as count", so a negative total cannot be tested through this helper; limits()
// calls WriteTestFile itself for that reason.
bool write(const QString &path, int count, QString *error, int totalPoints = -1)
{
    return WriteTestFile(path, count, QStringLiteral("notes"), QStringLiteral("pw"),
                         totalPoints < 0 ? count : totalPoints, QStringLiteral("title"),
                         questions(qMax(count, 0)), error);
}

} // namespace

// The cases share a pattern: put something at the target, try to save, then look at the result,
// the reason given and what is left in the folder. Listing the folder matters as much as comparing
// the old file, because it shows whether a failed save left a partly written file behind.
class TestWriteTestFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void failures_data();
    void failures();
    void failureHalfwayKeepsTheOldFile();
    void limits_data();
    void limits();
    void fewerQuestionsThanCounted();
    void keepsPermissionsOfTheOldFile();
    void keepsOwnersOfTheOldFile_data();
    void keepsOwnersOfTheOldFile();
    void specialTargetsAreLeftAlone_data();
    void specialTargetsAreLeftAlone();
    void linkToARegularFileIsSavedThrough();

private:
    // A pointer, so that init() can replace the directory before each case and row. No case sees
    // files of an earlier one.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestWriteTestFile::init()
{
    // Resetting deletes the previous QTemporaryDir, which removes its folder from the disk.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Open to everybody, so that the unprivileged user of some cases can reach inside.
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
}

void TestWriteTestFile::failures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("pathIsFolder");
    QTest::newRow("missing folder") << "no/such/folder" << false << false;
    QTest::newRow("read-only folder") << "locked" << true << false;
    // Here test.tst is itself created as a folder, so the save fails on the target and not on the
    // folder around it.
    QTest::newRow("the path is a folder") << "taken" << false << true;
}

void TestWriteTestFile::failures()
{
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    QFETCH(bool, pathIsFolder);

    const QString dir = m_dir->filePath(folder);
    const QString path = dir + QStringLiteral("/test.tst");
    QByteArray old;
    // The missing-folder row skips this setup, so its folder does not exist when the save is
    // tried.
    if (readOnly || pathIsFolder) {
        QVERIFY(QDir().mkpath(dir));
        if (pathIsFolder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QString error;
            // The old file has to be written before the folder is locked. Its 3 records differ in
            // length from the 6 the failing save would produce.
            QVERIFY2(write(path, 2, &error), qPrintable(error));
            old = Fixture::contents(path);
            QCOMPARE(old.size(), 3 * 1170);
            // Without write permission on the folder, no file can be created or renamed in it,
            // even though the old file itself may be writable.
            QVERIFY(QFile::setPermissions(dir,
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));
        }
    }

    // Separate from the error string of the setup above, so the reason checked later can come from
    // the failing save alone.
    QString error;
    bool written = false;
    {
        // Lives just for this block, so the checks below run after it has been destroyed.
        Fixture::Unprivileged nobody;
        // Permission bits do not stop root, so the read-only row proves nothing unless the switch
        // to another user worked. The other two rows fail for any user and go on.
        if (readOnly && !nobody.effective())
            QSKIP("permissions are not honoured for this user");
        written = write(path, 5, &error);
    }
    QVERIFY(!written);
    QVERIFY2(!error.isEmpty(), "no reason given");
    // Filled in the read-only row alone. Hidden files are listed too, so a leftover temporary file
    // with a leading dot would be noticed.
    if (!old.isEmpty()) {
        QCOMPARE(Fixture::contents(path), old);
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{ "test.tst" });
    }
    // A folder at the target must still be a folder, and a missing folder must not have been
    // created to hold the file.
    if (pathIsFolder)
        QVERIFY(QFileInfo(path).isDir());
    else if (old.isEmpty())
        QVERIFY(!QFileInfo::exists(path));
}

void TestWriteTestFile::failureHalfwayKeepsTheOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("the file size limit is a Unix matter here");
#else
    // A disk that fills up while the new file is written: the size limit lets the first
    // records through and stops the rest.
    const QString path = m_dir->filePath(QStringLiteral("full.tst"));
    QString error;
    QVERIFY2(write(path, 1, &error), qPrintable(error));
    const QByteArray old = Fixture::contents(path);

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call fails with an error that the writer can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Room for 3 records, 3510 bytes, while 20 questions need 21 records or 24570 bytes. Lowering
    // just the soft limit lets the process raise it again without special rights.
    small.rlim_cur = 3 * 1170;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later: a failing QVERIFY returns from the function at once
    // and would leave the limit in force.
    const bool written = write(path, 20, &error);
    // Restored before any check, because the limit holds for the whole process, including a test
    // log written to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY2(!error.isEmpty(), "no reason given");
    // The old file has 2 records, fewer than the limit allows, so a save that wrote straight into
    // it would have changed it before failing.
    QCOMPARE(Fixture::contents(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "full.tst" });
#endif
}

void TestWriteTestFile::limits_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("totalPoints");
    QTest::addColumn<bool>("fits");
    QTest::newRow("253 questions") << 253 << 253 << true;
    QTest::newRow("254 questions") << 254 << 254 << false;
    // The total of 0 is within its limit, so the count alone must cause the refusal.
    QTest::newRow("255 questions") << 255 << 0 << false;
    QTest::newRow("negative count") << -1 << 0 << false;
    QTest::newRow("32767 points") << 3 << 32767 << true;
    // One more than a signed 16-bit field can hold.
    QTest::newRow("32768 points") << 3 << 32768 << false;
    // The low 16 bits of 65536 are zero, so the total has to be checked as an int before it is
    // narrowed; afterwards it would look like a valid 0.
    QTest::newRow("65536 points would wrap to 0") << 3 << 65536 << false;
    QTest::newRow("negative total") << 3 << -1 << false;
    QTest::newRow("no question, no points") << 0 << 0 << true;
}

void TestWriteTestFile::limits()
{
    QFETCH(int, count);
    QFETCH(int, totalPoints);
    QFETCH(bool, fits);

    // CheckTestLimits returns the reason for a refusal, or an empty string when the test fits. The
    // writer must come to the same verdict and hand back the same text.
    QCOMPARE(CheckTestLimits(count, totalPoints).isEmpty(), fits);
    const QString path = m_dir->filePath(QStringLiteral("limits.tst"));
    QString error;
    const bool written = WriteTestFile(path, count, QString(), QStringLiteral("pw"), totalPoints,
                                       QStringLiteral("t"), questions(qMax(count, 0)), &error);
    QCOMPARE(written, fits);
    // The directory is new for each row, so a file at this path can only come from this save. A
    // refused test must not create one.
    QCOMPARE(QFileInfo::exists(path), fits);
    if (fits)
        QCOMPARE(QFileInfo(path).size(), qint64(count + 1) * 1170);
    else
        QCOMPARE(error, CheckTestLimits(count, totalPoints));
}

// The count promises 3 questions and the list holds 2, so the save must be refused before a file
// appears. The limits themselves are met, which means this is a check of its own.
void TestWriteTestFile::fewerQuestionsThanCounted()
{
    const QString path = m_dir->filePath(QStringLiteral("few.tst"));
    QString error;
    QVERIFY(!WriteTestFile(path, 3, QString(), QStringLiteral("pw"), 0, QStringLiteral("t"),
                           questions(2), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

void TestWriteTestFile::keepsPermissionsOfTheOldFile()
{
    // The new file takes the old one's place; a test shared read-only with others stays so.
    const QString path = m_dir->filePath(QStringLiteral("shared.tst"));
    QString error;
    QVERIFY(write(path, 1, &error));
    // Mode 0644: the owner may write, the others may just read.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, permissions));
    QVERIFY2(write(path, 2, &error), qPrintable(error));
    // On Unix, QFile::permissions also reports the rights of the current user in separate flags.
    // The mask drops them, leaving the nine bits that can be compared with what was set.
    const auto ownerGroupOther = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(path) & ownerGroupOther, permissions);
}

void TestWriteTestFile::keepsOwnersOfTheOldFile_data()
{
    // The old file: its owner, group and mode; who saves (root, or nobody with root's group);
    // what the saved file has.
    QTest::addColumn<unsigned>("owner");
    QTest::addColumn<unsigned>("group");
    QTest::addColumn<unsigned>("saver");
    QTest::addColumn<unsigned>("savedOwner");
    QTest::addColumn<unsigned>("savedGroup");
    QTest::addColumn<int>("savedMode");
    constexpr unsigned Root = 0;
    // The account used by the Unprivileged fixture. The rows combine it with root both as the
    // owner and as the saver.
    constexpr unsigned Nobody = Fixture::Unprivileged::Nobody;
    constexpr unsigned Class = 54321; // a group nobody here is a member of
    // A test the class reads through its group, saved again by the administrator.
    QTest::newRow("root saves another's test")
        << Nobody << Class << Root << Nobody << Class << 0640;
    // The saver is no member of the class: the saver's own group is not given the class's
    // right to read.
    QTest::newRow("a group the saver is no member of")
        << Nobody << Class << Nobody << Nobody << Root << 0600;
    // Owner and group already match those of the saver, so nothing has to be given up and the
    // group keeps its right to read.
    QTest::newRow("the saver's own file and group")
        << Nobody << Root << Nobody << Nobody << Root << 0640;
}

void TestWriteTestFile::keepsOwnersOfTheOldFile()
{
#ifdef Q_OS_UNIX
    QFETCH(unsigned, owner);
    QFETCH(unsigned, group);
    QFETCH(unsigned, saver);
    QFETCH(unsigned, savedOwner);
    QFETCH(unsigned, savedGroup);
    QFETCH(int, savedMode);
    // Changing the owner of a file to another user takes root, so other users skip the case.
    if (geteuid() != 0)
        QSKIP("Giving files to other users needs root.");
    // init() grants nothing to the group. A saver who has the directory's group is judged by the
    // group bits and not by those for others, so without this it could not reach the folder
    // inside.
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  QFile::permissions(m_dir->path()) | QFile::ExeGroup));
    const QString folder = m_dir->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), owner, group), 0);
    // Set separately because the umask takes bits away from what mkdir grants. Everybody may
    // create files here, so the saver can put a new file in the place of the old one.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString path = folder + QStringLiteral("/shared.tst");
    const QByteArray name = QFile::encodeName(path);
    QString error;
    QVERIFY2(write(path, 1, &error), qPrintable(error));
    // Root writes the first file and then hands it over, so owner, group and mode are exactly
    // those of the row before the second save.
    QCOMPARE(::chown(name.constData(), owner, group), 0);
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    bool written = false;
    if (saver == 0) {
        written = write(path, 2, &error);
    } else {
        // The account is in force until the end of this block, so the file is examined after the
        // object is gone.
        Fixture::Unprivileged account(saver);
        written = write(path, 2, &error);
    }
    QVERIFY2(written, qPrintable(error));
    struct stat saved = {};
    QCOMPARE(::stat(name.constData(), &saved), 0);
    QCOMPARE(unsigned(saved.st_uid), savedOwner);
    QCOMPARE(unsigned(saved.st_gid), savedGroup);
    // The mask removes the file type bits from st_mode and keeps the permissions with the setuid,
    // setgid and sticky bits, so none of these may have been added.
    QCOMPARE(int(saved.st_mode & 07777), savedMode);
    TestFileContents contents;
    // Right owners are not enough: the file must also hold the second test, with 2 questions in
    // place of 1.
    QVERIFY2(ReadTestFile(path, &contents, &error), qPrintable(error));
    QCOMPARE(contents.questions.size(), 2);
#else
    QSKIP("Owners and groups of files are a Unix matter here.");
#endif
}

void TestWriteTestFile::specialTargetsAreLeftAlone_data()
{
    // A type of the fixtures can be a column just when Qt's meta-type system knows it.
    QTest::addColumn<Fixture::Special>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("named");

    QTest::newRow("named pipe") << Fixture::Special::NamedPipe << false << "a named pipe";
    QTest::newRow("socket") << Fixture::Special::Socket << false << "a socket";
    QTest::newRow("device (as root)") << Fixture::Special::Device << false << "a device";
    QTest::newRow("link to a named pipe") << Fixture::Special::NamedPipe << true << "a named pipe";
    QTest::newRow("link to a socket") << Fixture::Special::Socket << true << "a socket";
    QTest::newRow("link to a device (as root)") << Fixture::Special::Device << true << "a device";
}

void TestWriteTestFile::specialTargetsAreLeftAlone()
{
    QFETCH(Fixture::Special, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, named);

    const QString special = m_dir->filePath(QStringLiteral("special"));
    QString why;
    // Not every special file can be made everywhere; device nodes, for one, usually need root. The
    // reason is shown with the skip.
    if (!Fixture::makeSpecial(kind, special, &why))
        QSKIP(qPrintable(why));
    const QString path = throughLink ? m_dir->filePath(QStringLiteral("link.tst")) : special;
    if (throughLink)
        QVERIFY(QFile::link(special, path));

    QString error;
    // The target has to be recognised before it is opened: opening a named pipe for writing
    // normally waits until somebody reads from it.
    QVERIFY(!write(path, 2, &error));
    // The reason names what is there, and the link's target when it was reached through one.
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(named), qPrintable(error));
    if (throughLink)
        QVERIFY2(error.contains(special), qPrintable(error));
    // A save that renames a new file over the target would turn it into a regular file, so its
    // kind is checked again.
    QVERIFY(Fixture::isSpecial(kind, special));
    if (throughLink)
        QCOMPARE(QFileInfo(path).symLinkTarget(), special);
    // QDir::System is needed to list pipes, sockets and devices. The expected names are in QDir's
    // default order by name, and any further entry would be a leftover of the save.
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             throughLink ? (QStringList{ "link.tst", "special" }) : QStringList{ "special" });
}

void TestWriteTestFile::linkToARegularFileIsSavedThrough()
{
    // The link stays a link and the file it leads to gets the new test.
    const QString real = m_dir->filePath(QStringLiteral("real.tst"));
    const QString link = m_dir->filePath(QStringLiteral("link.tst"));
    QString error;
    QVERIFY2(write(real, 1, &error), qPrintable(error));
    QVERIFY(QFile::link(real, link));
    // Saved through the link with a different number of questions, so the size tells which test
    // the real file holds: 2 records before, 4 after.
    QVERIFY2(write(link, 3, &error), qPrintable(error));
    // Renaming a new file onto the link's own path would replace the link and leave the real file
    // with the old test.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(real).size(), qint64(4 * 1170));
}

// The file and permission checks need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestWriteTestFile)
#include "tst_writetestfile.moc"
