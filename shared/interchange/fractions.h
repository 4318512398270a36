#pragma once

#include <QString>

// The grade fractions of Moodle XML and GIFT: an answer's share of the question's grade in
// per cent. Moodle takes only the values of its own list.
namespace Fractions {

struct Fraction
{
    double value = 0; // the exact share, cut to -100..100
    QString text; // the nearest value of Moodle's list, as the file writes it
    bool moved = false; // the list value differs from the exact share
};

// An answer worth points, of a question whose positive points add up to base. With no positive
// points at all there is no base: a negative answer then goes to -100, any other to 0.
Fraction of(int points, int base);

// The report line for an answer whose fraction moved.
QString movedText(int question, const QString &letter, int points, int base, const Fraction &f);

// A percentage or points read from a file as whole points of -99..100, rounded as the
// composer rounds what an author types (2.5 is 2).
int toPoints(double percent);

} // namespace Fractions
