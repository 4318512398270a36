/*
 * Turns a question record into the rows of the window. CloseAnswerGaps copies texts and points
 * slot by slot, then pulls later answers up into empty rows, using FindNextAnswer to look for each
 * one.
 */
#include "questionlayout.h"

#include <algorithm>

int QuestionLayout::shownCount() const
{
    return int(std::count(shown.begin(), shown.end(), true));
}

int FindNextAnswer(const std::array<QString, AnswerState::Rows> &answers, int start)
{
    // A negative start is taken as 0; a start past the last row skips the loop and gives 0.
    for (int i = qMax(start, 0); i < AnswerState::Rows; ++i) {
        if (!answers[size_t(i)].isEmpty())
            return i;
    }
    return 0;
}

QuestionLayout CloseAnswerGaps(const TestRecord &record)
{
    QuestionLayout layout;
    layout.number = record.number;
    layout.question = record.textValue();
    for (int i = 0; i < AnswerState::Rows; ++i) {
        layout.answers[size_t(i)] = record.slots[size_t(i)].textValue();
        layout.rowPoints[size_t(i)] = qint16(qBound<int>(
            TestFormat::MinPoints, record.slots[size_t(i)].points, TestFormat::MaxPoints));
    }

    // With texts only in slots 1 and 3, row 0 takes slot 1, row 1 takes slot 3, and row 2 finds
    // nothing, so rows 2 to 4 are hidden.
    for (int e = 0; e < AnswerState::Rows; ++e) {
        if (layout.answers[size_t(e)].isEmpty()) {
            const int k = FindNextAnswer(layout.answers, e + 1);
            if (k == 0) {
                // Nothing left to move up: this row and the ones after it stay hidden.
                for (int i = e; i < AnswerState::Rows; ++i)
                    layout.rowPoints[size_t(i)] = AnswerState::NoAnswer;
                break;
            }
            layout.answers[size_t(e)] = layout.answers[size_t(k)];
            layout.rowPoints[size_t(e)] = layout.rowPoints[size_t(k)];
            layout.rowPoints[size_t(k)] = AnswerState::NoAnswer;
            // The emptied row becomes the next gap to fill; left as it was, its answer would show
            // twice.
            layout.answers[size_t(k)].clear();
        }
        layout.shown[size_t(e)] = true;
    }
    return layout;
}
