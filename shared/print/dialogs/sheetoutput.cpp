#include "sheetoutput.h"

#include "messageboxservice.h"
#include "papersize.h"
#include "previewreading.h"
#include "programpaths.h"
#include "sheetlayout.h"
#include "testfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SheetOutput)
};

// The longest name of a file most file systems take, in the bytes they count.
constexpr int LongestFileName = 255;
const QLatin1String PdfExtension(".pdf");

// The sheet's name for its PDF file, short enough to take ".pdf" after it: a long title is
// cut, and the name keeps whose results or that it is the key.
QString pdfBaseName(const Print::Sheet &sheet)
{
    return SafeFileName(Print::documentName(sheet, [](const QString &name) {
        return QFile::encodeName(SafeFileName(name) + PdfExtension).size() <= LongestFileName;
    }));
}

void setUp(QPrinter &printer, const Print::Sheet &sheet)
{
    // The printer's own margins are a few millimetres, where a printer may print nothing.
    if (!printer.setPageLayout(Print::sheetPageLayout(Print::defaultPaper())))
        printer.setPageSize(QPageSize(Print::defaultPaper()));
    // The print dialog offers this name with ".pdf" for printing to a file.
    printer.setDocName(pdfBaseName(sheet));
}

} // namespace

DialogSheetOutput::DialogSheetOutput(MessageBoxService *messages) : m_messages(messages)
{
    Q_ASSERT(m_messages);
}

void DialogSheetOutput::print(QWidget *parent, const Print::Sheet &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, sheet);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printOn(parent, sheet, printer);
}

void DialogSheetOutput::printOn(QWidget *parent, const Print::Sheet &sheet, QPrinter &printer)
{
    // A file chosen in the print dialog that is a test (the one printed, picked by mistake)
    // stays a test.
    if (printer.outputFormat() == QPrinter::PdfFormat && IsTestFile(printer.outputFileName())) {
        m_messages->show(parent, MessageBoxService::Icon::Warning, MessageBoxService::Buttons::Ok,
                         Texts::tr("Print"),
                         Texts::tr("%1\r\nis a test file; printing does not write over it.\r\n"
                                   "Nothing has been printed.")
                             .arg(QDir::toNativeSeparators(printer.outputFileName())));
        return;
    }
    QString error;
    if (!Print::printSheet(sheet, printer, &error))
        m_messages->show(parent, MessageBoxService::Icon::Warning, MessageBoxService::Buttons::Ok,
                         Texts::tr("Print"),
                         Texts::tr("The pages could not be printed: %1.").arg(error));
}

void DialogSheetOutput::preview(QWidget *parent, const Print::Sheet &sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, sheet);
    // The preview makes its caption of the document name as it is made: there the title shows
    // as written; the printer keeps the safe name, which printing to a file offers.
    const QString fileName = printer.docName();
    printer.setDocName(Print::documentName(sheet));
    QPrintPreviewDialog dialog(&printer, parent);
    printer.setDocName(fileName);
    PreviewReading::describe(&dialog, sheet);
    // The preview lays the sheet out again for every paper or printer chosen in it, and its
    // Print button prints through the print dialog, as Print does.
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [this, &dialog, &sheet](QPrinter *target) { printOn(&dialog, sheet, *target); });
    dialog.exec();
}

void DialogSheetOutput::saveAsPdf(QWidget *parent, const Print::Sheet &sheet)
{
    const QString suggested
        = QDir(ProgramPaths::documentsFolder()).filePath(pdfBaseName(sheet) + PdfExtension);
    QString path = QFileDialog::getSaveFileName(parent, Texts::tr("Save as PDF"), suggested,
                                                Texts::tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(PdfExtension, Qt::CaseInsensitive)) {
        path += PdfExtension;
        // The dialog asked about the name as typed, not about this one: a PDF saved earlier
        // under it (another candidate's results) is only replaced when the user says so.
        if (QFileInfo::exists(path)
            && m_messages->show(parent, MessageBoxService::Icon::Warning,
                                MessageBoxService::Buttons::YesNo, Texts::tr("Save as PDF"),
                                Texts::tr("%1 already exists.\r\nDo you want to replace it?")
                                    .arg(QDir::toNativeSeparators(path)))
                != MessageBoxService::Button::Yes)
            return;
    }
    QString error;
    if (!Print::writePdf(sheet, path, Print::defaultPaper(), &error))
        m_messages->show(
            parent, MessageBoxService::Icon::Warning, MessageBoxService::Buttons::Ok,
            Texts::tr("Save as PDF"),
            Texts::tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), error));
}

QString SafeFileName(const QString &name)
{
    QString safe = name.trimmed();
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : safe) {
        if (refused.contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    }
    return safe.isEmpty() ? QStringLiteral("Quizzano") : safe;
}
