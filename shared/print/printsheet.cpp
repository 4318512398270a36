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

namespace {

// What the name says after the title: the key, or whose results.
QString nameAfterTitle(const Sheet &sheet)
{
    if (sheet.kind == SheetKind::Key)
        return Texts::tr("Answer key");
    if (sheet.kind == SheetKind::Results)
        return sheet.candidate.name;
    return QString();
}

QString joinedName(const QString &title, const QString &after)
{
    QStringList parts{ title, after };
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u2013 "));
}

} // namespace

QString documentName(const Sheet &sheet)
{
    return joinedName(sheet.title, nameAfterTitle(sheet));
}

QString documentName(const Sheet &sheet, const std::function<bool(const QString &)> &fits)
{
    const QString after = nameAfterTitle(sheet);
    const QString whole = joinedName(sheet.title, after);
    if (sheet.title.isEmpty() || fits(whole))
        return whole;
    auto cut = [&](qsizetype length) {
        // Never half a surrogate pair.
        if (length > 0 && sheet.title.at(length - 1).isHighSurrogate())
            --length;
        return joinedName(sheet.title.left(length).trimmed() + QChar(0x2026), after);
    };
    // The longest start of the title that fits; a shorter start fits whenever a longer does.
    qsizetype fitting = 0;
    qsizetype tooLong = sheet.title.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        if (fits(cut(middle)))
            fitting = middle;
        else
            tooLong = middle;
    }
    return cut(fitting);
}

QString pointsText(int points)
{
    if (points == 1)
        return Texts::tr("1 point");
    // A language that counts 0 and -1 as one point, as French does, says it in this form.
    if (points == 0 || points == -1)
        //: 0 or -1 points.
        return Texts::tr("%1 points", "zero or minus one").arg(points);
    return Texts::tr("%1 points").arg(points);
}

} // namespace Print
