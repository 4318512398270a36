/*
 * Turns a finished attempt into one CSV record and back, and refuses a record whose fields do not
 * agree with each other. Writing goes from rowFields, which gives the fields their order and
 * protects the free texts, to recordLine, which quotes them and ends the line. Reading starts from
 * fields already split and runs them through rowFromFields, whose checks accept only the forms the
 * writing side produces or close to them. Nothing here opens a file or keeps state between calls,
 * so the column order and the text formats are the whole contract between the two directions.
 */
#include "resultrow.h"

#include "csvreader.h"

#include <QCryptographicHash>

namespace {

// The position of a name is its column number: rowFields writes in this order, and rowFromFields
// reads by these indexes and takes the name for its messages from here. A column moved or added
// has to change in all three places.
const char *const FixedNames[ResultsCsv::FixedColumns]
    = { "finished",        "name",  "title",      "test_sha256", "questions",
        "greatest_points", "score", "percentage", "correct",     "incorrect" };

bool startsFormula(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-')
        || c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// Apostrophes, then a formula character: the texts that carry a protecting apostrophe when
// written. Counting the apostrophes already there keeps the round trip exact for a text that
// itself begins with "'=".
bool needsProtection(const QString &text)
{
    // "'=x" stops at index 1 on "=" and needs protection; "'tis" stops on "t" and does not. A text
    // of apostrophes alone, or an empty one, runs to the end and needs none.
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('\''))
        ++i;
    return i < text.size() && startsFormula(text.at(i));
}

bool parseInt(const QString &text, int min, int max, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    // A leading plus is refused because QString::number never writes one. *value is left alone on
    // failure.
    if (!ok || v < min || v > max || text.startsWith(QLatin1Char('+')))
        return false;
    *value = v;
    return true;
}

bool validLetters(const QString &letters)
{
    // A null last means no letter came before. Each later letter must be greater than the one
    // before it, so "ac" passes while "ca" and "aa" fail; an empty text passes as a question
    // without an answer.
    QChar last;
    for (const QChar c : letters) {
        if (c < QLatin1Char('a') || c > QLatin1Char('e') || (!last.isNull() && c <= last))
            return false;
        last = c;
    }
    return true;
}

// Capital hex digits are refused, so that equal files always compare equal as text; sha256Text
// writes small ones.
bool validSha(const QString &text)
{
    if (text.size() != 64)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

bool validPercentage(const QString &text)
{
    // "0.00%" in any locale: digits, one separator, two digits, the sign.
    if (text.size() < 5 || !text.endsWith(QLatin1Char('%')))
        return false;
    // The separator stands before two digits and the sign: in "47.50%", six characters long, it is
    // at index 2. The length check above keeps this at 1 or more, so at least one digit comes
    // first.
    const int separator = int(text.size()) - 4;
    for (int i = 0; i < text.size() - 1; ++i) {
        if (i == separator)
            continue;
        if (!text.at(i).isDigit())
            return false;
    }
    return !text.at(separator).isDigit();
}

} // namespace

bool ResultRow::operator==(const ResultRow &other) const
{
    // QDateTime compares moments, so 15:00+01:00 equals 14:00+00:00. The offsets are compared too
    // because the two are written as different texts.
    return finished == other.finished && finished.offsetFromUtc() == other.finished.offsetFromUtc()
        && name == other.name && title == other.title && testSha256 == other.testSha256
        && questionCount == other.questionCount && greatestPoints == other.greatestPoints
        && score == other.score && percentage == other.percentage && correct == other.correct
        && incorrect == other.incorrect && chosen == other.chosen;
}

namespace ResultsCsv {

QStringList headerFields(int questionCount)
{
    QStringList fields;
    fields.reserve(FixedColumns + questionCount);
    for (const char *name : FixedNames)
        fields.append(QString::fromLatin1(name));
    for (int q = 1; q <= questionCount; ++q)
        fields.append(QStringLiteral("q%1").arg(q));
    return fields;
}

bool isHeaderRow(const QStringList &fields)
{
    // Built once, on the first call. The names must match exactly, case included.
    static const QStringList fixed = headerFields(0);
    return fields.size() >= fixed.size() && fields.mid(0, fixed.size()) == fixed;
}

QStringList rowFields(const ResultRow &row)
{
    QStringList fields;
    fields.reserve(FixedColumns + row.chosen.size());
    // Only name and title are free text and get the apostrophe. A negative score stays "-3", since
    // parseInt could not read it with one. row.chosen must hold questionCount entries, or
    // rowFromFields will refuse the record.
    fields << timeText(row.finished) << cellFromText(row.name) << cellFromText(row.title)
           << row.testSha256 << QString::number(row.questionCount)
           << QString::number(row.greatestPoints) << QString::number(row.score) << row.percentage
           << QString::number(row.correct) << QString::number(row.incorrect);
    fields += row.chosen;
    return fields;
}

QByteArray recordLine(const QStringList &fields)
{
    QByteArray line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        const QByteArray field = fields.at(i).toUtf8();
        // The test for an empty field comes first because front() and back() need at least one
        // byte.
        bool quote = !field.isEmpty() && (field.front() == ' ' || field.back() == ' ');
        // Looking at single bytes is enough: in UTF-8 no byte of a longer character has the value
        // of an ASCII one.
        for (const char c : field) {
            if (c == ',' || c == '"' || c == '\n' || c == '\r') {
                quote = true;
                break;
            }
        }
        if (!quote) {
            line += field;
            continue;
        }
        line += '"';
        // The field a"b comes out as "a""b".
        for (const char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}

QString cellFromText(const QString &text)
{
    return needsProtection(text) ? QLatin1Char('\'') + text : text;
}

QString textFromCell(const QString &cell)
{
    // The cell "'=1" gives "=1" and "''=1" gives "'=1", while "'tis" keeps its apostrophe. A bare
    // "=1", which another program may have saved, has nothing to remove and stays.
    return cell.startsWith(QLatin1Char('\'')) && needsProtection(cell) ? cell.mid(1) : cell;
}

QString timeText(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    // The sign is written separately, so the division works on the absolute value: -12600 seconds
    // are 210 minutes, written as "-03:30". UTC gives "+00:00". Milliseconds are not written and
    // do not survive a round trip.
    const int minutes = qAbs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1:%2")
              .arg(minutes / 60, 2, 10, QLatin1Char('0'))
              .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString choiceLetters(const std::array<bool, 5> &chosen)
{
    QString letters;
    for (int i = 0; i < 5; ++i) {
        // Going up by position gives the ascending order validLetters demands: positions 0 and 2
        // give "ac".
        if (chosen[size_t(i)])
            letters += QLatin1Char(char('a' + i));
    }
    return letters;
}

bool rowFromFields(const QStringList &fields, ResultRow *row, QString *reason, QString *shownReason)
{
    // Returns false so that each check can end with it. The line number 0 is a filler, as only the
    // two texts are used.
    const auto fail = [reason, shownReason](const char *text,
                                            const std::function<QString(const QString &)> &fill) {
        const Csv::Problem why = Csv::problemAt(0, text, fill);
        *reason = why.reason;
        if (shownReason)
            *shownReason = why.shownReason;
        return false;
    };
    // Must come first: the checks below index columns 0 to 9 directly.
    if (fields.size() < FixedColumns)
        return fail(QT_TRANSLATE_NOOP("ResultsCsv", "has %1 fields, at least %2 expected"),
                    [&](const QString &t) { return t.arg(fields.size()).arg(FixedColumns); });
    // Filled locally and copied to *row only after the last check, so a refused record leaves the
    // caller's row as it was.
    ResultRow r;
    // A time without its offset would be read as the reader's local time: refused.
    const QString &time = fields.at(0);
    r.finished = QDateTime::fromString(time, Qt::ISODate);
    // Date and time to the second take 19 characters, and an offset such as "+01:00" puts its sign
    // six from the end. Without the length test the date "2026-12-22" would pass, its first hyphen
    // being six from the end.
    const bool hasOffset = time.size() > 19
        && (time.endsWith(QLatin1Char('Z')) || time.at(time.size() - 6) == QLatin1Char('+')
            || time.at(time.size() - 6) == QLatin1Char('-'));
    if (!r.finished.isValid() || !hasOffset)
        return fail(
            QT_TRANSLATE_NOOP("ResultsCsv",
                              "finish time \"%1\" is not an ISO 8601 time with its UTC offset"),
            [&](const QString &t) { return t.arg(time); });
    r.name = textFromCell(fields.at(1));
    r.title = textFromCell(fields.at(2));
    r.testSha256 = fields.at(3);
    if (!validSha(r.testSha256))
        return fail(QT_TRANSLATE_NOOP("ResultsCsv", "test_sha256 \"%1\" is not a SHA-256 in hex"),
                    [&](const QString &t) { return t.arg(fields.at(3)); });
    // Column 7 is absent because the percentage is kept as text. The limit of 5 * 253 follows from
    // five letters at most for each question.
    const struct
    {
        int column;
        int *value;
        int min;
        int max;
    } numbers[] = {
        { 4, &r.questionCount, 0, 253 },    { 5, &r.greatestPoints, -32768, 32767 },
        { 6, &r.score, -1000000, 1000000 }, { 8, &r.correct, 0, 5 * 253 },
        { 9, &r.incorrect, 0, 5 * 253 },
    };
    for (const auto &n : numbers) {
        if (!parseInt(fields.at(n.column), n.min, n.max, n.value))
            return fail(
                QT_TRANSLATE_NOOP("ResultsCsv", "%1 \"%2\" is not a whole number from %3 to %4"),
                [&](const QString &t) {
                    return t.arg(QString::fromLatin1(FixedNames[n.column]), fields.at(n.column))
                        .arg(n.min)
                        .arg(n.max);
                });
    }
    r.percentage = fields.at(7);
    if (!validPercentage(r.percentage))
        return fail(
            QT_TRANSLATE_NOOP("ResultsCsv", "percentage \"%1\" is not a percentage such as 47.50%"),
            [&](const QString &t) { return t.arg(r.percentage); });
    // Needs questionCount already read and within range: 3 questions make 13 fields.
    if (fields.size() != FixedColumns + r.questionCount)
        return fail(QT_TRANSLATE_NOOP("ResultsCsv", "has %1 fields, %2 expected for %3 questions"),
                    [&](const QString &t) {
                        return t.arg(fields.size())
                            .arg(FixedColumns + r.questionCount)
                            .arg(r.questionCount);
                    });
    r.chosen = fields.mid(FixedColumns);
    // Every chosen letter counts as either correct or incorrect. The answers "ac", "" and "b" make
    // 3 letters, so correct 2 with incorrect 1 fits and correct 2 with incorrect 2 is refused.
    int letters = 0;
    for (int q = 0; q < r.chosen.size(); ++q) {
        if (!validLetters(r.chosen.at(q)))
            return fail(QT_TRANSLATE_NOOP("ResultsCsv",
                                          "q%1 \"%2\" is not a set of the letters a to e in order"),
                        [&](const QString &t) { return t.arg(q + 1).arg(r.chosen.at(q)); });
        letters += int(r.chosen.at(q).size());
    }
    if (r.correct + r.incorrect != letters)
        return fail(
            QT_TRANSLATE_NOOP("ResultsCsv",
                              "correct and incorrect add up to %1, but %2 answers are chosen"),
            [&](const QString &t) { return t.arg(r.correct + r.incorrect).arg(letters); });
    *row = r;
    return true;
}

bool isRow(const QStringList &fields)
{
    // Both are thrown away; rowFromFields needs somewhere to write them.
    ResultRow row;
    QString reason;
    return rowFromFields(fields, &row, &reason);
}

QString sha256Text(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString twoDecimals(double value, const QLocale &locale)
{
    QLocale shown = locale;
    // Added to the options the locale already has. A grouped "1,234.50" with a percent sign after
    // it would fail validPercentage, which allows a single non-digit before the sign.
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', 2);
}

} // namespace ResultsCsv
