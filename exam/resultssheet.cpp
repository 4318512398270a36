/*
 * Turns an attempt into the data of a printed sheet; nothing is drawn here. The heading and
 * figures come from the attempt's results, the questions from reviewedQuestions().
 */
#include "resultssheet.h"

#include "resultspanel.h"

#include <QCoreApplication>

Print::Sheet ResultsSheet(const ExamAttempt &attempt, const QDateTime &printed)
{
    const ExamResults &results = attempt.results();
    Print::Sheet sheet;
    sheet.kind = Print::SheetKind::Results;
    sheet.title = results.title;
    sheet.totalPoints = results.greatestPoints;
    sheet.candidate.name = results.userName;
    sheet.candidate.date = printed;
    const QStringList captions = ResultsPanel::figureCaptions();
    const QStringList values = ResultsPanel::figureValues(results);
    // Captions and values pair up by position: index 2 joins "You Scored:" with the score. The
    // double bound stops at the shorter list.
    for (int i = 0; i < captions.size() && i < values.size(); ++i)
        sheet.candidate.figures.append({ captions.at(i), values.at(i) });

    // Filled in by reviewedQuestions(), so it means something only after the loop's call below.
    bool complete = true;
    for (const ReviewedQuestion &reviewed : attempt.reviewedQuestions(&complete)) {
        Print::PrintedQuestion question;
        question.number = reviewed.number;
        question.text = Print::printedText(reviewed.text);
        for (const ReviewedRow &row : reviewed.rows) {
            Print::PrintedAnswer answer;
            answer.text = Print::printedText(row.text);
            answer.points = row.points;
            answer.chosen = row.chosen;
            answer.proper = row.marks.proper;
            answer.wrong = row.marks.wrong;
            answer.showPoints = row.marks.showPoints;
            question.answers.append(answer);
        }
        sheet.questions.append(question);
    }
    // The figures are not recounted from the questions, so they may cover more questions than the
    // sheet lists.
    if (!complete)
        sheet.notes = QCoreApplication::translate(
            "ResultsSheet",
            "The test file has changed or cannot be read since the test was "
            "taken: the questions below are the ones it still holds.");
    return sheet;
}
