/*
 * Keeps one results row per attempt and maps the answers chosen on screen back to the slots of the
 * test file. testOpened clears the previous attempt's state, picks the results file and walks the
 * records to learn which slot each row shows. Once due holds, record builds the row through rowOf
 * and appends it. An attempt is settled when its row is written or given up, and is then no longer
 * due.
 */
#include "resultsrecording.h"

#include "examattempt.h"
#include "resultsfile.h"

#include <QFile>
#include <QFileInfo>

ResultsRecording::ResultsRecording(const QString &resultsOption) : m_option(resultsOption) { }

void ResultsRecording::testOpened(const QString &fullPath)
{
    // These belong to one attempt: a settled flag left over would suppress the next result, and a
    // kept row would be written in its place.
    m_settled = false;
    m_recorded = false;
    m_haveRow = false;
    m_slotOfRow.clear();
    m_sha256.clear();
    const QString beside = ResultsFile::besideTest(fullPath);
    // The option wins over a file beside the test; with neither, m_file stays empty, isOn is false
    // and the test is not read.
    m_file = !m_option.isEmpty() ? m_option : (QFileInfo(beside).isFile() ? beside : QString());
    if (m_file.isEmpty())
        return;

    QFile test(fullPath);
    // A test that cannot be opened counts as no bytes, so the walk below finds no record.
    const QByteArray bytes = test.open(QIODevice::ReadOnly) ? test.readAll() : QByteArray();
    m_sha256 = ResultsCsv::sha256Text(bytes);
    // The exam's Next: record 2, then the record after the number each one holds, as long as
    // the numbers go up. A last record cut short is taken as the exam reads it, what the file
    // holds of it and zeros for the rest.
    const qsizetype records = (bytes.size() + TestFormat::RecordSize - 1) / TestFormat::RecordSize;
    int follow = 0;
    for (qsizetype r = 2; r <= records;) {
        const qsizetype at = (r - 1) * TestFormat::RecordSize;
        const TestRecord record = TestRecord::fromBytes(
            bytes.constData() + at, qMin<qsizetype>(TestFormat::RecordSize, bytes.size() - at));
        const int n = record.number;
        // Numbers must rise strictly, so a record that points back to itself or to an earlier one
        // ends the walk instead of looping.
        if (n <= follow || n > TestFormat::MaxQuestions)
            break;
        if (m_slotOfRow.size() < n)
            m_slotOfRow.resize(n);
        std::array<int, 5> slots;
        slots.fill(-1);
        int row = 0;
        for (int i = 0; i < TestFormat::AnswerCount; ++i) {
            // The row advances only on a filled slot: answers in slots 1 and 3 give 1, 3, -1, -1,
            // -1.
            if (!record.slots[size_t(i)].isEmptyAnswer())
                slots[size_t(row++)] = i;
        }
        m_slotOfRow[n - 1] = slots;
        follow = n;
        // Question n normally lies in record n + 1, so the next one is n + 2: number 1 in record 2
        // leads to record 3.
        r = n + 2;
    }
}

ResultRow ResultsRecording::rowOf(const ExamAttempt &attempt, const QDateTime &finished) const
{
    const ExamResults &results = attempt.results();
    ResultRow row;
    row.finished = finished;
    row.name = results.userName;
    row.title = results.title;
    row.testSha256 = m_sha256;
    row.questionCount = qMax(results.questionCount, 0);
    row.greatestPoints = results.greatestPoints;
    row.score = results.result.score;
    row.percentage = results.percent;
    row.correct = results.result.correct;
    row.incorrect = results.result.incorrect;
    const AnswerStateTable &table = attempt.answerStates();
    for (int q = 0; q < row.questionCount; ++q) {
        std::array<bool, 5> chosen{};
        // The element at the highest index is the spare one, so a question from there on has no
        // state.
        const AnswerState *state = q < table.highestIndex() ? table.element(q) : nullptr;
        if (state && q < m_slotOfRow.size()) {
            for (int i = 0; i < AnswerState::Rows; ++i) {
                const int slot = m_slotOfRow[q][size_t(i)];
                if (slot >= 0 && state->rowChosen[size_t(i)] == AnswerState::Chosen
                    && state->rowPoints[size_t(i)] != AnswerState::NoAnswer)
                    chosen[size_t(slot)] = true;
            }
        }
        // Appended even without a choice, so that an entry's position stays the question number -
        // 1.
        row.chosen.append(ResultsCsv::choiceLetters(chosen));
    }
    return row;
}

bool ResultsRecording::due(const ExamAttempt &attempt) const
{
    return isOn() && !m_settled && attempt.isFinished() && attempt.resultsShowing();
}

bool ResultsRecording::record(const ExamAttempt &attempt, const QDateTime &now, QString *error)
{
    if (!m_haveRow) {
        m_row = rowOf(attempt, now);
        m_haveRow = true;
    }
    // Returning before m_settled is set leaves the attempt due, so the caller can try again or
    // call giveUp.
    if (!ResultsFile(m_file).append(m_row, error))
        return false;
    m_settled = true;
    m_recorded = true;
    return true;
}
