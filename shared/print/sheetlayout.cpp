/*
 * Turns a sheet into text documents, stacks them on the pages of one paint device and paints them
 * there or into a PDF file. DocumentMaker builds one document for the heading and one per
 * question, at the device's resolution and width. The SheetLayout constructor measures their
 * heights, and paginate() gives each a page, a top and a scale. paint() then walks the blocks in
 * page order and ends each page it paints with a footer. The device needs its final page layout
 * before a SheetLayout is made, because the measures are taken from it there; writePdf() keeps to
 * that order.
 */
#include "sheetlayout.h"

#include "fileowners.h"
#include "printfonts.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace Print {

namespace {

// Gives tr() the context PrintSheet, the same one printsheet.cpp uses, so the texts of both stand
// together for a translator.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PrintSheet)
};

// Both sizes are in points; the resolution of the device turns them into lengths when a font is
// measured on it.
constexpr qreal BodySize = 10.5;
constexpr qreal FooterSize = 8.5;

// Marks beside the answers. Every one of them is in the printing face.
const QChar Box(0x2610); // an answer to mark with a pen
const QChar CheckedBox(0x2611); // the key: an answer worth more than 0
const QChar Chosen(0x25CF); // the results: an answer the candidate chose
const QChar NotChosen(0x25CB);
const QChar ProperMark(0x2713);
const QChar WrongMark(0x2717);

// A legend ("● chosen    ○ not chosen    ..."): its items, which a run of blanks separates,
// each kept on one line, so that a narrow page breaks the legend between its items and never
// leaves the end of one ("not correct") alone at the start of the next line.
QString legend(const QString &text)
{
    // A text passed in must keep four blanks between its items, in a translation too: items parted
    // by fewer are glued together and no longer break apart.
    static const QLatin1String separator("    ");
    QStringList items = text.split(separator);
    for (QString &item : items)
        item.replace(QLatin1Char(' '), QChar::Nbsp);
    // The separators go back in as plain blanks, so a line can still break there.
    return items.join(separator);
}

// Row 0 gives "a.", row 2 gives "c."; the letters end with row 25.
QString letterOf(int row)
{
    return QString(QChar(u'a' + row)) + QLatin1Char('.');
}

// Lengths on the device, from millimetres. A text document lays its text out at the device's
// resolution but takes the lengths of its formats (margins, padding, column widths) in pixels
// of 96 dots per inch, which it scales to the device: format() gives those.
struct Units
{
    explicit Units(const QPaintDevice &device)
        : dpiX(device.logicalDpiX()), dpiY(device.logicalDpiY())
    { }
    // On a device of 1200 dpi, x(25.4) is 1200, and format(1200) and formatMm(25.4) are both 96:
    // the same inch in device units and in format pixels.
    qreal x(qreal mm) const { return mm * dpiX / 25.4; }
    qreal y(qreal mm) const { return mm * dpiY / 25.4; }
    qreal format(qreal deviceLength) const { return deviceLength * 96 / dpiX; }
    qreal formatMm(qreal mm) const { return mm * 96 / 25.4; }
    qreal dpiX;
    qreal dpiY;
};

QTextCharFormat charFormat(qreal size, bool bold = false)
{
    QTextCharFormat format;
    format.setFont(printFont(size, bold), QTextCharFormat::FontPropertiesAll);
    return format;
}

// Builds the documents of one sheet. The column widths are worked out once, so the texts of all
// questions line up down the page. It refers to the sheet and the device without copying them, so
// both must outlive it; the documents hold their own text but keep the device as their paint
// device.
class DocumentMaker
{
public:
    DocumentMaker(const Sheet &sheet, QPagedPaintDevice &device)
        : m_sheet(sheet),
          m_device(device),
          m_units(device),
          m_width(device.width()),
          m_body(charFormat(BodySize)),
          m_bold(charFormat(BodySize, true))
    {
        const QFontMetricsF bold(printFont(BodySize, true), &device);
        const QFontMetricsF body(printFont(BodySize), &device);
        m_padding = m_units.x(0.6);
        const QString widestNumber
            = QStringLiteral("%1.").arg(qMax(1, int(sheet.questions.size())));
        // The first column holds the question's number in bold and, below it, a box with a letter,
        // so it takes the wider of the two. The "m" stands in for a wide letter, and 1.5 mm keep
        // the text off the marks.
        m_markerWidth = qMax(bold.horizontalAdvance(widestNumber),
                             body.horizontalAdvance(QString(Box) + QStringLiteral(" m.")))
            + 2 * m_padding + m_units.x(1.5);
        if (sheet.kind != SheetKind::Questions) {
            // Room for a mark and points of two digits with a minus sign. On a question sheet the
            // width stays 0, as there is no points column.
            const QString widest = QString(ProperMark) + QLatin1Char(' ') + pointsText(-99);
            m_pointsWidth = body.horizontalAdvance(widest) + 2 * m_padding + m_units.x(2);
        }
    }

    std::unique_ptr<QTextDocument> heading() const
    {
        auto document = newDocument();
        QTextCursor cursor(document.get());
        // One layout when the edit ends, not one after every insertion.
        cursor.beginEditBlock();
        // A new document already holds one empty block. The first paragraph takes that block over;
        // inserting another would leave a blank line above the title.
        bool first = true;
        // The space below is in millimetres and goes through formatMm(), as block margins are
        // format lengths.
        auto paragraph = [&](const QString &text, const QTextCharFormat &format, qreal below) {
            QTextBlockFormat block;
            block.setBottomMargin(m_units.formatMm(below));
            if (first)
                cursor.setBlockFormat(block);
            else
                cursor.insertBlock(block);
            first = false;
            cursor.insertText(text, format);
        };

        paragraph(m_sheet.title, charFormat(16, true), 2.5);
        // The kinds share the title and differ in what follows: lines to write on, the key's
        // totals and legend, or the candidate's name, date, figures and legend. Empty notes are
        // left out in each case, so they leave no blank paragraph.
        switch (m_sheet.kind) {
        case SheetKind::Questions:
            if (!m_sheet.notes.isEmpty())
                paragraph(m_sheet.notes, m_body, 4);
            //: The lines a candidate writes on: %1 and %2 are rows of underscores.
            paragraph(Texts::tr("Name: %1    Date: %2")
                          .arg(QString(42, QLatin1Char('_')), QString(18, QLatin1Char('_'))),
                      m_body, 3);
            break;
        case SheetKind::Key:
            paragraph(Texts::tr("Answer key"), charFormat(13, true), 1.5);
            paragraph(Texts::tr("Questions: %1    Greatest possible points: %2")
                          .arg(m_sheet.questions.size())
                          .arg(m_sheet.totalPoints),
                      m_body, 2.5);
            //: The key's legend: %1 an empty box, %2 a ticked box.
            paragraph(legend(Texts::tr("%1 worth nothing or less    %2 worth more than 0")
                                 .arg(QString(Box), QString(CheckedBox))),
                      m_body, 3);
            if (!m_sheet.notes.isEmpty())
                paragraph(m_sheet.notes, m_body, 3);
            break;
        case SheetKind::Results: {
            const Candidate &candidate = m_sheet.candidate;
            paragraph(Texts::tr("Name: %1").arg(candidate.name), m_bold, 1);
            const QLocale locale;
            //: The day and the time the results were printed.
            paragraph(Texts::tr("Date: %1, %2")
                          .arg(locale.toString(candidate.date.date(), QLocale::LongFormat),
                               locale.toString(candidate.date.time(), QLocale::ShortFormat)),
                      m_body, 3);
            if (!m_sheet.notes.isEmpty())
                paragraph(m_sheet.notes, m_body, 3);
            // A table needs at least one row, so without figures there is none.
            if (!candidate.figures.isEmpty()) {
                QTextTableFormat table;
                table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
                table.setBorder(0);
                table.setCellSpacing(0);
                table.setCellPadding(m_units.format(m_padding));
                table.setBottomMargin(m_units.formatMm(3));
                QTextTable *figures = cursor.insertTable(int(candidate.figures.size()), 2, table);
                for (int i = 0; i < candidate.figures.size(); ++i) {
                    figures->cellAt(i, 0).firstCursorPosition().insertText(
                        candidate.figures.at(i).caption + QStringLiteral("  "), m_body);
                    figures->cellAt(i, 1).firstCursorPosition().insertText(
                        candidate.figures.at(i).value, m_bold);
                }
                // insertTable() leaves the cursor in the first cell; without this move the legend
                // would be written inside the table.
                cursor.movePosition(QTextCursor::End);
                first = false;
            }
            //: The results' legend: %1 a full circle, %2 an empty one, %3 a tick, %4 a cross.
            paragraph(legend(Texts::tr("%1 chosen    %2 not chosen    %3 a correct answer, "
                                       "chosen or not    %4 a chosen answer that is not correct")
                                 .arg(QString(Chosen), QString(NotChosen), QString(ProperMark),
                                      QString(WrongMark))),
                      m_body, 3);
            break;
        }
        }
        cursor.endEditBlock();
        return document;
    }

    // A question is one table: the number and the text on top, then a row per answer, then on the
    // key a row with the total. Keeping it in a document of its own lets paginate() move or shrink
    // it as a whole.
    std::unique_ptr<QTextDocument> question(const PrintedQuestion &question) const
    {
        auto document = newDocument();
        QTextCursor cursor(document.get());
        cursor.beginEditBlock();
        const bool withPoints = m_sheet.kind != SheetKind::Questions;
        const int columns = withPoints ? 3 : 2;
        // A key question with 4 answers has 6 rows: row 0 for the question, rows 1 to 4 for the
        // answers, row 5 for the total.
        const int rows
            = 1 + int(question.answers.size()) + (m_sheet.kind == SheetKind::Key ? 1 : 0);

        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(m_units.format(m_padding));
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        // Every column fixed: the text takes what the marks and the points leave of the
        // line (each cell's padding on both sides).
        const qreal points = withPoints ? m_pointsWidth : 0;
        // With a width of 1000, a marker of 100, points of 150 and a padding of 10, three columns
        // leave 1000 - 100 - 150 - 60 = 690. The floor of a quarter of the width keeps the column
        // usable on narrow paper, even if the table then runs wider than the line.
        const qreal text
            = qMax(m_width / 4, m_width - m_markerWidth - points - 2 * columns * m_padding);
        QVector<QTextLength> widths{ QTextLength(QTextLength::FixedLength,
                                                 m_units.format(m_markerWidth)),
                                     QTextLength(QTextLength::FixedLength, m_units.format(text)) };
        if (withPoints)
            widths.append(QTextLength(QTextLength::FixedLength, m_units.format(points)));
        format.setColumnWidthConstraints(widths);
        QTextTable *table = cursor.insertTable(rows, columns, format);

        table->cellAt(0, 0).firstCursorPosition().insertText(
            QStringLiteral("%1.").arg(question.number), m_bold);
        // The question's text has no points beside it, so it runs on over the points column.
        if (withPoints)
            table->mergeCells(0, 1, 1, 2);
        table->cellAt(0, 1).firstCursorPosition().insertText(question.text, m_body);

        for (int row = 0; row < question.answers.size(); ++row) {
            const PrintedAnswer &answer = question.answers.at(row);
            // The empty box stays for a question sheet and for a key answer worth 0 or less.
            QChar mark = Box;
            if (m_sheet.kind == SheetKind::Key && answer.points > 0)
                mark = CheckedBox;
            else if (m_sheet.kind == SheetKind::Results)
                mark = answer.chosen ? Chosen : NotChosen;
            table->cellAt(row + 1, 0)
                .firstCursorPosition()
                .insertText(QString(mark) + QLatin1Char(' ') + letterOf(row), m_body);
            table->cellAt(row + 1, 1).firstCursorPosition().insertText(answer.text, m_body);
            if (!withPoints)
                continue;
            // Stays empty for a results answer whose points are not to be shown. Where they are
            // shown, proper alone picks the mark.
            QString points;
            if (m_sheet.kind == SheetKind::Key)
                points = pointsText(answer.points);
            else if (answer.showPoints)
                points = QString(answer.proper ? ProperMark : WrongMark) + QLatin1Char(' ')
                    + pointsText(answer.points);
            rightAligned(table->cellAt(row + 1, 2).firstCursorPosition(), points, m_body);
        }

        if (m_sheet.kind == SheetKind::Key) {
            // The total takes the text and points columns together, as its words are longer than
            // the points column is meant for.
            const int last = rows - 1;
            table->mergeCells(last, 1, 1, 2);
            rightAligned(table->cellAt(last, 1).firstCursorPosition(),
                         Texts::tr("Greatest possible points: %1").arg(question.greatestPoints()),
                         m_bold);
        }
        cursor.endEditBlock();
        return document;
    }

private:
    std::unique_ptr<QTextDocument> newDocument() const
    {
        // The paint device is set before the font and the width, so both are taken at the device's
        // resolution. The width is in device units, not in format pixels.
        auto document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        // Laid out at the device's own resolution, as it will be painted.
        document->documentLayout()->setPaintDevice(&m_device);
        document->setDefaultFont(printFont(BodySize));
        // The device's page margins already surround the text; a document margin would come on top
        // of them.
        document->setDocumentMargin(0);
        document->setTextWidth(m_width);
        return document;
    }

    // Alignment belongs to the block, not to the characters, so the cell's block format is changed
    // before the text goes in.
    static void rightAligned(QTextCursor cursor, const QString &text, const QTextCharFormat &format)
    {
        QTextBlockFormat block = cursor.blockFormat();
        block.setAlignment(Qt::AlignRight);
        cursor.setBlockFormat(block);
        cursor.insertText(text, format);
    }

    const Sheet &m_sheet;
    QPagedPaintDevice &m_device;
    Units m_units;
    qreal m_width;
    QTextCharFormat m_body;
    QTextCharFormat m_bold;
    // These three widths are in device units, like m_width, and pass through m_units.format() on
    // their way into a table format.
    qreal m_padding = 0;
    qreal m_markerWidth = 0;
    qreal m_pointsWidth = 0;
};

} // namespace

SheetLayout::SheetLayout(const Sheet &sheet, QPagedPaintDevice &device) : m_device(device)
{
    // Copies just what documentName() reads. The questions live on in the documents, so the sheet
    // itself is not needed after the constructor.
    m_named.kind = sheet.kind;
    m_named.title = sheet.title;
    m_named.candidate.name = sheet.candidate.name;
    const Units units(device);
    const QFontMetricsF footer(printFont(FooterSize), &device);
    // Two footer lines are kept free, one for the footer and one as space above it: with a height
    // of 1000 and a footer line of 20, the blocks get 960 and the footer starts at 980.
    m_bodyHeight = device.height() - 2 * footer.height();
    m_gap = units.y(3.5);

    const DocumentMaker maker(sheet, device);
    m_blocks.reserve(size_t(sheet.questions.size()) + 1);
    m_blocks.push_back(Block{ maker.heading() });
    for (const PrintedQuestion &question : sheet.questions)
        m_blocks.push_back(Block{ maker.question(question) });
    // Asking for the size makes the document lay itself out. paginate() relies on these heights,
    // so it comes last.
    for (Block &block : m_blocks)
        block.height = block.document->size().height();
    paginate();
}

SheetLayout::~SheetLayout() = default;

// Places the blocks from top to bottom. With a body height of 1000 and a gap of 20, a heading of
// 200 and a question of 500 end at 720; a question of 300 would start at 740 and end at 1040, so
// it opens the next page at 0.
void SheetLayout::paginate()
{
    int page = 0;
    qreal y = 0;
    for (Block &block : m_blocks) {
        // y is 0 before the first block, so the heading gets no gap above it.
        qreal top = y == 0 ? 0 : y + m_gap;
        if (top > 0 && top + block.height > m_bodyHeight) {
            ++page;
            top = 0;
        }
        // A block of 2000 on a body height of 1000 is painted at half size. It fills its page, so
        // the gap alone pushes the next block onto a new one.
        block.scale = block.height > m_bodyHeight ? m_bodyHeight / block.height : 1;
        block.page = page;
        block.top = top;
        y = top + block.height * block.scale;
    }
    m_pageCount = page + 1;
}

// Block 0 is the heading, so question 0 is block 1. An index past the last question makes at()
// throw.
int SheetLayout::pageOfQuestion(int index) const
{
    return m_blocks.at(size_t(index) + 1).page;
}

void SheetLayout::paintFooter(QPainter &painter, int page) const
{
    const QFont font = printFont(FooterSize);
    const QFontMetricsF metrics(font, &m_device);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString number = Texts::tr("Page %1 of %2").arg(page + 1).arg(m_pageCount);
    const QRectF line(0, m_device.height() - metrics.height(), m_device.width(), metrics.height());
    // One line height stays free between the name and the page number.
    const qreal room = line.width() - metrics.horizontalAdvance(number) - metrics.height();
    const QString name = documentName(
        m_named, [&](const QString &text) { return metrics.horizontalAdvance(text) <= room; });
    // documentName() returns its shortest form even when that is too wide, for example with a long
    // candidate name; eliding then keeps it clear of the page number.
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(name, Qt::ElideRight, room));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
}

bool SheetLayout::paint(QString *error)
{
    // The pages chosen in a print dialog ("2-3", "1,4"); none chosen is every page.
    const QPageRanges chosen = m_device.pageRanges();
    // Page numbers count from 0 here and from 1 in the chosen ranges. There is at least one page,
    // so the list is empty only when a choice was made, and chosen.firstPage() has a value to
    // report.
    QVector<int> pages;
    for (int page = 0; page < m_pageCount; ++page) {
        if (chosen.isEmpty() || chosen.contains(page + 1))
            pages.append(page);
    }
    if (pages.isEmpty()) {
        if (error)
            //: Printing: the first page chosen in the print dialog lies past the sheet's last.
            *error = Texts::tr("the sheet has no page %1").arg(chosen.firstPage());
        return false;
    }
    QPainter painter;
    if (!painter.begin(&m_device)) {
        if (error)
            *error = Texts::tr("the pages cannot be painted");
        return false;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    // The context starts with the application's palette, whose text colour may be a light one made
    // for a dark window.
    context.palette.setColor(QPalette::Text, Qt::black);
    auto block = m_blocks.cbegin(); // the blocks run in the order of their pages
    for (const int page : pages) {
        // The device stands on its first page once the painter has begun, so a new page is asked
        // for only before the later ones.
        if (page != pages.first() && !m_device.newPage()) {
            if (error)
                *error = Texts::tr("no new page could be started");
            return false;
        }
        // Passes over the blocks of pages that were not chosen: for "2-3" the blocks of the first
        // page are skipped here.
        while (block != m_blocks.cend() && block->page < page)
            ++block;
        for (; block != m_blocks.cend() && block->page == page; ++block) {
            // The shift and the scale hold for one block; restoring them lets the next block and
            // the footer start from the page's own coordinates.
            painter.save();
            painter.translate(0, block->top);
            painter.scale(block->scale, block->scale);
            block->document->documentLayout()->draw(&painter, context);
            painter.restore();
        }
        paintFooter(painter, page);
    }
    // Ending the painter finishes the output, so a failure can still show up here after all pages
    // were painted.
    if (!painter.end()) {
        if (error)
            *error = Texts::tr("the pages could not be finished");
        return false;
    }
    return true;
}

// The margins are left, top, right and bottom: on A4 they leave 174 by 270 mm.
QPageLayout sheetPageLayout(QPageSize::PageSizeId paper)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(18, 15, 18, 12),
                       QPageLayout::Millimeter);
}

bool printSheet(const Sheet &sheet, QPagedPaintDevice &device, QString *error)
{
    SheetLayout layout(sheet, device);
    return layout.paint(error);
}

bool writePdf(const Sheet &sheet, const QString &path, QPageSize::PageSizeId paper, QString *error)
{
    // Writes go to a temporary file until commit(), so an early return leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!OpenSaveFile(file, QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        // The writer refers to the file, so its scope ends before commit() closes the file. Its
        // page layout is set before printSheet(), which measures the pages by it.
        QPdfWriter writer(&file);
        writer.setPageLayout(sheetPageLayout(paper));
        // As a printer's queue names it: a viewer tells the key and each candidate's results
        // apart by it.
        writer.setTitle(documentName(sheet));
        writer.setCreator(QStringLiteral("Quizzano"));
        if (!printSheet(sheet, writer, error)) {
            file.cancelWriting();
            return false;
        }
    }
    // Moving the finished file into place can fail too, so success is reported only after this.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Print
