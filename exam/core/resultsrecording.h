#pragma once

#include "resultrow.h"
#include "testrecord.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <array>

class ExamAttempt;

// The exam's results recording, which a teacher turns on: with --results FILE, or with a
// results file beside the test (<test>.results.csv). Without either it writes nothing. When
// the candidate reaches the results page the attempt's row is made once, with the finish time,
// and kept until it is in the file or the candidate gives it up, so that a Retry after a
// failed write loses nothing.
class ResultsRecording
{
public:
    // The results file the exam was started with (--results), absolute; empty for none.
    explicit ResultsRecording(const QString &resultsOption = QString());

    // A test has been opened for a new attempt at fullPath: the results file it goes to is
    // chosen, and the file's bytes as opened give the SHA-256 and the answers' letters.
    void testOpened(const QString &fullPath);

    bool isOn() const { return !m_file.isEmpty(); }
    QString file() const { return m_file; }

    // The attempt has reached its results page and no row of it has been written or given up.
    // The results page of the previous attempt, still up while another test is being opened,
    // is not this attempt's.
    bool due(const ExamAttempt &attempt) const;

    // Makes the row on the first call of an attempt (the finish time is then), then appends it.
    // False with the reason when it could not be written; the row is kept for the next try.
    bool record(const ExamAttempt &attempt, const QDateTime &now, QString *error);
    // The candidate gave up on the row (Cancel).
    void giveUp() { m_settled = true; }
    bool recorded() const { return m_recorded; }

    // The row of the attempt as the file takes it: the results page's figures and, per
    // question, the letters of the chosen answers as the test file has them (a. to e. with
    // the empty answers counted), not as the rows showed them with the gaps closed.
    ResultRow rowOf(const ExamAttempt &attempt, const QDateTime &finished) const;

    QString sha256() const { return m_sha256; }

private:
    QString m_option;
    QString m_file;
    QString m_sha256;
    // Per question number - 1: the slot of each shown row, as the exam's walk through the
    // records closes the gaps.
    QVector<std::array<int, 5>> m_slotOfRow;
    bool m_settled = false;
    bool m_recorded = false;
    bool m_haveRow = false;
    ResultRow m_row;
};
