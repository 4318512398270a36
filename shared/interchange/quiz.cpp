/*
 * Sets how many answers each export format needs, words the messages about questions that fall
 * short, and decodes plain-text files. One table, fewestAnswers, decides both the check in
 * hasEnoughAnswers and the wording of the two messages, so a changed minimum has to suit those
 * texts as well. decodeText stands apart and works on raw bytes.
 */
#include "quiz.h"

#include "cp1252.h"

#include <QStringDecoder>

namespace Interchange {

QString formatName(Format format)
{
    switch (format) {
    case Format::MoodleXml:
        return QStringLiteral("Moodle XML");
    case Format::Gift:
        return QStringLiteral("GIFT");
    case Format::Aiken:
        return QStringLiteral("Aiken");
    case Format::Qti:
        return QStringLiteral("QTI 2.1");
    case Format::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

namespace {

int fewestAnswers(Format format)
{
    switch (format) {
    case Format::MoodleXml:
    case Format::Gift:
    case Format::Aiken:
        return 2;
    case Format::Qti:
        return 1;
    case Format::Unknown:
        break;
    }
    // Unknown needs 0 answers, so hasEnoughAnswers accepts even an empty question for it.
    return 0;
}

} // namespace

bool hasEnoughAnswers(Format format, const Question &question)
{
    return question.answers.size() >= fewestAnswers(format);
}

// Call this only after hasEnoughAnswers has failed: where the minimum is two, a question with any
// answers at all is reported as having one.
QString tooFewAnswersText(Format format, const Question &question, int number)
{
    const QString name = formatName(format);
    if (fewestAnswers(format) == 1)
        return Wording::tr("question %1: no answer; %2 holds multiple choice with one answer or "
                           "more, left out")
            .arg(number)
            .arg(name);
    return (question.answers.isEmpty()
                ? Wording::tr("question %1: no answer; %2 holds multiple choice with two answers "
                              "or more, left out")
                : Wording::tr("question %1: one answer; %2 holds multiple choice with two "
                              "answers or more, left out"))
        .arg(number)
        .arg(name);
}

QString noQuestionWithEnoughAnswersText(Format format)
{
    if (fewestAnswers(format) == 1)
        return Wording::tr("no question has an answer, which %1 needs for multiple choice")
            .arg(formatName(format));
    return Wording::tr("no question has two answers or more, which %1 needs for multiple choice")
        .arg(formatName(format));
}

QString answerLetter(int index)
{
    // Index 25 gives "z"; index 26 gives "27", the 1-based position.
    if (index >= 0 && index < 26)
        return QString(QChar(char16_t(u'a' + index)));
    return QString::number(index + 1);
}

QString decodeText(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Stateless makes a sequence cut off at the end an error, so such a file is decoded again,
    // whole, as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    if (utf8.hasError())
        text = Cp1252::decode(body);
    // Pairs go first, or each "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace Interchange
