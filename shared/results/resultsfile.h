#pragma once

#include "resultrow.h"

#include <QString>

class QFile;

// The results file of a test, as the exam appends to it: one row per finished attempt. Many
// exams may finish at once into one file on a shared folder, so every append opens the file,
// takes the system's lock on it (ResultsFileLock), writes the row whole in one write, syncs it
// to the disk and lets the lock go. A file that is missing or empty is created with its header
// row first.
class ResultsFile
{
public:
    explicit ResultsFile(const QString &path);

    QString path() const { return m_path; }

    // How long an append waits for another program's lock before it gives up.
    void setLockTimeout(int milliseconds) { m_lockTimeout = milliseconds; }
    // How long read() waits for an append under way.
    void setReadTimeout(int milliseconds) { m_readTimeout = milliseconds; }

    // Appends the row; on failure the file is as it was before and *error says why, in words
    // for a message that names the file.
    bool append(const ResultRow &row, QString *error);
    // The same for a row already made into its CSV line.
    bool appendLine(const QByteArray &line, int questionCount, QString *error);

    // Creates the file with only its header row; refuses when it exists already (and sets
    // *existed, when given). The header is written under the lock, so that an exam appending
    // to the new file at that moment is never written over: when it comes first, its own
    // header row stays.
    bool create(int questionCount, QString *error, bool *existed = nullptr);

    // Reads the whole file as no append is writing it: waits up to DefaultReadTimeout
    // milliseconds for an append under way, and reads only what was there when it had ended. When
    // the wait runs out (an append that hangs) or the file cannot be locked, the file is read all
    // the same and *settled is false: its last row may be one that is still being written. On
    // failure *error says why, in words for a message that names the file.
    bool read(QByteArray *bytes, bool *settled, QString *error) const;

    // The name of the results file that lies beside a test: "geography.tst.results.csv".
    static QString besideTest(const QString &testPath);

    static constexpr int DefaultLockTimeout = 5000;
    // An append holds the lock for one write and one sync: a few milliseconds, rarely more
    // than a second on a busy shared folder.
    static constexpr int DefaultReadTimeout = 2000;

private:
    static bool appendLocked(QFile &file, const QByteArray &row, int questionCount, QString *error);

    QString m_path;
    int m_lockTimeout = DefaultLockTimeout;
    int m_readTimeout = DefaultReadTimeout;
};

// Writes all of the file's data to its disk; false when the system says it could not.
bool SyncFileToDisk(int handle);

// Lets those who may make files in the folder write to the results file just made there:
// the folder's group (the file takes that group when its maker is one of it), or everybody in
// a folder everybody may write to and replace files in (not one with the sticky bit, as /tmp
// has), whatever the maker's umask keeps back. A class whose candidates sign in under
// accounts of their own finish into one file in a folder their group may write to, and the
// first to finish makes it. Nothing is changed for a file of another owner, and nothing is
// said when it cannot be changed.
void ShareNewResultsFile(int handle, const QString &folder);

// Opens the results file for reading and writing, making it when it is missing (and sharing
// it as its folder allows, ShareNewResultsFile). A file that is there is opened without asking
// to create it: in a folder everybody may write to and only owners delete from (the sticky bit,
// as /tmp has it), Linux refuses that request for another user's file (fs.protected_regular),
// whatever the file's permissions. On failure ResultsFileOpenProblem says why.
bool OpenResultsFileForAppending(QFile &file);

// Why a results file could not be opened, in words for a message that names it: its folder is
// missing, it cannot be created in its folder, or the system's own reason.
QString ResultsFileOpenProblem(const QFile &file);
