#pragma once

#include "answerstate.h"

#include <array>

// The review marks of one shown row: the proper mark on every answer worth more than 0,
// chosen or not; the wrong mark on a chosen answer worth 0 or less; the points beside either.
struct RowMarks
{
    bool proper = false;
    bool wrong = false;
    bool showPoints = false;
    qint16 points = 0;

    bool operator==(const RowMarks &other) const
    {
        return proper == other.proper && wrong == other.wrong && showPoints == other.showPoints
            && points == other.points;
    }
};

// The marks of every row of a question; rows that are not shown get none.
std::array<RowMarks, AnswerState::Rows>
ReviewMarksOf(const AnswerState &state, const std::array<bool, AnswerState::Rows> &rowShown);
