// A test rewritten while candidates take it: twenty exam-like readers keep the file open and
// read it record by record while the composer, in a process of its own, saves a new version of
// the same test a hundred times. No reader may crash or see a record, or an open file, made
// of two versions, and the file must end as exactly the last version. Then the same test is
// copied over in place a hundred times while twenty readers hold it open: each is told that it
// changed and reads nothing of any version but the one it opened.
#include "versionedtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int Questions = 20;
constexpr int Readers = 20;
constexpr int Saves = 100;

QString helper(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Reader
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray output;

    bool ready() const { return output.contains("ready\n"); }
    bool gone() const { return process->state() == QProcess::NotRunning; }
    QString story() const
    {
        return QString::fromLocal8Bit(output + process->readAllStandardError());
    }
};

} // namespace

class TestConcurrentSaves : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readersNeverSeeAMixedRecord();
    void readersOfATestCopiedOverInPlace();
};

namespace {

// Starts the readers and waits until each has walked the test once.
bool startReaders(std::vector<Reader> &readers, const QStringList &arguments)
{
    for (Reader &reader : readers) {
        QProcess *process = reader.process.get();
        QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                         [&reader] { reader.output += reader.process->readAllStandardOutput(); });
        process->start(helper("reliability_reader"), arguments);
    }
    const auto allReady = [&readers] {
        for (const Reader &reader : readers) {
            if (!reader.ready() && !reader.gone())
                return false;
        }
        return true;
    };
    QElapsedTimer waited;
    waited.start();
    while (!allReady() && waited.elapsed() < 30000)
        QTest::qWait(10);
    for (const Reader &reader : readers) {
        if (!reader.ready() || reader.gone()) {
            qWarning("%s", qPrintable(reader.story()));
            return false;
        }
    }
    return true;
}

// Asks each reader for its last walk and returns its "done" line's fields.
QList<QList<QByteArray>> finishReaders(std::vector<Reader> &readers)
{
    QList<QList<QByteArray>> results;
    for (Reader &reader : readers)
        reader.process->write("final\n");
    for (Reader &reader : readers) {
        if (!reader.process->waitForFinished(30000)
            || reader.process->exitStatus() != QProcess::NormalExit
            || reader.process->exitCode() != 0) {
            qWarning("%s", qPrintable(reader.story()));
            return {};
        }
        reader.output += reader.process->readAllStandardOutput();
        results.append(reader.output.mid(reader.output.indexOf("done ")).trimmed().split(' '));
    }
    return results;
}

} // namespace

void TestConcurrentSaves::readersNeverSeeAMixedRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shared.tst"));
    const QString count = QString::number(Questions);
    QElapsedTimer clock;
    clock.start();

    // Version 1 is there before the first candidate opens the test.
    QProcess first;
    first.start(helper("reliability_composer"),
                { path, count, QStringLiteral("1"), QStringLiteral("1") });
    QVERIFY(first.waitForFinished(30000));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    QCOMPARE(readAll(path), Versioned::fileBytes(1, Questions));

    std::vector<Reader> readers(Readers);
    QVERIFY(startReaders(readers, { path, count }));

    // Versions 2 to 101: Save As once, then Save ninety-nine times.
    QProcess writer;
    writer.start(helper("reliability_composer"),
                 { path, count, QStringLiteral("2"), QString::number(Saves + 1) });
    QVERIFY(writer.waitForFinished(60000));
    const QByteArray saved = writer.readAllStandardOutput();
    QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
             writer.readAllStandardError().constData());
    QCOMPARE(saved.count("saved "), Saves);

    const QList<QList<QByteArray>> results = finishReaders(readers);
    QCOMPARE(results.size(), Readers);
    qint64 records = 0;
    int mostVersions = 0;
    for (const QList<QByteArray> &done : results) {
        // "done VERSION RECORDS VERSIONS CHANGES"
        QCOMPARE(done.size(), 5);
        QCOMPARE(done.at(1).toInt(), Saves + 1); // the last version, once it was written
        records += done.at(2).toLongLong();
        mostVersions = qMax(mostVersions, done.at(3).toInt());
        // A save puts a new file in the old one's place: the file a candidate holds open
        // stays as it was, and nobody's test is ended by it.
        QCOMPARE(done.at(4).toInt(), 0);
    }
    qInfo("%d readers read %lld records; one of them saw %d versions; %lld ms", Readers, records,
          mostVersions, static_cast<long long>(clock.elapsed()));

    QCOMPARE(readAll(path), Versioned::fileBytes(Saves + 1, Questions));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{ QStringLiteral("shared.tst") });
}

void TestConcurrentSaves::readersOfATestCopiedOverInPlace()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shared.tst"));
    // Written into the same file each time, as a copy over it does: cut to nothing, then
    // filled again, half of it at a time.
    const auto copyOver = [&path](int v) {
        QFile file(path);
        const QByteArray bytes = Versioned::fileBytes(v, Questions);
        const qsizetype half = bytes.size() / 2;
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes.left(half)) == half && file.flush()
            && file.write(bytes.mid(half)) == bytes.size() - half && file.flush();
    };
    QVERIFY(copyOver(1));

    std::vector<Reader> readers(Readers);
    QVERIFY(startReaders(readers, { path, QString::number(Questions), "--keep-open" }));
    for (int v = 2; v <= Saves + 1; ++v)
        QVERIFY(copyOver(v));

    const QList<QList<QByteArray>> results = finishReaders(readers);
    QCOMPARE(results.size(), Readers);
    qint64 records = 0;
    for (const QList<QByteArray> &done : results) {
        QCOMPARE(done.size(), 5);
        // Each reader saw version 1 only, whole, and was then told that the file had changed
        // and read nothing more of it.
        QCOMPARE(done.at(1).toInt(), -1);
        QCOMPARE(done.at(3).toInt(), 1);
        QVERIFY(done.at(4).toInt() >= 1);
        records += done.at(2).toLongLong();
    }
    qInfo("%d readers read %lld records of version 1", Readers, records);
    QCOMPARE(readAll(path), Versioned::fileBytes(Saves + 1, Questions));
}

QTEST_GUILESS_MAIN(TestConcurrentSaves)
#include "tst_concurrentsaves.moc"
