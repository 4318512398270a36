// The bytes WriteTestFile and WriteTestRecord put on disk, compared with records built byte by
// byte from the record layout.
#include "formatfixtures.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QTest>

using Fixture::Answer;

namespace {

// Builds one question record in memory for the writer under test. Position i of the list goes to
// slot i, so a gap in the list stays a gap in the record. Nothing checks the list against the size
// of the slots array, so callers must not pass more answers than there are slots.
TestRecord questionRecord(int number, const QString &text, const QList<Answer> &answers)
{
    TestRecord r;
    r.number = qint16(number);
    r.setText(text);
    for (int i = 0; i < answers.size(); ++i) {
        // A null byte array means "leave this slot as a new TestRecord has it". An empty but
        // non-null one, such as "", goes on to setText and becomes an answer of blanks.
        if (answers.at(i).text.isNull())
            continue;
        r.slots[i].setText(QString::fromLatin1(answers.at(i).text));
        r.slots[i].points = qint16(answers.at(i).points);
    }
    return r;
}

} // namespace

// The expected bytes come from the Fixture builders or from literal offsets, not from the code
// under test, so a change to the layout has to be made in both places. Records are 1170 bytes long
// and the header is the first, which puts question q at offset q * 1170.
class TestRecordBytes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and data row, and skips the function when it
    // fails, so a missing directory is reported here and not as a failed write.
    void init() { QVERIFY(m_dir.isValid()); }

    void header_data();
    void header();
    void unusedHeaderBytesAreZero();
    void questionRecords_data();
    void questionRecords();
    void fileLength_data();
    void fileLength();
    void longerOldFileLeavesNothingBehind();
    void writeTestRecordExtendsTheFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Shared by all the tests of the class. They use different file names, while the rows of one
    // data table write over the file of the row before.
    QTemporaryDir m_dir;
};

void TestRecordBytes::header_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("totalPoints");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("expected");

    // 0x1234 shows the byte order: 0x34 first.
    QTest::newRow("typical") << 3 << "Calculators allowed."
                             << "secret" << 0x1234 << "Algebra"
                             << Fixture::header(3, "Calculators allowed.", "secret", 0x1234,
                                                "Algebra");
    // 253 is the highest count the writer accepts, and 32767 the highest value a signed 16-bit
    // field can hold.
    QTest::newRow("253 questions, 32767 points")
        << 253 << ""
        << "pw" << 32767 << "Long" << Fixture::header(253, "", "pw", 32767, "Long");
    QTest::newRow("empty notes and title are blanks")
        << 0 << ""
        << "x" << 0 << "" << Fixture::header(0, "", "x", 0, "");
    // The 17 characters take 18 bytes, because the one line break is stored as two.
    QTest::newRow("notes keep line breaks as CR LF")
        << 1 << "Line one\nLine two"
        << "pw" << 5 << "T" << Fixture::header(1, "Line one\r\nLine two", "pw", 5, "T");
    // The change from n to m at 250 shows which end is cut: 250 n and 6 m make 256, and the other
    // 44 m are dropped.
    QTest::newRow("300-character notes keep their first 256")
        << 1 << QString(250, QLatin1Char('n')) + QString(50, QLatin1Char('m')) << "pw" << 5 << "T"
        << Fixture::header(1, QByteArray(250, 'n') + QByteArray(6, 'm'), "pw", 5, "T");
    QTest::newRow("150-character title fills its field")
        << 1 << ""
        << "pw" << 5 << QString(150, QLatin1Char('t'))
        << Fixture::header(1, "", "pw", 5, QByteArray(150, 't'));
    // Leading blanks must not be trimmed by the writer. The trailing ones cannot be told from the
    // padding of the field.
    QTest::newRow("blanks of a title are kept")
        << 1 << ""
        << "pw" << 5 << "  Spaced  " << Fixture::header(1, "", "pw", 5, "  Spaced  ");
}

void TestRecordBytes::header()
{
    QFETCH(int, count);
    QFETCH(QString, notes);
    QFETCH(QString, password);
    QFETCH(int, totalPoints);
    QFETCH(QString, title);
    QFETCH(QByteArray, expected);

    // The questions are worth 1 point each whatever the row's total is. The typical row has 3
    // questions and a total of 0x1234 = 4660, so the total must be stored as passed and not summed
    // up from the answers.
    QVector<TestRecord> questions;
    for (int q = 1; q <= count; ++q)
        questions.append(questionRecord(q, QStringLiteral("Q"), { { "a", 1 } }));
    QString error;
    QVERIFY2(
        WriteTestFile(path("h.tst"), count, notes, password, totalPoints, title, questions, &error),
        qPrintable(error));
    const QByteArray bytes = Fixture::contents(path("h.tst"));
    // The questions after the header are cut off here, since this test compares just the first
    // record. An empty difference means that the two byte arrays match.
    const QString difference = Fixture::firstDifference(bytes.left(1170), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRecordBytes::unusedHeaderBytesAreZero()
{
    QVERIFY(WriteTestFile(path("z.tst"), 1, QStringLiteral("n"), QStringLiteral("pw"), 7,
                          QStringLiteral("t"), { questionRecord(1, "Q", { { "a", 7 } }) }));
    const QByteArray bytes = Fixture::contents(path("z.tst"));
    QCOMPARE(bytes.size(), 2 * 1170);
    // The title starts at 410 and is 150 wide, so it ends at 560. The signature starts at 562,
    // which leaves these two bytes unused.
    QCOMPARE(bytes.mid(560, 2), QByteArray(2, '\0'));
    // The signature field ends at 562 + 150 = 712, and the remaining 458 bytes of the record must
    // be zeros, not blanks.
    QCOMPARE(bytes.mid(712, 1170 - 712), QByteArray(1170 - 712, '\0'));
    // The password field: nine scrambled bytes, then 141 blanks.
    QCOMPARE(bytes.mid(258, 9), Fixture::scrambled("pw"));
    // 9 + 141 fills the 150 bytes of the field. The two-character password still takes nine bytes
    // once scrambled.
    QCOMPARE(bytes.mid(267, 141), QByteArray(141, ' '));
    // The signature, then 129 blanks.
    QCOMPARE(bytes.mid(562, 21), QByteArray("Orbel&Tavin QuizCraft"));
    QCOMPARE(bytes.mid(583, 129), QByteArray(129, ' '));
}

void TestRecordBytes::questionRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Answer>>("answers");

    // Default-constructed, hence null: questionRecord skips it, unlike the "" used in a row below.
    const QByteArray none;
    // The third answer must land in the third slot, not move up into the unused second one.
    QTest::newRow("answers at a and c only")
        << "Which?" << QList<Answer>{ { "first", 10 }, { none, 0 }, { "third", -5 } };
    QTest::newRow("all five, extreme points")
        << "All"
        << QList<Answer>{ { "a", -99 }, { "b", 100 }, { "c", 0 }, { "d", 1 }, { "e", -1 } };
    QTest::newRow("an answer typed empty is blanks, not an empty answer")
        << "Blank" << QList<Answer>{ { "", 0 }, { "x", 3 } };
    // The empty list leaves the slots untouched, so the record holds just its number and text.
    QTest::newRow("no answers at all") << "Nothing" << QList<Answer>{};
    QTest::newRow("256-character question fills the field")
        << QString(256, QLatin1Char('q')) << QList<Answer>{ { "a", 1 } };
    QTest::newRow("150-character answer fills the field")
        << "Long answer" << QList<Answer>{ { QByteArray(150, 'w'), 2 } };
}

// Slots start at 2 + 256 = 258 and are 152 bytes apart, 150 for the text and 2 for the points.
// Slot 5 thus starts at 258 + 5 * 152 = 1018 and ends with the record at 1170.
void TestRecordBytes::questionRecords()
{
    QFETCH(QString, text);
    QFETCH(QList<Answer>, answers);

    // The record under test comes second, behind a fixed one, so that a wrong record offset shows
    // up as well.
    QVector<TestRecord> questions = { questionRecord(1, QStringLiteral("First"), { { "one", 1 } }),
                                      questionRecord(2, text, answers) };
    QVERIFY(WriteTestFile(path("q.tst"), 2, QString(), QStringLiteral("pw"), 0, QStringLiteral("t"),
                          questions));
    const QByteArray bytes = Fixture::contents(path("q.tst"));
    QCOMPARE(bytes.size(), 3 * 1170);
    const QByteArray expected = Fixture::question(2, text.toLatin1(), answers);
    const QString difference = Fixture::firstDifference(bytes.mid(2 * 1170), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Slot 5 of a question record is never written.
    QCOMPARE(bytes.mid(2 * 1170 + 1018), QByteArray(152, '\0'));
}

void TestRecordBytes::fileLength_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no question") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("the most a test holds") << 253;
}

void TestRecordBytes::fileLength()
{
    QFETCH(int, count);
    QVector<TestRecord> questions;
    for (int q = 1; q <= count; ++q)
        questions.append(questionRecord(q, QStringLiteral("Question %1").arg(q), { { "a", 1 } }));
    // A spare element past the last question, as the composer's table has, is not written.
    questions.append(questionRecord(count + 1, QStringLiteral("spare"), { { "s", 9 } }));
    // The list holds count + 1 elements here, so the number of records must follow from count and
    // not from the size of the list.
    QVERIFY(WriteTestFile(path("n.tst"), count, QString(), QStringLiteral("pw"), count,
                          QStringLiteral("t"), questions));
    const QByteArray bytes = Fixture::contents(path("n.tst"));
    // One record more than there are questions, for the header: with no question the file is 1170
    // bytes, with 253 it is 254 * 1170 = 297180.
    QCOMPARE(bytes.size(), (count + 1) * 1170);
    for (int q = 1; q <= count; ++q) {
        const QByteArray expected
            = Fixture::question(q, QStringLiteral("Question %1").arg(q).toLatin1(), { { "a", 1 } });
        const QString difference = Fixture::firstDifference(bytes.mid(q * 1170, 1170), expected);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("question %1: ").arg(q) + difference));
    }
}

void TestRecordBytes::longerOldFileLeavesNothingBehind()
{
    const QString file = path("shrink.tst");
    // Seven records of X against the three written below. The whole file is compared, so any X
    // left beyond 3 * 1170 = 3510 bytes is among the bytes checked.
    QByteArray old(7 * 1170, 'X');
    QVERIFY(Fixture::writeBytes(file, old));
    QVERIFY(WriteTestFile(
        file, 2, QStringLiteral("n"), QStringLiteral("pw"), 2, QStringLiteral("t"),
        { questionRecord(1, "A", { { "a", 1 } }), questionRecord(2, "B", { { "b", 1 } }) }));
    const QByteArray expected = Fixture::header(2, "n", "pw", 2, "t")
        + Fixture::question(1, "A", { { "a", 1 } }) + Fixture::question(2, "B", { { "b", 1 } });
    const QString difference = Fixture::firstDifference(Fixture::contents(file), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestRecordBytes::writeTestRecordExtendsTheFile()
{
    QFile file(path("records.tst"));
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    // The record carries number 2 but is written at position 3. Positions count from 1 with the
    // header first, so question 2 belongs in the third record.
    const TestRecord third = questionRecord(2, QStringLiteral("Third record"), { { "a", 4 } });
    QVERIFY(WriteTestRecord(file, 3, third));
    // Position 0 lies before the first record and must be refused. The length check below also
    // shows that the refused call added nothing.
    QVERIFY(!WriteTestRecord(file, 0, third));
    // Closing flushes what QFile still buffers. The bytes are read back through the path, not
    // through this object.
    file.close();
    const QByteArray bytes = Fixture::contents(path("records.tst"));
    QCOMPARE(bytes.size(), 3 * 1170);
    // Position 3 starts at 2 * 1170 = 2340. The two records skipped in the empty file must read as
    // zeros.
    QCOMPARE(bytes.left(2 * 1170), QByteArray(2 * 1170, '\0'));
    const QString difference = Fixture::firstDifference(
        bytes.mid(2 * 1170), Fixture::question(2, "Third record", { { "a", 4 } }));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRecordBytes)
#include "tst_recordbytes.moc"
