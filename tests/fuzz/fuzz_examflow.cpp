// A test taken through the exam's attempt, the class the exam window shows: the file is
// opened as from the command line, question 1 shown, then Next to the results with answers
// circled as the input says, Back to question 1, Next through the review to the results again
// and Back once more. Every walk is bounded: the candidate must always reach the results,
// whatever the records say.
#include "examattempt.h"
#include "fuzzscratch.h"
#include "testfile.h"

#include <cstdint>

namespace {

struct Walk
{
    ExamAttempt attempt;
    const uint8_t *data = nullptr;
    size_t size = 0;
    int step = 0;
    int notices = 0;

    // Record r of the input, as the file holds it.
    TestRecord record(int r) const
    {
        const size_t at = size_t(r - 1) * TestFormat::RecordSize;
        if (r < 1 || at >= size)
            return TestRecord();
        return TestRecord::fromBytes(reinterpret_cast<const char *>(data) + at,
                                     qsizetype(size - at));
    }

    // The question on display is record r's: its answers that are not empty fill the first
    // rows in slot order, each with its points within -99..100, and the rows after them are
    // hidden and hold 252 in the table.
    void checkShown(int r) const
    {
        const TestRecord shownRecord = record(r);
        const QuestionLayout &layout = attempt.question();
        if (layout.number != shownRecord.number || layout.number != attempt.currentQuestion())
            __builtin_trap();
        const AnswerState *state = attempt.answerStates().element(layout.number - 1);
        if (!state || state->rowPoints != layout.rowPoints || layout.rowPoints[5] != 0)
            __builtin_trap();
        int m = 0;
        for (int i = 0; i < AnswerState::Rows; ++i) {
            const QString text = shownRecord.slots[size_t(i)].textValue();
            if (text.isEmpty())
                continue;
            if (!attempt.rowShown(m) || layout.answers[size_t(m)] != text)
                __builtin_trap();
            ++m;
        }
        for (int row = 0; row < AnswerState::Rows; ++row) {
            const qint16 points = layout.rowPoints[size_t(row)];
            const bool inRange = points >= TestFormat::MinPoints && points <= TestFormat::MaxPoints;
            if (attempt.rowShown(row) != (row < m)
                || (row < m ? !inRange : points != AnswerState::NoAnswer))
                __builtin_trap();
        }
    }

    // What any state shows: circles and marks only on shown rows, the marks as the rule has
    // them, the results as the rule counts them one answer at a time.
    void checkState()
    {
        notices += int(attempt.takeNotices().size());
        // A damaged file is told once.
        if (notices > 1)
            __builtin_trap();
        const auto marks = attempt.reviewMarks();
        const AnswerState *state = attempt.answerStates().element(attempt.currentQuestion() - 1);
        for (int i = 0; i < AnswerState::Rows; ++i) {
            const bool shown = attempt.rowShown(i);
            if (attempt.rowCircled(i) && !shown)
                __builtin_trap();
            const RowMarks &row = marks[size_t(i)];
            if (!attempt.isFinished() || attempt.resultsShowing() || !state) {
                if (row.proper || row.wrong || row.showPoints)
                    __builtin_trap();
                continue;
            }
            const qint16 points = state->rowPoints[size_t(i)];
            const bool chosen = state->rowChosen[size_t(i)] == AnswerState::Chosen;
            if (row.proper != (shown && points > 0)
                || row.wrong != (shown && points <= 0 && chosen))
                __builtin_trap();
        }
        if (attempt.resultsShowing()) {
            const ExamResults &results = attempt.results();
            if (!(results.result == reference()) || results.percent.startsWith(QLatin1Char('-'))
                || !results.percent.endsWith(QLatin1Char('%')))
                __builtin_trap();
        }
    }

    ScoreResult reference() const
    {
        ScoreResult r;
        const AnswerStateTable &table = attempt.answerStates();
        for (int q = 0; q < table.highestIndex(); ++q) {
            const AnswerState &state = *table.element(q);
            for (int i = 0; i < AnswerState::Rows; ++i) {
                const int points = state.rowPoints[size_t(i)];
                if (points == AnswerState::NoAnswer
                    || state.rowChosen[size_t(i)] != AnswerState::Chosen)
                    continue;
                r.score += points;
                ++(points > 0 ? r.correct : r.incorrect);
            }
        }
        return r;
    }

    // The candidate's clicks on the question on display, taken from the input; every row is
    // tried, shown or not.
    void answer()
    {
        const uint8_t bits = data[size_t(step * 131 + attempt.currentQuestion() * 7) % size];
        for (int row = 0; row < AnswerState::Rows; ++row) {
            if (bits & (1u << row))
                attempt.toggle(row);
        }
        ++step;
    }

    void next()
    {
        const int before = attempt.currentQuestion();
        const bool finished = attempt.isFinished();
        attempt.next();
        // Next moves to a higher question or finishes; it never goes round in a circle.
        if (!attempt.isFinished() || (finished && !attempt.resultsShowing())) {
            if (attempt.currentQuestion() <= before)
                __builtin_trap();
            checkShown(before + 2);
        }
        checkState();
    }

    void back()
    {
        attempt.back();
        checkState();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString path = FuzzScratch::put("exam.tst", data, size);
    Walk walk;
    walk.data = data;
    walk.size = size;
    if (!walk.attempt.open(path, path, ExamAttempt::Entry::CommandLine).isEmpty())
        return 0;
    walk.attempt.begin(QStringLiteral("Ann"));
    if (walk.attempt.currentQuestion() != 0)
        walk.checkShown(2);
    walk.checkState();

    // Numbers only grow along Next, and a record past the end holds none: the file's records
    // bound every walk.
    const int bound = int(size / TestFormat::RecordSize) + 3;
    for (int i = 0; i < bound && !walk.attempt.resultsShowing(); ++i) {
        walk.answer();
        walk.next();
    }
    if (!walk.attempt.resultsShowing() || !walk.attempt.isFinished())
        __builtin_trap();
    for (int i = 0; i < bound && walk.attempt.currentQuestion() > 1; ++i) {
        walk.answer();
        walk.back();
    }
    for (int i = 0; i < bound && !walk.attempt.resultsShowing(); ++i)
        walk.next();
    if (!walk.attempt.resultsShowing())
        __builtin_trap();
    walk.back();
    walk.next();

    // What a results page reads: every question again, each row's choice as it was scored.
    bool complete = false;
    const QVector<ReviewedQuestion> questions = walk.attempt.reviewedQuestions(&complete);
    if (!complete)
        __builtin_trap();
    for (const ReviewedQuestion &question : questions) {
        const AnswerState *state = walk.attempt.answerStates().element(question.number - 1);
        if (!state)
            __builtin_trap();
        for (int i = 0; i < int(question.rows.size()); ++i) {
            if (question.rows[i].chosen != (state->rowChosen[size_t(i)] == AnswerState::Chosen))
                __builtin_trap();
        }
    }
    return 0;
}
