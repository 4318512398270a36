// Appending to a results file: created with its header when missing, rows whole and in
// their own lines, and every way an append can fail leaving the file as it was, with a reason.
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
    return QDir(QCoreApplication::applicationDirPath()).filePath("results_appender");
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
    void lockHeldTooLong();
    void lockOfAKilledProgramDoesNotBlock();
    void fileMovedWhileWaiting_data();
    void fileMovedWhileWaiting();
    void readersAreNotLockedOut();
    void createRefusesExisting();

private:
    bool m_privateMounts = false;
    QStringList m_mounted;
};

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
        umount2(QFile::encodeName(m_mounted.takeLast()).constData(), MNT_DETACH);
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
        if (failure != "missing" && failure != "dir" && !nobody.effective())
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
             failure == "file" || failure == "dir" ? QStringList{ "r.csv" } : QStringList());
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

void TestResultsFile::fullDisk()
{
#ifdef Q_OS_LINUX
    if (!m_privateMounts)
        QSKIP("A full disk needs a small tmpfs of this test's own, which needs root.");
    QTemporaryDir dir;
    const QString folder = dir.filePath("small");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY2(mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0,
             std::strerror(errno));
    m_mounted.append(folder);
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
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    m_mounted.removeAll(folder);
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
    const QString opened = QFileInfo(path).canonicalFilePath();

    QProcess appender;
    appender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    appender.start(helperPath(), { "append", path, "9", "0", "1" });
    QVERIFY(appender.waitForStarted());
    // Once the appender has the file open it can only be waiting for its lock.
    const auto holdsOpen = [&] {
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(appender.processId()));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System)) {
            if (fd.symLinkTarget() == opened)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(), 20000);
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
    // The whole file, the locked byte too, is another matter: the holder has that one.
    range.l_len = 0;
    QCOMPARE(fcntl(reader.handle(), F_OFD_SETLK, &range), -1);
#else
    QSKIP("Linux only");
#endif
}

void TestResultsFile::createRefusesExisting()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    QString error;
    QVERIFY2(ResultsFile(path).create(2, &error), qPrintable(error));
    QCOMPARE(Fixture::contents(path), ResultsCsv::recordLine(ResultsCsv::headerFields(2)));
    QVERIFY(Fixture::writeBytes(path, "kept"));
    QVERIFY(!ResultsFile(path).create(2, &error));
    QCOMPARE(Fixture::contents(path), QByteArray("kept"));
}

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
