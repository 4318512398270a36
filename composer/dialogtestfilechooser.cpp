#include "dialogtestfilechooser.h"

#include "testfiledialog.h"

namespace {
const QString Background = QStringLiteral(":/artwork/composer-background.svg");
}

DialogTestFileChooser::DialogTestFileChooser(const Services &services) : m_services(services) { }

void DialogTestFileChooser::chooseToOpen(QWidget *parent, const PathHandler &open)
{
    TestFileDialog dialog(TestFileDialog::Flavour::Composer, m_services, Background, parent);
    dialog.setObjectName(QStringLiteral("frmDialog"));
    dialog.setCaption(QStringLiteral("Open"));
    dialog.setFileNameEnabled(false);
    dialog.setHelpTopic(4);
    dialog.setOpenHandler(open);
    dialog.exec();
}

void DialogTestFileChooser::chooseToSaveAs(QWidget *parent, const PathHandler &accepted)
{
    TestFileDialog dialog(TestFileDialog::Flavour::Composer, m_services, Background, parent);
    dialog.setObjectName(QStringLiteral("frmDialog"));
    dialog.setCaption(QStringLiteral("Save As"));
    dialog.setFileNameEnabled(true);
    dialog.setHelpTopic(5);
    dialog.setSaveAsHandler(accepted);
    dialog.exec();
}
