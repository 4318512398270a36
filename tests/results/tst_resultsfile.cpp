// Appending to a results file: created with its header when missing, rows whole and in
// their own lines, and every way an append can fail leaving the file as it was, with a reason.
// Reading it while an append is under way. Built twice: with the system's usual lock and with
// flock() (QUIZZANO_RESULTS_FLOCK).
#include "appenderrow.h"
#include "csvreader.h"
#include "formatfixtures.h"
#include "resultsfile.h"
#include "resultsfilelock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <future>
#include <vector>

#ifndef RESULTS_APPENDER
#define RESULTS_APPENDER "results_appender"
#endif

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

QByteArray header253()
{
    return ResultsCsv::recordLine(ResultsCsv::headerFields(253));
}

QByteArray line(const ResultRow &row)
{
    return ResultsCsv::recordLine(ResultsCsv::rowFields(row));
}

QString helperPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(RESULTS_APPENDER);
}

// What lies in a folder besides . and ..
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// A helper that holds the lock of the file at path until it is killed.
bool startHolder(QProcess &holder, const QString &path)
{
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(helperPath(), { "hold", path });
    return holder.waitForReadyRead(10000) && holder.readLine() == "locked\n";
}

// A results file with one row of the given writer, its lock held by a helper.
struct HeldFile
{
    QTemporaryDir dir;
    QString path = dir.filePath("r.csv");
    QByteArray rows;
    QProcess holder;

    bool hold(int writer)
    {
        rows = header253() + line(helperRow(writer, 0));
        return Fixture::writeBytes(path, rows) && startHolder(holder, path);
    }
    ~HeldFile()
    {
        holder.kill();
        holder.waitForFinished();
    }
};

#ifdef Q_OS_LINUX
// Whether the process has the file open, as an append or a read does once it waits for the
// lock.
bool holdsOpen(qint64 process, const QString &path)
{
    const QString opened = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(process));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System)) {
        if (fd.symLinkTarget() == opened)
            return true;
    }
    return false;
}
#endif

struct Read
{
    bool ok = false;
    bool settled = false;
    QByteArray bytes;
    QString error;
};

#ifdef Q_OS_UNIX
// The accounts of two candidates who finish one after the other.
constexpr unsigned FirstAccount = Fixture::Unprivileged::Nobody;
constexpr unsigned SecondAccount = Fixture::Unprivileged::Nobody - 1;

// The folder "class" in dir, which both accounts can reach, with its mode and owner (-1: the
// test's own).
bool makeClassFolder(const QTemporaryDir &dir, mode_t mode, uid_t owner, QString *folder)
{
    *folder = dir.filePath("class");
    const QByteArray name = QFile::encodeName(*folder);
    return QFile::setPermissions(dir.path(),
                                 QFile::permissions(dir.path()) | QFile::ExeGroup | QFile::ExeOther)
        && QDir().mkdir(*folder) && ::chown(name.constData(), owner, gid_t(-1)) == 0
        && ::chmod(name.constData(), mode) == 0;
}
#endif

Read readResults(const QString &path, int timeout)
{
    ResultsFile file(path);
    file.setReadTimeout(timeout);
    Read read;
    read.ok = file.read(&read.bytes, &read.settled, &read.error);
    return read;
}

} // namespace

class TestResultsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void createdWithHeaderWhenMissing_data();
    void createdWithHeaderWhenMissing();
    void rowsFollowOneAnother();
    void rowCutShortKeepsItsLine();
    void refusesAnotherFile();
    void appendsToAFileASpreadsheetSaved_data();
    void appendsToAFileASpreadsheetSaved();
    void failures_data();
    void failures();
    void fullDisk();
    void readOnlyFolderWritableFile();
    void newFileOpenToWhoMayMakeIt_data();
    void newFileOpenToWhoMayMakeIt();
    void fileJustMadeByAnotherAccount();
    void lockHeldTooLong();
    void lockOfAKilledProgramDoesNotBlock();
    void fileMovedWhileWaiting_data();
    void fileMovedWhileWaiting();
    void readersAreNotLockedOut();
    void readWaitsForTheAppendUnderWay();
    void readWhileAnAppendHangs_data();
    void readWhileAnAppendHangs();
    void readRefuses_data();
    void readRefuses();
    void createRefusesExisting();
    void createOnAFullDisk();

private:
    // A tmpfs of the given size at folder, made for the test; false with errno set.
    bool mountSmallDisk(const QString &folder, const char *options);
    void unmount(const QString &folder);

    bool m_privateMounts = false;
    QStringList m_mounted;
};

bool TestResultsFile::mountSmallDisk(const QString &folder, const char *options)
{
#ifdef Q_OS_LINUX
    if (!QDir().mkdir(folder)
        || mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
        return false;
    m_mounted.append(folder);
    return true;
#else
    Q_UNUSED(folder);
    Q_UNUSED(options);
    return false;
#endif
}

void TestResultsFile::unmount(const QString &folder)
{
#ifdef Q_OS_LINUX
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
#endif
    m_mounted.removeAll(folder);
}

void TestResultsFile::initTestCase()
{
#ifdef Q_OS_LINUX
    m_privateMounts = geteuid() == 0 && unshare(CLONE_NEWNS) == 0
        && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
#endif
}

void TestResultsFile::cleanupTestCase()
{
#ifdef Q_OS_LINUX
    while (!m_mounted.isEmpty())
        unmount(m_mounted.last());
#endif
}

void TestResultsFile::createdWithHeaderWhenMissing_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
}

void TestResultsFile::createdWithHeaderWhenMissing()
{
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.tst.results.csv");
    if (!before.isNull())
        QVERIFY(Fixture::writeBytes(path, before));
    ResultsFile file(path);
    QString error;
    QVERIFY2(file.append(helperRow(1, 0), &error), qPrintable(error));
    QCOMPARE(Fixture::contents(path), header253() + line(helperRow(1, 0)));
    QCOMPARE(entries(dir.path()), QStringList{ "t.tst.results.csv" });
}

void TestResultsFile::rowsFollowOneAnother()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    ResultsFile file(path);
    QString error;
    for (int n = 0; n < 3; ++n)
        QVERIFY2(file.append(helperRow(2, n), &error), qPrintable(error));
    QCOMPARE(Fixture::contents(path),
             header253() + line(helperRow(2, 0)) + line(helperRow(2, 1)) + line(helperRow(2, 2)));
}

void TestResultsFile::rowCutShortKeepsItsLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    const QByteArray torn = line(helperRow(3, 0)).left(300);
    QVERIFY(Fixture::writeBytes(path, header253() + torn));
    QString error;
    QVERIFY2(ResultsFile(path).append(helperRow(3, 1), &error), qPrintable(error));
    const Csv::Contents read = Csv::read(Fixture::contents(path));
    QCOMPARE(read.records.size(), 3);
    QCOMPARE(read.records.at(2).line, 3);
    QCOMPARE(read.records.at(2).fields, ResultsCsv::rowFields(helperRow(3, 1)));
    ResultRow parsed;
    QString reason;
    QVERIFY(!ResultsCsv::rowFromFields(read.records.at(1).fields, &parsed, &reason));
}

void TestResultsFile::refusesAnotherFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("marks.csv");
    const QByteArray other = "name,mark\r\nBob,3\r\n";
    QVERIFY(Fixture::writeBytes(path, other));
    QString error;
    QVERIFY(!ResultsFile(path).append(helperRow(1, 0), &error));
    QVERIFY2(error.contains("not a results file"), qPrintable(error));
    QCOMPARE(Fixture::contents(path), other);
}

void TestResultsFile::appendsToAFileASpreadsheetSaved_data()
{
    // The teacher looked at the file in a spreadsheet and saved it: some write a byte-order
    // mark first ("CSV UTF-8"), some end the lines with a line feed alone.
    QTest::addColumn<QByteArray>("saved");
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray rows = header253() + line(helperRow(4, 0));
    QByteArray unixRows = rows;
    unixRows.replace("\r\n", "\n");
    QTest::newRow("byte-order mark") << bom + rows;
    QTest::newRow("line feeds") << unixRows;
    QTest::newRow("byte-order mark and line feeds") << bom + unixRows;
    // "Quote all text cells".
    QByteArray quoted;
    for (const QString &field : ResultsCsv::headerFields(253))
        quoted += (quoted.isEmpty() ? "\"" : ",\"") + field.toUtf8() + "\"";
    QTest::newRow("quoted header") << quoted + "\r\n" + line(helperRow(4, 0));
}

void TestResultsFile::appendsToAFileASpreadsheetSaved()
{
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    QVERIFY(Fixture::writeBytes(path, saved));
    QString error;
    QVERIFY2(ResultsFile(path).append(helperRow(4, 1), &error), qPrintable(error));
    const QByteArray now = Fixture::contents(path);
    QVERIFY(now.startsWith(saved));
    const Csv::Contents read = Csv::read(now);
    QCOMPARE(read.problems.size(), 0);
    QCOMPARE(read.records.size(), 3);
    QCOMPARE(read.records.at(1).fields, ResultsCsv::rowFields(helperRow(4, 0)));
    QCOMPARE(read.records.at(2).fields, ResultsCsv::rowFields(helperRow(4, 1)));
}

void TestResultsFile::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << "missing"
                                    << "does not exist";
    QTest::newRow("read-only folder, no file yet") << "folder"
                                                   << "cannot be created there";
    QTest::newRow("read-only file") << "file"
                                    << "ermission denied";
    QTest::newRow("a folder by the name") << "dir"
                                          << "";
    // Rows written into a pipe go to whoever reads it, or nowhere.
    QTest::newRow("a named pipe by the name") << "pipe"
                                              << "it is not a plain file";
}

void TestResultsFile::failures()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The other user (who keeps root's group when root switches) must reach the folder.
    QVERIFY(QFile::setPermissions(
        dir.path(), QFile::permissions(dir.path()) | QFile::ExeGroup | QFile::ExeOther));
    QString folder = dir.filePath("shared");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(
        folder, QFile::permissions(folder) | QFile::WriteGroup | QFile::WriteOther));
    QString path = folder + "/r.csv";
    const QByteArray before = header253() + line(helperRow(4, 0));
    if (failure == "missing") {
        path = dir.filePath("gone/r.csv");
    } else if (failure == "dir") {
        QVERIFY(QDir().mkdir(path));
    } else if (failure == "pipe") {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
#else
        QSKIP("Named pipes in a folder are a Unix matter.");
#endif
    } else if (failure == "folder") {
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    } else {
        QVERIFY(Fixture::writeBytes(path, before));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
    }
    QString error;
    bool appended;
    {
        Fixture::Unprivileged nobody;
        if (failure != "missing" && failure != "dir" && failure != "pipe" && !nobody.effective())
            QSKIP("Permissions do not stop root here, and it could not become another user.");
        appended = ResultsFile(path).append(helperRow(4, 1), &error);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!appended);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(reason), qPrintable(error));
    if (failure == "file")
        QCOMPARE(Fixture::contents(path), before);
    // Nothing is left behind in the folder.
    QCOMPARE(entries(folder),
             failure == "file" || failure == "dir" || failure == "pipe" ? QStringList{ "r.csv" }
                                                                        : QStringList());
}

void TestResultsFile::readOnlyFolderWritableFile()
{
    // A folder where candidates may not make files, and a results file they may write.
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(
        dir.path(), QFile::permissions(dir.path()) | QFile::ExeGroup | QFile::ExeOther));
    const QString folder = dir.filePath("shared");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/r.csv";
    const QByteArray before = header253() + line(helperRow(4, 0));
    QVERIFY(Fixture::writeBytes(path, before));
    QVERIFY(QFile::setPermissions(path,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                      | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(folder,
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QString error;
    bool appended;
    {
        Fixture::Unprivileged nobody;
        if (!nobody.effective())
            QSKIP("Permissions do not stop root here, and it could not become another user.");
        appended = ResultsFile(path).append(helperRow(4, 1), &error);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(appended, qPrintable(error));
    QCOMPARE(Fixture::contents(path), before + line(helperRow(4, 1)));
    QCOMPARE(entries(folder), QStringList{ "r.csv" });
}

void TestResultsFile::newFileOpenToWhoMayMakeIt_data()
{
    // One candidate's exam makes the file (or the teacher's results init), under the usual
    // umask 022; a candidate signed in under another account finishes next.
    QTest::addColumn<QString>("maker");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderOwned"); // by the one who makes the file
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("secondAppends");
    // The folder's group is a class both accounts are in besides their own group, not the
    // group they make files with.
    QTest::addColumn<bool>("classGroup");
    QTest::newRow("the class's folder, the exam makes it")
        << "exam" << 0770 << false << 0664 << true << false;
    QTest::newRow("the class's folder, results init makes it")
        << "init" << 02770 << false << 0664 << true << false;
    QTest::newRow("the class's folder without the set-group-ID bit")
        << "exam" << 0770 << false << 0664 << true << true;
    QTest::newRow("everybody's folder") << "exam" << 0777 << false << 0666 << true << false;
    // Where each account may remove only its own files, the file is not everybody's to
    // rewrite; the two accounts here share root's group, which the folder's group may write.
    QTest::newRow("everybody's folder with the sticky bit")
        << "exam" << 01777 << false << 0664 << true << false;
    QTest::newRow("the maker's own folder") << "exam" << 0755 << true << 0644 << false << false;
}

void TestResultsFile::newFileOpenToWhoMayMakeIt()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, maker);
    QFETCH(int, folderMode);
    QFETCH(bool, folderOwned);
    QFETCH(int, fileMode);
    QFETCH(bool, secondAppends);
    QFETCH(bool, classGroup);
    constexpr gid_t theClass = 4242;
    constexpr unsigned first = FirstAccount;
    constexpr unsigned second = SecondAccount;
    QTemporaryDir dir;
    QString folder;
    QVERIFY(
        makeClassFolder(dir, mode_t(folderMode), folderOwned ? uid_t(first) : uid_t(-1), &folder));
    const QByteArray folderName = QFile::encodeName(folder);
    const QString path = folder + "/r.csv";
    std::vector<gid_t> groupsBefore(size_t(qMax(::getgroups(0, nullptr), 0)));
    QCOMPARE(::getgroups(int(groupsBefore.size()), groupsBefore.data()), int(groupsBefore.size()));
    if (classGroup) {
        if (::geteuid() != 0 || ::setgroups(1, &theClass) != 0)
            QSKIP("Only root can give the accounts a class to be in.");
        QCOMPARE(::chown(folderName.constData(), uid_t(-1), theClass), 0);
    }

    const mode_t umaskBefore = ::umask(022);
    bool switched = false;
    bool made = false;
    bool appended = false;
    QString makeError;
    QString appendError;
    {
        Fixture::Unprivileged account(first);
        switched = geteuid() == first;
        if (switched)
            made = maker == "init" ? ResultsFile(path).create(253, &makeError)
                                   : ResultsFile(path).append(helperRow(6, 0), &makeError);
    }
    {
        Fixture::Unprivileged account(second);
        switched = switched && geteuid() == second;
        if (switched)
            appended = ResultsFile(path).append(helperRow(6, 1), &appendError);
    }
    ::umask(umaskBefore);
    if (classGroup)
        QCOMPARE(::setgroups(groupsBefore.size(), groupsBefore.data()), 0);
    if (!switched)
        QSKIP("Two accounts are needed, which only root can be in turn.");

    QVERIFY2(made, qPrintable(makeError));
    struct stat file = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &file), 0);
    QCOMPARE(file.st_uid, uid_t(first));
    QCOMPARE(int(file.st_mode & 07777), fileMode);
    if (classGroup)
        QCOMPARE(file.st_gid, theClass);
    const QByteArray firstRows = header253() + (maker == "init" ? "" : line(helperRow(6, 0)));
    QCOMPARE(appended, secondAppends);
    if (secondAppends) {
        QCOMPARE(Fixture::contents(path), firstRows + line(helperRow(6, 1)));
    } else {
        QVERIFY2(appendError.contains("ermission denied"), qPrintable(appendError));
        QCOMPARE(Fixture::contents(path), firstRows);
    }
#else
    QSKIP("Unix permissions");
#endif
}

void TestResultsFile::fileJustMadeByAnotherAccount()
{
#ifdef Q_OS_UNIX
    // The first account's exam has made the file, still empty and its own, and gives it the
    // folder's permissions a moment later, as the second account's exam comes to append.
    if (::geteuid() != 0)
        QSKIP("Two accounts are needed, which only root can be in turn.");
    constexpr unsigned first = FirstAccount;
    constexpr unsigned second = SecondAccount;
    QTemporaryDir dir;
    QString folder;
    QVERIFY(makeClassFolder(dir, 0770, uid_t(-1), &folder));
    const QString path = folder + "/r.csv";
    QVERIFY(Fixture::writeBytes(path, QByteArray()));
    const QByteArray pathName = QFile::encodeName(path);
    QCOMPARE(::chown(pathName.constData(), first, gid_t(-1)), 0);
    QCOMPARE(::chmod(pathName.constData(), 0600), 0);
    QProcess sharer;
    sharer.start("/bin/sh", { "-c", "sleep 0.1; chmod 664 \"$0\"", path });
    QVERIFY(sharer.waitForStarted());
    bool appended = false;
    QString error;
    {
        Fixture::Unprivileged account(second);
        QCOMPARE(::geteuid(), uid_t(second));
        appended = ResultsFile(path).append(helperRow(7, 0), &error);
    }
    QVERIFY(sharer.waitForFinished());
    QVERIFY2(appended, qPrintable(error));
    QCOMPARE(Fixture::contents(path), header253() + line(helperRow(7, 0)));
#else
    QSKIP("Unix permissions");
#endif
}

void TestResultsFile::fullDisk()
{
#ifdef Q_OS_LINUX
    if (!m_privateMounts)
        QSKIP("A full disk needs a small tmpfs of this test's own, which needs root.");
    QTemporaryDir dir;
    const QString folder = dir.filePath("small");
    QVERIFY2(mountSmallDisk(folder, "size=64k"), std::strerror(errno));
    const QString path = folder + "/r.csv";
    ResultsFile file(path);
    QString error;
    int n = 0;
    QByteArray before;
    for (; n < 1000; ++n) {
        before = Fixture::contents(path);
        if (!file.append(helperRow(5, n), &error))
            break;
    }
    QVERIFY2(n > 10 && n < 1000, qPrintable(QString::number(n)));
    QVERIFY2(error.contains("space"), qPrintable(error));
    QCOMPARE(Fixture::contents(path), before);
    const Csv::Contents read = Csv::read(before);
    QVERIFY(read.problems.isEmpty());
    QCOMPARE(read.records.size(), n + 1);
    unmount(folder);
#else
    QSKIP("Linux only");
#endif
}

void TestResultsFile::lockHeldTooLong()
{
    HeldFile held;
    QVERIFY(held.hold(6));

    ResultsFile file(held.path);
    file.setLockTimeout(300);
    QString error;
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!file.append(helperRow(6, 1), &error));
    QVERIFY(waited.elapsed() >= 300);
    QCOMPARE(error,
             QStringLiteral("another program has held its lock on the file for longer than 0.3 "
                            "seconds"));
    QCOMPARE(Fixture::contents(held.path), held.rows);
    QCOMPARE(entries(held.dir.path()), QStringList{ "r.csv" });
}

void TestResultsFile::lockOfAKilledProgramDoesNotBlock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    QProcess holder;
    QVERIFY(startHolder(holder, path));
    holder.kill(); // SIGKILL: the program has no chance to let its lock go itself
    QVERIFY(holder.waitForFinished());

    // An append that had to wait would fail here: the system let the lock go with the holder.
    ResultsFile file(path);
    file.setLockTimeout(2000);
    QString error;
    QVERIFY2(file.append(helperRow(7, 0), &error), qPrintable(error));
    QCOMPARE(Fixture::contents(path), header253() + line(helperRow(7, 0)));
}

void TestResultsFile::fileMovedWhileWaiting_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("moved away") << false;
    QTest::newRow("another results file put in its place") << true;
}

// An append that waits for the lock of a file that is then moved away (or replaced) writes
// its row into the file that lies at the path once it has the lock, never into the old one.
void TestResultsFile::fileMovedWhileWaiting()
{
#ifdef Q_OS_LINUX
    QFETCH(bool, replaced);
    HeldFile held;
    QVERIFY(held.hold(8));
    const QString &path = held.path;
    const QString moved = held.dir.filePath("last-week.csv");

    QProcess appender;
    appender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    appender.start(helperPath(), { "append", path, "9", "0", "1" });
    QVERIFY(appender.waitForStarted());
    // Once the appender has the file open it can only be waiting for its lock.
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(appender.processId(), path), 20000);
    QCOMPARE(appender.state(), QProcess::Running);

    QVERIFY(QFile::rename(path, moved));
    const QByteArray other = header253() + line(helperRow(10, 0));
    if (replaced)
        QVERIFY(Fixture::writeBytes(path, other));
    held.holder.kill();
    QVERIFY(held.holder.waitForFinished());
    QVERIFY(appender.waitForFinished(30000));
    QCOMPARE(appender.exitCode(), 0);

    QCOMPARE(Fixture::contents(moved), held.rows);
    QCOMPARE(Fixture::contents(path), (replaced ? other : header253()) + line(helperRow(9, 0)));
#else
    QSKIP("Linux only: the test sees through /proc that the appender waits");
#endif
}

// Where a lock also stops reads (Windows, a Windows server's share), an append in progress must
// not keep a teacher's report from reading the rows: the lock covers no byte of them.
void TestResultsFile::readersAreNotLockedOut()
{
#ifdef Q_OS_LINUX
    HeldFile held;
    QVERIFY(held.hold(11));

    QFile reader(held.path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    struct flock range = {};
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = ResultsFileLock::LockedByte;
    QVERIFY2(fcntl(reader.handle(), F_OFD_SETLK, &range) == 0, std::strerror(errno));
    QCOMPARE(reader.readAll(), held.rows);
#ifdef QUIZZANO_RESULTS_FLOCK
    // flock() locks the file as a whole, and only for those who ask for it too.
    QCOMPARE(flock(reader.handle(), LOCK_SH | LOCK_NB), -1);
    QCOMPARE(errno, EWOULDBLOCK);
#else
    // The whole file, the locked byte too, is another matter: the holder has that one.
    range.l_len = 0;
    QCOMPARE(fcntl(reader.handle(), F_OFD_SETLK, &range), -1);
#endif
#else
    QSKIP("Linux only");
#endif
}

// A read that comes while an append writes its row waits for the row to be whole: it never
// sees a part of it.
void TestResultsFile::readWaitsForTheAppendUnderWay()
{
#ifdef Q_OS_LINUX
    HeldFile held;
    QVERIFY(held.hold(12));
    const QByteArray row = line(helperRow(12, 1));
    QVERIFY(Fixture::writeBytes(held.path, held.rows + row.first(row.size() / 2)));

    auto reading = std::async(std::launch::async, [&] { return readResults(held.path, 60000); });
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(QCoreApplication::applicationPid(), held.path), 20000);
    QCOMPARE(reading.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    // The holder writes the rest of its row and lets go.
    QVERIFY(Fixture::writeBytes(held.path, held.rows + row));
    held.holder.kill();
    QVERIFY(held.holder.waitForFinished());
    const Read read = reading.get();
    QVERIFY2(read.ok, qPrintable(read.error));
    QVERIFY(read.settled);
    QCOMPARE(read.bytes, held.rows + row);
#else
    QSKIP("Linux only: the test sees through /proc that the read waits");
#endif
}

void TestResultsFile::readWhileAnAppendHangs_data()
{
    QTest::addColumn<bool>("holderAlive");
    QTest::newRow("append hangs") << true;
    QTest::newRow("append was killed") << false;
}

// An append that never ends keeps a read waiting no longer than its time limit; the read then
// takes what there is and says that a row may still be being written. One that was killed
// let its lock go with it: what it left is all there will ever be.
void TestResultsFile::readWhileAnAppendHangs()
{
    QFETCH(bool, holderAlive);
    HeldFile held;
    QVERIFY(held.hold(13));
    const QByteArray half = line(helperRow(13, 1)).left(400);
    QVERIFY(Fixture::writeBytes(held.path, held.rows + half));
    if (!holderAlive) {
        held.holder.kill();
        QVERIFY(held.holder.waitForFinished());
    }
    QElapsedTimer waited;
    waited.start();
    const Read read = readResults(held.path, 300);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.settled, !holderAlive);
    if (holderAlive)
        QVERIFY(waited.elapsed() >= 300);
    QVERIFY(waited.elapsed() < 10000);
    QCOMPARE(read.bytes, held.rows + half);
}

void TestResultsFile::readRefuses_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "does not exist";
    QTest::newRow("a folder") << "folder"
                              << "folder";
}

void TestResultsFile::readRefuses()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    if (what == "folder")
        QVERIFY(QDir().mkdir(path));
    const Read read = readResults(path, 300);
    QVERIFY(!read.ok);
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    // Reading never makes the file.
    QCOMPARE(QFileInfo(path).isDir(), what == "folder");
    QCOMPARE(QFileInfo::exists(path), what == "folder");
}

void TestResultsFile::createRefusesExisting()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    QString error;
    QVERIFY2(ResultsFile(path).create(2, &error), qPrintable(error));
    QCOMPARE(Fixture::contents(path), ResultsCsv::recordLine(ResultsCsv::headerFields(2)));
    QVERIFY(Fixture::writeBytes(path, "kept"));
    bool existed = false;
    QVERIFY(!ResultsFile(path).create(2, &error, &existed));
    QVERIFY(existed);
    QCOMPARE(Fixture::contents(path), QByteArray("kept"));
}

// A header that does not fit leaves no file behind, and nothing locked.
void TestResultsFile::createOnAFullDisk()
{
#ifdef Q_OS_LINUX
    if (!m_privateMounts)
        QSKIP("A full disk needs a small tmpfs of this test's own, which needs root.");
    QTemporaryDir dir;
    const QString folder = dir.filePath("full");
    QVERIFY2(mountSmallDisk(folder, "size=4k"), std::strerror(errno));
    QVERIFY(Fixture::writeBytes(folder + "/filler", QByteArray(4096, 'x')));
    const QString path = folder + "/r.csv";
    QString error;
    bool existed = true;
    QVERIFY(!ResultsFile(path).create(253, &error, &existed));
    QVERIFY(!existed);
    QVERIFY2(error.contains("space"), qPrintable(error));
    QCOMPARE(entries(folder), QStringList{ "filler" });
    unmount(folder);
#else
    QSKIP("Linux only");
#endif
}

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
