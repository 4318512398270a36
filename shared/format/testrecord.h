#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>

class QIODevice;

// The fixed-size record that a test file is made of: record 1 is the header, records 2 to
// N + 1 hold the questions. Texts are kept as the raw bytes of their fields, so that the
// difference between a never-filled field (zero bytes) and an empty text (blanks) survives
// a round trip.
namespace TestFormat {
constexpr int RecordSize = 1170;
constexpr int QuestionWidth = 256;
constexpr int AnswerWidth = 150;
constexpr int SlotCount = 6;
constexpr int AnswerCount = 5;
constexpr int MaxQuestions = 253;
constexpr int MaxTotalPoints = 32767;
constexpr int MinPoints = -99;
constexpr int MaxPoints = 100;
constexpr int TitleBoxLength = 100;
constexpr int PasswordBoxLength = 10;
constexpr int StoredPasswordLength = 9;
constexpr const char Signature[] = "Orbel&Tavin QuizCraft";

// Field offsets within a record.
constexpr int NumberOffset = 0;
constexpr int TextOffset = 2;
constexpr int slotTextOffset(int i)
{
    return 258 + 152 * i;
}
constexpr int slotPointsOffset(int i)
{
    return 408 + 152 * i;
}
static_assert(2 + QuestionWidth + SlotCount * (AnswerWidth + 2) == RecordSize);
} // namespace TestFormat

// A field's text: its bytes up to the first zero byte, decoded from Windows-1252, with each
// stored CR LF turned into "\n".
QString fieldText(const char *field, int width);
// Stores text blank-padded and cut to the field's width; "\n" is stored as CR LF.
void setFieldText(char *field, int width, const QString &text);
// The number of bytes text takes in a field: a line break counts as two.
int storedLength(const QString &text);
// Removes blanks (code 32) at both ends; other white space stays.
QString trimBlanks(const QString &text);
// A points value as the whole number the composer stores for it: the nearest one, an exact
// half going to the even neighbour (2.5 is stored as 2, 3.5 as 4). Not bounded; infinities
// and NaN come back as they are.
double wholePoints(double value);

struct AnswerSlot
{
    std::array<char, TestFormat::AnswerWidth> text{};
    qint16 points = 0;

    QString textValue() const { return fieldText(text.data(), TestFormat::AnswerWidth); }
    void setText(const QString &value)
    {
        setFieldText(text.data(), TestFormat::AnswerWidth, value);
    }
    // An empty answer holds zero bytes and 0 points: nothing is shown for it.
    bool isEmptyAnswer() const { return text[0] == 0; }
    void clear() { *this = AnswerSlot(); }

    bool operator==(const AnswerSlot &other) const
    {
        return text == other.text && points == other.points;
    }
};

struct TestRecord
{
    qint16 number = 0;
    std::array<char, TestFormat::QuestionWidth> text{};
    std::array<AnswerSlot, TestFormat::SlotCount> slots{};

    QString textValue() const { return fieldText(text.data(), TestFormat::QuestionWidth); }
    void setText(const QString &value)
    {
        setFieldText(text.data(), TestFormat::QuestionWidth, value);
    }

    QByteArray toBytes() const;
    // Bytes beyond size read as zero bytes.
    static TestRecord fromBytes(const char *data, qsizetype size);
    static TestRecord fromBytes(const QByteArray &bytes)
    {
        return fromBytes(bytes.constData(), bytes.size());
    }
    // Fills this fresh record with up to one record from the device's position; what the
    // device does not hold stays zero. Returns the number of bytes read, -1 on failure.
    qint64 readFrom(QIODevice &device);
    // The count records that follow one another from the device's position, as one read
    // where the memory layout allows it; what the device does not hold reads as zero bytes.
    // When the read fails, *failed is set and every record is a zero record.
    static QVector<TestRecord> readMany(QIODevice &device, int count, bool *failed);

    bool operator==(const TestRecord &other) const
    {
        return number == other.number && text == other.text && slots == other.slots;
    }
    bool operator!=(const TestRecord &other) const { return !(*this == other); }
};

// What the header record tells the readers that show a test: question count, total points,
// title and notes (both with blanks at both ends removed).
struct TestHeader
{
    qint16 count = 0;
    qint16 totalPoints = 0;
    QString title;
    QString notes;

    static TestHeader from(const TestRecord &header);
};
