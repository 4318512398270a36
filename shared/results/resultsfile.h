#pragma once

#include "resultrow.h"

#include <QString>

// The results file of a test, as the exam appends to it: one row per finished attempt. Many
// exams may finish at once into one file on a shared folder, so every append takes the lock
// file beside it (QLockFile; a lock left by a crashed program is taken over), writes the row
// whole in one write, syncs it to the disk and lets the lock go. A file that is missing or
// empty is created with its header row first.
class ResultsFile
{
public:
    explicit ResultsFile(const QString &path);

    QString path() const { return m_path; }
    QString lockPath() const { return m_path + QStringLiteral(".lock"); }

    // How long an append waits for another program's lock before it gives up.
    void setLockTimeout(int milliseconds) { m_lockTimeout = milliseconds; }

    // Appends the row; on failure the file is as it was before and *error says why, in words
    // for a message that names the file.
    bool append(const ResultRow &row, QString *error);
    // The same for a row already made into its CSV line.
    bool appendLine(const QByteArray &line, int questionCount, QString *error);

    // Creates the file with only its header row; refuses when it exists already.
    bool create(int questionCount, QString *error);

    // The name of the results file that lies beside a test: "geography.tst.results.csv".
    static QString besideTest(const QString &testPath);

    static constexpr int DefaultLockTimeout = 5000;
    // A lock older than this is taken as left behind by a program on another machine (one
    // on this machine that ended is noticed at once).
    static constexpr int StaleLockTime = 15000;

private:
    bool appendLocked(const QByteArray &row, int questionCount, QString *error);

    QString m_path;
    int m_lockTimeout = DefaultLockTimeout;
};

// Writes all of the file's data to its disk; false when the system says it could not.
bool SyncFileToDisk(int handle);
