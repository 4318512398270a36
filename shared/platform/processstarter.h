#pragma once

#include "programpaths.h"

#include <QVector>

// Starting another program without waiting for it. Tests hand the windows a recording one.
class ProcessStarter
{
public:
    enum class WindowStyle { NormalWithFocus, Hidden, MinimisedWithFocus };

    virtual ~ProcessStarter() = default;
    // False when the program could not be started.
    virtual bool start(const ProgramPaths::Command &command, WindowStyle style) = 0;
};

// Starts the program directly, never through a shell.
class SystemProcessStarter : public ProcessStarter
{
public:
    bool start(const ProgramPaths::Command &command, WindowStyle style) override;
};

class RecordingProcessStarter : public ProcessStarter
{
public:
    struct Started
    {
        ProgramPaths::Command command;
        WindowStyle style;
    };

    bool start(const ProgramPaths::Command &command, WindowStyle style) override
    {
        m_started.append({command, style});
        return m_succeed;
    }
    void setSucceed(bool succeed) { m_succeed = succeed; }
    const QVector<Started> &started() const { return m_started; }
    void clear() { m_started.clear(); }

private:
    QVector<Started> m_started;
    bool m_succeed = true;
};
