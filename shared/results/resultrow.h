#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

// One finished attempt as the results file keeps it: one CSV row per candidate who reached the
// results page. The fields are the columns of the row, in order.
struct ResultRow
{
    QDateTime finished;
    QString name;
    QString title;
    QString testSha256; // lowercase hex of the test file's bytes as the exam opened them
    int questionCount = 0;
    int greatestPoints = 0;
    int score = 0;
    QString percentage; // as the results page shows it, "47.50%"
    int correct = 0;
    int incorrect = 0;
    QStringList chosen; // per question the letters of the answers circled, "ac"; "" for none

    bool operator==(const ResultRow &other) const;
};

namespace ResultsCsv {

// The columns before the per-question ones.
constexpr int FixedColumns = 10;

// The header row's fields for a test of questionCount questions: the fixed names, then
// q1 .. qN.
QStringList headerFields(int questionCount);
// The record is a header row: it begins with the fixed names, whatever follows them.
bool isHeaderRow(const QStringList &fields);

QStringList rowFields(const ResultRow &row);

// One CSV record ending in CR LF: fields quoted where they hold a comma, a quote, a line
// break or blanks at an end (quotes doubled inside), UTF-8.
QByteArray recordLine(const QStringList &fields);

// A text a spreadsheet would take as a formula (=, +, -, @, tab or CR first) is written with
// an apostrophe before it, so that it shows as text; textFromCell undoes exactly that.
QString cellFromText(const QString &text);
QString textFromCell(const QString &cell);

// ISO 8601 with the UTC offset always written out: 2026-12-22T15:04:05+01:00.
QString timeText(const QDateTime &time);

// The letters a..e of the chosen answer positions, in order.
QString choiceLetters(const std::array<bool, 5> &chosen);

// The row that fields (one CSV record) hold, or false with the reason: in English, and in
// shownReason (when given) in the language of the programs' texts.
bool rowFromFields(const QStringList &fields, ResultRow *row, QString *reason,
                   QString *shownReason = nullptr);
// Whether fields (one CSV record) hold a row: the record kind of a results file, which a line
// of a title or a name on its own never is.
bool isRow(const QStringList &fields);

// The test's SHA-256 as the rows hold it, of the bytes the device gives from its start.
QString sha256Text(const QByteArray &bytes);

// A figure with two decimals as the locale writes it, without group separators ("1234.50" or
// "1234,50"): the percentage the results page shows and records, and the report's figures.
QString twoDecimals(double value, const QLocale &locale = QLocale());

} // namespace ResultsCsv
