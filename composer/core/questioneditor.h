#pragma once

#include "questionpage.h"
#include "questiontable.h"

#include <QVector>

// The logic behind the question page: the QuestionTable, the displayed question number N,
// the question total T and the changed flag, and the commands that move between questions.
// It works on a QuestionPage value instead of widgets; the window mirrors every edit of its
// boxes into the page and shows the page again after each command. Closing an open points
// editor is the window's business and happens before these commands run.
class QuestionEditor
{
public:
    enum class NextResult {
        Shown, // an existing question is on display
        Created, // a new, empty question at the end
        Refused, // the test already holds as many questions as a test file can
    };

    QuestionEditor();

    const QuestionPage &page() const { return m_page; }
    // The author's edits: a text or points caption that differs from the page's sets the
    // changed flag. Showing another question writes the points without setting it.
    void setQuestionText(const QString &text);
    void setAnswerText(int i, const QString &text);
    void setPointsCaption(int i, const QString &caption);

    int displayed() const { return m_displayed; } // N
    int total() const { return m_total; } // T
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }
    const QuestionTable &table() const { return m_table; }
    // True while the question on display is the one Next created and nobody committed yet.
    bool isNewAtEnd() const { return m_table.highestIndex() < m_displayed; }

    // Commits the page into element k, growing the table (and T) when k is past the
    // questions.
    void ArrayValues(int k);
    // Shows element k: N becomes k + 1.
    void LoadQuestion(int k);
    // Empties the page; N and T stay.
    void ClearForm();
    void RemoveQuestion(int k);

    NextResult next();
    // False on question 1, where nothing happens.
    bool back();
    // A test always keeps at least one question.
    bool canDelete() const { return m_total >= 2; }
    // Deletes the question on display without committing it.
    void deleteDisplayed();

    // New: one empty question and the spare, question 1 of 1 on display, the flag clear.
    void reset();
    // Open: the file's questions (numbers and answers a to e as stored), question 1 on
    // display. The caller clears the flag once the rest of the window is filled.
    void load(QVector<TestRecord> questions);
    // The questions a save writes, after committing the page: elements 0 to U - 1.
    QVector<TestRecord> commitForSave();

private:
    void setTotal(int total);
    void setText(QString &field, const QString &text);

    QuestionTable m_table;
    QuestionPage m_page;
    int m_displayed = 1;
    int m_total = 1;
    bool m_changed = false;
};
