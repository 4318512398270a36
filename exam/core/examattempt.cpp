#include "examattempt.h"

#include "examtexts.h"
#include "testfile.h"

QString ExamAttempt::open(const QString &givenPath, const QString &fullPath, Entry entry)
{
    const QString notATest = givenPath + tr(" is not a Test File!");
    if (entry == Entry::CommandLine && !QFile::exists(fullPath))
        return notATest;
    auto file = std::make_unique<HeldTestFile>();
    QString reason;
    if (!file->open(fullPath, &reason))
        return tr("%1 cannot be opened as a test.\n%2").arg(givenPath, reason);
    TestRecord header;
    switch (file->read(1, &header)) {
    case HeldTestFile::Read::Failed:
        return tr("%1 cannot be read.\n%2").arg(givenPath, file->errorString());
    case HeldTestFile::Read::Changed:
        return tr("%1 cannot be read.\n%2")
            .arg(givenPath, tr("It is being written just now; try again in a moment."));
    case HeldTestFile::Read::Record:
        break;
    }
    // The chooser has made the signature test when the file was selected.
    if (entry == Entry::CommandLine && !HasSignature(header))
        return notATest;
    if (header.number < 0 || header.number > TestFormat::MaxQuestions)
        return tr("%1 cannot be taken: its header counts %2 questions, and a test holds 0 to %3.")
            .arg(givenPath)
            .arg(header.number)
            .arg(TestFormat::MaxQuestions);

    m_file = std::move(file);
    m_givenPath = givenPath;
    m_header = header;
    m_finished = false;
    m_fileChanged = false;
    m_examTestPath = QLatin1Char('"') + fullPath + QLatin1Char('"');
    return QString();
}

bool ExamAttempt::begin(const QString &nameBoxText)
{
    // The file was written while the candidate gave a name. Nothing of it has been shown yet,
    // so the test is taken as it now stands, its header read again, when it can still be
    // taken (with its signature tested again: it is another file now). Otherwise the first
    // question tells the change, and the test ends there.
    TestRecord now;
    const bool openedAgain = m_file && m_file->read(1, &now) == HeldTestFile::Read::Changed
        && open(m_givenPath, m_file->path(), Entry::CommandLine).isEmpty();
    const ExamTexts::UserName name = ExamTexts::userNameFromBox(nameBoxText);
    m_nameBoxText = name.boxText;
    m_userName = name.name;
    const TestHeader header = TestHeader::from(m_header);
    m_questionCount = header.count;
    m_greatestPoints = header.totalPoints;
    m_title = header.title;
    m_table.reset();
    m_damageTold = false;
    m_changeTold = false;
    m_begun = true;
    // A test whose first record holds no question would otherwise leave the previous test's
    // question on display, numbered beyond the new table.
    clearQuestionView();
    // Written again since: the notice says the test ends here, and so it does, rather than
    // leaving a question view with no question on it.
    if (ShowQuestion(2) == NoQuestion && m_fileChanged)
        finishChanged();
    return openedAgain;
}

void ExamAttempt::close()
{
    m_file.reset();
}

QString ExamAttempt::captionText() const
{
    return m_begun ? ExamTexts::captionBarText(m_title, m_userName) : QString();
}

void ExamAttempt::clearQuestionView()
{
    m_current = 0;
    m_shown = QuestionLayout();
    m_circled.fill(false);
    m_endMarker = false;
}

ExamAttempt::Outcome ExamAttempt::readQuestion(int recordNumber, int mustFollow,
                                               QuestionLayout *layout, QString *why) const
{
    TestRecord record;
    switch (m_file ? m_file->read(recordNumber, &record) : HeldTestFile::Read::Failed) {
    case HeldTestFile::Read::Failed:
        *why = tr("The test file cannot be read any more.\n%1")
                   .arg(m_file ? m_file->errorString() : QString());
        return Outcome::Failed;
    case HeldTestFile::Read::Changed:
        *why = tr("The test file has been changed while you were taking the test, so its "
                  "questions cannot be read as they were any more. The test ends here, with "
                  "the answers you have given.");
        return Outcome::Changed;
    case HeldTestFile::Read::Record:
        break;
    }
    const int n = record.number;
    // A number past the header's count is shown as it is ("Question No 3 of 2"); a negative
    // one indexes nothing.
    if (n < 0) {
        *why = tr("This test file is damaged: its record %1 holds question number %2, but "
                  "the test counts %3 questions. The test ends here.")
                   .arg(recordNumber)
                   .arg(n)
                   .arg(m_questionCount);
        return Outcome::Damaged;
    }
    if (n != 0 && n <= mustFollow) {
        *why = tr("This test file is damaged: its record %1 holds question number %2, "
                  "which does not follow question %3. The test ends here.")
                   .arg(recordNumber)
                   .arg(n)
                   .arg(mustFollow);
        return Outcome::Damaged;
    }
    if (n == 0)
        return Outcome::NoQuestion;
    *layout = CloseAnswerGaps(record);
    return Outcome::Shown;
}

int ExamAttempt::ShowQuestion(int recordNumber, int mustFollow)
{
    QuestionLayout layout;
    QString why;
    switch (readQuestion(recordNumber, mustFollow, &layout, &why)) {
    case Outcome::Failed:
    case Outcome::Damaged:
        notify(&m_damageTold, why);
        return NoQuestion;
    case Outcome::Changed:
        m_fileChanged = true;
        notify(&m_changeTold, why);
        return NoQuestion;
    case Outcome::NoQuestion:
        return NoQuestion;
    case Outcome::Shown:
        break;
    }
    const int n = layout.number;
    m_table.growTo(n);
    m_current = n;
    m_endMarker = n == m_questionCount;
    m_shown = layout;
    m_circled.fill(false);
    m_table.element(n - 1)->rowPoints = layout.rowPoints;
    return 0;
}

void ExamAttempt::next()
{
    if (m_resultsShowing)
        return;
    // A changed file is read no further: its review keeps to the question on display.
    if (m_finished && m_fileChanged) {
        showResults();
        return;
    }
    if (!m_finished)
        storeChoices();
    if (ShowQuestion(m_current + 2, m_current) == NoQuestion) {
        if (m_fileChanged) {
            finishChanged();
            return;
        }
        m_finished = true;
        // One past the last question: the question on display stays under the results.
        m_current += 1;
        showResults();
    }
    if (m_current - 1 < m_table.highestIndex())
        drawStoredChoices();
}

void ExamAttempt::back()
{
    if (m_finished && m_fileChanged) {
        if (m_resultsShowing && m_shown.number > 0) {
            m_resultsShowing = false;
            reviewQuestionOnDisplay();
        }
        return;
    }
    if (m_current == 1)
        return;
    m_resultsShowing = false;
    if (!m_finished)
        storeChoices();
    if (ShowQuestion(m_current) == NoQuestion) {
        if (m_fileChanged) {
            finishChanged();
            return;
        }
        // Back reads the record the number on display points to, which only holds the
        // question before it in a file numbered in order. Where it holds none (a question
        // numbered past its place), the question on display stays, and so does its number,
        // rather than the one past the last question that the results left.
        if (m_shown.number > 0)
            m_current = m_shown.number;
    }
    drawStoredChoices();
}

void ExamAttempt::finishChanged()
{
    m_finished = true;
    reviewQuestionOnDisplay();
    showResults();
}

void ExamAttempt::reviewQuestionOnDisplay()
{
    m_current = m_shown.number;
    drawStoredChoices();
}

void ExamAttempt::toggle(int row)
{
    if (m_finished || !rowShown(row))
        return;
    m_circled[size_t(row)] = !m_circled[size_t(row)];
}

void ExamAttempt::hideResults()
{
    m_resultsShowing = false;
}

void ExamAttempt::closeResults()
{
    if (!m_resultsShowing)
        return;
    m_resultsShowing = false;
    if (m_finished && m_fileChanged)
        reviewQuestionOnDisplay();
    // The results of a finished test were put away with no question under them (the current
    // number is one past the last question): the candidate is taken to the last question
    // with its review marks, as Back from the results does, rather than to "Question No N + 1
    // of N".
    else if (m_finished && m_current - 1 >= m_table.highestIndex())
        back();
}

bool ExamAttempt::rowShown(int row) const
{
    return row >= 0 && row < AnswerState::Rows && m_shown.shown[size_t(row)];
}

bool ExamAttempt::rowCircled(int row) const
{
    return row >= 0 && row < AnswerState::Rows && m_circled[size_t(row)];
}

std::array<RowMarks, AnswerState::Rows> ExamAttempt::reviewMarks() const
{
    const AnswerState *state = m_table.element(m_current - 1);
    if (!m_finished || m_resultsShowing || !state)
        return {};
    return ReviewMarksOf(*state, m_shown.shown);
}

void ExamAttempt::storeChoices()
{
    AnswerState *state = m_table.element(m_current - 1);
    if (!state)
        return;
    for (int i = 0; i < AnswerState::Rows; ++i)
        state->rowChosen[size_t(i)] = m_circled[size_t(i)] ? AnswerState::Chosen : 0;
}

void ExamAttempt::drawStoredChoices()
{
    const AnswerState *state = m_table.element(m_current - 1);
    for (int i = 0; i < AnswerState::Rows; ++i)
        m_circled[size_t(i)] = state && state->rowChosen[size_t(i)] != 0;
}

void ExamAttempt::showResults()
{
    m_results.userName = trimBlanks(m_nameBoxText);
    m_results.title = m_title;
    m_results.questionCount = m_questionCount;
    m_results.greatestPoints = m_greatestPoints;
    m_results.result = ScoreAnswers(m_table);
    m_results.percent = PercentText(m_results.result.score, m_greatestPoints);
    m_resultsShowing = true;
}

QVector<ReviewedQuestion> ExamAttempt::reviewedQuestions(bool *complete) const
{
    QVector<ReviewedQuestion> questions;
    bool whole = true;
    int record = 2;
    int follow = 0;
    for (;;) {
        QuestionLayout layout;
        QString why;
        const Outcome outcome = readQuestion(record, follow, &layout, &why);
        if (outcome != Outcome::Shown) {
            // Damage ends the test for the candidate too; the questions before it are all.
            whole = outcome == Outcome::NoQuestion || outcome == Outcome::Damaged;
            break;
        }
        const AnswerState *state = m_table.element(layout.number - 1);
        AnswerState scored;
        scored.rowPoints = layout.rowPoints;
        if (state)
            scored = *state;
        const auto marks = ReviewMarksOf(scored, layout.shown);
        ReviewedQuestion question;
        question.number = layout.number;
        question.text = layout.question;
        for (int i = 0; i < AnswerState::Rows && layout.shown[size_t(i)]; ++i) {
            question.rows.append({ layout.answers[size_t(i)], scored.rowPoints[size_t(i)],
                                   scored.rowChosen[size_t(i)] == AnswerState::Chosen,
                                   marks[size_t(i)] });
        }
        questions.append(question);
        follow = layout.number;
        record = layout.number + 2;
    }
    if (complete)
        *complete = whole;
    return questions;
}

QStringList ExamAttempt::takeNotices()
{
    QStringList notices;
    notices.swap(m_notices);
    return notices;
}

void ExamAttempt::notify(bool *told, const QString &text)
{
    if (*told)
        return;
    *told = true;
    m_notices.append(text);
}
