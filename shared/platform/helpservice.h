#pragma once

#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

// Opens the program's help at a topic; F1 in any window asks for it.
class HelpService
{
public:
    virtual ~HelpService() = default;
    virtual void showHelp(const QString &topic) = 0;
};

// The help pages compiled into the programs, shown in a browser window of their own.
// A topic names a page under :/help/ (without ".html"); an empty or unknown topic shows the
// program's own first page.
class HelpWindowService : public HelpService
{
public:
    explicit HelpWindowService(const QString &programTopic) : m_programTopic(programTopic) { }
    ~HelpWindowService() override;
    void showHelp(const QString &topic) override;
    // The help window, and the browser in it that shows the page; null before the first help.
    QWidget *window() const;
    QTextBrowser *page() const;

private:
    QString m_programTopic;
    QPointer<QWidget> m_window;
};

// The help pages: "exam" and "composer" are the programs' own; the test file dialog's topic 4
// is "open" and topic 5 "saveas"; a dialog without a topic shows the program's page.
namespace HelpTopics {
inline QString forDialogTopic(int topic)
{
    switch (topic) {
    case 4:
        return QStringLiteral("open");
    case 5:
        return QStringLiteral("saveas");
    default:
        return QString();
    }
}
} // namespace HelpTopics
