/*
 * Works out the marks of each row from its points and whether it was chosen.
 */
#include "reviewmarks.h"

std::array<RowMarks, AnswerState::Rows>
ReviewMarksOf(const AnswerState &state, const std::array<bool, AnswerState::Rows> &rowShown)
{
    std::array<RowMarks, AnswerState::Rows> marks{};
    for (int i = 0; i < AnswerState::Rows; ++i) {
        if (!rowShown[size_t(i)])
            continue;
        RowMarks &row = marks[size_t(i)];
        const qint16 points = state.rowPoints[size_t(i)];
        // Points are tested first: a chosen answer worth 5 is proper, and an unchosen one worth 0
        // gets no mark.
        if (points > 0)
            row.proper = true;
        else if (state.rowChosen[size_t(i)] == AnswerState::Chosen)
            row.wrong = true;
        else
            continue;
        row.showPoints = true;
        row.points = points;
    }
    return marks;
}
