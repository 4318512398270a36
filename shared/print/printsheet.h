#pragma once

#include "testfile.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>

// What goes on paper, before it is laid out on pages: the question sheet a candidate fills in
// with a pen, the teacher's answer key, or a candidate's results with the review marks. Every
// question carries its answers as the exam shows them, the empty ones closed up and lettered
// from a. onwards.
namespace Print {

enum class SheetKind { Questions, Key, Results };

struct PrintedAnswer
{
    QString text;
    qint16 points = 0;
    // Results only: the candidate chose this answer; the proper mark (an answer worth more
    // than 0); the wrong mark (a chosen answer worth 0 or less); the points beside a mark.
    bool chosen = false;
    bool proper = false;
    bool wrong = false;
    bool showPoints = false;
};

struct PrintedQuestion
{
    int number = 0;
    QString text;
    QVector<PrintedAnswer> answers;
    // The sum of the positive points of its answers.
    int greatestPoints() const;
};

// A caption and its value, as a results page shows them.
struct Figure
{
    QString caption;
    QString value;
};

struct Candidate
{
    QString name;
    QDateTime date; // when the results were printed

    QVector<Figure> figures;
};

struct Sheet
{
    SheetKind kind = SheetKind::Questions;
    QString title;
    QString notes;
    // The test's greatest possible points, as its header holds them.
    int totalPoints = 0;
    QVector<PrintedQuestion> questions;
    Candidate candidate; // Results only
};

// A text as it goes on paper: a field's blanks after its text show as nothing and are left
// out; an answer of blanks alone stays a row of its own.
QString printedText(const QString &fieldText);

// The questions of a test with their answers as the exam shows them, and their points.
QVector<PrintedQuestion> printedQuestions(const QVector<TestRecord> &records);

// The sheet a candidate answers on paper, and the teacher's key to it. Neither holds the
// password; the question sheet is printed without points.
Sheet questionSheet(const TestFileContents &test);
Sheet answerKey(const TestFileContents &test);

// What the pages are called, for a printer's queue or a file name: the title, and whose
// results or that it is the key.
QString documentName(const Sheet &sheet);
// The same name where room is short (a footer line, a file name): a title too long for
// fits() is cut and ends in "…", but whose results or that it is the key always stays
// whole. Where even that does not fit, the shortest form.
QString documentName(const Sheet &sheet, const std::function<bool(const QString &)> &fits);

// "10 points", "1 point", "-5 points", in the user's language.
QString pointsText(int points);

} // namespace Print
