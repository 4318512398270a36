#pragma once

// A small test file and rows on it, shared by the results tests.
#include "resultrow.h"
#include "testfile.h"

#include <QFile>
#include <QTimeZone>

namespace ResultsFixture {

// Two questions: 1. a 10, b -5, c 0; 2. a 5, b 5. Greatest possible points 20.
inline bool writeSmallTest(const QString &path)
{
    QVector<TestRecord> questions(2);
    const struct
    {
        const char *text;
        int points;
    } answers[2][3] = { { { "Ten", 10 }, { "Minus five", -5 }, { "Nothing", 0 } },
                        { { "Five", 5 }, { "Also five", 5 }, { nullptr, 0 } } };
    for (int q = 0; q < 2; ++q) {
        questions[q].number = qint16(q + 1);
        questions[q].setText(QStringLiteral("Question %1").arg(q + 1));
        for (int i = 0; i < 3; ++i) {
            if (!answers[q][i].text)
                continue;
            questions[q].slots[size_t(i)].setText(QString::fromLatin1(answers[q][i].text));
            questions[q].slots[size_t(i)].points = qint16(answers[q][i].points);
        }
    }
    return WriteTestFile(path, 2, QStringLiteral("Notes"), QStringLiteral("Xyzzy42"), 20,
                         QStringLiteral("Small test"), questions);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline ResultRow row(const QString &name, const QString &sha, int score, const QString &percent,
                     int correct, int incorrect, const QStringList &chosen)
{
    ResultRow r;
    r.finished = QDateTime(QDate(2026, 12, 22), QTime(9, 30, 0), QTimeZone(3600));
    r.name = name;
    r.title = QStringLiteral("Small test");
    r.testSha256 = sha;
    r.questionCount = int(chosen.size());
    r.greatestPoints = 20;
    r.score = score;
    r.percentage = percent;
    r.correct = correct;
    r.incorrect = incorrect;
    r.chosen = chosen;
    return r;
}

// A class's results file on the small test (sha its SHA-256). Lines: 1 header, 2 Ann (written
// "=Ann", as a spreadsheet would take for a formula), 3 damaged, 4 Bob of another version,
// 5 Cy, 6 Ed. Nobody circled question 1's c.
inline QByteArray classRows(const QString &sha)
{
    QByteArray data = ResultsCsv::recordLine(ResultsCsv::headerFields(2));
    data += ResultsCsv::recordLine(
        ResultsCsv::rowFields(row("=Ann", sha, 20, "100.00%", 3, 0, { "a", "ab" })));
    data += "2026-12-22T09:30:00+01:00,torn row\r\n";
    data += ResultsCsv::recordLine(
        ResultsCsv::rowFields(row("Bob", QString(64, 'b'), 0, "0.00%", 1, 1, { "b", "a" })));
    data += ResultsCsv::recordLine(
        ResultsCsv::rowFields(row("Cy", sha, 10, "50.00%", 1, 0, { "a", "" })));
    data += ResultsCsv::recordLine(
        ResultsCsv::rowFields(row("Ed", sha, 0, "0.00%", 1, 1, { "b", "a" })));
    return data;
}

} // namespace ResultsFixture
