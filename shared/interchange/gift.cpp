/*
 * Reads GIFT text into a quiz and writes a quiz back as GIFT. read() cuts the text at blank lines
 * and hands each run of lines to one Reader, which decides whether it is a category or a question,
 * fills the quiz and reports what it leaves out. The marks = ~ # { } are searched for in the still
 * escaped text; the escapes come off only the finished pieces, since after that an escaped mark
 * can't be told from a real one. write() goes the opposite way: HTML first where a question needs
 * it, then the escapes.
 */
#include "gift.h"

#include "fractions.h"
#include "htmltext.h"
#include "moodlexml.h"

#include <cmath>

using namespace Interchange;

namespace {

const QString Blank = QStringLiteral("_____");

// Both escaped() and unescaped() go by this list, so a character added here is written with a
// backslash and read back without it. "%" is not in it, which is why write() guards texts that
// begin with one.
bool isSpecial(QChar c)
{
    return c == u'~' || c == u'=' || c == u'#' || c == u'{' || c == u'}' || c == u':' || c == u'\\';
}

// The index of the first c at or after from that no backslash escapes, or -1.
int findUnescaped(const QString &text, QChar c, int from = 0)
{
    for (int i = from; i < text.size(); ++i) {
        // An escape is two characters, so both are passed over: in "\\{" the second backslash is
        // the escaped one and the brace counts.
        if (text.at(i) == u'\\') {
            ++i;
            continue;
        }
        if (text.at(i) == c)
            return i;
    }
    return -1;
}

int findUnescaped(const QString &text, const QString &what, int from = 0)
{
    for (int i = from; i + what.size() <= text.size(); ++i) {
        if (text.at(i) == u'\\') {
            ++i;
            continue;
        }
        if (QStringView(text).mid(i, what.size()) == what)
            return i;
    }
    return -1;
}

// Works from left to right in one pass, so "\\n" gives a backslash and an n, not a line break. A
// backslash before a character that is neither n nor special stays along with it ("\d" stays
// "\d"), and so does one at the very end.
QString unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            if (next == u'n')
                out.append(u'\n');
            else if (isSpecial(next))
                out.append(next);
            else {
                out.append(c);
                out.append(next);
            }
            continue;
        }
        out.append(c);
    }
    return out;
}

// How a question's texts are read: Moodle holds for a question without a tag, and Plain also
// serves markdown, whose marks stay in the text.
enum class TextFormat { Moodle, Html, Plain };

// Takes the escapes off before it parses the markup, so that an entity written as "&\#65;" is
// whole again by then. Adds to *images, which lets one counter serve all texts of a question.
QString plain(const QString &raw, TextFormat format, int *images)
{
    const QString text = unescaped(raw);
    if (format == TextFormat::Plain)
        return HtmlText::trimmedPlain(text);
    HtmlText::Dropped dropped;
    QString html = text;
    // Moodle's own text format keeps the lines as they are written.
    if (format == TextFormat::Moodle)
        html.replace(u'\n', QLatin1String("<br>"));
    const QString result = HtmlText::toPlainText(html, &dropped);
    *images += dropped.images + dropped.media;
    return result;
}

// A source line with its number in the file, counted from 1, so that reports can still point to it
// once the blocks are cut.
struct Line
{
    int number;
    QString text;
};

// Takes the blocks in file order and keeps state between them: the first category sets title and
// notes, later ones are only reported. The quiz belongs to the caller and must outlive the reader.
class Reader
{
public:
    explicit Reader(Quiz *quiz) : m_quiz(quiz) { }

    void block(const QVector<Line> &lines)
    {
        QVector<Line> body;
        QStringList comments;
        for (const Line &line : lines) {
            const QString trimmed = line.text.trimmed();
            if (trimmed.startsWith(QLatin1String("//"))) {
                // Only the comments after a category line are kept, as its notes.
                if (!body.isEmpty())
                    comments.append(commentText(trimmed));
                continue;
            }
            body.append(line);
        }
        if (body.isEmpty())
            return;
        const QString first = body.first().text.trimmed();
        if (first.startsWith(QLatin1String("$CATEGORY:"))) {
            category(body.first(), first.mid(10).trimmed(), comments);
            for (int i = 1; i < body.size(); ++i)
                m_quiz->report.append(Wording::tr("line %1: text after the category line "
                                                  "left out")
                                          .arg(body.at(i).number));
            return;
        }
        QStringList texts;
        for (const Line &line : body)
            texts.append(line.text);
        // A question may run over several lines, so they are joined again without the comments;
        // its place in the reports is the first line that is no comment.
        question(body.first().number, texts.join(u'\n'));
    }

private:
    static QString commentText(const QString &trimmed)
    {
        QString text = trimmed.mid(2);
        if (text.startsWith(u' '))
            text.remove(0, 1);
        return text;
    }

    void category(const Line &line, const QString &path, const QStringList &comments)
    {
        if (m_hasCategory) {
            m_quiz->report.append(Wording::tr("line %1: category \"%2\": a test has one "
                                              "title, its questions join the test")
                                      .arg(line.number)
                                      .arg(path));
            return;
        }
        m_hasCategory = true;
        m_quiz->title = MoodleXml::titleOfCategory(path);
        m_quiz->notes = comments.join(u'\n').trimmed();
    }

    void question(int lineNumber, const QString &source)
    {
        ++m_number;
        QString rest = source.trimmed();
        QString name;
        if (rest.startsWith(QLatin1String("::"))) {
            // The search starts behind the opening "::". Without a closing one the text is left
            // whole and the question has no name.
            const int end = findUnescaped(rest, QStringLiteral("::"), 2);
            if (end > 0) {
                name = unescaped(rest.mid(2, end - 2)).trimmed();
                rest = rest.mid(end + 2).trimmed();
            }
        }
        const QString place = name.isEmpty()
            ? Wording::tr("line %1").arg(lineNumber)
            : Wording::tr("line %1, question \"%2\"").arg(lineNumber).arg(name);

        TextFormat format = TextFormat::Moodle;
        // Only the four known tags are cut off; other text in brackets, as in "[1] Which ...",
        // belongs to the question.
        if (rest.startsWith(u'[')) {
            const int end = int(rest.indexOf(u']'));
            const QString tag = end > 0 ? rest.mid(1, end - 1).toLower() : QString();
            if (tag == QLatin1String("html") || tag == QLatin1String("moodle")
                || tag == QLatin1String("plain") || tag == QLatin1String("markdown")) {
                format = tag == QLatin1String("html") ? TextFormat::Html
                    : tag == QLatin1String("moodle")  ? TextFormat::Moodle
                                                      : TextFormat::Plain;
                rest = rest.mid(end + 1);
            }
        }

        const int open = findUnescaped(rest, u'{');
        if (open < 0) {
            m_quiz->report.append(
                Wording::tr("%1: a description without answers, left out").arg(place));
            return;
        }
        const int close = findUnescaped(rest, u'}', open + 1);
        if (close < 0) {
            m_quiz->report.append(
                Wording::tr("%1: the answers' \"{\" is never closed, left out").arg(place));
            return;
        }
        const QString before = rest.left(open);
        const QString inside = rest.mid(open + 1, close - open - 1).trimmed();
        const QString after = rest.mid(close + 1);

        int images = 0;
        Question out;
        out.place = place;
        const QString head = plain(before, format, &images);
        const QString tail = plain(after, format, &images);
        // Text on both sides means that the answers stood inside the sentence: "Paris is in
        // {=France ~Spain}." has the tail "." and becomes "Paris is in _____.", while a tail that
        // begins with a word gets a blank before it.
        if (tail.isEmpty())
            out.text = head;
        else
            out.text = (head.isEmpty() ? QString() : head + u' ') + Blank
                + (tail.startsWith(u'.') || tail.startsWith(u',') || tail.startsWith(u'?')
                           || tail.startsWith(u'!')
                       ? tail
                       : u' ' + tail);

        if (inside.isEmpty()) {
            m_quiz->report.append(Wording::tr("%1: an essay question, left out").arg(place));
            return;
        }
        if (inside.startsWith(u'#')) {
            m_quiz->report.append(Wording::tr("%1: a numerical question, left out").arg(place));
            return;
        }
        // True/false is tested on the part before any feedback, so "TRUE#No#Yes" counts as TRUE.
        // It has to come before the split at = and ~, as such a question needs neither.
        QString word = inside;
        const int feedbackAt = findUnescaped(word, u'#');
        if (feedbackAt >= 0)
            word = word.left(feedbackAt);
        word = word.trimmed().toUpper();
        if (word == QLatin1String("T") || word == QLatin1String("TRUE")
            || word == QLatin1String("F") || word == QLatin1String("FALSE")) {
            const bool isTrue = word.startsWith(u'T');
            out.answers = { Answer{ QStringLiteral("True"), isTrue ? 100.0 : 0.0, -1 },
                            Answer{ QStringLiteral("False"), isTrue ? 0.0 : 100.0, -1 } };
            if (feedbackAt >= 0)
                m_quiz->report.append(Wording::tr("%1: feedback dropped").arg(place));
            dropImages(place, images);
            m_quiz->questions.append(out);
            return;
        }
        // A "~" makes the answers multiple choice, whatever arrows their texts hold; only
        // without one are "->" pairs a matching question.
        if (findUnescaped(inside, u'~') < 0 && findUnescaped(inside, QStringLiteral("->")) >= 0) {
            m_quiz->report.append(Wording::tr("%1: a matching question, left out").arg(place));
            return;
        }

        // General feedback follows "####" after the answers.
        QString answersText = inside;
        bool feedback = false;
        // Cut before the answers are split, or a = or ~ in the general feedback would start
        // another answer.
        const int general = findUnescaped(answersText, QStringLiteral("####"));
        if (general >= 0) {
            feedback = true;
            answersText = answersText.left(general);
        }
        // Each unescaped = or ~ starts an answer that runs up to the next one or to the end:
        // "=Four ~Five" has the starts 0 and 6.
        QVector<int> starts;
        for (int i = 0; i < answersText.size(); ++i) {
            const QChar c = answersText.at(i);
            if (c == u'\\') {
                ++i;
                continue;
            }
            if (c == u'=' || c == u'~')
                starts.append(i);
        }
        bool anyWrong = false;
        for (int k = 0; k < starts.size(); ++k) {
            const int from = starts.at(k);
            const int to = k + 1 < starts.size() ? starts.at(k + 1) : int(answersText.size());
            const bool right = answersText.at(from) == u'=';
            anyWrong = anyWrong || !right;
            QString body = answersText.mid(from + 1, to - from - 1);
            // The mark gives the default, 100 or 0, and a weight overrides it: "~%50%Two" gives 50
            // points and the text "Two".
            double points = right ? 100 : 0;
            const QString trimmedBody = body.trimmed();
            if (trimmedBody.startsWith(u'%')) {
                const int end = int(trimmedBody.indexOf(u'%', 1));
                bool ok = false;
                const double weight = end > 0 ? trimmedBody.mid(1, end - 1).toDouble(&ok) : 0;
                // A weight is a number: "%inf%" or "%nan%" stays in the answer's text, as any
                // other "%...%" that is none.
                if (ok && std::isfinite(weight)) {
                    points = weight;
                    body = trimmedBody.mid(end + 1);
                }
            }
            const int hash = findUnescaped(body, u'#');
            if (hash >= 0) {
                // A bare "#" is cut off as well but doesn't count as dropped feedback.
                if (!body.mid(hash + 1).trimmed().isEmpty())
                    feedback = true;
                body = body.left(hash);
            }
            out.answers.append(Answer{ plain(body, format, &images), points, -1 });
        }
        if (starts.isEmpty()) {
            m_quiz->report.append(Wording::tr("%1: answers without = or ~, left out").arg(place));
            return;
        }
        // With "=" answers alone there is nothing to choose from: GIFT uses that for answers to be
        // typed in.
        if (!anyWrong) {
            m_quiz->report.append(Wording::tr("%1: a short-answer question, left out").arg(place));
            return;
        }
        if (feedback)
            m_quiz->report.append(Wording::tr("%1: feedback dropped").arg(place));
        dropImages(place, images);
        m_quiz->questions.append(out);
    }

    // One report line per question kept, for its text and its answers together. Both values go
    // into a single arg() call, so a "%2" in the question's name isn't taken for a placeholder.
    void dropImages(const QString &place, int images)
    {
        if (images > 0)
            m_quiz->report.append((images == 1 ? Wording::tr("%1: %2 picture or media dropped")
                                               : Wording::tr("%1: %2 pictures or media dropped"))
                                      .arg(place, QString::number(images)));
    }

    Quiz *m_quiz;
    int m_number = 0;
    bool m_hasCategory = false;
};

QString fractionPrefix(const Fractions::Fraction &f)
{
    return QStringLiteral("%") + f.text + u'%';
}

} // namespace

namespace Gift {

// One sign is enough. Lines are checked singly, so a brace in a comment doesn't count, nor does an
// escaped one.
bool recognises(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (trimmed.startsWith(QLatin1String("$CATEGORY:"))
            || trimmed.startsWith(QLatin1String("::")) || findUnescaped(trimmed, u'{') >= 0)
            return true;
    }
    return false;
}

ReadResult read(const QByteArray &bytes)
{
    ReadResult result;
    const QStringList lines = decodeText(bytes).split(u'\n');
    Reader reader(&result.quiz);
    QVector<Line> block;
    for (int i = 0; i < lines.size(); ++i) {
        // A blank line ends a block even inside braces.
        if (lines.at(i).trimmed().isEmpty()) {
            if (!block.isEmpty())
                reader.block(block);
            block.clear();
            continue;
        }
        block.append(Line{ i + 1, lines.at(i) });
    }
    // A text that doesn't end with a blank line still has its last block waiting here.
    if (!block.isEmpty())
        reader.block(block);
    return result;
}

// Line breaks pass through as they are; write() has turned them into HTML before it calls this, as
// an empty line inside a text would split the question on reading.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (isSpecial(c))
            out.append(u'\\');
        out.append(c);
    }
    return out;
}

QByteArray write(const Quiz &quiz, QStringList *report, int *written)
{
    QString out;
    int count = 0;
    // The category line is read as it stands, without GIFT's escapes: a backslash there would
    // become part of the title. Without a title there is none, as Moodle would make a category
    // without a name of "$course$/top/".
    if (!quiz.title.isEmpty())
        out += QStringLiteral("$CATEGORY: ") + MoodleXml::categoryPath(quiz.title) + u'\n';
    if (!quiz.notes.isEmpty()) {
        // An empty note line becomes a bare "//", since a blank line would end the block and part
        // the remaining notes from their category.
        for (const QString &line : quiz.notes.split(u'\n'))
            out += (line.isEmpty() ? QStringLiteral("//") : QStringLiteral("// ") + line) + u'\n';
    }
    for (int q = 0; q < quiz.questions.size(); ++q) {
        const Question &question = quiz.questions.at(q);
        // "{}" would be an essay question and a single "=" a short answer.
        if (!hasEnoughAnswers(Format::Gift, question)) {
            report->append(tooFewAnswersText(Format::Gift, question, q + 1));
            continue;
        }
        // Markup only where a text needs it: a line break, a character HTML would take as
        // markup, or blanks a browser would fold.
        bool html = HtmlText::fromPlainText(question.text) != question.text;
        // base adds up the positive points, against which each answer's share is measured, and
        // positive counts the answers that have them: 2, 1 and 0 points give base 3 and the
        // weights 66.66667, 33.33333 and 0.
        int base = 0;
        int positive = 0;
        for (const Answer &a : question.answers) {
            // One answer that needs markup switches the whole question to HTML, as the tag in
            // front holds for the answers too.
            html = html || HtmlText::fromPlainText(a.text) != a.text;
            if (a.points > 0) {
                base += int(a.points);
                ++positive;
            }
        }
        const auto text
            = [html](const QString &t) { return escaped(html ? HtmlText::fromPlainText(t) : t); };
        // The leading line break makes the blank line that parts the blocks. The number is the
        // question's place in the quiz, as in the report, so it jumps over questions left out.
        out += QStringLiteral("\n::Question %1::").arg(q + 1);
        if (html)
            out += QStringLiteral("[html]");
        out += text(question.text) + QStringLiteral(" {\n");
        for (const Answer &a : question.answers) {
            const Fractions::Fraction f = Fractions::of(int(a.points), base);
            if (f.moved)
                report->append(
                    Fractions::movedText(q + 1, answerLetter(a.slot), int(a.points), base, f));
            const QString body = text(a.text);
            // A text that begins with "%" would be read back as a weight: an explicit weight
            // before it keeps it text.
            const bool looksWeighted = body.trimmed().startsWith(u'%');
            // A sole answer with positive points holds the whole grade and gets "="; with several,
            // each is a "~" with its weight. A right answer "%5 off" becomes "=%100%%5 off", from
            // which read() takes 100 as the weight and "%5 off" as the text.
            if (positive == 1 && a.points > 0)
                out += looksWeighted ? QStringLiteral("=%100%") : QStringLiteral("=");
            else if (f.text == QLatin1String("0"))
                out += looksWeighted ? QStringLiteral("~%0%") : QStringLiteral("~");
            else
                out += u'~' + fractionPrefix(f);
            out += body + u'\n';
        }
        out += QStringLiteral("}\n");
        ++count;
    }
    if (written)
        *written = count;
    return out.toUtf8();
}

} // namespace Gift
