// The readers against hand-made files: the signature test, reading past the end and before
// the start, and whole-file reading with the files it must refuse.
#include "formatfixtures.h"
#include "heldtestfile.h"
#include "testfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Writes test files byte by byte into a temporary folder, reads them back through the library's
// readers and compares the result with the bytes written. Records count from 1: the header is
// record 1 and question q is record q + 1. Single records, runs of questions, the exam's held file
// and whole files are each read this way, and what lies outside a file is expected as zero bytes.
// The tests share only the folder m_dir, which initTestCase must find valid before the rest run.
class TestReaders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void signature_data();
    void signature();
    void recordsPastTheEnd_data();
    void recordsPastTheEnd();
    void partlyPresentRecord();
    void anyOrder_data();
    void anyOrder();
    void heldFileInAnyOrder_data();
    void heldFileInAnyOrder();
    void unreadableDevice();
    void readTestFile();
    void readTestFileRefuses_data();
    void readTestFileRefuses();
    void unreadableFile();
    void namedPipeIsRefusedWithoutWaiting();
    void headerValues();

private:
    // Gives an empty path when writing fails, so the caller's next open fails and the test stops
    // there. Rows of one test reuse a file name; the old content is truncated first, so a longer
    // earlier row leaves no tail behind.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        return Fixture::writeBytes(path, bytes) ? path : QString();
    }
    // Deletes the folder and what the tests left in it when the test object goes.
    QTemporaryDir m_dir;
};

void TestReaders::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// The signature is 21 bytes long and may stand anywhere in the 150-byte field at offset 562, but
// it must lie wholly inside it and match exactly.
void TestReaders::signature_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isTest");

    const QByteArray sig("Orbel&Tavin QuizCraft");
    QTest::newRow("at the start of the field") << Fixture::header(1, "", "pw", 0, "t") << true;
    QTest::newRow("in the middle of the field")
        << Fixture::header(1, "", "pw", 0, "t", "Made with " + sig + " 2.0") << true;
    // 129 filler bytes put the signature at 129 to 149 of the field, so a search that stops one
    // byte early misses it.
    QTest::newRow("ending on the field's last byte")
        << Fixture::header(1, "", "pw", 0, "t", QByteArray(150 - 21, '#') + sig) << true;
    QTest::newRow("other letter case")
        << Fixture::header(1, "", "pw", 0, "t", "orbel&tavin quizcraft") << false;
    QTest::newRow("one letter changed")
        << Fixture::header(1, "", "pw", 0, "t", "Orbel&Tavin QuizKraft") << false;
    // One filler byte more leaves room for 20 of the 21 letters, and the last one is dropped.
    QTest::newRow("cut by the field's end")
        << Fixture::header(1, "", "pw", 0, "t", QByteArray(150 - 20, '#') + sig) << false;

    QByteArray inTitle = Fixture::header(1, "", "pw", 0, sig, "");
    QTest::newRow("in the title, not the signature field") << inTitle << false;

    QTest::newRow("empty file") << QByteArray() << false;
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop.
    QTest::newRow("a few bytes") << QByteArray("\x01\x00TST", 5) << false;
    const QByteArray full = Fixture::header(1, "", "pw", 0, "t");
    // Ten of the signature's letters are in the file; the rest of the record reads as zero bytes.
    QTest::newRow("file ends inside the signature") << full.left(562 + 10) << false;
    // 583 bytes are far short of a full record, yet they hold the whole signature, and that is
    // enough.
    QTest::newRow("file ends just after the signature") << full.left(562 + 21) << true;
    QTest::newRow("all zero bytes") << QByteArray(1170, '\0') << false;
}

void TestReaders::signature()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isTest);
    QFile file(write(QStringLiteral("sig.tst"), bytes));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Starts false, so the check below passes only if the reader sets it.
    bool ok = false;
    const TestRecord header = ReadTestRecord(file, 1, &ok);
    // A short or even empty file is not a read error: ok stays true and only the signature
    // decides.
    QVERIFY(ok);
    QCOMPARE(HasSignature(header), isTest);
}

// The file under test has N = 2 questions and so records 1 to 3; record 4 is the first one past
// the end.
void TestReaders::recordsPastTheEnd_data()
{
    QTest::addColumn<int>("record");
    QTest::newRow("N + 2") << 4;
    QTest::newRow("far past the end") << 30000;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    // At the ends of the range plain int arithmetic fails: the smallest value minus 1 overflows,
    // and so does the largest times 1170.
    QTest::newRow("most negative") << std::numeric_limits<int>::min();
    QTest::newRow("largest") << std::numeric_limits<int>::max();
}

void TestReaders::recordsPastTheEnd()
{
    QFETCH(int, record);
    const QByteArray bytes = Fixture::header(2, "notes", "pw", 3, "t")
        + Fixture::question(1, "one", { { "a", 1 } }) + Fixture::question(2, "two", { { "b", 2 } });
    QFile file(write(QStringLiteral("three.tst"), bytes));
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const TestRecord r = ReadTestRecord(file, record, &ok);
    QVERIFY(ok);
    QCOMPARE(r.number, qint16(0));
    QCOMPARE(r.textValue(), QString());
    for (const AnswerSlot &slot : r.slots) {
        QVERIFY(slot.isEmptyAnswer());
        QCOMPARE(slot.points, qint16(0));
    }
    // Compares the whole record, so stray bytes in fields not looked at above are caught too.
    QCOMPARE(r.toBytes(), QByteArray(1170, '\0'));
    // The records that are there still read as they stand.
    QCOMPARE(ReadTestRecord(file, 3).toBytes(), Fixture::question(2, "two", { { "b", 2 } }));
}

// The cut at byte 600 falls inside the text of slot 2, which runs from 562 to 711. What the file
// holds must be kept and the other 570 bytes must be zero.
void TestReaders::partlyPresentRecord()
{
    const QByteArray second = Fixture::question(1, "cut", { { "a", 1 }, { "b", 2 } });
    QFile file(
        write(QStringLiteral("cut.tst"), Fixture::header(1, "", "pw", 3, "t") + second.left(600)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray read = ReadTestRecord(file, 2).toBytes();
    QCOMPARE(read.left(600), second.left(600));
    QCOMPARE(read.mid(600), QByteArray(570, '\0'));
}

void TestReaders::anyOrder_data()
{
    QTest::addColumn<bool>("onDisk");
    QTest::newRow("file") << true;
    QTest::newRow("buffer in memory") << false;
}

void TestReaders::anyOrder()
{
    // The exam reads forwards and backwards and past the end; the composer reads records 2
    // to N + 1 after the header. Whatever came before, each record reads as it stands.
    QFETCH(bool, onDisk);
    QByteArray bytes = Fixture::header(5, "n", "pw", 15, "t");
    for (int q = 1; q <= 5; ++q)
        bytes += Fixture::question(q, "Question " + QByteArray::number(q), { { "a", q } });
    QFile file(write(QStringLiteral("order.tst"), bytes));
    // The buffer reads straight from bytes, so bytes must be complete by now and must not change
    // while the buffer is in use.
    QBuffer buffer(&bytes);
    // The cast gives both branches one type; QFile and QBuffer have no conversion to each other.
    QIODevice &device = onDisk ? static_cast<QIODevice &>(file) : buffer;
    QVERIFY(device.open(QIODevice::ReadOnly));

    // Works out record r from the bytes alone: record 3 starts at 2 * 1170 = 2340, and numbers
    // outside 1 to 6 give a zero record.
    auto expected = [&bytes](int r) {
        return r >= 1 && r <= 6 ? bytes.mid((r - 1) * 1170, 1170) : QByteArray(1170, '\0');
    };
    // The order mixes steps forward and back, repeats, and reads of 0, 7 and 8 followed by records
    // that exist, so a position left wrong by one read would spoil the next.
    for (int r : { 1, 2, 3, 5, 4, 2, 7, 6, 3, 1, 1, 0, 6, 7, 8 }) {
        bool ok = false;
        QCOMPARE(ReadTestRecord(device, r, &ok).toBytes(), expected(r));
        QVERIFY(ok);
    }
    // Leaves the device just after the header, in the middle or past the end; the questions must
    // start at record 2 each time.
    for (int first : { 1, 4, 7 }) {
        ReadTestRecord(device, first);
        bool ok = false;
        // Asks for six questions where the file has five, so the last one is record 7 and must
        // come back as zeros.
        const QVector<TestRecord> questions = ReadQuestionRecords(device, 6, &ok);
        QVERIFY(ok);
        QCOMPARE(questions.size(), 6);
        for (int q = 0; q < 6; ++q)
            QCOMPARE(questions.at(q).toBytes(), expected(q + 2));
    }
}

void TestReaders::heldFileInAnyOrder_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("cutAt"); // bytes kept of the last record, 1170 for all of it
    QTest::newRow("five questions") << 5 << 1170;
    QTest::newRow("a hundred questions") << 100 << 1170;
    QTest::newRow("the last record cut short") << 70 << 500;
}

void TestReaders::heldFileInAnyOrder()
{
    // The exam's held file reads a block of records at a time; across the blocks' edges,
    // backwards and past the end, each record still reads as the file holds it, and the
    // composer's reading of the same file agrees.
    QFETCH(int, questions);
    QFETCH(int, cutAt);
    QByteArray bytes = Fixture::header(questions, "n", "pw", 15, "t");
    // The remainder keeps the points between 0 and 89 however many questions there are.
    for (int q = 1; q <= questions; ++q)
        bytes += Fixture::question(q, "Question " + QByteArray::number(q), { { "a", q % 90 } });
    // With cutAt at 1170 nothing is removed. With 500 the last record loses 670 bytes, and its
    // tail is expected as zeros.
    bytes.chop(1170 - cutAt);
    const QString path = write(QStringLiteral("held.tst"), bytes);
    auto expected = [&bytes](int r) {
        // Past the end mid() gives fewer bytes or none, and the next line fills up to 1170 with
        // zeros. Numbers below 1 are kept away from it because their position would be negative.
        const QByteArray there = r >= 1 ? bytes.mid(qsizetype(r - 1) * 1170, 1170) : QByteArray();
        return there + QByteArray(1170 - there.size(), '\0');
    };
    HeldTestFile file;
    QString error;
    QVERIFY2(file.open(path, &error), qPrintable(error));
    QList<int> order;
    // The last question is record questions + 1, so the walk goes two records past the end before
    // turning back, and the way down ends at 0, before the start.
    for (int r = 1; r <= questions + 3; ++r)
        order.append(r);
    for (int r = questions + 3; r >= 0; --r)
        order.append(r);
    // Jumps between neighbours and distant records, so that a block already held is left and
    // needed again.
    order += { 33, 32, 34, 64, 65, 1, 66, 31, questions + 1, questions, 2 };
    for (const int r : order) {
        TestRecord record;
        // A record outside the file still counts as read and not as a failure; its bytes are
        // checked next.
        QCOMPARE(file.read(r, &record), HeldTestFile::Read::Record);
        QCOMPARE(record.toBytes(), expected(r));
    }
    QFile plain(path);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    // Reading the header first puts the file where the composer has it when it goes on to the
    // questions.
    ReadTestRecord(plain, 1);
    bool ok = false;
    // Two more than the file has, so the records past the end are compared as well.
    const QVector<TestRecord> all = ReadQuestionRecords(plain, questions + 2, &ok);
    QVERIFY(ok);
    for (int q = 0; q < all.size(); ++q)
        QCOMPARE(all.at(q).toBytes(), expected(q + 2));
}

void TestReaders::unreadableDevice()
{
    // The content is a valid test on purpose: the failure can come only from the file never having
    // been opened.
    QFile notOpen(write(QStringLiteral("closed.tst"), Fixture::header(1, "", "pw", 0, "t")));
    // Starts true, so the reader itself has to report the failure.
    bool ok = true;
    const TestRecord r = ReadTestRecord(notOpen, 1, &ok);
    QVERIFY(!ok);
    // What comes back after a failed read must not pass for a test, even for a caller that ignores
    // ok.
    QVERIFY(!HasSignature(r));

    QBuffer buffer;
    // Open, but for writing only: being open is not enough, the device must be readable.
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    buffer.write(Fixture::header(1, "", "pw", 0, "t"));
    ok = true;
    ReadQuestionRecords(buffer, 1, &ok);
    QVERIFY(!ok);
}

void TestReaders::readTestFile()
{
    const QByteArray bytes = Fixture::header(2, " Be quick. ", "pw", 3, " Title ")
        + Fixture::question(1, "one", { { "a", 1 } })
        + Fixture::question(2, "two", { {}, { "b", 2 } });
    TestFileContents contents;
    QString error;
    QVERIFY2(ReadTestFile(write(QStringLiteral("two.tst"), bytes), &contents, &error),
             qPrintable(error));
    // The blanks around the title and notes are still there, since the record is kept as stored.
    QCOMPARE(contents.header.toBytes(), bytes.left(1170));
    QCOMPARE(contents.questions.size(), 2);
    QCOMPARE(contents.questions.at(0).toBytes(), bytes.mid(1170, 1170));
    QCOMPARE(contents.questions.at(1).toBytes(), bytes.mid(2340, 1170));

    // A header counting more records than the file holds reads the missing ones as zero
    // records, as the composer does.
    QVERIFY(ReadTestFile(write(QStringLiteral("short.tst"), bytes.left(2340)), &contents, &error));
    QCOMPARE(contents.questions.size(), 2);
    // contents still held question 2 from the call before, so the 0 also shows that old records
    // are replaced.
    QCOMPARE(contents.questions.at(1).number, qint16(0));
}

// Each reason is a piece of text the message must contain; for a bad count that is the number
// itself. Those rows write a header alone, but missing questions are no ground for refusal, so the
// count must be.
void TestReaders::readTestFileRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("not a test file") << QByteArray("just some text\n") << "not a Test File";
    QTest::newRow("empty file") << QByteArray() << "not a Test File";
    QTest::newRow("254 questions") << Fixture::header(254, "", "pw", 0, "t") << "254";
    QTest::newRow("-1 questions") << Fixture::header(-1, "", "pw", 0, "t") << "-1";
    // The lowest 16-bit value, stored as the bytes 00 80. Its positive counterpart does not fit in
    // 16 bits.
    QTest::newRow("-32768 questions") << Fixture::header(-32768, "", "pw", 0, "t") << "-32768";
}

void TestReaders::readTestFileRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestFileContents contents;
    // Three records put in beforehand show whether a refused read touches the caller's contents.
    contents.questions.resize(3);
    QString error;
    QVERIFY(!ReadTestFile(write(QStringLiteral("refused.tst"), bytes), &contents, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(contents.questions.size(), 3); // untouched

    // A folder and a missing file must each be refused with a reason of their own, not as a file
    // without a signature.
    QVERIFY(!ReadTestFile(m_dir.path(), &contents, &error));
    QVERIFY2(error.contains(QStringLiteral("folder")), qPrintable(error));
    QVERIFY(!ReadTestFile(m_dir.filePath(QStringLiteral("missing.tst")), &contents, &error));
    QVERIFY2(error.contains(QStringLiteral("not exist")), qPrintable(error));
}

void TestReaders::unreadableFile()
{
#ifndef Q_OS_UNIX
    QSKIP("file permissions are a Unix matter here");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryDir makes its folder for the owner alone. Others are let in here so that a refusal
    // comes from the file's permissions and not from the folder's.
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
    const QString path = dir.filePath(QStringLiteral("locked.tst"));
    QVERIFY(Fixture::writeBytes(path, Fixture::header(0, "", "pw", 0, "t")));
    // Read permission goes only after the content is written, leaving a valid test that cannot be
    // opened for reading.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Created after the file is set up, and destroyed before dir, whose cleanup then comes last.
    Fixture::Unprivileged nobody;
    // Root may read a file whatever its permission bits say, so without this check the test would
    // fail there for no good reason.
    if (!nobody.effective())
        QSKIP("permissions are not honoured for this user");
    TestFileContents contents;
    QString error;
    QVERIFY(!ReadTestFile(path, &contents, &error));
    QVERIFY2(!error.isEmpty(), "no reason given");
#endif
}

void TestReaders::namedPipeIsRefusedWithoutWaiting()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are a Unix matter here");
#else
    const QString path = m_dir.filePath(QStringLiteral("pipe.tst"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // With a writer holding the pipe, an open that should not have happened returns at
    // once instead of hanging the test.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(writer >= 0);
    // QVERIFY returns from the function when it fails, so the descriptor is closed by a guard and
    // not by a last line that might be skipped.
    const auto closeWriter = qScopeGuard([writer] { ::close(writer); });
    QFile file(path);
    QString error;
    QVERIFY(!OpenTestFileForReading(file, &error));
    QVERIFY(!error.isEmpty());
    // No contents are passed, so the refusal has to come before anything is stored there.
    QVERIFY(!ReadTestFile(path, nullptr, &error));
#endif
}

// The header record keeps its texts as stored; TestHeader::from is where outer blanks are trimmed
// and CR LF becomes a single line feed. The total of -2 is stored as FE FF and must be read back
// as a signed value.
void TestReaders::headerValues()
{
    const QByteArray bytes = Fixture::header(12, "  Two\r\nlines  ", "pw", -2, "   Trimmed title ");
    const TestHeader h = TestHeader::from(TestRecord::fromBytes(bytes));
    QCOMPARE(h.count, qint16(12));
    QCOMPARE(h.totalPoints, qint16(-2));
    QCOMPARE(h.title, QStringLiteral("Trimmed title"));
    QCOMPARE(h.notes, QStringLiteral("Two\nlines"));
}

QTEST_GUILESS_MAIN(TestReaders)
#include "tst_readers.moc"
