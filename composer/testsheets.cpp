#include "testsheets.h"

Print::Sheet PrintableSheet(const ComposerDocument &document, Print::SheetKind kind)
{
    // A copy commits the page, so that the author's own editor stays as it is.
    QuestionEditor editor = document.editor();
    TestFileContents test;
    test.questions = editor.commitForSave();
    const int count = int(test.questions.size());
    const int total = SumOfPositivePoints(test.questions, count);
    test.header = MakeHeaderRecord(
        qint16(qMin(count, int(TestFormat::MaxQuestions))), document.report().notes, QString(),
        qint16(qMin(total, TestFormat::MaxTotalPoints)), document.report().title);
    Print::Sheet sheet
        = kind == Print::SheetKind::Key ? Print::answerKey(test) : Print::questionSheet(test);
    sheet.totalPoints = total;
    return sheet;
}
