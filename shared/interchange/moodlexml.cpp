/*
 * Turns Moodle XML into a Quiz and a Quiz back into Moodle XML, with report lines for what does
 * not carry over. Reading streams through <quiz> and loads one child element at a time as a small
 * tree, which a Reader turns into a question, a title with notes, or a report line. The Reader
 * keeps the question number and whether a category was seen, so elements must reach it in document
 * order. Writing goes straight to the stream, question by question, and leaves out those with too
 * few answers.
 */
#include "moodlexml.h"

#include "fractions.h"
#include "htmltext.h"
#include "xmltree.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

using namespace Interchange;

namespace {

// Moodle's text formats: "html" and "moodle_auto_format" may hold markup, "plain_text" and
// "markdown" are taken as they are.
bool isMarkup(const QString &format)
{
    // A missing format counts as markup, so text without the attribute still loses its tags and
    // entities. Callers that expect plain text must name a format themselves, as category() does.
    return format.isEmpty() || format == QLatin1String("html")
        || format == QLatin1String("moodle_auto_format");
}

// A text element in Moodle's shape: <x format="html"><text>...</text><file .../></x>.
struct TextPart
{
    QString text;
    int images = 0;
    int files = 0;
    // A part with no words but a picture or an attached file is not empty, so dropped feedback of
    // that kind is still reported.
    bool empty() const { return text.isEmpty() && images == 0 && files == 0; }
};

// The element's own format wins over inheritedFormat, and markup is assumed when neither is given.
// A null element gives an empty part, so callers can pass the result of child() unchecked.
TextPart textOf(const XmlElement *element, const QString &inheritedFormat = QString())
{
    TextPart part;
    if (!element)
        return part;
    const XmlElement *text = element->child(QStringLiteral("text"));
    const QString raw = text ? text->text() : QString();
    QString format = element->attribute(QStringLiteral("format"));
    if (format.isEmpty())
        format = inheritedFormat;
    if (isMarkup(format)) {
        HtmlText::Dropped dropped;
        part.text = HtmlText::toPlainText(raw, &dropped);
        part.images = dropped.images + dropped.media;
    } else {
        part.text = HtmlText::trimmedPlain(raw);
    }
    // Files are counted whatever the format, since they stand beside <text> and not in it.
    part.files = int(element->children(QStringLiteral("file")).size());
    return part;
}

QString quoted(const QString &name)
{
    return QStringLiteral("\"%1\"").arg(name);
}

// Collects into a Quiz it does not own and which must outlive it. Each call to question() handles
// one <question> element; what is kept between calls is the number for places in the report and
// whether the title is already taken.
class Reader
{
public:
    explicit Reader(Quiz *quiz) : m_quiz(quiz) { }

    void question(const XmlElement &q)
    {
        const QString type = q.attribute(QStringLiteral("type"));
        // A category is a <question> element too, so it has to be sorted out before the number
        // goes up: otherwise it would shift the numbers of the questions after it.
        if (type == QLatin1String("category")) {
            category(q);
            return;
        }
        // Counts types that are left out too, so a number in the report is the question's position
        // in the file. With a multichoice, an essay and a truefalse, the last one is question 3,
        // though it is the second in the quiz.
        ++m_number;
        const QString name = textOf(q.child(QStringLiteral("name"))).text;
        const QString place
            = Wording::tr("question %1 %2 (line %3)").arg(m_number).arg(quoted(name)).arg(q.line);
        if (type != QLatin1String("multichoice") && type != QLatin1String("truefalse")) {
            m_quiz->report.append(Wording::tr("%1: a question of type %2, left out")
                                      .arg(place, type.isEmpty() ? Wording::tr("(none)") : type));
            return;
        }
        Question out;
        out.place = place;
        const TextPart text = textOf(q.child(QStringLiteral("questiontext")));
        out.text = text.text;
        //: Whose pictures or files were dropped, put in for %2 of "%1: %2 pictures or media
        //: dropped (%3)" and "%1: %2 attached files dropped (%3)".
        dropped(place, Wording::tr("the question's"), text);

        QStringList feedback;
        // Feedback is collected by name here and reported in one line after the answers, whose own
        // feedback joins the same list.
        for (const char *kind : { "generalfeedback", "correctfeedback", "partiallycorrectfeedback",
                                  "incorrectfeedback" }) {
            if (!textOf(q.child(QString::fromLatin1(kind))).empty())
                feedback.append(QString::fromLatin1(kind));
        }
        const auto answers = q.children(QStringLiteral("answer"));
        for (int i = 0; i < answers.size(); ++i) {
            const XmlElement *a = answers.at(i);
            const TextPart answerText = textOf(a, a->attribute(QStringLiteral("format")));
            Answer answer;
            answer.text = answerText.text;
            if (type == QLatin1String("truefalse")) {
                // Moodle writes "true" and "false"; the test shows the words.
                const QString word = answerText.text.trimmed().toLower();
                if (word == QLatin1String("true"))
                    answer.text = QStringLiteral("True");
                else if (word == QLatin1String("false"))
                    answer.text = QStringLiteral("False");
            }
            bool ok = false;
            const double fraction = a->attribute(QStringLiteral("fraction")).toDouble(&ok);
            // "INF" and "NaN" read as doubles, but are no share of a question's points.
            ok = ok && std::isfinite(fraction);
            // The fraction is taken as points without scaling: a fraction of 50 gives 50 points.
            answer.points = ok ? fraction : 0;
            // A missing fraction also counts as 0, but without a report line; a line is written
            // just for a value that is there and cannot be used.
            if (!ok && !a->attribute(QStringLiteral("fraction")).isEmpty())
                m_quiz->report.append(Wording::tr("%1, answer %2: the fraction %3 is no "
                                                  "number, taken as 0")
                                          .arg(place, answerLetter(i),
                                               quoted(a->attribute(QStringLiteral("fraction")))));
            dropped(place, Wording::tr("answer %1's").arg(answerLetter(i)), answerText);
            if (!textOf(a->child(QStringLiteral("feedback"))).empty())
                feedback.append(Wording::tr("answer %1").arg(answerLetter(i)));
            out.answers.append(answer);
        }
        if (!feedback.isEmpty())
            m_quiz->report.append(Wording::tr("%1: feedback dropped (%2)")
                                      .arg(place, feedback.join(QStringLiteral(", "))));
        const int hints = int(q.children(QStringLiteral("hint")).size());
        if (hints > 0)
            m_quiz->report.append((hints == 1 ? Wording::tr("%1: %2 hint dropped")
                                              : Wording::tr("%1: %2 hints dropped"))
                                      .arg(place, QString::number(hints)));
        const XmlElement *tags = q.child(QStringLiteral("tags"));
        if (tags && !tags->children(QStringLiteral("tag")).isEmpty())
            m_quiz->report.append(Wording::tr("%1: tags dropped").arg(place));
        m_quiz->questions.append(out);
    }

    // The first category gives the test its title and notes, later ones just a report line. A flag
    // decides, not an empty title, so a first category whose name comes out empty still takes the
    // place.
    void category(const XmlElement &q)
    {
        // A path without a format would be read as markup, which could take a "<" for a tag or
        // decode an entity in a name, so plain text is the fallback.
        const QString path
            = textOf(q.child(QStringLiteral("category")), QStringLiteral("plain_text")).text;
        const QString title = MoodleXml::titleOfCategory(path);
        const TextPart info = textOf(q.child(QStringLiteral("info")));
        if (!m_hasCategory) {
            m_hasCategory = true;
            m_quiz->title = title;
            m_quiz->notes = info.text;
            dropped(Wording::tr("category %1 (line %2)").arg(quoted(path)).arg(q.line),
                    Wording::tr("the description's"), info);
            return;
        }
        m_quiz->report.append(Wording::tr("category %1 (line %2): a test has one title, "
                                          "its questions join the test")
                                  .arg(quoted(path))
                                  .arg(q.line));
    }

private:
    // Adds at most two lines, one for pictures and media and one for files, and nothing for counts
    // of 0. whose is a phrase such as "the question's", so that a line ends in "the question's
    // picture or media dropped (1)".
    void dropped(const QString &place, const QString &whose, const TextPart &part)
    {
        if (part.images > 0)
            m_quiz->report.append((part.images == 1
                                       ? Wording::tr("%1: %2 picture or media dropped (%3)")
                                       : Wording::tr("%1: %2 pictures or media dropped (%3)"))
                                      .arg(place, whose, QString::number(part.images)));
        if (part.files > 0)
            m_quiz->report.append((part.files == 1
                                       ? Wording::tr("%1: %2 attached file dropped (%3)")
                                       : Wording::tr("%1: %2 attached files dropped (%3)"))
                                      .arg(place, whose, QString::number(part.files)));
    }

    Quiz *m_quiz;
    int m_number = 0;
    bool m_hasCategory = false;
};

QString where(const QXmlStreamReader &reader)
{
    return Wording::tr("line %1, column %2").arg(reader.lineNumber()).arg(reader.columnNumber());
}

} // namespace

namespace MoodleXml {

// Stops at the first element, so read() may still find the rest malformed. Bytes that break before
// any element give false.
bool recognises(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == QLatin1String("quiz");
    }
    return false;
}

QString categoryPath(const QString &title)
{
    QString escaped = title;
    // Doubled slashes keep a title in one part of the path: "a/b" becomes "$course$/top/a//b".
    escaped.replace(u'/', QLatin1String("//"));
    // "top///b" would end the path's "top" with a slash; a blank between keeps "/b" whole, and
    // readers trim it.
    if (escaped.startsWith(u'/'))
        escaped.prepend(u' ');
    return QStringLiteral("$course$/top/") + escaped;
}

QString titleOfCategory(const QString &path)
{
    // "/" separates the parts of a path; "//" is a slash inside a part.
    int cut = -1;
    // Steps over each "//" as a pair and remembers the last single slash. In "$course$/top/a//b"
    // that is the one at index 12, so the last part is "a//b" and the title "a/b". Cutting at the
    // last slash of any kind would give "b".
    for (int i = 0; i < path.size(); ++i) {
        if (path.at(i) != u'/')
            continue;
        if (i + 1 < path.size() && path.at(i + 1) == u'/') {
            ++i;
            continue;
        }
        cut = i;
    }
    // Without a single slash cut is -1 and the whole path is the name. Trimming also takes off the
    // blank that categoryPath puts before a leading slash: " //b" becomes "/b".
    QString last = path.mid(cut + 1);
    last.replace(QLatin1String("//"), QLatin1String("/"));
    return last.trimmed();
}

// Sets error for a wrong root or malformed XML. Questions read before the error stay in the
// result, so callers must look at error first.
ReadResult read(const QByteArray &bytes)
{
    ReadResult result;
    QXmlStreamReader reader(bytes);
    Reader questions(&result.quiz);
    bool inQuiz = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!inQuiz) {
                if (reader.name() != QLatin1String("quiz")) {
                    result.error = Wording::tr("the document is <%1>, not a Moodle <quiz>")
                                       .arg(reader.name().toString());
                    return result;
                }
                inQuiz = true;
                continue;
            }
            const bool isQuestion = reader.name() == QLatin1String("question");
            // Line and name are taken before the element is read, because reading moves the stream
            // on.
            const qint64 line = reader.lineNumber();
            const QString name = reader.name().toString();
            const std::shared_ptr<XmlElement> element = XmlElement::read(reader, false);
            if (!element)
                break;
            if (isQuestion)
                questions.question(*element);
            else
                result.quiz.report.append(
                    Wording::tr("line %1: <%2> is not a question, left out").arg(line).arg(name));
        } else if (token == QXmlStreamReader::EndElement) {
            // XmlElement::read is relied on to take in each child's own end tag, so the end met
            // here is that of <quiz>.
            inQuiz = false;
        }
    }
    if (reader.hasError()) {
        result.error = Wording::tr("malformed XML at %1: %2").arg(where(reader), xmlReason(reader));
        return result;
    }
    return result;
}

// report must point to a list, written may be null. Left-out questions keep their number: with the
// second of three left out, the others are named "Question 1" and "Question 3" and *written is 2.
QByteArray write(const Quiz &quiz, QStringList *report, int *written)
{
    int count = 0;
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));

    // With html the text is escaped as HTML first and then once more by the stream writer as XML,
    // so a "<" is stored as "&amp;lt;". The question's name and the category path go without the
    // format attribute and are escaped for XML alone.
    const auto textElement = [&xml](const QString &element, const QString &text, bool html) {
        xml.writeStartElement(element);
        if (html)
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml.writeTextElement(QStringLiteral("text"), html ? HtmlText::fromPlainText(text) : text);
        xml.writeEndElement();
    };

    // Moodle makes a category without a name of "$course$/top/"; without a category the
    // questions go into the one chosen for the import.
    if (!quiz.title.isEmpty()) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        textElement(QStringLiteral("category"), categoryPath(quiz.title), false);
        textElement(QStringLiteral("info"), quiz.notes, true);
        xml.writeEndElement();
    } else if (!quiz.notes.isEmpty()) {
        report->append(Wording::tr("the notes: Moodle XML keeps them as the description of the "
                                   "test's category, and a test without a title has none, left "
                                   "out"));
    }

    for (int q = 0; q < quiz.questions.size(); ++q) {
        const Question &question = quiz.questions.at(q);
        if (!hasEnoughAnswers(Format::MoodleXml, question)) {
            report->append(tooFewAnswersText(Format::MoodleXml, question, q + 1));
            continue;
        }
        // base is the sum of the positive points and serves as the question's grade, of which each
        // fraction is a share. Answers of 60, 40 and -20 give base 100 and two positive answers,
        // so single is false; the -20 does not lower base.
        int base = 0;
        int positive = 0;
        for (const Answer &a : question.answers) {
            if (a.points > 0) {
                base += int(a.points);
                ++positive;
            }
        }
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
        textElement(QStringLiteral("name"), QStringLiteral("Question %1").arg(q + 1), false);
        textElement(QStringLiteral("questiontext"), question.text, true);
        xml.writeTextElement(QStringLiteral("defaultgrade"), QString::number(base));
        xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("single"),
                             positive == 1 ? QStringLiteral("true") : QStringLiteral("false"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
        for (const Answer &a : question.answers) {
            // The points are cut to whole numbers just as they were for base, so that share and
            // total match.
            const Fractions::Fraction f = Fractions::of(int(a.points), base);
            if (f.moved)
                report->append(
                    Fractions::movedText(q + 1, answerLetter(a.slot), int(a.points), base, f));
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(QStringLiteral("fraction"), f.text);
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
            xml.writeTextElement(QStringLiteral("text"), HtmlText::fromPlainText(a.text));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        ++count;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (written)
        *written = count;
    return out;
}

} // namespace MoodleXml
