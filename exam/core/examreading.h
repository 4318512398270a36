#pragma once

#include <QString>

class ExamAttempt;

// What a screen reader says of the question on display: the question with its number, and
// each answer row as a check box whose checked state is its circle. Texts come without the
// blanks that pad them in the file.
namespace ExamReading {

// "Question 2 of 5: " and the question's text; empty before a question is shown and once the
// last question has been passed.
QString question(const ExamAttempt &attempt);

// The caption bar as it is read: "Quizzano Exam: ", the test's title, " - " and the user
// name, without the bar's spaced-out letters.
QString caption(const ExamAttempt &attempt);

struct AnswerRow
{
    QString name; // "a. " and the answer's text; empty for a hidden row
    // In the review, what the tick and the cross say: whether the candidate chose the answer,
    // whether it is right or wrong, and its points; empty before the test is finished.
    QString description;
    bool checked = false; // the circle
};
AnswerRow answerRow(const ExamAttempt &attempt, int row);

} // namespace ExamReading
