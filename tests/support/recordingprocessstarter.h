#pragma once

#include "processstarter.h"

#include <QVector>

// Starts nothing: records each command line and its window style, and reports the start as
// the test chose.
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
        m_started.append({ command, style });
        return m_succeed;
    }
    void setSucceed(bool succeed) { m_succeed = succeed; }
    const QVector<Started> &started() const { return m_started; }
    void clear() { m_started.clear(); }

private:
    QVector<Started> m_started;
    bool m_succeed = true;
};
