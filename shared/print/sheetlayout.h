#pragma once

#include "printsheet.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace Print {

// A sheet laid out for the pages of one paint device (a PDF writer or a printer, with the
// paper and margins it has): the heading first, then one block per question. A question is
// never split: one that does not fit below the blocks before it starts a new page, and one
// taller than a whole page is printed smaller on a page of its own. Every page ends with
// "Page N of M" and the sheet's name, whose title gives way where the line is short. The
// layout keeps what it prints: the sheet need not outlive it.
class SheetLayout
{
public:
    SheetLayout(const Sheet &sheet, QPagedPaintDevice &device);
    ~SheetLayout();
    SheetLayout(const SheetLayout &) = delete;
    SheetLayout &operator=(const SheetLayout &) = delete;

    int pageCount() const { return m_pageCount; }
    // The page (from 0) on which question index (from 0) is printed.
    int pageOfQuestion(int index) const;

    // Paints every page, or the pages chosen on the device (a printer's page ranges); false,
    // with the reason, when the device cannot be painted on or has none of the pages chosen.
    bool paint(QString *error);

private:
    struct Block
    {
        std::unique_ptr<QTextDocument> document;
        qreal height = 0;
        int page = 0;
        qreal top = 0;
        qreal scale = 1;
    };

    void paginate();
    void paintFooter(QPainter &painter, int page) const;

    QPagedPaintDevice &m_device;
    Sheet m_named; // the sheet without its questions: what the footer names
    std::vector<Block> m_blocks; // the heading, then the questions in order
    qreal m_bodyHeight = 0;
    qreal m_gap = 0;
    int m_pageCount = 1;
};

// The paper upright with the margins every sheet is laid out in, well inside what printers
// can print, wherever it goes (a PDF file, a printer, the preview) unless the user sets
// other margins in the print dialog.
QPageLayout sheetPageLayout(QPageSize::PageSizeId paper);

// Lays the sheet out on the device and paints it (the device's own paper and margins).
bool printSheet(const Sheet &sheet, QPagedPaintDevice &device, QString *error = nullptr);

// Writes the sheet as a PDF file on this paper. The file takes the place of an existing one
// only once the whole PDF is written; on failure nothing changes and *error says why.
bool writePdf(const Sheet &sheet, const QString &path, QPageSize::PageSizeId paper,
              QString *error = nullptr);

} // namespace Print
