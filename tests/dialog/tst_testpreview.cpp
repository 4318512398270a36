/*
 * Checks what TestPreview::ofFile reports for a path: a kind plus title, questions, points and
 * notes as display strings. Fixtures go into one temporary folder, either as header bytes laid out
 * by hand or through WriteTestFile, and are then previewed from disk. A readable file without the
 * signature in its field yields NotATest, a fixed message and dashes, while a path that cannot be
 * read yields Unreadable, the reason as title and the other strings empty.
 */
#include "testfile.h"
#include "testpreview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

// QTest::addColumn and QFETCH pass values through Qt's meta-type system, so Kind has to be known
// to it before the data table uses it.
Q_DECLARE_METATYPE(TestPreview::Kind)

namespace {

// Stores the low byte first whatever the host's byte order: -300 is 0xFED4 and becomes D4 FE.
void putNumber(QByteArray &bytes, int offset, qint16 value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// Cuts text longer than width and pads shorter text with blanks, so exactly width bytes are
// overwritten. The caller must keep offset + width within bytes; the furthest use here ends at 562
// + 150 = 712 of 1170.
void putText(QByteArray &bytes, int offset, int width, const QByteArray &text)
{
    QByteArray field = text.left(width);
    field.append(QByteArray(width - field.size(), ' '));
    std::memcpy(bytes.data() + offset, field.constData(), size_t(width));
}

// A header record laid out byte by byte: count at 0, notes at 2, total points at 408, title
// at 410 and whatever the signature field at 562 is given.
QByteArray header(qint16 count, qint16 points, const QByteArray &title, const QByteArray &notes,
                  const QByteArray &signatureField)
{
    QByteArray bytes(1170, '\0');
    putNumber(bytes, 0, count);
    putText(bytes, 2, 256, notes);
    putNumber(bytes, 408, points);
    putText(bytes, 410, 150, title);
    putText(bytes, 562, 150, signatureField);
    return bytes;
}

} // namespace

// Qt Test runs the private slots in order and calls a slot once per row of its _data partner. All
// of them share m_dir, so each test uses file names of its own.
class TestTestPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileContents_data();
    void fileContents();
    void writtenTest();
    void notAFile_data();
    void notAFile();
    void unreadableFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TestTestPreview::initTestCase()
{
    // A failure here makes Qt Test skip the remaining test functions, which all need the folder.
    QVERIFY(m_dir.isValid());
}

QString TestTestPreview::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // WriteOnly truncates, so a short fixture keeps no tail of a longer one written earlier under
    // the same name. Failure is reported as a null string, which callers check with isEmpty().
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestTestPreview::fileContents_data()
{
    // QFETCH looks columns up by name at run time, so names and types must match those in
    // fileContents().
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TestPreview::Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("notes");

    const auto Test = TestPreview::Kind::Test;
    const auto NotATest = TestPreview::Kind::NotATest;
    const QByteArray signature = "Orbel&Tavin QuizCraft";

    QTest::newRow("blanks around title and notes")
        << header(12, 48, "   Rivers of Europe  ", "  Pencils only.\r\nNo phones.  ", signature)
        << Test << "Rivers of Europe"
        << "12"
        << "48"
        << "Pencils only.\nNo phones.";
    // The prefix is 10 bytes long, so the signature starts at byte 572 instead of 562. Empty notes
    // in a real test stay empty and do not turn into a dash.
    QTest::newRow("signature in the middle of its field")
        << header(3, 7, "Fractions", "", "made with " + signature + " 2.0") << Test << "Fractions"
        << "3"
        << "7"
        << "";
    QTest::newRow("counts are signed")
        << header(-2, -300, "Damaged", "", signature) << Test << "Damaged"
        << "-2"
        << "-300"
        << "";
    // 253 is stored as FD 00; a reader that sign-extended the low byte would show -3. 32767 is the
    // largest value the field can hold.
    QTest::newRow("high byte of the count")
        << header(253, 32767, "Long", "", signature) << Test << "Long"
        << "253"
        << "32767"
        << "";
    QTest::newRow("signature in other letter case")
        << header(12, 48, "Rivers", "", "orbel&tavin quizcraft") << NotATest
        << "This is not a Test File!"
        << "-"
        << "-"
        << "-";
    // The text is present at 410 but the field at 562 is blank, so a search through the whole
    // record would wrongly accept this file.
    QTest::newRow("signature in the title instead")
        << header(12, 48, signature, "", "") << NotATest << "This is not a Test File!"
        << "-"
        << "-"
        << "-";
    // Leaves 572 bytes: count and title are complete, but only 10 of the signature's 21 characters
    // remain.
    QTest::newRow("signature cut off by the end of the file")
        << header(12, 48, "Rivers", "", signature).left(562 + 10) << NotATest
        << "This is not a Test File!"
        << "-"
        << "-"
        << "-";
    // The length is given because the data holds a zero byte. The literal is split because a and b
    // are hex digits and would otherwise be read as part of the \x00 escape.
    QTest::newRow("a few bytes") << QByteArray("\x0c\x00"
                                               "ab",
                                               4)
                                 << NotATest << "This is not a Test File!"
                                 << "-"
                                 << "-"
                                 << "-";
    QTest::newRow("empty file") << QByteArray() << NotATest << "This is not a Test File!"
                                << "-"
                                << "-"
                                << "-";
    QTest::newRow("text file") << QByteArray("Shopping list:\r\nmilk\r\n") << NotATest
                               << "This is not a Test File!"
                               << "-"
                               << "-"
                               << "-";
}

void TestTestPreview::fileContents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TestPreview::Kind, kind);
    QFETCH(QString, title);
    QFETCH(QString, questions);
    QFETCH(QString, points);
    QFETCH(QString, notes);

    const QString path = write(QStringLiteral("fixture.tst"), bytes);
    QVERIFY(!path.isEmpty());
    const TestPreview preview = TestPreview::ofFile(path);
    QCOMPARE(preview.kind, kind);
    QCOMPARE(preview.title, title);
    QCOMPARE(preview.questions, questions);
    QCOMPARE(preview.points, points);
    QCOMPARE(preview.notes, notes);
}

// What the composer writes is what the dialog previews.
void TestTestPreview::writtenTest()
{
    QVector<TestRecord> questions(2);
    questions[0].number = 1;
    questions[1].number = 2;
    const QString path = m_dir.filePath(QStringLiteral("written.tst"));
    QString error;
    // The records get numbers but no points, so the 15 expected below has to come from the total
    // passed here, not from a sum over the questions.
    QVERIFY2(WriteTestFile(path, 2, QStringLiteral(" Calculators allowed "), QStringLiteral("pw"),
                           15, QStringLiteral("  Algebra 1 "), questions, &error),
             qPrintable(error));
    const TestPreview preview = TestPreview::ofFile(path);
    QCOMPARE(preview.kind, TestPreview::Kind::Test);
    QCOMPARE(preview.title, QStringLiteral("Algebra 1"));
    QCOMPARE(preview.questions, QStringLiteral("2"));
    QCOMPARE(preview.points, QStringLiteral("15"));
    QCOMPARE(preview.notes, QStringLiteral("Calculators allowed"));
}

void TestTestPreview::notAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("folder named like a test") << "folder.tst"
                                              << "Cannot be read: It is a folder, not a file.";
    // notAFile() creates the other entries but never this one.
    QTest::newRow("missing file") << "gone.tst"
                                  << "Cannot be read: The file does not exist.";
#ifndef Q_OS_WIN
    // Opening a named pipe would wait until somebody writes to it.
    QTest::newRow("named pipe") << "pipe.tst"
                                << "Cannot be read: It is not a plain file.";
#endif
}

// Instead of four empty fields, the title field says in one line why there is nothing to see.
void TestTestPreview::notAFile()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    // Runs again for every row; mkpath also succeeds when the folder already exists.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.tst")));
#ifndef Q_OS_WIN
    const QByteArray pipe = QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.tst")));
    // mkfifo fails on an existing path, so only the first row creates the pipe.
    if (!QFileInfo::exists(QString::fromLocal8Bit(pipe)))
        QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
#endif
    const TestPreview preview = TestPreview::ofFile(m_dir.filePath(name));
    QCOMPARE(preview.kind, TestPreview::Kind::Unreadable);
    QCOMPARE(preview.title, title);
    QVERIFY(preview.questions.isEmpty());
    QVERIFY(preview.points.isEmpty());
    QVERIFY(preview.notes.isEmpty());
}

void TestTestPreview::unreadableFile()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no read permission bit to take away");
#else
    // Permission bits do not stop root from reading, so the expected failure could not occur.
    if (geteuid() == 0)
        QSKIP("root reads every file");
    // The header is a valid test, so only the missing permission can keep the preview from being
    // of kind Test.
    const QString path
        = write(QStringLiteral("locked.tst"), header(1, 1, "Locked", "", "Orbel&Tavin QuizCraft"));
    QVERIFY(!path.isEmpty());
    QVERIFY(QFile::setPermissions(path, QFile::Permissions()));
    const TestPreview preview = TestPreview::ofFile(path);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the file locked.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(preview.kind, TestPreview::Kind::Unreadable);
    QCOMPARE(preview.title, QStringLiteral("Cannot be read: Permission denied"));
    QVERIFY(preview.questions.isEmpty());
#endif
}

QTEST_GUILESS_MAIN(TestTestPreview)
#include "tst_testpreview.moc"
