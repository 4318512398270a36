#pragma once

#include <QString>
#include <QtGlobal>

// The points of an answer as the author types them. A caption is read the lenient way: its
// longest beginning that forms a number counts ("5a" is worth 5), anything else is 0.
namespace Points {

// Skips blanks, then reads an optional sign, digits with at most one decimal point and an
// optional exponent; a text that does not begin with a number is worth 0.
double pointsValue(const QString &text);
// With blanks at both ends removed, the whole text is one number of that form.
bool isNumericText(const QString &text);
// The value committed for a caption: the nearest whole number, an exact half going to the
// even neighbour, kept within the 16 bits a record holds.
qint16 roundedPoints(const QString &caption);
// A stored value as the points label shows it: plain decimal, no leading zeros.
QString pointsCaption(qint16 points);

// What the points editor does after its text has changed.
enum class EditAction {
    Keep, // the text stands
    ReplaceByMaximum, // "Max Value is 100": the text becomes "100"
    RemoveTyped, // "Only Numbers Please": one Backspace
};
struct EditVerdict
{
    EditAction action = EditAction::Keep;
    QString status; // for the status line; empty when the text stands
};
EditVerdict pointsChangeRule(const QString &text);

constexpr const char MaximumText[] = "100";

} // namespace Points
