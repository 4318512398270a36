// The password transformation and the check of a typed password against a stored one.
#include "formatfixtures.h"
#include "testfile.h"

#include <QTest>

namespace {

// Follows a password from plain bytes to a stored header and back to the check of what a user
// types. The byte-level tests call ScramblePassword and UnscramblePassword directly, while the
// others build a whole header record through this helper and read it back with StoredPassword or
// PasswordMatches. Besides the password, the record holds fixed values, so two headers built here
// differ only where their passwords do. The tests share no state and can run in any order.
TestRecord headerWithPassword(const QString &password)
{
    return MakeHeaderRecord(1, QString(), password, 0, QStringLiteral("t"));
}

} // namespace

// QtTest runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus _data, so the two names must change together.
class TestPassword : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scramble_data();
    void scramble();
    void roundTrip_data();
    void roundTrip();
    void storedField();
    void storedPasswordSurvivesResave();
    void matches_data();
    void matches();
};

// In the first row the letters rise as fast as the shift: 97 - 1 - 7, 98 - 2 - 7 and 99 - 3 - 7
// are all 89, 'Y'. The blank at position 4 gives 32 - 4 - 7 = 21, or 0x15.
void TestPassword::scramble_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("stored");

    // Worked by hand: the byte at position p (from 1) becomes c - p - 7; blanks pad to ten.
    QTest::newRow("three letters")
        << QByteArray("abc") << QByteArray("YYY\x15\x14\x13\x12\x11\x10", 9);
    QTest::newRow("empty is nine shifted blanks")
        << QByteArray() << QByteArray("\x18\x17\x16\x15\x14\x13\x12\x11\x10", 9);
    // Z is 90, so position 1 gives 82 ('R') and position 9 gives 74 ('J'); a tenth character
    // leaves no trace in the stored bytes.
    QTest::newRow("ten keep nine") << QByteArray("ZZZZZZZZZZ") << QByteArray("RQPONMLKJ");
    QTest::newRow("longer than ten") << QByteArray("ZZZZZZZZZZZZZZ") << QByteArray("RQPONMLKJ");
    QTest::newRow("Windows-1252 high byte")
        << QByteArray("\xE9") // é
        << QByteArray("\xE1\x17\x16\x15\x14\x13\x12\x11\x10", 9);
    // Only a control character is too small to shift; it wraps within the byte.
    QTest::newRow("control character wraps")
        << QByteArray("\x03") << QByteArray("\xFB\x17\x16\x15\x14\x13\x12\x11\x10", 9);
}

void TestPassword::scramble()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, stored);
    QCOMPARE(ScramblePassword(password), stored);
    // The fixture's own scrambling has to agree as well, because hand-made headers elsewhere rely
    // on it.
    QCOMPARE(ScramblePassword(password), Fixture::scrambled(password));
}

void TestPassword::roundTrip_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("back");

    QTest::newRow("nine") << QByteArray("abcdefghi") << QByteArray("abcdefghi");
    QTest::newRow("ten characters keep nine")
        << QByteArray("abcdefghij") << QByteArray("abcdefghi");
    // The length is not stored: padding blanks are scrambled like typed ones, so they come back as
    // part of the password.
    QTest::newRow("three come back padded with six blanks")
        << QByteArray("abc") << QByteArray("abc      ");
    QTest::newRow("blanks at both ends") << QByteArray(" ab ") << QByteArray(" ab      ");
    QTest::newRow("every printable ASCII character")
        << QByteArray("~!09AZaz ") << QByteArray("~!09AZaz ");
    QTest::newRow("high bytes") << QByteArray("\xFF\x80\xA0") << QByteArray("\xFF\x80\xA0      ");
    // The shift wraps both ways: 0x01 at position 1 is stored as 0xF9, and adding 8 again gives
    // 0x101, cut to 0x01.
    QTest::newRow("control characters") << QByteArray("\x01\x1F") << QByteArray("\x01\x1F       ");
}

// The lowest byte a printable password can store is a blank at position 9, 32 - 9 - 7 = 16, which
// is why the zero check holds for those rows.
void TestPassword::roundTrip()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, back);
    const QByteArray stored = ScramblePassword(password);
    QCOMPARE(stored.size(), 9);
    // The reader takes ten characters: the nine stored ones and the blank after them.
    QCOMPARE(UnscramblePassword(stored + ' '), back);
    // Printable passwords never produce a zero byte, which would end the field for a reader.
    if (!password.contains('\x01') && !password.contains('\x1F'))
        QVERIFY(!stored.contains('\0'));
}

void TestPassword::storedField()
{
    const TestRecord header = headerWithPassword(QStringLiteral("secret"));
    // Slot 0 of the header carries the password. The explicit length takes the field's full 150
    // bytes, whatever they contain.
    const QByteArray field(header.slots[0].text.data(), 150);
    QCOMPARE(field.left(9), Fixture::scrambled("secret"));
    // The 141 bytes after the scrambled nine are plain blanks, not shifted ones.
    QCOMPARE(field.mid(9), QByteArray(141, ' '));
    // The padding is dropped on reading, so six letters come back as six and not as nine.
    QCOMPARE(StoredPassword(header), QStringLiteral("secret"));
    QCOMPARE(StoredPassword(headerWithPassword(QStringLiteral("abcdefghij"))),
             QStringLiteral("abcdefghi"));
    // The euro sign is the single byte 0x80 in Windows-1252 but has no place in Latin-1, so this
    // fails if the wrong 8-bit encoding is used.
    QCOMPARE(StoredPassword(headerWithPassword(QStringLiteral("€uro"))), QStringLiteral("€uro"));
}

void TestPassword::storedPasswordSurvivesResave()
{
    // The composer fills its password boxes from the file and writes them back on Save: the
    // password must still open the test afterwards.
    const QString saved = QStringLiteral(" abc");
    const TestRecord opened = headerWithPassword(saved);
    QCOMPARE(StoredPassword(opened), saved);
    // Built from what was read back, not from the original text, so a blank lost in reading would
    // show up here.
    const TestRecord resaved = headerWithPassword(StoredPassword(opened));
    QVERIFY(PasswordMatches(resaved, saved));
    QCOMPARE(QByteArray(resaved.slots[0].text.data(), 150),
             QByteArray(opened.slots[0].text.data(), 150));
}

// Typed text must match in case and in blanks, but only as far as the nine characters the file can
// keep.
void TestPassword::matches_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("same") << "secret"
                          << "secret" << true;
    QTest::newRow("letter case counts") << "secret"
                                        << "Secret" << false;
    QTest::newRow("one letter more") << "secret"
                                     << "secrets" << false;
    QTest::newRow("one letter less") << "secret"
                                     << "secre" << false;
    QTest::newRow("ten characters typed in full") << "abcdefghij"
                                                  << "abcdefghij" << true;
    // The file keeps nine; the tenth cannot be told apart.
    QTest::newRow("ten characters, tenth differs") << "abcdefghij"
                                                   << "abcdefghiX" << true;
    // The ninth character is the last one that counts, so a difference there must still refuse.
    QTest::newRow("ten characters, ninth differs") << "abcdefghij"
                                                   << "abcdefghXj" << false;
    QTest::newRow("leading blank typed again") << " abc"
                                               << " abc" << true;
    QTest::newRow("trailing blank typed again") << "abc "
                                                << "abc " << true;
    // A leading blank moves every letter one position on, and so changes the shift each one gets.
    QTest::newRow("leading blank left out") << " abc"
                                            << "abc" << false;
    QTest::newRow("blanks only") << "   "
                                 << "   " << true;
    QTest::newRow("Windows-1252 characters") << "€ßé“”"
                                             << "€ßé“”" << true;
    QTest::newRow("empty typed for a real password") << "secret"
                                                     << "" << false;
}

void TestPassword::matches()
{
    QFETCH(QString, saved);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // The saved password goes through a complete header, so the field's padding is part of what is
    // compared.
    QCOMPARE(PasswordMatches(headerWithPassword(saved), typed), accepted);
}

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_password.moc"
