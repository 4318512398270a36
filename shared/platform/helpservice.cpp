#include "helpservice.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>

HelpWindowService::~HelpWindowService()
{
    delete m_window;
}

// Out of line: QPointer needs the complete type, which the header only names.
QTextBrowser *HelpWindowService::window() const
{
    return m_window;
}

void HelpWindowService::showHelp(const QString &topic)
{
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setObjectName(QStringLiteral("helpWindow"));
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->setOpenExternalLinks(false);
        m_window->setSearchPaths({ QStringLiteral(":/help") });
        m_window->resize(560, 480);
    }
    QString page = QStringLiteral(":/help/%1.html").arg(topic);
    if (topic.isEmpty() || !QFile::exists(page))
        page = QStringLiteral(":/help/%1.html").arg(m_programTopic);
    m_window->setSource(QUrl(QStringLiteral("qrc") + page));
    m_window->setWindowTitle(m_window->documentTitle());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
