#include "helpservice.h"

#include "chromeaccessibility.h"
#include "helppages.h"
#include "textpageaccessible.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The page: every page, also one reached by a link, in the language of the programs' texts.
class HelpPage : public QTextBrowser
{
public:
    explicit HelpPage(QWidget *parent) : QTextBrowser(parent)
    {
        setObjectName(QStringLiteral("helpPage"));
        setOpenExternalLinks(false);
        setSearchPaths({ QStringLiteral(":/help") });
    }

    // A new page is told to a screen reader as it reads the page.
    void backward() override
    {
        TextPageAccessible::changeAsRead(this, [this] { QTextBrowser::backward(); });
    }
    void forward() override
    {
        TextPageAccessible::changeAsRead(this, [this] { QTextBrowser::forward(); });
    }
    void reload() override
    {
        TextPageAccessible::changeAsRead(this, [this] { QTextBrowser::reload(); });
    }

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override
    {
        TextPageAccessible::changeAsRead(this, [&] { QTextBrowser::doSetSource(name, type); });
    }

    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || resource.isNull())
            return resource;
        const QString html = resource.typeId() == QMetaType::QString
            ? resource.toString()
            : QString::fromUtf8(resource.toByteArray());
        return HelpPages::translated(html, QFileInfo(name.path()).fileName());
    }
};

// The help pages' window: the page fills it, and a screen reader finds a window holding a
// document. A modal window (the test file dialog, a message box) blocks every window outside
// it, so while one shows the help window lives inside it, where it can still be read, scrolled
// and closed; when that window goes, the help window leaves it and stays open.
class HelpWindow : public QWidget
{
public:
    HelpWindow()
    {
        setObjectName(QStringLiteral("helpWindow"));
        setAttribute(Qt::WA_DeleteOnClose, false);
        TextPageAccessible::install();
        ChromeAccessibility::markMainWindow(this);
        m_page = new HelpPage(this);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_page);
        setFocusProxy(m_page);
        // The keys go to the page whenever the window has the keyboard.
        m_page->setFocus();
        resize(560, 480);
        // The keyboard's way out, beside the desktop's close button.
        auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }

    QTextBrowser *page() const { return m_page; }

    // Inside the modal window that has the user now, or on its own when there is none.
    void moveBeside(QWidget *modal)
    {
        if (parentWidget() == modal)
            return;
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        // A window shown before keeps its place; a new one is placed by the desktop.
        const bool placed = testAttribute(Qt::WA_Moved) || isVisible();
        const QRect place = geometry();
        setParent(modal, Qt::Window);
        if (placed)
            setGeometry(place);
        if (modal)
            modal->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
            // Out at once: the window going may be deleted next. Then into the modal window
            // under it, if there is one (a message box closes over the test file dialog).
            const bool open = isVisible();
            moveBeside(nullptr);
            if (open) {
                show();
                QTimer::singleShot(0, this, [this] {
                    if (QWidget *modal = QApplication::activeModalWidget(); modal && isVisible()) {
                        moveBeside(modal);
                        show();
                    }
                });
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    HelpPage *m_page;
};

} // namespace

HelpWindowService::~HelpWindowService()
{
    delete m_window;
}

QWidget *HelpWindowService::window() const
{
    return m_window;
}

QTextBrowser *HelpWindowService::page() const
{
    return m_window ? static_cast<HelpWindow *>(m_window.data())->page() : nullptr;
}

void HelpWindowService::showHelp(const QString &topic)
{
    if (!m_window)
        m_window = new HelpWindow;
    static_cast<HelpWindow *>(m_window.data())->moveBeside(QApplication::activeModalWidget());
    QString page = QStringLiteral(":/help/%1.html").arg(topic);
    if (topic.isEmpty() || !QFile::exists(page))
        page = QStringLiteral(":/help/%1.html").arg(m_programTopic);
    QTextBrowser *browser = this->page();
    browser->setSource(QUrl(QStringLiteral("qrc") + page));
    m_window->setWindowTitle(browser->documentTitle());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
