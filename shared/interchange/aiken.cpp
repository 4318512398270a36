/*
 * Reads and writes quizzes in the Aiken text format: a question, lettered answer lines, then an
 * ANSWER line naming the right letter. read() goes line by line, gathering a question in a Pending
 * until its ANSWER line completes it or something shows that it cannot be completed. write() goes
 * the other way, checking each question before any of its text is output, so a rejected question
 * leaves no fragment behind. Both carry on after a question they cannot use and add the reason to
 * a report.
 */
#include "aiken.h"

#include "htmltext.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Interchange;

namespace {

// White space is required after the dot or bracket: "b) Rome" is an answer, "b)Rome" is not and
// counts as question text.
const QRegularExpression &optionLine()
{
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z])[.)]\\s+(.*)$"));
    return re;
}

// The letter may be absent or longer than one character, so that a faulty ANSWER line is still
// recognised and reported by read() instead of becoming question text.
const QRegularExpression &answerLine()
{
    static const QRegularExpression re(QStringLiteral("^\\s*ANSWER\\s*:\\s*(\\S*)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The question being gathered. letters and answers run in parallel, so an index into one is valid
// in the other. line is the 1-based line where the question began; 0 means none has, and assigning
// Pending() returns to that state.
struct Pending
{
    int line = 0;
    QStringList text;
    QVector<QChar> letters;
    QStringList answers;
    bool started() const { return line > 0; }
};

// Only ever sets *joined to true, so the caller has to start it at false.
QString oneLine(const QString &text, bool *joined)
{
    QString out = text;
    if (out.contains(u'\n')) {
        *joined = true;
        out.replace(u'\n', u' ');
    }
    return out;
}

} // namespace

namespace Aiken {

bool recognises(const QString &text)
{
    // Braces may stand in a question's text: what makes a file Aiken is its shape, which GIFT
    // never has outside braces.
    bool afterAnswer = false;
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        // Needs an ANSWER line whose nearest non-blank predecessor is an answer line; either kind
        // alone does not qualify.
        if (afterAnswer && answerLine().match(line).hasMatch())
            return true;
        afterAnswer = optionLine().match(line).hasMatch();
    }
    return false;
}

ReadResult read(const QByteArray &bytes)
{
    ReadResult result;
    Quiz &quiz = result.quiz;
    const QStringList lines = decodeText(bytes).split(u'\n');
    Pending q;
    const auto leaveOut = [&quiz](const Pending &p, const QString &why) {
        quiz.report.append(Wording::tr("line %1: %2, left out").arg(p.line).arg(why));
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int number = i + 1;
        if (line.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch answer = answerLine().match(line);
        if (answer.hasMatch()) {
            // Question text without any answers is dropped here too, so it cannot run into the
            // next question.
            if (!q.started() || q.answers.isEmpty()) {
                quiz.report.append(
                    Wording::tr("line %1: an ANSWER line without a question, left out")
                        .arg(number));
                q = Pending();
                continue;
            }
            const QString letter = answer.captured(1).toUpper();
            // Both sides are upper case, so "c" finds the third of A, B, C at index 2. An empty or
            // longer entry such as "AB" gives -1, and when a letter occurs twice the first one
            // counts.
            const int right = letter.size() == 1 ? int(q.letters.indexOf(letter.at(0))) : -1;
            if (right < 0) {
                leaveOut(q,
                         Wording::tr("ANSWER names \"%1\", which is none of its answers")
                             .arg(answer.captured(1)));
                q = Pending();
                continue;
            }
            Question out;
            out.place = Wording::tr("line %1").arg(q.line);
            out.text = HtmlText::trimmedPlain(q.text.join(u'\n'));
            for (int a = 0; a < q.answers.size(); ++a)
                out.answers.append(Answer{ q.answers.at(a), a == right ? 100.0 : 0.0, -1 });
            quiz.questions.append(out);
            q = Pending();
            continue;
        }
        const QRegularExpressionMatch option = optionLine().match(line);
        // An answer counts only once question text has begun, so an opening line such as "A. Smith
        // wrote which book?" is read as the question.
        if (q.started() && option.hasMatch()) {
            q.letters.append(option.captured(1).toUpper().at(0));
            q.answers.append(option.captured(2).trimmed());
            continue;
        }
        // After the report there is no continue: the current line falls through and becomes the
        // first line of the next question.
        if (q.started() && !q.answers.isEmpty()) {
            // A line that is no answer after the answers: the question before had no ANSWER.
            leaveOut(q, Wording::tr("a question without an ANSWER line"));
            q = Pending();
        }
        if (!q.started())
            q.line = number;
        q.text.append(line.trimmed());
    }
    // The input may end in the middle of a question; without this check the last one would vanish
    // unreported.
    if (q.started())
        leaveOut(q, Wording::tr("a question without an ANSWER line"));
    return result;
}

int answersWithPositivePoints(const Question &question)
{
    return int(std::count_if(question.answers.cbegin(), question.answers.cend(),
                             [](const Answer &a) { return a.points > 0; }));
}

// report must point to a list, while written may be null. Question numbers in messages count from
// 1 over the whole quiz, including questions left out.
QByteArray write(const Quiz &quiz, QStringList *report, int *written)
{
    QString out;
    int count = 0;
    bool pointsNoted = false;
    for (int q = 0; q < quiz.questions.size(); ++q) {
        const Question &question = quiz.questions.at(q);
        int right = -1;
        bool otherPoints = false;
        for (int a = 0; a < question.answers.size(); ++a) {
            // Keeps the last answer with positive points. The index is used only after the count
            // below has shown that there is exactly one, so it is then unambiguous.
            if (question.answers.at(a).points > 0)
                right = a;
            else if (question.answers.at(a).points < 0)
                otherPoints = true;
        }
        const int positive = answersWithPositivePoints(question);
        if (positive != 1) {
            report->append(Wording::tr("question %1: %2 answers with positive points; Aiken "
                                       "holds questions with exactly one, left out")
                               .arg(q + 1)
                               .arg(positive));
            continue;
        }
        // Readers take a line without text badly (an empty question line makes the first answer
        // the question; an answer line cut to its letter by an editor ends the answers), so such
        // a question or right answer leaves the question out and another such answer itself.
        if (question.text.trimmed().isEmpty()) {
            report->append(Wording::tr("question %1: no text, left out").arg(q + 1));
            continue;
        }
        if (question.answers.at(right).text.trimmed().isEmpty()) {
            report->append(Wording::tr("question %1, answer %2: the right answer has no text, "
                                       "the question left out")
                               .arg(q + 1)
                               .arg(answerLetter(question.answers.at(right).slot)));
            continue;
        }
        // The answers written are those with text, and a reader makes them a multiple-choice
        // question (Moodle's refuses one of fewer than two).
        Question written = question;
        // Blank answers are removed from a copy, used only for the check on the number of answers.
        // question itself keeps them, because right is an index into its full list.
        written.answers.erase(
            std::remove_if(written.answers.begin(), written.answers.end(),
                           [](const Answer &a) { return a.text.trimmed().isEmpty(); }),
            written.answers.end());
        if (!hasEnoughAnswers(Format::Aiken, written)) {
            report->append(tooFewAnswersText(Format::Aiken, written, q + 1));
            continue;
        }
        // Reported once per call, at the first question affected: either the right answer is not
        // worth exactly 100 or another has negative points.
        if ((otherPoints || question.answers.at(right).points != 100) && !pointsNoted) {
            report->append(Wording::tr("question %1: Aiken keeps which answer is right, not "
                                       "the points (nor any other question's)")
                               .arg(q + 1));
            pointsNoted = true;
        }
        bool joined = false;
        out += oneLine(question.text, &joined) + u'\n';
        if (joined)
            report->append(Wording::tr("question %1: its line breaks written as blanks, "
                                       "Aiken keeps a question on one line")
                               .arg(q + 1));
        // Letters go on over the answers written, so ANSWER names the right one among them.
        QChar letter = u'A';
        // Is set whenever this point is reached, since the right answer is known to have text.
        // With answers "Rome", blank and "Paris" (right), Rome gets A, the blank one is skipped
        // without using up a letter, and Paris gets B, so the line reads ANSWER: B.
        QChar rightLetter;
        for (int a = 0; a < question.answers.size(); ++a) {
            if (question.answers.at(a).text.trimmed().isEmpty()) {
                report->append(Wording::tr("question %1, answer %2: no text, left out")
                                   .arg(q + 1)
                                   .arg(answerLetter(question.answers.at(a).slot)));
                continue;
            }
            if (a == right)
                rightLetter = letter;
            // A fresh flag per answer, so that the message names the very answer whose line breaks
            // were changed.
            bool answerJoined = false;
            out += letter + QStringLiteral(". ")
                + oneLine(question.answers.at(a).text, &answerJoined) + u'\n';
            letter = QChar(letter.unicode() + 1);
            if (answerJoined)
                report->append(Wording::tr("question %1, answer %2: its line breaks written "
                                           "as blanks")
                                   .arg(q + 1)
                                   .arg(answerLetter(question.answers.at(a).slot)));
        }
        out += QStringLiteral("ANSWER: ") + rightLetter + QStringLiteral("\n\n");
        ++count;
    }
    // Outside the loop this name is the pointer parameter again, not the filtered copy of a
    // question.
    if (written)
        *written = count;
    return out.toUtf8();
}

} // namespace Aiken
