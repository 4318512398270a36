// Texts in fields: Windows-1252 one byte per character, CR LF line breaks, widths, and the
// zero byte that ends a field for every reader.
#include "cp1252.h"
#include "formatfixtures.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QTest>

// Most tests work on fields in memory; throughAFile takes the same conversions through the writer
// and the reader. No state is shared, so the tests can run in any order. Two slots have the names
// of the free functions they test, which is why those are called with a leading :: inside the
// class.
class TestTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedBytes_data();
    void storedBytes();
    void throughAFile();
    void widths_data();
    void widths();
    void fieldEndsAtZeroByte();
    void everyByteSurvives();
    void storedLength_data();
    void storedLength();
    void trimBlanks_data();
    void trimBlanks();
};

void TestTexts::storedBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("e acute") << "café" << QByteArray("caf\xE9") << "café";
    // The euro sign is one of the characters Windows-1252 keeps between 0x80 and 0x9F, where
    // Latin-1 has control codes, so a Latin-1 conversion would fail this row.
    QTest::newRow("euro sign") << "5 €" << QByteArray("5 \x80") << "5 €";
    QTest::newRow("curly quotes") << "“Yes”" << QByteArray("\x93Yes\x94") << "“Yes”";
    // The literal is split because a hex escape takes in every hex digit that follows: "\x96b"
    // would be read as one escape.
    QTest::newRow("en dash and ellipsis") << "a–b…"
                                          << QByteArray("a\x96"
                                                        "b\x85")
                                          << "a–b…";
    QTest::newRow("line break is CR LF") << "one\ntwo" << QByteArray("one\r\ntwo") << "one\ntwo";
    // A CR LF pair must not grow into CR CR LF, and it is read back as a plain line feed, so the
    // text returned differs from the text given.
    QTest::newRow("CR LF given stays CR LF")
        << "one\r\ntwo" << QByteArray("one\r\ntwo") << "one\ntwo";
    QTest::newRow("tab stays") << "a\tb" << QByteArray("a\tb") << "a\tb";
}

void TestTexts::storedBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    AnswerSlot slot;
    slot.setText(text);
    QByteArray expected(150, ' ');
    expected.replace(0, bytes.size(), bytes);
    // The length is passed because a full field has no zero byte to end it.
    QCOMPARE(QByteArray(slot.text.data(), 150), expected);
    // Reading keeps the padding. Its length follows from the stored bytes, not the characters:
    // "one\ntwo" has 7 characters but 8 bytes, so 142 blanks follow.
    QCOMPARE(slot.textValue(), readBack + QString(150 - bytes.size(), QLatin1Char(' ')));
}

void TestTexts::throughAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("texts.tst"));
    TestRecord q;
    q.number = 1;
    q.setText(QStringLiteral("Où est le “Café”?\nTwo lines."));
    q.slots[0].setText(QStringLiteral("10 €"));
    q.slots[0].points = 1;
    QVERIFY(WriteTestFile(path, 1, QStringLiteral("Notes é\nline 2"), QStringLiteral("pw"), 1,
                          QStringLiteral("Prüfung – 1"), { q }));
    const QByteArray bytes = Fixture::contents(path);
    // The notes start right after the two-byte count. Their 14 characters take 15 bytes because of
    // the line break.
    QCOMPARE(bytes.mid(2, 15), QByteArray("Notes \xE9\r\nline 2"));
    QCOMPARE(bytes.mid(410, 11),
             QByteArray("Pr\xFC"
                        "fung \x96 1"));
    // The first question is the second record and its text follows the two-byte number. The 29
    // bytes count the line break as two.
    QCOMPARE(bytes.mid(1170 + 2, 29),
             QByteArray("O\xF9 est le \x93"
                        "Caf\xE9\x94?\r\nTwo lines."));

    TestFileContents contents;
    QString error;
    QVERIFY2(ReadTestFile(path, &contents, &error), qPrintable(error));
    const TestHeader header = TestHeader::from(contents.header);
    // The header's texts compare equal without trimming, whereas textValue of a question or a slot
    // still carries its padding and goes through trimBlanks.
    QCOMPARE(header.title, QStringLiteral("Prüfung – 1"));
    QCOMPARE(header.notes, QStringLiteral("Notes é\nline 2"));
    QCOMPARE(::trimBlanks(contents.questions.at(0).textValue()),
             QStringLiteral("Où est le “Café”?\nTwo lines."));
    QCOMPARE(::trimBlanks(contents.questions.at(0).slots[0].textValue()), QStringLiteral("10 €"));
}

void TestTexts::widths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("question of 256 fills the field")
        << 256 << QString(256, QLatin1Char('q')) << QByteArray(256, 'q');
    // 200 a and 56 b make 256; the last 44 b are cut.
    QTest::newRow("notes of 300 keep their first 256")
        << 256 << QString(200, QLatin1Char('a')) + QString(100, QLatin1Char('b'))
        << QByteArray(200, 'a') + QByteArray(56, 'b');
    QTest::newRow("answer of 150 fills the field")
        << 150 << QString(150, QLatin1Char('w')) << QByteArray(150, 'w');
    QTest::newRow("answer of 151 loses its last")
        << 150 << QString(150, QLatin1Char('w')) + "x" << QByteArray(150, 'w');
    // 148 w and the two bytes of the line break fill all 150, so the x is dropped although the
    // text has just 150 characters.
    QTest::newRow("line breaks count two")
        << 150 << QString(148, QLatin1Char('w')) + "\nx" << QByteArray(148, 'w') + "\r\n";
    QTest::newRow("empty text is blanks") << 150 << QString() << QByteArray(150, ' ');
}

void TestTexts::widths()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    QByteArray field(width + 4, '\x7F'); // guard bytes after the field must stay untouched
    // Writes exactly width bytes, text and blanks together, with no terminating zero. The guard
    // bytes would show one.
    setFieldText(field.data(), width, text);
    QCOMPARE(field.left(width), stored);
    QCOMPARE(field.mid(width), QByteArray(4, '\x7F'));
}

void TestTexts::fieldEndsAtZeroByte()
{
    // The explicit length keeps the bytes after the zero; built from the literal alone, the array
    // would stop at "abc".
    const QByteArray field("abc\0def", 7);
    QCOMPARE(fieldText(field.constData(), int(field.size())), QStringLiteral("abc"));
    QCOMPARE(fieldText(QByteArray(150, '\0').constData(), 150), QString());
    // A field with no zero byte is read to its width and not one byte further.
    const QByteArray full = QByteArray(10, 'x') + "TAIL";
    QCOMPARE(fieldText(full.constData(), 10), QString(10, QLatin1Char('x')));

    // A new slot counts as no answer, while one set to an empty text holds blanks and counts as an
    // answer. Readers depend on this difference to keep the answers in their places.
    AnswerSlot empty;
    QVERIFY(empty.isEmptyAnswer());
    AnswerSlot typedEmpty;
    typedEmpty.setText(QString());
    QVERIFY(!typedEmpty.isEmptyAnswer());
}

void TestTexts::everyByteSurvives()
{
    // Whatever a file holds comes back unchanged when written again, the five positions
    // Windows-1252 leaves undefined included.
    for (int b = 1; b < 256; ++b) {
        // Zero is left out of the loop because it ends a field and so cannot be part of a text.
        const QByteArray one(1, char(b));
        const QString text = Cp1252::decode(one);
        QCOMPARE(text.size(), 1);
        QVERIFY2(Cp1252::canEncode(text), qPrintable(QString::number(b)));
        QCOMPARE(Cp1252::encode(text), one);
    }
    QVERIFY(!Cp1252::canEncode(QStringLiteral("ω")));
    // The emoji lies outside the 16-bit range and takes two QChars, so this also covers surrogate
    // pairs, after a character that can be encoded.
    QVERIFY(!Cp1252::canEncode(QStringLiteral("a😀")));
    QCOMPARE(Cp1252::filtered(QStringLiteral("aωb")), QStringLiteral("ab"));
}

void TestTexts::storedLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("plain") << "abc" << 3;
    QTest::newRow("line break") << "a\nb" << 4;
    // Four characters and four bytes: the existing CR is not counted twice.
    QTest::newRow("CR LF") << "a\r\nb" << 4;
    QTest::newRow("non-ASCII is one byte") << "é€" << 2;
}

void TestTexts::storedLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(::storedLength(text), length);
    // Filled with zeros first, so the blanks found after the text must have been written by
    // setFieldText. For "a\nb" the text ends at 4 and 60 blanks follow, which ties storedLength to
    // what is really stored.
    QByteArray field(64, '\0');
    setFieldText(field.data(), 64, text);
    QCOMPARE(field.mid(length), QByteArray(64 - length, ' '));
}

void TestTexts::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("both ends") << "  a b  "
                               << "a b";
    // Trimming stops at the line breaks, so just the outer blanks go. QString::trimmed would take
    // the line breaks and tabs too.
    QTest::newRow("line breaks stay") << " \na\n "
                                      << "\na\n";
    QTest::newRow("tabs stay") << "\ta\t"
                               << "\ta\t";
    QTest::newRow("only blanks") << "    "
                                 << "";
}

void TestTexts::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(::trimBlanks(text), trimmed);
}

// These tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
