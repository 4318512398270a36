// The composer's points: the points value and the numeric test of any text, the change rule
// run the way the points editor runs it while keys are typed into its three characters, and
// the caption of a stored value read back.
#include "points.h"
#include "testrecord.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The points editor: a box of at most three characters, its text checked after every change.
// A value above 100 becomes "100"; a text that is not numeric loses the character before the
// caret, which after typing is the one just typed.
QString typeIntoEditor(const QString &keys)
{
    QString text;
    for (const QChar key : keys) {
        if (key == QChar(8)) {
            text.chop(1);
        } else if (text.size() < 3) {
            text.append(key);
        } else {
            continue;
        }
        // Each change the rule makes is itself a change; it settles within a few rounds.
        for (int round = 0;; ++round) {
            if (round > 4)
                __builtin_trap();
            const Points::EditVerdict verdict = Points::pointsChangeRule(text);
            if (verdict.action == Points::EditAction::Keep) {
                if (!verdict.status.isEmpty())
                    __builtin_trap();
                break;
            }
            if (verdict.status.isEmpty())
                __builtin_trap();
            if (verdict.action == Points::EditAction::ReplaceByMaximum)
                text = QLatin1String(Points::MaximumText);
            else if (text.isEmpty())
                break; // nothing before the caret to delete
            else
                text.chop(1);
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const double value = Points::pointsValue(text);
    const bool numeric = Points::isNumericText(text);
    (void)Points::roundedPoints(text);
    (void)Points::pointsChangeRule(text);
    // A text that is one number has a value, and a text that is not even a beginning of one
    // is worth nothing.
    if (numeric && std::isnan(value))
        __builtin_trap();

    // Whatever is typed, the label shows a value the editor can commit: -99 to 100, or the
    // lone "-" (worth 0) of a negative number on its way.
    const QString caption = typeIntoEditor(text);
    const qint16 committed = Points::roundedPoints(caption);
    if (committed < -99 || committed > 100)
        __builtin_trap();
    if (!caption.isEmpty() && trimBlanks(caption) != QLatin1String("-")
        && !Points::isNumericText(caption))
        __builtin_trap();

    // An opened test shows each stored value as its caption; saving again commits the caption.
    if (size >= 2) {
        qint16 stored;
        std::memcpy(&stored, data, sizeof stored);
        if (Points::roundedPoints(Points::pointsCaption(stored)) != stored)
            __builtin_trap();
    }
    return 0;
}
