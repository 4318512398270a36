// The exam and the composer under a Wayland compositor: Debian's weston on its headless
// backend, with a socket and a runtime folder of the test's own. Each program is started on
// it through Qt's Wayland platform, and its first window has to reach the screen: the
// compositor maps it onto its output, and a screenshot of that output shows it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int PanelHeight = 40; // weston's own panel, with its clock, along the top

// Pixels that differ between two screenshots, below the panel.
int changedPixels(const QImage &before, const QImage &after)
{
    if (before.size() != after.size())
        return -1;
    int changed = 0;
    for (int y = PanelHeight; y < before.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            changed += a[x] != b[x];
    }
    return changed;
}

int pixelsOfColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = PanelHeight; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xffffff) == (colour & 0xffffff);
    }
    return count;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void firstWindowReachesTheScreen_data();
    void firstWindowReachesTheScreen();

private:
    QProcessEnvironment waylandClient() const;
    QImage screenshot();

    QTemporaryDir m_scratch;
    QString m_runtime;
    QString m_programs;
    QString m_socket;
    QProcess m_weston;
};

QProcessEnvironment TestWayland::waylandClient() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

void TestWayland::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty())
        QSKIP("Skipped: weston is not installed (scripts/install-deps.sh installs it).");
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    if (QDir(plugins + QLatin1String("/platforms"))
            .entryList({ QStringLiteral("libqwayland*.so") }, QDir::Files)
            .isEmpty())
        QSKIP("Skipped: Qt's Wayland platform is not installed (scripts/install-deps.sh "
              "installs qt6-wayland).");
    QVERIFY(m_scratch.isValid());
    m_runtime = m_scratch.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(m_runtime));
    QVERIFY(QFile::setPermissions(
        m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_socket = QStringLiteral("wayland-quizzano-%1").arg(QCoreApplication::applicationPid());

    // The programs run from a folder of their own: beside the build's registrar the exam
    // would start it.
    m_programs = m_scratch.filePath(QStringLiteral("programs"));
    QVERIFY(QDir().mkpath(m_programs));
    const QString bin = qEnvironmentVariable("QUIZZANO_BIN_DIR");
    for (const char *program : { "QuizzanE", "QuizzanC" })
        QVERIFY(QFile::copy(bin + QLatin1Char('/') + QLatin1String(program),
                            m_programs + QLatin1Char('/') + QLatin1String(program)));
    QVERIFY(QFile::copy(bin + QLatin1String("/examples/geography.tst"),
                        m_programs + QLatin1String("/geography.tst")));

    m_weston.setProcessEnvironment(waylandClient());
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    // --debug lets weston-screenshooter take the output; no idle time, so that the screen
    // is never blanked or locked under the test.
    m_weston.start(QStringLiteral("weston"),
                   { QStringLiteral("--backend=headless-backend.so"),
                     QStringLiteral("--use-pixman"), QStringLiteral("--width=1280"),
                     QStringLiteral("--height=1024"), QStringLiteral("--socket=") + m_socket,
                     QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                     QStringLiteral("--debug") });
    QVERIFY(m_weston.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_runtime + QLatin1Char('/') + m_socket)
                                 || m_weston.state() == QProcess::NotRunning,
                             20000);
    QVERIFY2(m_weston.state() == QProcess::Running, m_weston.readAll().constData());
    // The desktop shell has drawn its background once the first screenshot shows one.
    QTRY_VERIFY_WITH_TIMEOUT(!screenshot().isNull(), 20000);
}

void TestWayland::cleanupTestCase()
{
    if (m_weston.state() != QProcess::NotRunning) {
        m_weston.terminate();
        if (!m_weston.waitForFinished(10000))
            m_weston.kill();
    }
}

QImage TestWayland::screenshot()
{
    QTemporaryDir folder(m_scratch.filePath(QStringLiteral("shot-XXXXXX")));
    QProcess shooter;
    shooter.setProcessEnvironment(waylandClient());
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0)
        return QImage();
    const QStringList shots
        = QDir(folder.path()).entryList({ QStringLiteral("*.png") }, QDir::Files);
    if (shots.size() != 1)
        return QImage();
    return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

void TestWayland::firstWindowReachesTheScreen_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<uint>("colour"); // drawn only by that window
    QTest::addColumn<int>("area"); // pixels of that colour it shows at least

    // The exam's first window is the name prompt, with its name box.
    QTest::newRow("exam") << "QuizzanE" << QStringList{ "geography.tst" } << "Quizzano Exam"
                          << uint(0xB5CACA) << 1000;
    // The composer's is its window, with its white question and answer boxes.
    QTest::newRow("composer") << "QuizzanC" << QStringList() << "Quizzano Compose" << uint(0xFFFFFF)
                              << 20000;
}

void TestWayland::firstWindowReachesTheScreen()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(uint, colour);
    QFETCH(int, area);

    const QImage before = screenshot();
    QVERIFY(!before.isNull());
    const int colourBefore = pixelsOfColour(before, colour);

    QProcessEnvironment environment = waylandClient();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // The client's side of the protocol on standard error: what the compositor told it.
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    // Weston's headless backend has no seat (no keyboard, no pointer), and Qt 6.4's Wayland
    // input method support then crashes drawing a text cursor; a desktop always has a seat.
    environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("compose"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_programs);
    process.start(m_programs + QLatin1Char('/') + program, arguments);
    QVERIFY(process.waitForStarted());
    const auto stop = qScopeGuard([&process] {
        process.kill();
        process.waitForFinished(10000);
    });

    // The window is the program's own: its title and the desktop entry it names.
    QByteArray protocol;
    const auto sawInProtocol = [&](const QByteArray &text) {
        protocol += process.readAllStandardError();
        return protocol.contains(text);
    };
    QTRY_VERIFY_WITH_TIMEOUT(sawInProtocol(".set_title(\"" + title.toUtf8() + "\")")
                                 || process.state() == QProcess::NotRunning,
                             30000);
    QVERIFY2(process.state() == QProcess::Running, protocol.right(2000).constData());
    QVERIFY(protocol.contains(program == QLatin1String("QuizzanE")
                                  ? QByteArray(".set_app_id(\"quizzano-exam\")")
                                  : QByteArray(".set_app_id(\"quizzano-write\")")));
    // The compositor has put a surface of the program onto its output.
    QTRY_VERIFY_WITH_TIMEOUT(
        sawInProtocol(".enter(wl_output@") || process.state() == QProcess::NotRunning, 30000);
    QVERIFY2(process.state() == QProcess::Running, protocol.right(2000).constData());

    // And the screen shows it.
    QImage after;
    QTRY_VERIFY_WITH_TIMEOUT(
        (after = screenshot(), pixelsOfColour(after, colour) - colourBefore >= area), 20000);
    QVERIFY(changedPixels(before, after) >= area);
    QCOMPARE(process.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
