/*
 * Turns whole points into the percentage texts of a fixed list, and percentages back into whole
 * points. of() works out the exact share, cuts it to -100..100 and takes the list entry nearest to
 * its magnitude; movedText() words the report line for a share whose entry differs. toPoints()
 * goes the other way and uses neither of them.
 */
#include "fractions.h"

#include "quiz.h"
#include "testrecord.h"

#include <cmath>

namespace {

const char *const Accepted[] = {
    "100",      "90",       "83.33333", "80",       "75", "70", "66.66667",
    "60",       "50",       "40",       "33.33333", "30", "25", "20",
    "16.66667", "14.28571", "12.5",     "11.11111", "10", "5",  "0",
};

// The list's values are rounded to five decimals, so a share that rounds to one of them has
// not moved (1/3 is 33.33333).
constexpr double Tolerance = 0.000005 + 1e-9;

} // namespace

namespace Fractions {

Fraction of(int points, int base)
{
    Fraction f;
    double exact = 0;
    if (base > 0)
        exact = 100.0 * points / base;
    else if (points < 0)
        exact = -100;
    const double wanted = exact;
    exact = std::fmax(-100.0, std::fmin(100.0, exact));
    const double magnitude = std::fabs(exact);
    double best = -1;
    QString bestText;
    for (const char *text : Accepted) {
        const double v = QString::fromLatin1(text).toDouble();
        // Only a strictly smaller distance replaces the choice, so with the list falling a tie
        // keeps the larger value: 95 becomes 100, not 90.
        if (best < 0 || std::fabs(v - magnitude) < std::fabs(best - magnitude)) {
            best = v;
            bestText = QString::fromLatin1(text);
        }
    }
    // A small negative share that lands on 0 gets no sign: -1 of 50 is -2, written as "0".
    const bool negative = exact < 0 && best > 0;
    f.value = exact;
    f.text = negative ? QStringLiteral("-") + bestText : bestText;
    f.moved
        = std::fabs(best - magnitude) > Tolerance || wanted != exact || (base <= 0 && points != 0);
    return f;
}

QString movedText(int question, const QString &letter, int points, int base, const Fraction &f)
{
    const QString at = Interchange::Wording::tr("question %1, answer %2").arg(question).arg(letter);
    if (base <= 0)
        return Interchange::Wording::tr(
                   "%1: %2 points in a question without positive points, written as %3%")
            .arg(at)
            .arg(points)
            .arg(f.text);
    return Interchange::Wording::tr("%1: %2 of %3 points is %4%, written as %5%")
        .arg(at)
        .arg(points)
        .arg(base)
        .arg(QString::number(100.0 * points / base, 'g', 7), f.text);
}

int toPoints(double percent)
{
    if (!std::isfinite(percent))
        return 0;
    const double r = wholePoints(percent);
    // The range is tested before the cast, as converting a double too large for int is undefined.
    if (r < -99)
        return -99;
    if (r > 100)
        return 100;
    return int(r);
}

} // namespace Fractions
