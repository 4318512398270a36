#pragma once

#include <QtGlobal>

#include <array>

// What the exam remembers of one question: the points of the answer shown in each row and
// whether the candidate chose it. Rows 0 to 4 are a. to e. as shown, after the empty answers
// have been closed up; entry 5 is never used and stays 0.
struct AnswerState
{
    static constexpr qint16 NoAnswer = 252; // rowPoints of a hidden row
    static constexpr quint8 Chosen = 255; // rowChosen of a circled row
    static constexpr int Rows = 5;

    std::array<qint16, 6> rowPoints{};
    std::array<quint8, 6> rowChosen{};

    bool operator==(const AnswerState &other) const
    {
        return rowPoints == other.rowPoints && rowChosen == other.rowChosen;
    }
};
