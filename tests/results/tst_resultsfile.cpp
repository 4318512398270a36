// Appending to a results file: created with its header when missing, rows whole and in
// their own lines, and every way an append can fail leaving the file as it was, with a reason.
#include "appenderrow.h"
#include "csvreader.h"
#include "formatfixtures.h"
#include "resultsfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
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
    void failures_data();
    void failures();
    void fullDisk();
    void lockHeldTooLong();
    void lockOfAKilledProgramIsTakenOver();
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
    QVERIFY(!QFile::exists(file.lockPath()));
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

void TestResultsFile::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << "missing"
                                    << "does not exist";
    QTest::newRow("read-only folder") << "folder"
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
    } else {
        QVERIFY(Fixture::writeBytes(path, before));
        if (failure == "folder")
            QVERIFY(QFile::setPermissions(
                folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        else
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
    if (failure == "folder" || failure == "file")
        QCOMPARE(Fixture::contents(path), before);
    QVERIFY(!QFile::exists(path + ".lock"));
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
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    QProcess holder;
    holder.start(helperPath(), { "hold", path });
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));

    ResultsFile file(path);
    file.setLockTimeout(300);
    QString error;
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!file.append(helperRow(6, 0), &error));
    QVERIFY(waited.elapsed() >= 300);
    QVERIFY2(error.contains("held its lock file") && error.contains(file.lockPath()),
             qPrintable(error));
    QVERIFY(!QFile::exists(path));
    holder.kill();
    holder.waitForFinished();
}

void TestResultsFile::lockOfAKilledProgramIsTakenOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    QProcess holder;
    holder.start(helperPath(), { "hold", path });
    QVERIFY(holder.waitForReadyRead(10000));
    holder.kill(); // SIGKILL: the lock file stays behind
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFile::exists(path + ".lock"));

    ResultsFile file(path);
    file.setLockTimeout(2000);
    QString error;
    QElapsedTimer waited;
    waited.start();
    QVERIFY2(file.append(helperRow(7, 0), &error), qPrintable(error));
    QVERIFY(waited.elapsed() < ResultsFile::StaleLockTime);
    QCOMPARE(Fixture::contents(path), header253() + line(helperRow(7, 0)));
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
