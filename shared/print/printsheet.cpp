#include "printsheet.h"

#include "questionlayout.h"

#include <QCoreApplication>

namespace Print {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PrintSheet)
};

} // namespace

int PrintedQuestion::greatestPoints() const
{
    int sum = 0;
    for (const PrintedAnswer &answer : answers)
        sum += qMax<int>(0, answer.points);
    return sum;
}

QString printedText(const QString &fieldText)
{
    qsizetype end = fieldText.size();
    while (end > 0 && fieldText.at(end - 1) == QLatin1Char(' '))
        --end;
    return fieldText.left(end);
}

QVector<PrintedQuestion> printedQuestions(const QVector<TestRecord> &records)
{
    QVector<PrintedQuestion> questions;
    questions.reserve(records.size());
    for (const TestRecord &record : records) {
        const QuestionLayout layout = CloseAnswerGaps(record);
        PrintedQuestion question;
        // Numbered by place, so that paper runs 1, 2, 3 even where a damaged record's own
        // number says otherwise; a sound file holds the same numbers.
        question.number = int(questions.size()) + 1;
        question.text = printedText(layout.question);
        for (int row = 0; row < AnswerState::Rows; ++row) {
            if (!layout.shown[size_t(row)])
                break;
            PrintedAnswer answer;
            answer.text = printedText(layout.answers[size_t(row)]);
            answer.points = layout.rowPoints[size_t(row)];
            question.answers.append(answer);
        }
        questions.append(question);
    }
    return questions;
}

namespace {

Sheet sheetOf(SheetKind kind, const TestFileContents &test)
{
    const TestHeader header = TestHeader::from(test.header);
    Sheet sheet;
    sheet.kind = kind;
    sheet.title = header.title;
    sheet.notes = header.notes;
    sheet.totalPoints = header.totalPoints;
    sheet.questions = printedQuestions(test.questions);
    return sheet;
}

} // namespace

Sheet questionSheet(const TestFileContents &test)
{
    return sheetOf(SheetKind::Questions, test);
}

Sheet answerKey(const TestFileContents &test)
{
    return sheetOf(SheetKind::Key, test);
}

QString documentName(const Sheet &sheet)
{
    QStringList parts{ sheet.title };
    if (sheet.kind == SheetKind::Key)
        parts.append(Texts::tr("Answer key"));
    else if (sheet.kind == SheetKind::Results)
        parts.append(sheet.candidate.name);
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u2013 "));
}

QString pointsText(int points)
{
    return points == 1 ? Texts::tr("1 point") : Texts::tr("%1 points").arg(points);
}

} // namespace Print
