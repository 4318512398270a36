/*
 * Turns test records into JSON text, and JSON text back into records together with a list of what
 * is wrong with it. On the way out, toJson builds the object and toJsonText lays it out in a fixed
 * field order. On the way in, fromJson stops early at text that does not parse or is no object;
 * past that point it notes problems and carries on, so the test it returns can be partly filled
 * and counts only if the list gained nothing. Both directions trim the blanks around texts alike,
 * while the password exists on the way in only.
 */
#include "testjson.h"

#include "cp1252.h"
#include "toolmessages.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Letters for the messages, indexed by an answer's position; AnswerCount must not exceed their
// number.
const QString AnswerLetters = QStringLiteral("abcde");

// What build says of a test it refuses; the field names ("title", "total_points") are the
// JSON's own and stay as they are.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TestJson)
};

// The place of a byte offset, counted in characters as an editor shows them: the bytes
// that continue a UTF-8 character do not move the column.
QString lineAndColumn(const QByteArray &json, qsizetype offset)
{
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < offset && i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json.at(i));
        if (byte == '\n') {
            ++line;
            // Of the two bytes of "é", C3 and A9, the first moves the column and the second does
            // not, since A9 & C0 is 80.
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return Texts::tr("line %1, column %2").arg(line).arg(column);
}

// QJsonDocument keeps only one of two equal keys in an object and drops the other without a
// word, so a field given twice by hand would silently lose one of its values. Walks the text
// (already known to be well-formed) and reports every key met again in the same object.
void findRepeatedKeys(const QByteArray &json, QStringList *problems)
{
    struct Level
    {
        // Tells objects from lists, because a comma announces a new key in an object but just
        // another element in a list.
        bool object = false;
        // True from an opening brace or a comma until the next string, which is then a key. A
        // string met while this is false is a value.
        bool expectKey = false;
        QSet<QString> keys;
    };
    // A stack with one entry for each object or list still open. Every object has its own key set,
    // so "text" in two different answers is no repetition.
    QVector<Level> levels;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '{' || c == '[') {
            levels.append(Level{ c == '{', c == '{', {} });
        } else if (c == '}' || c == ']') {
            if (!levels.isEmpty())
                levels.removeLast();
        } else if (c == ',') {
            if (!levels.isEmpty() && levels.last().object)
                levels.last().expectKey = true;
        } else if (c == '"') {
            const qsizetype start = i;
            // Runs to the closing quote, so that braces and commas inside a string do not reach
            // the branches above. A backslash skips the character after it, which keeps an escaped
            // quote from ending the string.
            for (++i; i < json.size() && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\')
                    ++i;
            }
            if (levels.isEmpty() || !levels.last().expectKey)
                continue;
            // Cleared before the value is reached: in {"a": "a"} the second string must not be
            // taken for a repeated key.
            levels.last().expectKey = false;
            // Qt decodes the key's escapes, so that "\u0074itle" is met as "title".
            const QByteArray token = '[' + json.mid(start, i - start + 1) + ']';
            // The key is wrapped in a list because QJsonDocument parses no bare string at the top
            // level.
            const QString key = QJsonDocument::fromJson(token).array().at(0).toString();
            if (levels.last().keys.contains(key))
                problems->append(Texts::tr("%1: \"%2\" is given a second time in the same "
                                           "object; give each field once")
                                     .arg(lineAndColumn(json, start), key));
            else
                levels.last().keys.insert(key);
        }
    }
}

QString typeName(const QJsonValue &value)
{
    // The results complete messages of the form "must be ..., not %1". A missing value has the
    // type Undefined and falls through to "nothing" below.
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return Texts::tr("true or false");
    case QJsonValue::Double:
        return Texts::tr("a number");
    case QJsonValue::String:
        return Texts::tr("a text");
    case QJsonValue::Array:
        return Texts::tr("a list");
    case QJsonValue::Object:
        return Texts::tr("an object");
    case QJsonValue::Undefined:
        break;
    }
    return Texts::tr("nothing");
}

// Collects the problems of one test so that a refusal can name all of them at once.
class Checker
{
public:
    // The list is borrowed and must outlive the checker. Problems are appended and earlier entries
    // stay, so findRepeatedKeys and the checker can fill the same list.
    explicit Checker(QStringList *problems) : m_problems(problems) { }

    void add(const QString &where, const QString &what) { m_problems->append(where + ": " + what); }

    void onlyKnownFields(const QString &where, const QJsonObject &object, const QStringList &known)
    {
        // The comparison is case-sensitive, so "Title" is reported as unknown.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!known.contains(it.key()))
                add(where,
                    Texts::tr("unknown field \"%1\" (known: %2)")
                        .arg(it.key(), known.join(QStringLiteral(", "))));
        }
    }

    // A missing optional text reads as empty.
    QString text(const QString &where, const QJsonObject &object, const QString &key, bool required)
    {
        const QJsonValue value = object.value(key);
        // Undefined means that the key is absent. A key given as null is present and is refused
        // below as no text, even where the field is optional.
        if (value.isUndefined()) {
            if (required)
                add(where, Texts::tr("\"%1\" is missing").arg(key));
            return QString();
        }
        if (!value.isString()) {
            add(where + ' ' + key, Texts::tr("must be a text, not %1").arg(typeName(value)));
            // A refused value reads as empty, like a missing one, so the caller can go on. A
            // caller that also complains about empty texts must first check that the value was a
            // string, or one mistake is reported twice.
            return QString();
        }
        return value.toString();
    }

    bool wholeNumber(const QString &where, const QJsonValue &value, int *number)
    {
        const double d = value.toDouble();
        if (!value.isDouble() || !std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 1e9) {
            add(where,
                Texts::tr("must be a whole number, not %1")
                    .arg(value.isDouble() ? QString::number(d) : typeName(value)));
            // On refusal *number keeps the caller's value; the callers here start it at 0.
            return false;
        }
        *number = int(d);
        return true;
    }

    // Texts are stored one byte per character with a line break as two bytes, so the width
    // of a field bounds storedLength, and every character must exist in Windows-1252. Of a
    // secret text the positions of such characters are told, never the characters.
    void fits(const QString &where, const QString &text, int width, bool secret = false)
    {
        QStringList missing;
        bool zero = false;
        int position = 0;
        // Walks code points, not UTF-16 units, so a character beyond U+FFFF counts as one
        // position. The test against 0xFFFF has to come before the cast to char16_t, which would
        // cut such a character down to a different one.
        for (const char32_t cp : text.toUcs4()) {
            ++position;
            if (cp == 0)
                zero = true;
            else if (secret && (cp > 0xFFFF || !Cp1252::canEncode(QChar(char16_t(cp)))))
                missing.append(QString::number(position));
            else if (cp > 0xFFFF || !Cp1252::canEncode(QChar(char16_t(cp)))) {
                // The code is padded to four digits, so "ł" is shown as U+0142. A character used
                // several times is named once, whereas a secret text lists each position.
                const QString shown
                    = QStringLiteral("\"%1\" (U+%2)")
                          .arg(QString::fromUcs4(&cp, 1),
                               QString::number(uint(cp), 16).toUpper().rightJustified(4, '0'));
                if (!missing.contains(shown))
                    missing.append(shown);
            }
        }
        if (zero)
            add(where, Texts::tr("holds a zero character, which ends a text in a test file"));
        if (!missing.isEmpty() && secret)
            add(where,
                (missing.size() == 1
                     ? Texts::tr("Windows-1252 has no character for the one at position %1")
                     : Texts::tr("Windows-1252 has no character for the one at positions %1"))
                    .arg(missing.join(QStringLiteral(", "))));
        else if (!missing.isEmpty())
            add(where,
                Texts::tr("Windows-1252 has no character for %1")
                    .arg(missing.join(QStringLiteral(", "))));
        // Measured in stored bytes, not in characters: "a", a line break and "b" take 4. A text of
        // exactly the full width still fits.
        const int length = storedLength(text);
        if (secret && length > width)
            add(where,
                Texts::tr("%1 long; a password has %2")
                    .arg(ToolMessages::counted(
                             length, QT_TRANSLATE_N_NOOP("ToolMessages", "%n character(s)")),
                         ToolMessages::passwordLimit()));
        else if (length > width)
            add(where,
                Texts::tr("%1 characters long (a line break counts 2); the field holds %2")
                    .arg(length)
                    .arg(width));
    }

private:
    QStringList *m_problems;
};

// One order serves objects at all depths: a question comes out as number, text, answers and an
// answer as text, points. A name that is not listed here is written after the listed ones.
const QStringList FieldOrder = {
    QStringLiteral("title"),    QStringLiteral("notes"),     QStringLiteral("total_points"),
    QStringLiteral("password"), QStringLiteral("questions"), QStringLiteral("number"),
    QStringLiteral("text"),     QStringLiteral("points"),    QStringLiteral("answers"),
};

QByteArray scalarText(const QJsonValue &value)
{
    // Qt's writer does the escaping; only the one element of a list is kept.
    const QByteArray list = QJsonDocument(QJsonArray{ value }).toJson(QJsonDocument::Compact);
    // Cuts off the list's brackets: [5] becomes 5 and [null] becomes null.
    return list.mid(1, list.size() - 2);
}

bool isFlat(const QJsonObject &object)
{
    // An object that holds no list or object of its own, such as an answer with its text and
    // points, goes on a single line.
    for (const QJsonValue &value : object) {
        if (value.isArray() || value.isObject())
            return false;
    }
    return true;
}

void writeValue(const QJsonValue &value, int depth, QByteArray *out)
{
    // The opening bracket is written where the caller has already indented, so only the lines
    // inside and the closing bracket need blanks. At depth 1 that is 4 blanks inside and 2 before
    // the closing bracket.
    const QByteArray inner((depth + 1) * 2, ' ');
    const QByteArray outer(depth * 2, ' ');
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        // Unlisted keys all get the same rank, one past the last listed field. The sort is stable,
        // so they keep the order in which keys() gave them.
        std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
            const auto rank = [](const QString &key) {
                const int at = int(FieldOrder.indexOf(key));
                return at < 0 ? int(FieldOrder.size()) : at;
            };
            return rank(a) < rank(b);
        });
        if (keys.isEmpty()) {
            out->append("{}");
            return;
        }
        const bool flat = isFlat(object);
        out->append(flat ? "{ " : "{\n");
        for (int i = 0; i < keys.size(); ++i) {
            if (!flat)
                out->append(inner);
            // A key goes through the same writer as a value, so quotes and backslashes in it are
            // escaped too.
            out->append(scalarText(keys.at(i)));
            out->append(": ");
            writeValue(object.value(keys.at(i)), depth + 1, out);
            if (i + 1 < keys.size())
                out->append(flat ? ", " : ",\n");
        }
        out->append(flat ? " }" : "\n" + outer + "}");
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out->append("[]");
            return;
        }
        out->append("[\n");
        for (int i = 0; i < array.size(); ++i) {
            out->append(inner);
            writeValue(array.at(i), depth + 1, out);
            out->append(i + 1 < array.size() ? ",\n" : "\n");
        }
        out->append(outer + "]");
    } else {
        out->append(scalarText(value));
    }
}

} // namespace

namespace TestJson {

QByteArray toJsonText(const QJsonObject &test)
{
    QByteArray out;
    writeValue(test, 0, &out);
    // writeValue ends without a line break, so the last line of the text is closed here.
    out.append('\n');
    return out;
}

QJsonObject toJson(const TestRecord &header, const QVector<TestRecord> &questions)
{
    // The total is passed on as the header gives it, not added up again. If it disagrees with the
    // answers, fromJson will report it. No password is written although fromJson requires one, so
    // the output needs that field added before it is accepted.
    const TestHeader h = TestHeader::from(header);
    QJsonArray list;
    for (const TestRecord &q : questions) {
        QJsonArray answers;
        for (int i = 0; i < TestFormat::AnswerCount; ++i) {
            const AnswerSlot &slot = q.slots[i];
            if (slot.isEmptyAnswer()) {
                // An empty answer becomes null instead of being left out, so the list keeps its
                // AnswerCount entries and the later answers keep their letters.
                answers.append(QJsonValue());
            } else {
                answers.append(
                    QJsonObject{ { QStringLiteral("text"), trimBlanks(slot.textValue()) },
                                 { QStringLiteral("points"), slot.points } });
            }
        }
        list.append(QJsonObject{ { QStringLiteral("number"), q.number },
                                 { QStringLiteral("text"), trimBlanks(q.textValue()) },
                                 { QStringLiteral("answers"), answers } });
    }
    return QJsonObject{ { QStringLiteral("title"), h.title },
                        { QStringLiteral("notes"), h.notes },
                        { QStringLiteral("total_points"), h.totalPoints },
                        { QStringLiteral("questions"), list } };
}

BuiltTest fromJson(const QByteArray &json, QStringList *problems)
{
    BuiltTest test;
    Checker check(problems);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser's byte offset is turned into a place that can be found in an editor. Nothing
        // else is checked, as there is no document to look at.
        check.add(Texts::tr("malformed JSON at %1").arg(lineAndColumn(json, parseError.offset)),
                  parseError.errorString());
        return test;
    }
    // Has to come after the parse, because the walk relies on well-formed text. It works on the
    // raw bytes, since the parsed document no longer shows that a key was repeated.
    findRepeatedKeys(json, problems);
    if (!document.isObject()) {
        check.add(Texts::tr("the test"), Texts::tr("must be a JSON object { ... }"));
        return test;
    }
    const QJsonObject root = document.object();
    const QString top = Texts::tr("the test");
    check.onlyKnownFields(top, root,
                          { QStringLiteral("title"), QStringLiteral("notes"),
                            QStringLiteral("password"), QStringLiteral("total_points"),
                            QStringLiteral("questions") });

    // Texts lose the blanks at their ends, as dump shows them, so that a dump builds the same
    // bytes again; the password keeps its blanks, which the composer keeps as well.
    const QString givenTitle = check.text(top, root, QStringLiteral("title"), true);
    test.title = trimBlanks(givenTitle);
    // The isString test keeps a missing or mistyped title, which text() has already reported, from
    // being reported as empty too.
    if (root.value(QStringLiteral("title")).isString() && test.title.isEmpty())
        check.add(QStringLiteral("title"),
                  givenTitle.isEmpty()
                      ? Texts::tr("is empty; a test needs a title")
                      : Texts::tr("holds nothing but blanks; a test needs a title"));
    // Checked after trimming, so blanks at the ends do not count towards the width.
    check.fits(QStringLiteral("title"), test.title, TestFormat::AnswerWidth);

    test.notes = trimBlanks(check.text(top, root, QStringLiteral("notes"), false));
    check.fits(QStringLiteral("notes"), test.notes, TestFormat::QuestionWidth);

    test.password = check.text(top, root, QStringLiteral("password"), true);
    // The same guard as for the title. No trimming happens here, so a password made of blanks is
    // not empty.
    if (root.value(QStringLiteral("password")).isString() && test.password.isEmpty())
        check.add(QStringLiteral("password"),
                  Texts::tr("is empty; opening the test in the composer asks for it"));
    // The last argument keeps the characters of the password out of the messages.
    check.fits(QStringLiteral("password"), test.password, TestFormat::PasswordBoxLength, true);
    if (test.password.contains(QLatin1Char('\n')) || test.password.contains(QLatin1Char('\r')))
        check.add(QStringLiteral("password"), Texts::tr("holds a line break"));

    const QJsonValue questionsValue = root.value(QStringLiteral("questions"));
    if (questionsValue.isUndefined()) {
        check.add(top, Texts::tr("\"%1\" is missing").arg(QStringLiteral("questions")));
    } else if (!questionsValue.isArray()) {
        check.add(QStringLiteral("questions"),
                  Texts::tr("must be a list, not %1").arg(typeName(questionsValue)));
    } else {
        const QJsonArray list = questionsValue.toArray();
        if (list.isEmpty())
            check.add(QStringLiteral("questions"),
                      Texts::tr("the list is empty; a test needs at least one question"));
        // A list that is too long is reported and still walked to its end, so the problems in all
        // its questions are named.
        if (list.size() > TestFormat::MaxQuestions)
            check.add(QStringLiteral("questions"),
                      Texts::tr("%1; a test file holds at most %2")
                          .arg(ToolMessages::counted(
                              list.size(), QT_TRANSLATE_N_NOOP("ToolMessages", "%n question(s)")))
                          .arg(TestFormat::MaxQuestions));
        for (int q = 0; q < list.size(); ++q) {
            const QString where = Texts::tr("question %1").arg(q + 1);
            TestRecord record;
            // The number comes from the place in the list, never from the "number" field. The cap
            // matters for lists beyond the limit: place 32768 would turn into -32768 in a qint16.
            record.number = qint16(qMin(q + 1, int(std::numeric_limits<qint16>::max())));
            const QJsonValue value = list.at(q);
            if (!value.isObject()) {
                check.add(
                    where,
                    Texts::tr("must be an object { \"text\": ..., \"answers\": [...] }, not %1")
                        .arg(typeName(value)));
                // An unusable entry still adds a record, so the records stay in step with the
                // places in the list.
                test.questions.append(record);
                continue;
            }
            const QJsonObject object = value.toObject();
            check.onlyKnownFields(
                where, object,
                { QStringLiteral("number"), QStringLiteral("text"), QStringLiteral("answers") });
            // "number" may be left out; when given, it must equal the place counted from 1. Moving
            // a question within the list therefore means renumbering or dropping the field.
            if (object.contains(QStringLiteral("number"))) {
                int number = 0;
                if (check.wholeNumber(where + " number", object.value(QStringLiteral("number")),
                                      &number)
                    && number != q + 1)
                    check.add(where,
                              Texts::tr("\"number\" is %1, but it stands at place %2 of the list")
                                  .arg(number)
                                  .arg(q + 1));
            }
            const QString text
                = trimBlanks(check.text(where, object, QStringLiteral("text"), true));
            check.fits(where + " text", text, TestFormat::QuestionWidth);
            record.setText(text);

            const QJsonValue answersValue = object.value(QStringLiteral("answers"));
            if (answersValue.isUndefined()) {
                check.add(where, Texts::tr("\"%1\" is missing").arg(QStringLiteral("answers")));
            } else if (!answersValue.isArray()) {
                check.add(where + " answers",
                          Texts::tr("must be a list, not %1").arg(typeName(answersValue)));
            } else {
                const QJsonArray answers = answersValue.toArray();
                if (answers.size() != TestFormat::AnswerCount)
                    check.add(where,
                              Texts::tr("%1; a question has exactly %2 (null for an empty one)")
                                  .arg(ToolMessages::counted(
                                      answers.size(),
                                      QT_TRANSLATE_N_NOOP("ToolMessages", "%n answer(s)")))
                                  .arg(TestFormat::AnswerCount));
                // Keeps i within the list as well as within record.slots. Of a list with too few
                // answers those present are checked, and of one with too many the surplus is not
                // looked at.
                const int n = qMin(int(answers.size()), TestFormat::AnswerCount);
                for (int i = 0; i < n; ++i) {
                    const QString at
                        = Texts::tr("question %1, answer %2").arg(q + 1).arg(AnswerLetters.at(i));
                    const QJsonValue answer = answers.at(i);
                    // The slot keeps the state it was constructed with.
                    if (answer.isNull())
                        continue;
                    if (!answer.isObject()) {
                        check.add(at,
                                  Texts::tr("must be null or an object { \"text\": ..., "
                                            "\"points\": ... }, not %1")
                                      .arg(typeName(answer)));
                        continue;
                    }
                    const QJsonObject a = answer.toObject();
                    check.onlyKnownFields(at, a,
                                          { QStringLiteral("text"), QStringLiteral("points") });
                    const QString answerText
                        = trimBlanks(check.text(at, a, QStringLiteral("text"), true));
                    check.fits(at + " text", answerText, TestFormat::AnswerWidth);
                    // Missing points count as 0 without a complaint, and points that wholeNumber
                    // refused stay at 0 as well.
                    int points = 0;
                    if (a.contains(QStringLiteral("points"))
                        && check.wholeNumber(at + " points", a.value(QStringLiteral("points")),
                                             &points)
                        && (points < TestFormat::MinPoints || points > TestFormat::MaxPoints)) {
                        check.add(at,
                                  Texts::tr("points %1 are outside %2..%3")
                                      .arg(points)
                                      .arg(TestFormat::MinPoints)
                                      .arg(TestFormat::MaxPoints));
                        // Keeps a refused value out of the total and out of the cast below, where
                        // 40000 would turn into -25536.
                        points = 0;
                    }
                    record.slots[i].setText(answerText);
                    record.slots[i].points = qint16(points);
                }
            }
            test.questions.append(record);
        }
    }

    // Added up from the records, where refused points count as 0. Such a mistake can therefore
    // also bring up a mismatch with the given total below.
    const int total = SumOfPositivePoints(test.questions, int(test.questions.size()));
    if (total > TestFormat::MaxTotalPoints)
        check.add(Texts::tr("total points"),
                  Texts::tr("the positive points add up to %1; a test file holds at most %2")
                      .arg(total)
                      .arg(TestFormat::MaxTotalPoints));
    // "total_points" is optional and serves as a cross-check; the stored total is the computed one
    // either way. The comparison uses the sum before it is capped.
    if (root.contains(QStringLiteral("total_points"))) {
        int given = 0;
        if (check.wholeNumber(QStringLiteral("total_points"),
                              root.value(QStringLiteral("total_points")), &given)
            && given != total)
            check.add(QStringLiteral("total_points"),
                      Texts::tr("is %1, but the positive points of the answers add up to %2")
                          .arg(given)
                          .arg(total));
    }
    // The cap keeps an excessive sum, already reported above, from wrapping in the cast to qint16.
    test.totalPoints = qint16(qMin(total, TestFormat::MaxTotalPoints));
    return test;
}

} // namespace TestJson
