/*
 * Sizes the table; growing may move elements, invalidating earlier element() pointers.
 */
#include "answerstatetable.h"

void AnswerStateTable::reset()
{
    m_elements.assign(2, AnswerState());
}

void AnswerStateTable::growTo(int index)
{
    if (index > highestIndex())
        m_elements.resize(size_t(index) + 1);
}
