#pragma once

#include "answerstate.h"
#include "testrecord.h"

#include <QString>

#include <array>

// How a question record is put on the exam window: the answers that are not empty fill the
// first rows in the order of their slots, each row keeping the points of the answer it shows;
// the rows after them are hidden and hold AnswerState::NoAnswer.
struct QuestionLayout
{
    qint16 number = 0;
    QString question;
    std::array<QString, AnswerState::Rows> answers; // empty for a hidden row
    std::array<bool, AnswerState::Rows> shown{};
    std::array<qint16, 6> rowPoints{};

    int shownCount() const;
};

// The first index from start up to 4 whose text is not empty; 0 when there is none (start
// is at least 1, so 0 is never a found index).
int FindNextAnswer(const std::array<QString, AnswerState::Rows> &answers, int start);

// The gap closing of a shown question, step by step as the window does it. Points outside
// -99..100 (only a damaged file holds them) are taken at the nearest end of that range, so
// that no answer can pass for a hidden row (252) or push a score out of range.
QuestionLayout CloseAnswerGaps(const TestRecord &record);
