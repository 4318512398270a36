/*
 * Keeps the questions and the spare in one vector with the spare last, so the highest index equals
 * the number of questions.
 */
#include "questiontable.h"

QuestionTable::QuestionTable()
{
    reset(1);
}

void QuestionTable::reset(int highest)
{
    m_records = QVector<TestRecord>(highest + 1);
}

void QuestionTable::adopt(QVector<TestRecord> records)
{
    m_records = std::move(records);
    m_records.append(TestRecord());
}

void QuestionTable::growTo(int highest)
{
    if (highest > highestIndex())
        m_records.resize(highest + 1);
}

void QuestionTable::remove(int k)
{
    if (k < 0 || k > highestIndex())
        return;
    // Removing element 1 of three questions lowers the highest index to 2, and the loop renumbers
    // just element 1, to 2.
    m_records.remove(k);
    // The spare, now at the highest index, keeps its contents and its number.
    for (int j = k; j < highestIndex(); ++j)
        m_records[j].number = qint16(j + 1);
}

QVector<TestRecord> QuestionTable::questions() const
{
    return m_records.mid(0, qMax(0, highestIndex()));
}
