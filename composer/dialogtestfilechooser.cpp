/*
 * Shows a modal dialog for opening a test file or saving it under a new name, built afresh for
 * each call and destroyed when the call returns. Both public methods go through showDialog, which
 * returns nothing: a result can reach the caller only through the handler passed in.
 */
#include "dialogtestfilechooser.h"

#include "testfiledialog.h"

namespace {

const QString Background = QStringLiteral(":/artwork/composer-background.svg");

enum class Mode { Open, SaveAs };

// A dialog for one use, prepared as the composer's callers prepare it before the show.
void showDialog(const Services &services, QWidget *parent, Mode mode,
                const TestFileChooser::PathHandler &handler)
{
    const bool open = mode == Mode::Open;
    TestFileDialog dialog(TestFileDialog::Flavour::Composer, services, Background, parent);
    dialog.setObjectName(QStringLiteral("frmDialog"));
    dialog.setMode(open ? TestFileDialog::Mode::Open : TestFileDialog::Mode::SaveAs);
    dialog.setFileNameEnabled(!open);
    dialog.setHelpTopic(open ? 4 : 5);
    // The handler has to be in place before exec, which blocks until the dialog closes.
    if (open)
        dialog.setOpenHandler(handler);
    else
        dialog.setSaveAsHandler(handler);
    dialog.exec();
}

} // namespace

DialogTestFileChooser::DialogTestFileChooser(const Services &services) : m_services(services) { }

void DialogTestFileChooser::chooseToOpen(QWidget *parent, const PathHandler &open)
{
    showDialog(m_services, parent, Mode::Open, open);
}

void DialogTestFileChooser::chooseToSaveAs(QWidget *parent, const PathHandler &accepted)
{
    showDialog(m_services, parent, Mode::SaveAs, accepted);
}
