#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The desktop's own update tools (update-mime-database, update-desktop-database, xdg-mime),
// run by the registrar after it has written its files.
class DesktopTools
{
public:
    virtual ~DesktopTools() = default;
    // Runs the tool and waits for it. False when it is not installed, could not be started,
    // failed or ran past its time; the registrar goes on either way.
    virtual bool run(const QString &tool, const QStringList &arguments) = 0;
};

// Runs the tools found on PATH directly, never through a shell, so that the folder names
// handed to them stay single arguments whatever they contain. Their output is discarded.
class SystemDesktopTools : public DesktopTools
{
public:
    explicit SystemDesktopTools(const QProcessEnvironment &environment,
                                int timeoutMilliseconds = 30000);
    bool run(const QString &tool, const QStringList &arguments) override;

private:
    QProcessEnvironment m_environment;
    int m_timeoutMilliseconds;
};
