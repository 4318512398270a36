#include "examreading.h"

#include "examattempt.h"

#include <QCoreApplication>
#include <QStringList>

namespace ExamReading {

QString question(const ExamAttempt &attempt)
{
    // Nothing while no question is on display, or once the number has gone one past the last
    // question, under the results. A damaged file's question numbered past the header's count
    // is read as the window shows it ("Question 5 of 2").
    const int number = attempt.currentQuestion();
    if (number <= 0 || number != attempt.question().number)
        return QString();
    return QCoreApplication::translate("ExamReading", "Question %1 of %2: %3")
        .arg(number)
        .arg(attempt.questionCount())
        .arg(attempt.question().question.trimmed());
}

QString caption(const ExamAttempt &attempt)
{
    return QCoreApplication::translate("ExamReading", "Quizzano Exam: %1 - %2")
        .arg(attempt.title().trimmed(), attempt.userName());
}

AnswerRow answerRow(const ExamAttempt &attempt, int row)
{
    AnswerRow read;
    if (row < 0 || row >= AnswerState::Rows || !attempt.rowShown(row))
        return read;
    const QString answer = attempt.question().answers[size_t(row)].trimmed();
    read.name = QLatin1Char(char('a' + row)) + QLatin1String(". ") + answer;
    read.checked = attempt.rowCircled(row);
    if (!attempt.isFinished())
        return read;
    const RowMarks marks = attempt.reviewMarks()[size_t(row)];
    QStringList parts{ read.checked ? QCoreApplication::translate("ExamReading", "chosen")
                                    : QCoreApplication::translate("ExamReading", "not chosen") };
    if (marks.proper)
        parts << QCoreApplication::translate("ExamReading", "right answer");
    if (marks.wrong)
        parts << QCoreApplication::translate("ExamReading", "wrong answer");
    if (marks.showPoints)
        parts << (qAbs(marks.points) == 1 ? QCoreApplication::translate("ExamReading", "%1 point")
                                          : QCoreApplication::translate("ExamReading", "%1 points"))
                     .arg(marks.points);
    read.description = parts.join(QLatin1String(", "));
    return read;
}

} // namespace ExamReading
