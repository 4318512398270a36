/*
 * Turns test records into a Quiz and hands that to the writer of the chosen format. A caller picks
 * the format by file name or by command-line name, builds the Quiz with toQuiz and passes both to
 * write. The writers fill the report and the count of questions written; write then decides
 * whether an outcome with no questions is an error and which reason to give.
 */
#include "testexport.h"

#include "aiken.h"
#include "gift.h"
#include "moodlexml.h"
#include "qti.h"

#include <QFileInfo>

#include <algorithm>

using namespace Interchange;

namespace TestExport {

Format formatForPath(const QString &path)
{
    // Only the part after the last dot counts, in any case: "a.b.ZIP" is a QTI package.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xml"))
        return Format::MoodleXml;
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    if (suffix == QLatin1String("zip"))
        return Format::Qti;
    return Format::Unknown;
}

Format formatForName(const QString &name)
{
    if (name == QLatin1String("moodle-xml"))
        return Format::MoodleXml;
    if (name == QLatin1String("gift"))
        return Format::Gift;
    if (name == QLatin1String("aiken"))
        return Format::Aiken;
    if (name == QLatin1String("qti"))
        return Format::Qti;
    return Format::Unknown;
}

Quiz toQuiz(const QString &title, const QString &notes, const QVector<TestRecord> &questions)
{
    Quiz quiz;
    quiz.title = trimBlanks(title);
    quiz.notes = trimBlanks(notes);
    for (const TestRecord &record : questions) {
        Question q;
        q.text = trimBlanks(record.textValue());
        // The record's own number is used, not its index in the vector.
        q.place = QStringLiteral("question %1").arg(record.number);
        for (int i = 0; i < TestFormat::AnswerCount; ++i) {
            const AnswerSlot &slot = record.slots[i];
            // Skipping an empty slot does not shift the rest: with a. and c. filled, the answers
            // carry slots 0 and 2.
            if (slot.isEmptyAnswer())
                continue;
            q.answers.append(Answer{ trimBlanks(slot.textValue()), double(slot.points), i });
        }
        // A question without answers is added too, so the writers can still count it and name it
        // in their reports.
        quiz.questions.append(q);
    }
    return quiz;
}

Result write(const Quiz &quiz, Format format)
{
    Result result;
    result.written = int(quiz.questions.size());
    switch (format) {
    case Format::MoodleXml:
        result.bytes = MoodleXml::write(quiz, &result.report, &result.written);
        break;
    case Format::Gift:
        result.bytes = Gift::write(quiz, &result.report, &result.written);
        break;
    case Format::Aiken: {
        result.bytes = Aiken::write(quiz, &result.report, &result.written);
        // Empty bytes mean no question could be written; the check below only picks the reason.
        if (!result.bytes.isEmpty())
            break;
        // Why nothing was written: Aiken's own limit, or what else it needs of such a question.
        if (std::none_of(quiz.questions.cbegin(), quiz.questions.cend(), [](const Question &q) {
                return Aiken::answersWithPositivePoints(q) == 1;
            }))
            result.error = Wording::tr("no question has exactly one answer with positive "
                                       "points, which is all Aiken holds");
        else
            result.error = Wording::tr("no question with exactly one answer with positive points "
                                       "can be written: Aiken needs text in the question and in "
                                       "two answers or more, the right one among them");
        break;
    }
    case Format::Qti:
        result.bytes = Qti::writePackage(quiz, &result.report, &result.error, &result.written);
        break;
    case Format::Unknown:
        result.error = Wording::tr("no format");
        return result;
    }
    // A file of no question at all is no use where it goes (and Moodle refuses one).
    if (result.ok() && result.written == 0 && format != Format::Aiken) {
        result.bytes.clear();
        result.error = noQuestionWithEnoughAnswersText(format);
    }
    return result;
}

} // namespace TestExport
