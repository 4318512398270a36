#pragma once

#include <QLocale>
#include <QString>

class AnswerStateTable;

// The figures of the results panel. They are counted in int: a large test whose candidate
// chose many negative answers can go below the 16-bit range, and the panel shows the true sum.
struct ScoreResult
{
    int score = 0;
    int correct = 0;
    int incorrect = 0;

    bool operator==(const ScoreResult &other) const
    {
        return score == other.score && correct == other.correct && incorrect == other.incorrect;
    }
};

// Scores the questions 1..N, the elements 0 up to the highest index - 1 (the spare element is
// not scored): every chosen answer in a shown row counts, as correct when worth more than 0.
ScoreResult ScoreAnswers(const AnswerStateTable &table);

// The score as a percentage of the greatest possible points, "0.00%" in the pattern's form
// with the locale's decimal separator. A score of 0 or less gives "0.00%"; so does a greatest
// possible points of 0 or less, which no composer writes: such a file holds no usable maximum.
QString PercentText(int score, int greatestPoints, const QLocale &locale = QLocale());
