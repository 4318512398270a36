#pragma once

// What the benchmarks share: a full 253-question test, and the walk from question 1 to the
// last question and back through a real window, timed step by step.
#include "testfile.h"
#include "testrecord.h"

#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <vector>

namespace BenchFixtures {

constexpr int Questions = TestFormat::MaxQuestions;

// Every field filled; with gaps, every other question leaves answer b empty, so that the exam
// closes the gaps on the way.
inline QVector<TestRecord> fullQuestions(bool gaps = false)
{
    QVector<TestRecord> questions;
    for (int q = 1; q <= Questions; ++q) {
        TestRecord r;
        r.number = qint16(q);
        r.setText(QStringLiteral("Question %1: ").arg(q) + QString(200, QLatin1Char('q')));
        for (int i = 0; i < TestFormat::AnswerCount; ++i) {
            if (gaps && i == 1 && q % 2)
                continue;
            r.slots[i].setText(QStringLiteral("Answer %1 ").arg(i)
                               + QString(120, QLatin1Char('a')));
            r.slots[i].points = qint16(i * 10 - 20);
        }
        questions.append(r);
    }
    return questions;
}

// The file the window benchmarks open: the questions as a whole test, with this password.
inline void writeTestOrDie(const QString &path, const QVector<TestRecord> &questions,
                           const QString &password)
{
    if (!WriteTestFile(path, Questions, QStringLiteral("Notes"), password,
                       SumOfPositivePoints(questions, Questions), QStringLiteral("Benchmark"),
                       questions))
        qFatal("cannot write the benchmark's test file");
}

inline double median(std::vector<qint64> &values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return double(values[values.size() / 2]);
}

// Next from question 1 to the last, then Back to question 1, each step repainted; the time of
// every step in nanoseconds.
template<class Window>
std::vector<qint64> walkNextAndBack(Window &window)
{
    std::vector<qint64> steps;
    steps.reserve(2 * (Questions - 1));
    QElapsedTimer clock;
    for (int q = 1; q < Questions; ++q) {
        clock.start();
        window.next();
        window.repaint();
        steps.push_back(clock.nsecsElapsed());
    }
    for (int q = Questions; q > 1; --q) {
        clock.start();
        window.back();
        window.repaint();
        steps.push_back(clock.nsecsElapsed());
    }
    return steps;
}

} // namespace BenchFixtures
