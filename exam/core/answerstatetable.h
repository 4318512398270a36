#pragma once

#include "answerstate.h"

#include <vector>

// The exam's per-question answer state: element n - 1 belongs to question n. A test begins
// with two elements; showing question n grows the table to the indices 0..n, so once every
// question has been shown there is one spare element past the last question. Every access is
// checked: an index outside the table gives no element, never a neighbour's memory.
class AnswerStateTable
{
public:
    AnswerStateTable() { reset(); }

    // Two elements, all zero.
    void reset();
    // Grows to the indices 0..index when the table is smaller; never shrinks.
    void growTo(int index);

    int highestIndex() const { return int(m_elements.size()) - 1; }
    bool contains(int index) const { return index >= 0 && index <= highestIndex(); }
    AnswerState *element(int index)
    {
        return contains(index) ? &m_elements[size_t(index)] : nullptr;
    }
    const AnswerState *element(int index) const
    {
        return contains(index) ? &m_elements[size_t(index)] : nullptr;
    }

    // The elements 0..highestIndex(), for loops that walk the whole table.
    const AnswerState *begin() const { return m_elements.data(); }
    const AnswerState *end() const { return m_elements.data() + m_elements.size(); }

private:
    std::vector<AnswerState> m_elements;
};
