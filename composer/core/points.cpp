#include "points.h"

#include "testrecord.h"

#include <QCoreApplication>

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace Points {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The longest number at the start of text (from position at): its end and its value.
// end == at when text does not begin with a number.
struct Scan
{
    qsizetype end = 0;
    double value = 0;
};

Scan scanNumber(const QString &text, qsizetype at)
{
    Scan scan;
    scan.end = at;
    qsizetype i = at;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // The number is copied out in the plain form the conversion below reads: digits, a point
    // and an exponent, nothing else.
    std::string number;
    int digits = 0;
    int wholeDigits = 0; // significant digits before the point
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            ++digits;
            if (!point && (wholeDigits > 0 || c != QLatin1Char('0')))
                ++wholeDigits;
            number += char(c.unicode());
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return scan;
    qsizetype end = i;
    long long exponent = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-'))) {
            negativeExponent = text.at(j) == QLatin1Char('-');
            ++j;
        }
        int exponentDigits = 0;
        for (; j < text.size() && isDigit(text.at(j)); ++j) {
            ++exponentDigits;
            if (exponent < 1000000)
                exponent = exponent * 10 + (text.at(j).unicode() - '0');
        }
        if (exponentDigits > 0) {
            end = j;
            if (negativeExponent)
                exponent = -exponent;
        }
    }
    number += 'e';
    number += std::to_string(exponent);

    // The nearest double to the decimal number, however many digits it has, so that a half
    // is exactly a half and a long number does not overflow on the way.
    double value = 0;
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    Q_UNUSED(last);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double reads as infinitely large, too small as 0.
        value = wholeDigits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc()) {
        value = 0;
    }
    scan.end = end;
    scan.value = negative ? -value : value;
    return scan;
}

} // namespace

double pointsValue(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == QLatin1Char(' '))
        ++at;
    return scanNumber(text, at).value;
}

bool isNumericText(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return false;
    const Scan scan = scanNumber(trimmed, 0);
    return scan.end > 0 && scan.end == trimmed.size();
}

qint16 roundedPoints(const QString &caption)
{
    const double whole = wholePoints(pointsValue(caption));
    const double low = std::numeric_limits<qint16>::min();
    const double high = std::numeric_limits<qint16>::max();
    return qint16(qBound(low, whole, high));
}

QString pointsCaption(qint16 points)
{
    return QString::number(points);
}

EditVerdict pointsChangeRule(const QString &text)
{
    if (pointsValue(text) > TestFormat::MaxPoints)
        return { EditAction::ReplaceByMaximum,
                 QCoreApplication::translate("Points", "Max Value is 100") };
    if (!isNumericText(text) && trimBlanks(text) != QLatin1String("-"))
        return { EditAction::RemoveTyped,
                 QCoreApplication::translate("Points", "Only Numbers Please") };
    return {};
}

} // namespace Points
