/*
 * Adds up the points of the chosen rows in an answer table and formats a score as a percentage.
 * ScoreAnswers cuts the table into chunks and hands each one to a scoring loop: the SSE2 form
 * where the compiler targets it, else the plain form, and the two must agree. A row counts only
 * when it is chosen and its points are not NoAnswer. A counted row with points above zero is
 * correct, any other counted row is incorrect.
 */
#include "scoring.h"

#include "answerstatetable.h"

#include <cstddef>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The plain form of the scoring loop, for machines without SSE2.
[[maybe_unused]] ScoreResult scoreRange(const AnswerState *state, const AnswerState *last)
{
    int score = 0;
    int correct = 0;
    int counted = 0;
    for (; state < last; ++state) {
        for (int i = 0; i < AnswerState::Rows; ++i) {
            const int points = state->rowPoints[size_t(i)];
            // Being 0 or 1, this serves both as a factor and as an increment. Counted rows worth
            // 5, 0 and -2 add 3 to the score, 1 to correct and 3 to counted, which leaves 2
            // incorrect.
            const int counts = int(state->rowChosen[size_t(i)] == AnswerState::Chosen)
                & int(points != AnswerState::NoAnswer);
            score += points * counts;
            correct += counts & int(points > 0);
            counted += counts;
        }
    }
    return { score, correct, counted - correct };
}

#ifdef __SSE2__
static_assert(sizeof(AnswerState) == 18 && offsetof(AnswerState, rowChosen) == 12,
              "the vector loop reads an element as two 16-byte loads at offsets 0 and 2");

// One element per step: its six points in one register, its six choice bytes (the last six
// bytes of the element) widened in another. Rows 5 to 7 of the lanes are masked out. The
// choice counters are 16-bit lanes, so the loop is run in chunks that cannot overflow them.
ScoreResult scoreRangeSse2(const AnswerState *state, const AnswerState *last)
{
    const __m128i rows = _mm_setr_epi16(-1, -1, -1, -1, -1, 0, 0, 0);
    const __m128i chosen = _mm_set1_epi16(AnswerState::Chosen);
    const __m128i noAnswer = _mm_set1_epi16(AnswerState::NoAnswer);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1);
    __m128i score = zero;
    __m128i correct = zero;
    __m128i counted = zero;
    for (; state < last; ++state) {
        const char *bytes = reinterpret_cast<const char *>(state);
        const __m128i points = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
        // Starting at byte 2, this load ends exactly with the 18-byte element; one at offset 12
        // would read 10 bytes past it. The shift by 10 then brings bytes 12 to 17 to the front.
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 2));
        const __m128i choices = _mm_unpacklo_epi8(_mm_srli_si128(tail, 10), zero);
        const __m128i counts
            = _mm_andnot_si128(_mm_cmpeq_epi16(points, noAnswer),
                               _mm_and_si128(_mm_cmpeq_epi16(choices, chosen), rows));
        // The multiply by one is there for its pairwise sum, which widens the 16-bit points to
        // 32-bit lanes before they accumulate.
        score = _mm_add_epi32(score, _mm_madd_epi16(_mm_and_si128(points, counts), ones));
        // A true lane of a mask is -1, so subtracting the mask adds 1.
        correct = _mm_sub_epi16(correct, _mm_and_si128(counts, _mm_cmpgt_epi16(points, zero)));
        counted = _mm_sub_epi16(counted, counts);
    }
    alignas(16) qint32 scores[4];
    alignas(16) qint16 corrects[8];
    alignas(16) qint16 counteds[8];
    _mm_store_si128(reinterpret_cast<__m128i *>(scores), score);
    _mm_store_si128(reinterpret_cast<__m128i *>(corrects), correct);
    _mm_store_si128(reinterpret_cast<__m128i *>(counteds), counted);
    ScoreResult result;
    result.score = scores[0] + scores[1] + scores[2] + scores[3];
    int allCounted = 0;
    for (int i = 0; i < 8; ++i) {
        result.correct += corrects[i];
        allCounted += counteds[i];
    }
    result.incorrect = allCounted - result.correct;
    return result;
}
#endif

} // namespace

ScoreResult ScoreAnswers(const AnswerStateTable &table)
{
    // The spare element at the end is not scored.
    const AnswerState *state = table.begin();
    const AnswerState *last = table.end() - 1;
    ScoreResult total;
    while (state < last) {
        // A 16-bit counter lane grows by at most 1 per element, so 16384 steps stay below its
        // limit of 32767. With 40000 elements to score, the chunks are 16384, 16384 and 7232.
        const AnswerState *chunkEnd = last - state > 16384 ? state + 16384 : last;
#ifdef __SSE2__
        const ScoreResult part = scoreRangeSse2(state, chunkEnd);
#else
        const ScoreResult part = scoreRange(state, chunkEnd);
#endif
        total.score += part.score;
        total.correct += part.correct;
        total.incorrect += part.incorrect;
        state = chunkEnd;
    }
    return total;
}

QString PercentText(int score, int greatestPoints, const QLocale &locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    // A negative score shows as zero, and a maximum of zero is never divided by. There is no upper
    // cap: 15 of 10 gives 150.
    const double percent = (score <= 0 || greatestPoints <= 0)
        ? 0.0
        : 100.0 * double(score) / double(greatestPoints);
    return shown.toString(percent, 'f', 2) + QLatin1Char('%');
}
