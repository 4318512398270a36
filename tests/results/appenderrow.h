#pragma once

#include "resultrow.h"

#include <QTimeZone>

// A row that shows whose it is in every field a tear or an interleaving could cut: the name,
// and 253 questions whose letters follow from the writer and the row.
inline ResultRow helperRow(int id, int n)
{
    ResultRow r;
    r.finished = QDateTime(QDate(2026, 12, 22), QTime(9, 0), QTimeZone(3600)).addSecs(n);
    r.name = QStringLiteral("writer %1 row %2").arg(id).arg(n);
    r.title = QStringLiteral("Many, at \"once\"");
    r.testSha256 = QString(64, QLatin1Char('c'));
    r.questionCount = 253;
    r.greatestPoints = 100;
    r.percentage = QStringLiteral("0.00%");
    const QString sets[] = { "a", "ab", "abc", "abcd", "abcde", "b", "" };
    for (int q = 0; q < 253; ++q) {
        r.chosen.append(sets[(id + n + q) % 7]);
        r.correct += int(r.chosen.last().size());
    }
    return r;
}
