/*
 * Moves texts and points between the page being edited and the question table. next() and back()
 * commit the page before another question replaces it, while deleteDisplayed() and load() drop
 * what it holds. A question added by next() stays on the page alone, already counted in the total,
 * until ArrayValues() commits it. Texts and totals pass through setters that raise the changed
 * flag, so even showing a question with other texts raises it.
 */
#include "questioneditor.h"

#include "points.h"

namespace {
const QString ClearedPoints = QStringLiteral("000");
}

QuestionEditor::QuestionEditor()
{
    m_page.points.fill(ClearedPoints);
}

void QuestionEditor::setText(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    m_changed = true;
}

void QuestionEditor::setQuestionText(const QString &text)
{
    setText(m_page.question, text);
}

void QuestionEditor::setAnswerText(int i, const QString &text)
{
    setText(m_page.answers[i], text);
}

void QuestionEditor::setPointsCaption(int i, const QString &caption)
{
    // An author who only corrects points has changed the test as much as one who types.
    setText(m_page.points[i], caption);
}

void QuestionEditor::setTotal(int total)
{
    if (total == m_total)
        return;
    m_total = total;
    m_changed = true;
}

void QuestionEditor::ArrayValues(int k)
{
    // Element k needs a spare after it: committing a new question 3 (k = 2) while the highest
    // index is 2 grows the table to index 3.
    if (m_table.highestIndex() < k + 1) {
        m_table.growTo(k + 1);
        setTotal(k + 1);
    }
    TestRecord &record = m_table.at(k);
    record.number = qint16(k + 1);
    record.setText(m_page.question);
    for (int i = 0; i < TestFormat::AnswerCount; ++i) {
        AnswerSlot &slot = record.slots[i];
        // Points beside an empty answer are not stored; otherwise the caption is rounded, 2.5 to
        // 2.
        if (m_page.answers[i].isEmpty()) {
            slot.clear();
        } else {
            slot.setText(m_page.answers[i]);
            slot.points = Points::roundedPoints(m_page.points[i]);
        }
    }
}

void QuestionEditor::LoadQuestion(int k)
{
    m_displayed = k + 1;
    const TestRecord &record = m_table.at(k);
    setQuestionText(trimBlanks(record.textValue()));
    for (int i = 0; i < TestFormat::AnswerCount; ++i) {
        setAnswerText(i, trimBlanks(record.slots[i].textValue()));
        m_page.points[i] = Points::pointsCaption(record.slots[i].points);
    }
}

void QuestionEditor::ClearForm()
{
    setQuestionText(QString());
    for (int i = 0; i < TestFormat::AnswerCount; ++i) {
        setAnswerText(i, QString());
        m_page.points[i] = ClearedPoints;
    }
}

void QuestionEditor::RemoveQuestion(int k)
{
    m_table.remove(k);
    setTotal(m_table.highestIndex());
}

QuestionEditor::NextResult QuestionEditor::next()
{
    const int n = m_displayed;
    ArrayValues(n - 1);
    // With three questions, question 2 finds 2 < 3 and shows element 2; question 3 goes on to
    // create question 4.
    if (n < m_table.highestIndex()) {
        LoadQuestion(n);
        return NextResult::Shown;
    }
    // A test file holds at most MaxQuestions; the author stays on the last one.
    if (n >= TestFormat::MaxQuestions)
        return NextResult::Refused;
    ClearForm();
    m_displayed = n + 1;
    setTotal(m_displayed);
    return NextResult::Created;
}

bool QuestionEditor::back()
{
    const int n = m_displayed;
    if (n == 1)
        return false;
    ArrayValues(n - 1);
    LoadQuestion(n - 2);
    return true;
}

void QuestionEditor::deleteDisplayed()
{
    // canDelete() must hold: with a single question there is no other to show.
    const int n = m_displayed;
    if (m_table.highestIndex() < n) {
        // The question Next created was never committed: the table does not change.
        LoadQuestion(n - 2);
        setTotal(m_total - 1);
        return;
    }
    RemoveQuestion(n - 1);
    // The following question takes number n, but after deleting the last of three the highest
    // index is 2, so question 2 is shown.
    int shown = n;
    if (m_table.highestIndex() < shown)
        shown = shown - 1;
    LoadQuestion(shown - 1);
}

void QuestionEditor::reset()
{
    m_table.reset(1);
    ClearForm();
    m_displayed = 1;
    setTotal(1);
    // Cleared last, since emptying the page and setting the total can both raise it.
    m_changed = false;
}

void QuestionEditor::load(QVector<TestRecord> questions)
{
    // Numbers, texts and answers a to e are kept as the file has them; the unused sixth slot
    // starts fresh.
    for (TestRecord &record : questions)
        record.slots[5].clear();
    const int n = int(questions.size());
    m_table.adopt(std::move(questions));
    setTotal(n);
    LoadQuestion(0);
}

QVector<TestRecord> QuestionEditor::commitForSave()
{
    ArrayValues(m_displayed - 1);
    return m_table.questions();
}
