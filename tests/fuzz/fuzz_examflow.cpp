// A test taken in the exam without its windows. The exam window's start, Next and Back are
// followed step by step over the classes that hold its logic (the answer state table, the gap
// closing, the scoring and the review marks), reading the file as the window does: an open
// file, one record per question shown, the record's own number deciding what comes next. The
// candidate's choices come from the input too. Every walk is bounded, since a damaged file
// can send Next round in a circle.
#include "answerstatetable.h"
#include "fuzzscratch.h"
#include "questionlayout.h"
#include "reviewmarks.h"
#include "scoring.h"
#include "testfile.h"

#include <QFile>

#include <cstdint>

namespace {

constexpr int NoQuestion = 100;

struct Exam
{
    QIODevice *file = nullptr;
    qint16 count = 0;
    qint16 greatest = 0;
    AnswerStateTable table;
    int current = 0;
    bool finished = false;
    bool resultsShowing = false;
    std::array<bool, AnswerState::Rows> shown{};
    std::array<bool, AnswerState::Rows> circled{};
    const uint8_t *choices = nullptr;
    size_t choiceBytes = 0;

    int ShowQuestion(int recordNumber, int mustFollow = 0)
    {
        bool ok = true;
        const TestRecord record = ReadTestRecord(*file, recordNumber, &ok);
        if (!ok)
            return NoQuestion;
        const int n = record.number;
        // The window reports a number outside the test as damage and ends the test there.
        if (n < 0 || n > count)
            return NoQuestion;
        // Nor may Next lead back to the question shown or before it.
        if (n != 0 && n <= mustFollow)
            return NoQuestion;
        table.growTo(n);
        if (n == 0)
            return NoQuestion;
        current = n;
        const QuestionLayout layout = CloseAnswerGaps(record);
        checkLayout(record, layout);
        AnswerState *state = table.element(n - 1);
        if (!state)
            __builtin_trap();
        state->rowPoints = layout.rowPoints;
        shown = layout.shown;
        circled.fill(false);
        return 0;
    }

    static void checkLayout(const TestRecord &record, const QuestionLayout &layout)
    {
        // The answers that are not empty fill the first rows, in the order of their slots.
        int m = 0;
        for (int i = 0; i < AnswerState::Rows; ++i) {
            const QString text = record.slots[size_t(i)].textValue();
            if (text.isEmpty())
                continue;
            if (!layout.shown[size_t(m)] || layout.answers[size_t(m)] != text)
                __builtin_trap();
            ++m;
        }
        if (layout.shownCount() != m || layout.rowPoints[5] != 0)
            __builtin_trap();
        for (int row = 0; row < AnswerState::Rows; ++row) {
            const qint16 points = layout.rowPoints[size_t(row)];
            const bool inRange = points >= TestFormat::MinPoints && points <= TestFormat::MaxPoints;
            if (row < m ? !inRange : points != AnswerState::NoAnswer)
                __builtin_trap();
        }
    }

    void storeChoices()
    {
        if (AnswerState *state = table.element(current - 1)) {
            for (int i = 0; i < AnswerState::Rows; ++i)
                state->rowChosen[size_t(i)] = circled[size_t(i)] ? AnswerState::Chosen : 0;
        }
    }

    void drawStoredChoices()
    {
        const AnswerState *state = table.element(current - 1);
        for (int i = 0; i < AnswerState::Rows; ++i)
            circled[size_t(i)] = state && state->rowChosen[size_t(i)] != 0;
    }

    void showReviewMarks() const
    {
        const AnswerState *state = table.element(current - 1);
        if (!state)
            return;
        const auto marks = ReviewMarksOf(*state, shown);
        for (int i = 0; i < AnswerState::Rows; ++i) {
            const RowMarks &row = marks[size_t(i)];
            const qint16 points = state->rowPoints[size_t(i)];
            const bool chosen = state->rowChosen[size_t(i)] == AnswerState::Chosen;
            if ((row.proper || row.wrong) && !shown[size_t(i)])
                __builtin_trap();
            if (row.proper != (shown[size_t(i)] && points > 0)
                || row.wrong != (shown[size_t(i)] && points <= 0 && chosen))
                __builtin_trap();
        }
    }

    void showResults()
    {
        const ScoreResult result = ScoreAnswers(table);
        if (!(result == reference()))
            __builtin_trap();
        const QString percent = PercentText(result.score, greatest);
        if (!percent.endsWith(QLatin1Char('%')) || percent.startsWith(QLatin1Char('-')))
            __builtin_trap();
        resultsShowing = true;
    }

    // The scoring rule one answer at a time, against the vector loop of ScoreAnswers.
    ScoreResult reference() const
    {
        ScoreResult r;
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

    void toggle(int row)
    {
        if (!finished && shown[size_t(row)])
            circled[size_t(row)] = !circled[size_t(row)];
    }

    // The candidate's clicks on the question on display, taken from the input.
    void answer(int step)
    {
        if (choiceBytes == 0)
            return;
        const uint8_t bits = choices[size_t(step * 131 + current * 7) % choiceBytes];
        for (int row = 0; row < AnswerState::Rows; ++row) {
            if (bits & (1u << row))
                toggle(row);
        }
    }

    void next()
    {
        if (resultsShowing)
            return;
        if (!finished)
            storeChoices();
        if (finished && current - 1 >= table.highestIndex()) {
            showResults();
            return;
        }
        if (ShowQuestion(current + 2, current) == NoQuestion) {
            finished = true;
            current += 1;
            showResults();
        }
        if (current - 1 < table.highestIndex())
            drawStoredChoices();
        if (finished)
            showReviewMarks();
    }

    void back()
    {
        if (current == 1)
            return;
        resultsShowing = false;
        if (!finished)
            storeChoices();
        ShowQuestion(current);
        drawStoredChoices();
        if (finished)
            showReviewMarks();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(FuzzScratch::put("exam.tst", data, size));
    QString reason;
    if (!OpenTestFileForReading(file, &reason))
        __builtin_trap();
    bool ok = true;
    const TestRecord header = ReadTestRecord(file, 1, &ok);
    // Both ways into a test make the signature test, and the count must fit a test.
    if (!ok || !HasSignature(header) || header.number < 0
        || header.number > TestFormat::MaxQuestions)
        return 0;

    Exam exam;
    exam.file = &file;
    exam.count = header.number;
    exam.greatest = TestHeader::from(header).totalPoints;
    exam.choices = data;
    exam.choiceBytes = size;
    exam.table.reset();
    exam.ShowQuestion(2);

    // Forward to the results with some answers chosen, back to question 1, forward again
    // through the review to the results, and back once more from them.
    const int bound = 2 * (exam.count + 2);
    int step = 0;
    for (int i = 0; i < bound && !exam.resultsShowing; ++i, ++step) {
        exam.answer(step);
        exam.next();
    }
    // Every Next moves to a higher question or finishes: the candidate always reaches the
    // results, whatever the records say.
    if (!exam.resultsShowing)
        __builtin_trap();
    for (int i = 0; i < bound && exam.current > 1; ++i, ++step) {
        exam.answer(step);
        exam.back();
    }
    for (int i = 0; i < bound && !exam.resultsShowing; ++i)
        exam.next();
    exam.back();
    exam.next();
    return 0;
}
