#pragma once

#include "answerstatetable.h"
#include "heldtestfile.h"
#include "questionlayout.h"
#include "reviewmarks.h"
#include "scoring.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

// The figures of the results page, as they were when the candidate last stepped past the
// last question.
struct ExamResults
{
    QString userName;
    QString title;
    int questionCount = 0;
    int greatestPoints = 0;
    ScoreResult result;
    QString percent; // "0.00%" in the user's locale
};

// One question as the review and a results page show it: every shown answer with its text,
// its points, whether the candidate chose it and its review marks.
struct ReviewedRow
{
    QString text;
    qint16 points = 0;
    bool chosen = false;
    RowMarks marks;
};
struct ReviewedQuestion
{
    int number = 0;
    QString text;
    QVector<ReviewedRow> rows; // the shown rows, a. onwards
};

// A candidate's attempt at a test: the test file held open, the answer state table, the
// question on display with the circles drawn on it, the finished state and the results page,
// and the candidate's name. The exam window shows this state and passes the candidate's input
// to it; nothing here knows of widgets. Messages for the candidate (a damaged or changed
// file) are queued and taken by whoever shows them.
class ExamAttempt
{
    Q_DECLARE_TR_FUNCTIONS(ExamAttempt)

public:
    // What ShowQuestion returns when the record holds no question.
    static constexpr int NoQuestion = 100;

    // Where the path of a test comes from: the command line makes its own signature test, the
    // chooser made it when the file was selected.
    enum class Entry { CommandLine, Chooser };

    // Opens the file at fullPath (givenPath is how messages name it) for a new attempt. The
    // file is checked before anything of the test taken so far is given up: on a refusal the
    // text for the candidate comes back and the attempt is as it was. Otherwise the previous
    // file is closed, the finished state cleared and the exam test path set; begin() follows
    // once the candidate has given a name.
    QString open(const QString &givenPath, const QString &fullPath, Entry entry);
    // The name box's text as the candidate left it: the attempt reads the header that open()
    // checked, resets the answer state table and shows question 1. True when the file had
    // been written since open() and was opened again, to be taken as it now stands.
    bool begin(const QString &nameBoxText);
    // Closes the test file (Exit).
    void close();

    // Shows the question of record recordNumber: 0 when it was shown, NoQuestion when the
    // record holds none (the question on display stays). Next passes the number on display:
    // a record leading back to it or to an earlier question is damage, since Next would
    // otherwise go round in a circle for ever.
    int ShowQuestion(int recordNumber, int mustFollow = 0);
    void next();
    void back();
    // Circles or uncircles row i of the question on display; nothing once finished or for a
    // hidden row.
    void toggle(int row);
    // The name prompt's OK hides the results page.
    void hideResults();
    // The results page put away from outside (another test opened or the chooser cancelled):
    // a finished test goes on with its last question under review, not one past it.
    void closeResults();

    bool hasTest() const { return m_begun; }
    bool isOpen() const { return m_file && m_file->isOpen(); }
    QString examTestPath() const { return m_examTestPath; }
    // The name box's text after begin(), which the name prompt offers next time.
    QString nameBoxText() const { return m_nameBoxText; }
    QString userName() const { return m_userName; }
    int questionCount() const { return m_questionCount; }
    int greatestPoints() const { return m_greatestPoints; }
    QString title() const { return m_title; }
    QString captionText() const;

    bool isFinished() const { return m_finished; }
    bool resultsShowing() const { return m_resultsShowing; }
    // The file was written while the test was taken; it has ended with what was answered.
    bool fileChanged() const { return m_fileChanged; }
    // 0 before a question has been shown; one past the last question once finished.
    int currentQuestion() const { return m_current; }
    const QuestionLayout &question() const { return m_shown; }
    bool rowShown(int row) const;
    bool rowCircled(int row) const;
    const std::array<bool, AnswerState::Rows> &circles() const { return m_circled; }
    // "End" beside Next: the question on display is the one the header counts last.
    bool endMarkerShown() const { return m_endMarker; }
    // The review marks of the question on display; none before the test is finished.
    std::array<RowMarks, AnswerState::Rows> reviewMarks() const;
    const AnswerStateTable &answerStates() const { return m_table; }
    const ExamResults &results() const { return m_results; }

    // Every question in the order Next takes, read from the file again, with the choices and
    // the marks. *complete is false when the file could not be read to the end unchanged.
    QVector<ReviewedQuestion> reviewedQuestions(bool *complete = nullptr) const;

    // The messages for the candidate since the last call.
    QStringList takeNotices();

private:
    enum class Outcome { Shown, NoQuestion, Damaged, Changed, Failed };
    Outcome readQuestion(int recordNumber, int mustFollow, QuestionLayout *layout,
                         QString *why) const;
    void clearQuestionView();
    void storeChoices();
    void drawStoredChoices();
    void finishChanged();
    void showResults();
    void reviewQuestionOnDisplay();
    void notify(bool *told, const QString &text);

    std::unique_ptr<HeldTestFile> m_file;
    TestRecord m_header; // as open() read it
    QString m_givenPath; // as open() was given it, for its messages
    QString m_examTestPath;
    QString m_nameBoxText;
    QString m_userName;
    int m_questionCount = 0;
    int m_greatestPoints = 0;
    QString m_title;
    bool m_begun = false;
    bool m_finished = false;
    bool m_resultsShowing = false;
    bool m_fileChanged = false;
    int m_current = 0;
    AnswerStateTable m_table;
    QuestionLayout m_shown;
    std::array<bool, AnswerState::Rows> m_circled{};
    bool m_endMarker = false;
    ExamResults m_results;
    bool m_damageTold = false;
    bool m_changeTold = false;
    QStringList m_notices;
};
