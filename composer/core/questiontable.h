#pragma once

#include "testrecord.h"

#include <QVector>

// The test being written: element i holds question i + 1, and the element past the last
// question is a spare that is never saved. Grown elements are fresh (zero bytes throughout).
class QuestionTable
{
public:
    QuestionTable();

    // Indexes 0 to highest, every element fresh.
    void reset(int highest);
    // The highest index, U.
    int highestIndex() const { return int(m_records.size()) - 1; }
    // The given records become elements 0 to n - 1, followed by a fresh spare.
    void adopt(QVector<TestRecord> records);
    // Keeps every element and adds fresh ones up to index highest.
    void growTo(int highest);
    // Element k goes; the ones above move down one place and are renumbered.
    void remove(int k);

    TestRecord &at(int i) { return m_records[i]; }
    const TestRecord &at(int i) const { return m_records.at(i); }
    // Elements 0 to U - 1: what a save writes.
    QVector<TestRecord> questions() const;
    const QVector<TestRecord> &records() const { return m_records; }

private:
    QVector<TestRecord> m_records;
};
