/*
 * Adds up the chosen answers of an attempt and formats a score as a percentage.
 */
#include "scoring.h"

#include "answerstatetable.h"
#include "resultrow.h"

ScoreResult ScoreAnswers(const AnswerStateTable &table)
{
    // The spare element at the end is not scored.
    ScoreResult result;
    for (const AnswerState *state = table.begin(), *last = table.end() - 1; state < last; ++state) {
        for (int i = 0; i < AnswerState::Rows; ++i) {
            const int points = state->rowPoints[size_t(i)];
            if (points == AnswerState::NoAnswer
                || state->rowChosen[size_t(i)] != AnswerState::Chosen)
                continue;
            // An answer worth 0 counts as incorrect: choices worth 5, 0 and -2 give score 3, 1
            // correct and 2 incorrect.
            if (points > 0)
                ++result.correct;
            else
                ++result.incorrect;
            result.score += points;
        }
    }
    return result;
}

QString PercentText(int score, int greatestPoints, const QLocale &locale)
{
    // The test also prevents a division by zero; 15 of 40 points gives 37.5.
    const double percent = (score <= 0 || greatestPoints <= 0)
        ? 0.0
        : 100.0 * double(score) / double(greatestPoints);
    return ResultsCsv::twoDecimals(percent, locale) + QLatin1Char('%');
}
