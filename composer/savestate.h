#pragma once

#include <QString>

// Where the test was last saved or opened, whether Save may be used, and the Save As marker
// that tells whether the test file dialog accepted a name. Each event of the save commands
// changes them as one step; the changed flag lives with the question editor.
class SaveState
{
public:
    static constexpr const char AcceptedMarker[] = "OKKO";
    static constexpr const char OpenReportMarker[] = "Cancel";

    bool isSaveAvailable() const { return m_saveAvailable; }
    QString currentPath() const { return m_currentPath; }
    QString saveAsMarker() const { return m_marker; }
    bool nameAccepted() const { return m_marker == QLatin1String(AcceptedMarker); }

    // The dialog accepted a Save As name.
    void acceptName() { m_marker = QLatin1String(AcceptedMarker); }
    // The final report is open: a later cancelled dialog must not pass for an accepted one.
    void reportOpened() { m_marker = QLatin1String(OpenReportMarker); }
    // The final report's OK has written the test to path.
    void reportConfirmed(const QString &path)
    {
        m_saveAvailable = true;
        m_currentPath = path;
    }
    // Save goes through Save As again, even for a test that has a path.
    void reportCancelled() { m_saveAvailable = false; }
    // A test was opened from path.
    void opened(const QString &path)
    {
        m_saveAvailable = true;
        m_currentPath = path;
    }
    // A file chosen for opening was refused: its path is not taken.
    void openRefused() { m_saveAvailable = false; }
    // New: a test without a file.
    void cleared()
    {
        m_saveAvailable = false;
        m_currentPath.clear();
    }

private:
    bool m_saveAvailable = false;
    QString m_currentPath;
    QString m_marker;
};
