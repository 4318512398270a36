/*
 * Passes the chooser's calls on to a test file dialog that it creates and deletes. Only the exit
 * handler is kept here, and it runs when the dialog emits exitRequested.
 */
#include "dialogtestchooser.h"

#include "testfiledialog.h"

DialogTestChooser::DialogTestChooser(const Services &services, const QString &backgroundPicture,
                                     QWidget *parent)
    : m_dialog(
        new TestFileDialog(TestFileDialog::Flavour::Exam, services, backgroundPicture, parent))
{
    // The handler is looked up when the signal comes, so it can be set or replaced after
    // construction; without one nothing happens.
    QObject::connect(m_dialog, &TestFileDialog::exitRequested, m_dialog, [this] {
        if (m_exitHandler)
            m_exitHandler();
    });
}

DialogTestChooser::~DialogTestChooser()
{
    // Null if the dialog's parent has already deleted it, and deleting null does nothing.
    delete m_dialog;
}

void DialogTestChooser::setOpenHandler(std::function<void(const QString &)> handler)
{
    m_dialog->setOpenHandler(std::move(handler));
}

void DialogTestChooser::setExitHandler(std::function<void()> handler)
{
    m_exitHandler = std::move(handler);
}

void DialogTestChooser::setCancelCaption(const QString &caption)
{
    m_dialog->setCancelCaption(caption);
}

void DialogTestChooser::setFolder(const QString &folder)
{
    m_dialog->setFolder(folder);
}

QString DialogTestChooser::cancelCaption() const
{
    return m_dialog->cancelCaption();
}

void DialogTestChooser::showModal()
{
    m_dialog->exec();
}

void DialogTestChooser::close()
{
    if (m_dialog)
        m_dialog->close();
}
