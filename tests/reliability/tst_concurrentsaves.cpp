// A test rewritten while candidates take it: twenty exam-like readers keep the file open and
// read it record by record while the composer, in a process of its own, saves a new version of
// the same test a hundred times. No reader may crash or see a record, or an open file, made
// of two versions, and the file must end as exactly the last version.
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
};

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
    for (Reader &reader : readers) {
        QProcess *process = reader.process.get();
        connect(process, &QProcess::readyReadStandardOutput, process,
                [&reader] { reader.output += reader.process->readAllStandardOutput(); });
        process->start(helper("reliability_reader"), { path, count });
    }
    const auto allReady = [&readers] {
        for (const Reader &reader : readers) {
            if (!reader.ready() && !reader.gone())
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allReady(), 30000);
    for (const Reader &reader : readers)
        QVERIFY2(reader.ready() && !reader.gone(), qPrintable(reader.story()));

    // Versions 2 to 101: Save As once, then Save ninety-nine times.
    QProcess writer;
    writer.start(helper("reliability_composer"),
                 { path, count, QStringLiteral("2"), QString::number(Saves + 1) });
    QVERIFY(writer.waitForFinished(60000));
    const QByteArray saved = writer.readAllStandardOutput();
    QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
             writer.readAllStandardError().constData());
    QCOMPARE(saved.count("saved "), Saves);

    for (Reader &reader : readers)
        reader.process->write("final\n");
    qint64 records = 0;
    int mostVersions = 0;
    for (Reader &reader : readers) {
        QVERIFY(reader.process->waitForFinished(30000));
        reader.output += reader.process->readAllStandardOutput();
        QVERIFY2(reader.process->exitStatus() == QProcess::NormalExit
                     && reader.process->exitCode() == 0,
                 qPrintable(reader.story()));
        // "done VERSION RECORDS VERSIONS"
        const QList<QByteArray> done
            = reader.output.mid(reader.output.indexOf("done ")).trimmed().split(' ');
        QCOMPARE(done.size(), 4);
        QCOMPARE(done.at(1).toInt(), Saves + 1); // the last version, once it was written
        records += done.at(2).toLongLong();
        mostVersions = qMax(mostVersions, done.at(3).toInt());
    }
    qInfo("%d readers read %lld records; one of them saw %d versions; %lld ms", Readers, records,
          mostVersions, static_cast<long long>(clock.elapsed()));

    QCOMPARE(readAll(path), Versioned::fileBytes(Saves + 1, Questions));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{ QStringLiteral("shared.tst") });
}

QTEST_GUILESS_MAIN(TestConcurrentSaves)
#include "tst_concurrentsaves.moc"
