#pragma once

#include "helpservice.h"

#include <QStringList>

// Opens no help window: records the topic of each request.
class RecordingHelpService : public HelpService
{
public:
    void showHelp(const QString &topic) override { m_topics.append(topic); }
    const QStringList &topics() const { return m_topics; }

private:
    QStringList m_topics;
};
