// Saves that fail in the composer's window: a folder that cannot be written, a folder that is
// not there, a name the file system refuses, a file system that fills up, and a composer
// killed while it writes. The test on disk before the save must come through byte for byte,
// the author must be told what went wrong and where, and the test must still be in the
// window, unsaved and whole, so that it can be saved elsewhere.
#include "composerdriver.h"
#include "svgimage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(Q_OS_LINUX) && defined(__x86_64__)
#define QUIZZANO_CAN_TRACE 1
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#endif

using Icon = MessageBoxService::Icon;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QString reasonText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/reliability_composer");
}

// Types the question on display, as an author does.
void typeQuestion(ComposerWindow *w, int q)
{
    w->txtQuest->selectAll();
    QTest::keyClicks(w->txtQuest, QStringLiteral("Question %1").arg(q));
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("Answer %1").arg(q));
}

// Save As through the dialog (answered with path) and the final report, key by key.
void saveAsByHand(ComposerDriver &d, const QString &path)
{
    ComposerWindow *w = d.window.get();
    d.chooser.path = path;
    QTest::keyClick(w->txtQuest, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(w->picReport->isVisible());
    FinalReport *report = w->picReport;
    report->txtQTitle->clear();
    QTest::keyClicks(report->txtQTitle, QStringLiteral("Kept test"));
    report->txtPass[0]->clear();
    QTest::keyClicks(report->txtPass[0], QStringLiteral("pw"));
    report->txtPass[1]->clear();
    QTest::keyClicks(report->txtPass[1], QStringLiteral("pw"));
    QTest::mouseClick(report->lblOKKO, Qt::LeftButton);
}

} // namespace

class TestFailedSaves : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void composerKilledWhileWriting();

private:
    // A mount namespace of this test's own, where it may mount without touching the machine.
    bool m_privateMounts = false;
    QStringList m_mounted;
    std::unique_ptr<QTemporaryDir> m_dir;

    bool mountTmpfs(const QString &folder, const char *options);
    bool mountReadOnly(const QString &folder);
};

void TestFailedSaves::initTestCase()
{
    // Only this thread, which runs every test function, moves into the new namespace.
    m_privateMounts = geteuid() == 0 && unshare(CLONE_NEWNS) == 0
        && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!m_privateMounts)
        qInfo("No private mount namespace (needs root and a system that allows mounting): "
              "the full file system case will be skipped.");
}

void TestFailedSaves::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFailedSaves::cleanup()
{
    while (!m_mounted.isEmpty())
        umount2(QFile::encodeName(m_mounted.takeLast()).constData(), MNT_DETACH);
    // A folder made read-only must be writable again for the temporary folder to go.
    const QString folder = m_dir->filePath(QStringLiteral("tests"));
    if (QFileInfo::exists(folder))
        chmod(QFile::encodeName(folder).constData(), 0700);
    m_dir.reset();
}

bool TestFailedSaves::mountTmpfs(const QString &folder, const char *options)
{
    if (!m_privateMounts)
        return false;
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0) {
        qWarning("mount tmpfs on %s: %s", qPrintable(folder), std::strerror(errno));
        return false;
    }
    m_mounted.append(folder);
    return true;
}

bool TestFailedSaves::mountReadOnly(const QString &folder)
{
    const QByteArray where = QFile::encodeName(folder);
    if (!m_privateMounts
        || mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    m_mounted.append(folder);
    return mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
        == 0;
}

void TestFailedSaves::failedSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("questions"); // in the window when the save fails
    QTest::newRow("read-only folder") << "read-only" << 4;
    QTest::newRow("missing folder") << "missing" << 4;
    QTest::newRow("file name too long") << "long name" << 4;
    // 60 records of 1170 bytes do not fit into 64 KiB.
    QTest::newRow("full file system") << "full" << 60;
    // The same failure wherever no file system can be mounted: a write beyond the size limit
    // of the process stops part of the way, as on a full disk.
    QTest::newRow("file size limit") << "size limit" << 4;
}

void TestFailedSaves::failedSaveKeepsEverything()
{
    QFETCH(QString, failure);
    QFETCH(int, questions);
    const QString folder = m_dir->filePath(QStringLiteral("tests"));
    QVERIFY(QDir().mkpath(folder));
    if (failure == QLatin1String("full") && !mountTmpfs(folder, "size=64k"))
        QSKIP("Skipped: a full file system needs a 64 KiB tmpfs, and this test may not mount "
              "one here (it must run as root where mounting is allowed).");
    const QString kept = folder + QStringLiteral("/kept.tst");

    ComposerDriver d(m_dir->path());
    ComposerWindow *w = d.window.get();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    // The version on disk: two questions.
    typeQuestion(w, 1);
    QTest::mouseClick(w->imgNext, Qt::LeftButton);
    typeQuestion(w, 2);
    saveAsByHand(d, kept);
    QVERIFY2(d.messages.messages().isEmpty(), qPrintable(d.messages.last().text));
    const QByteArray before = readAll(kept);
    QCOMPARE(before.size(), 3 * TestFormat::RecordSize);

    for (int q = 3; q <= questions; ++q) {
        QTest::mouseClick(w->imgNext, Qt::LeftButton);
        typeQuestion(w, q);
    }
    QVERIFY(w->isChanged());

    QString target = kept;
    // What the message must give as the reason: one of these.
    QStringList reasons;
    if (failure == QLatin1String("read-only")) {
        // The save file's own words for a file it may not replace, or the system's.
        reasons << QStringLiteral("is not writable");
        if (mountReadOnly(folder)) {
            reasons << reasonText(EROFS);
        } else if (geteuid() != 0) {
            QVERIFY(chmod(QFile::encodeName(folder).constData(), 0500) == 0);
            reasons << reasonText(EACCES);
        } else {
            QSKIP("Skipped: root writes into folders without write permission, and a read-only "
                  "mount is not allowed here.");
        }
    } else if (failure == QLatin1String("missing")) {
        target = m_dir->filePath(QStringLiteral("gone/kept.tst"));
        reasons << reasonText(ENOENT);
    } else if (failure == QLatin1String("long name")) {
        target
            = folder + QLatin1Char('/') + QString(300, QLatin1Char('n')) + QStringLiteral(".tst");
        reasons << reasonText(ENAMETOOLONG);
    } else if (failure == QLatin1String("full")) {
        reasons << reasonText(ENOSPC);
    } else {
        reasons << reasonText(EFBIG);
    }

    d.messages.clear();
    const bool underNewName = target != kept;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit unlimited = limit;
    void (*fileSizeSignal)(int) = SIG_DFL;
    if (failure == QLatin1String("size limit")) {
        // The old file fits under the limit, the new one does not.
        fileSizeSignal = std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = rlim_t(before.size() + 100);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
    }
    if (underNewName)
        saveAsByHand(d, target); // the report is filled in anew and confirmed
    else
        QTest::keyClick(w->txtQuest, Qt::Key_S, Qt::ControlModifier);
    if (failure == QLatin1String("size limit")) {
        QVERIFY(setrlimit(RLIMIT_FSIZE, &unlimited) == 0);
        std::signal(SIGXFSZ, fileSizeSignal);
    }

    // Told, with the path and the reason.
    QCOMPARE(d.messages.messages().size(), 1);
    const ScriptedMessageBoxService::Message message = d.messages.last();
    QCOMPARE(message.icon, Icon::Error);
    QVERIFY2(message.text.contains(target), qPrintable(message.text));
    const auto givesReason
        = [&message](const QString &reason) { return message.text.contains(reason); };
    QVERIFY2(std::any_of(reasons.begin(), reasons.end(), givesReason),
             qPrintable(message.text + QStringLiteral("\nexpected one of: ")
                        + reasons.join(QStringLiteral(" | "))));
    QVERIFY(w->lblStatus->text() != QStringLiteral("File saved successfully."));

    // Nothing on disk changed, and nothing was left behind.
    QCOMPARE(readAll(kept), before);
    QCOMPARE(entries(folder), QStringList{ QStringLiteral("kept.tst") });
    if (underNewName)
        QVERIFY(!QFileInfo::exists(target));

    // The test is still in the window, unsaved, where the author left it.
    QVERIFY(w->isChanged());
    QCOMPARE(w->lblQuestNum->text(), QStringLiteral("%1.").arg(questions));
    QCOMPARE(w->lblTotalQu->text(), QString::number(questions));
    QCOMPARE(w->txtQuest->text(), QStringLiteral("Question %1").arg(questions));
    QCOMPARE(w->document().currentPath(), kept);
    QVERIFY(w->mnuSave->isEnabled());
    QCOMPARE(w->picReport->isVisible(), underNewName); // still open to choose again or cancel

    // And all of it can still be saved somewhere else.
    if (underNewName)
        QTest::mouseClick(w->picReport->lblClickMe, Qt::LeftButton);
    d.messages.clear();
    const QString rescue = m_dir->filePath(QStringLiteral("rescued.tst"));
    saveAsByHand(d, rescue);
    QVERIFY2(d.messages.messages().isEmpty(), qPrintable(d.messages.last().text));
    TestFileContents contents;
    QString error;
    QVERIFY2(ReadTestFile(rescue, &contents, &error), qPrintable(error));
    QCOMPARE(contents.questions.size(), questions);
    for (int q = 1; q <= questions; ++q) {
        QCOMPARE(trimBlanks(contents.questions[q - 1].textValue()),
                 QStringLiteral("Question %1").arg(q));
    }
    QVERIFY(!w->isChanged());
}

void TestFailedSaves::composerKilledWhileWriting()
{
#ifndef QUIZZANO_CAN_TRACE
    QSKIP("Skipped: stopping the writer in the middle of its write needs ptrace on x86-64 Linux.");
#else
    // The largest test there is, so that the write is one of 297 180 bytes.
    constexpr int Count = TestFormat::MaxQuestions;
    const QString folder = m_dir->filePath(QStringLiteral("tests"));
    QVERIFY(QDir().mkpath(folder));
    const QString kept = folder + QStringLiteral("/kept.tst");
    const QString helper = helperPath();

    QProcess first;
    first.start(helper, { kept, QString::number(Count), QStringLiteral("1"), QStringLiteral("1") });
    QVERIFY(first.waitForFinished(60000));
    QVERIFY2(first.exitStatus() == QProcess::NormalExit && first.exitCode() == 0,
             first.readAllStandardError().constData());
    const QByteArray before = readAll(kept);
    QCOMPARE(before, Versioned::fileBytes(1, Count));

    // The composer saves version 2 under ptrace. Its first write into the folder is cut to
    // half its length, as a disk that takes only part of a write would; the writer goes on
    // with the rest, and at that second write it is killed.
    const QByteArray program = QFile::encodeName(helper);
    const QByteArray path = QFile::encodeName(kept);
    const QByteArray count = QByteArray::number(Count);
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        const char *argv[]
            = { program.constData(), path.constData(), count.constData(), "2", "2", nullptr };
        execv(program.constData(), const_cast<char *const *>(argv));
        _exit(127);
    }
    int status = 0;
    QCOMPARE(waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSTOPPED(status)); // at its exec
    QCOMPARE(ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                    reinterpret_cast<void *>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)),
             0L);

    const QString into = folder + QLatin1Char('/');
    QString written; // what the cut write went into
    unsigned long long cutTo = 0;
    bool killed = false;
    int deliver = 0;
    while (!killed) {
        QCOMPARE(ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void *>(long(deliver))), 0L);
        QCOMPARE(waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFSTOPPED(status), "the composer ended before it had written anything");
        deliver = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            deliver = WSTOPSIG(status); // its own signals go on to it
            continue;
        }
        user_regs_struct regs{};
        QCOMPARE(ptrace(PTRACE_GETREGS, pid, nullptr, &regs), 0L);
        // At a system call's entry the kernel has put -ENOSYS where the result will go.
        if (regs.rax != static_cast<unsigned long long>(-ENOSYS) || regs.orig_rax != SYS_write)
            continue;
        const QString fd = QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(regs.rdi);
        const QString file = QFile::symLinkTarget(fd);
        if (!file.startsWith(into) || file == kept)
            continue;
        if (written.isEmpty()) {
            written = file;
            cutTo = regs.rdx / 2 + 1; // not on a record's boundary
            regs.rdx = cutTo;
            QCOMPARE(ptrace(PTRACE_SETREGS, pid, nullptr, &regs), 0L);
        } else {
            QCOMPARE(file, written);
            kill(pid, SIGKILL);
            QCOMPARE(waitpid(pid, &status, 0), pid);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            killed = true;
        }
    }
    qInfo("killed after %llu bytes written into %s", cutTo, qPrintable(written));

    // The test on disk is the old one, and the composer opens it as such.
    QCOMPARE(readAll(kept), before);
    TestFileContents contents;
    QString error;
    QVERIFY2(ReadTestFile(kept, &contents, &error), qPrintable(error));
    QCOMPARE(Versioned::versionOfHeader(contents.header), 1);
    // A half-written file may be left beside it only under a name of its own.
    for (const QString &name : entries(folder)) {
        if (name != QLatin1String("kept.tst"))
            QVERIFY2(name.startsWith(QLatin1String("kept.tst.")), qPrintable(name));
    }

    // The next save after the interrupted one goes through.
    QProcess again;
    again.start(helper, { kept, QString::number(Count), QStringLiteral("3"), QStringLiteral("3") });
    QVERIFY(again.waitForFinished(60000));
    QVERIFY2(again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0,
             again.readAllStandardError().constData());
    QCOMPARE(readAll(kept), Versioned::fileBytes(3, Count));
#endif
}

QTEST_MAIN(TestFailedSaves)
#include "tst_failedsaves.moc"
