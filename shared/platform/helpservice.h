#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QTextBrowser;

// Opens the program's help at a topic; F1 in any window asks for it.
class HelpService
{
public:
    virtual ~HelpService() = default;
    virtual void showHelp(const QString &topic) = 0;
};

// The help pages compiled into the programs, shown in a browser window of their own.
// A topic names a page under :/help/ (without ".html").
class HelpWindowService : public HelpService
{
public:
    ~HelpWindowService() override;
    void showHelp(const QString &topic) override;
    QTextBrowser *window() const { return m_window; }

private:
    QPointer<QTextBrowser> m_window;
};

class RecordingHelpService : public HelpService
{
public:
    void showHelp(const QString &topic) override { m_topics.append(topic); }
    const QStringList &topics() const { return m_topics; }

private:
    QStringList m_topics;
};

// Help topics of the dialog's two composer modes and the programs' own pages.
namespace HelpTopics {
inline QString forDialogTopic(int topic)
{
    return topic == 4 ? QStringLiteral("open") : QStringLiteral("saveas");
}
} // namespace HelpTopics
