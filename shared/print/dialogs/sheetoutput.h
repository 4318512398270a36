#pragma once

#include "printsheet.h"

#include <QString>

class MessageBoxService;
class QPrinter;
class QWidget;

// Where a window sends a sheet: the print dialog, the print preview, or a PDF file chosen in a
// save dialog. The window hands the sheet over and goes on once the user has printed, saved or
// cancelled; tests hand the windows a stand-in.
class SheetOutput
{
public:
    virtual ~SheetOutput() = default;
    virtual void print(QWidget *parent, const Print::Sheet &sheet) = 0;
    virtual void preview(QWidget *parent, const Print::Sheet &sheet) = 0;
    virtual void saveAsPdf(QWidget *parent, const Print::Sheet &sheet) = 0;
};

// The real dialogs. A printer or a file that fails is told in a message box.
class DialogSheetOutput : public SheetOutput
{
public:
    explicit DialogSheetOutput(MessageBoxService *messages);
    void print(QWidget *parent, const Print::Sheet &sheet) override;
    void preview(QWidget *parent, const Print::Sheet &sheet) override;
    void saveAsPdf(QWidget *parent, const Print::Sheet &sheet) override;

private:
    // Prints on the printer as the print dialog left it, and tells what went wrong; a test
    // file chosen to print to is never written over.
    void printOn(QWidget *parent, const Print::Sheet &sheet, QPrinter &printer);

    MessageBoxService *m_messages;
};

// A name for a file: the characters that file systems refuse become "_".
QString SafeFileName(const QString &name);
