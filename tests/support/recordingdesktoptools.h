#pragma once

#include "desktoptools.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Runs none of the desktop's tools: records each call, and reports it as done.
class RecordingDesktopTools : public DesktopTools
{
public:
    struct Run
    {
        QString tool;
        QStringList arguments;
    };

    bool run(const QString &tool, const QStringList &arguments) override
    {
        m_runs.append({ tool, arguments });
        return true;
    }
    const QVector<Run> &runs() const { return m_runs; }

private:
    QVector<Run> m_runs;
};
