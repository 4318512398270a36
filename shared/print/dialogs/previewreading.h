#pragma once

#include "printsheet.h"

#include <QString>

class QPrintPreviewDialog;

// What a screen reader reads of the print preview, whose parts Qt leaves without names: the
// page area (which has the keyboard) is a document named by the sheet and the page shown of how
// many there are, with the sheet's title as its description; the page box says how many pages
// there are, and the zoom box, the tool bar and its overflow button are named. Kept up to date
// as pages are turned or laid out anew. Nothing that shows changes.
namespace PreviewReading {

// Once the dialog is made, before it is shown.
void describe(QPrintPreviewDialog *dialog, const Print::Sheet &sheet);

// "Question sheet, page 2 of 3"; the sheet alone while no page is laid out.
QString pageAreaName(Print::SheetKind kind, int page, int pages);

// "1 page", "3 pages".
QString pagesText(int pages);

} // namespace PreviewReading
