#pragma once

#include "csvreader.h"
#include "resultrow.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// The figures of a results file for the teacher: every attempt, the class's percentages and,
// per question, what was circled, the points earned, difficulty and discrimination, with the
// questions worth a second look flagged. Rows of different versions of a test (different
// SHA-256) are kept apart; damaged rows are named by their line and left out.
namespace ResultsReport {

// What the report needs of the test itself: the answers' points (the rows hold only the
// letters chosen) and, for the texts, the questions and answers.
struct TestAnswer
{
    bool present = false;
    QString text;
    int points = 0;
};

struct TestQuestion
{
    QString text;
    std::array<TestAnswer, 5> answers;
    int greatestPoints() const;
};

struct TestKey
{
    QString path;
    QString sha256;
    QString title;
    int greatestPoints = 0; // the header's total points
    QVector<TestQuestion> questions;
};

// Reads a test file for the report; false with the reason when it is not a usable test file.
bool loadTest(const QString &path, TestKey *key, QString *error);

struct Summary
{
    int count = 0;
    double mean = 0;
    double median = 0;
    double lowest = 0;
    double highest = 0;
};

struct QuestionFigures
{
    int number = 0;
    std::array<int, 5> chosen{};
    // Only with the test: the rows say which answers were circled, not what they were worth.
    bool pointsKnown = false;
    double meanPoints = 0;
    int greatestPoints = 0;
    std::optional<double> difficulty;
    std::optional<double> discrimination;
    QStringList flags; // in English, as --json and --csv give them to scripts
    QStringList flagTexts; // the same, in the language of the programs' texts
};

struct Attempt
{
    int line = 0;
    ResultRow row;
    double percentage = 0;
};

struct Version
{
    QString sha256;
    QString title;
    int questionCount = 0;
    int greatestPoints = 0;
    const TestKey *test = nullptr; // the test these rows were taken on, when it is known
    QVector<Attempt> attempts;
    Summary summary;
    QVector<QuestionFigures> questions;
};

struct Report
{
    // The first version is the one reported on: the given test's, or else the latest row's.
    // The others follow in the order their first rows appear.
    QVector<Version> versions;
    QVector<Csv::Problem> damaged; // in line order
};

constexpr double LowDiscrimination = 0.2;

// test may be null; when given, its version comes first even without rows.
Report build(const Csv::Contents &csv, const TestKey *test);

// "47.50%" or "47,50%" as a number.
double percentageValue(const QString &text);

} // namespace ResultsReport
