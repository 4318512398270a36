#include "readingtext.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// The document's markers (QTextBeginningOfFrame and QTextEndOfFrame name them as QChar).
constexpr char16_t FrameStart = 0xfdd0;
constexpr char16_t FrameEnd = 0xfdd1;

enum class Kind { Character, LineBreak, CellBreak };

QTextTable *tableAt(QTextDocument *document, int position)
{
    QTextCursor cursor(document);
    cursor.setPosition(position);
    return cursor.currentTable();
}

Kind kindAt(QTextDocument *document, int position)
{
    switch (document->characterAt(position).unicode()) {
    case QChar::ParagraphSeparator:
    case QChar::LineSeparator:
        // A cell's paragraphs stay on their row's line.
        return tableAt(document, position) ? Kind::Character : Kind::LineBreak;
    case FrameStart: {
        // A table cell starts after its marker; a row's first cell starts its line.
        const QTextTable *table = tableAt(document, position + 1);
        const QTextTableCell cell = table ? table->cellAt(position + 1) : QTextTableCell();
        const bool cellStart = cell.isValid() && cell.firstPosition() == position + 1;
        return cellStart && cell.column() > 0 ? Kind::CellBreak : Kind::LineBreak;
    }
    case FrameEnd:
        return Kind::LineBreak;
    default:
        return Kind::Character;
    }
}

// A character that stands for nothing a person reads: the private use area, the
// noncharacters (the document's own markers are among them) and an embedded object's place.
bool standsForNothing(QChar c)
{
    const char16_t u = c.unicode();
    return c.category() == QChar::Other_PrivateUse || (u >= 0xfdd0 && u <= 0xfdef) || u == 0xfffe
        || u == 0xffff || u == QChar::ObjectReplacementCharacter;
}

} // namespace

namespace ReadingText {

QString of(const QTextDocument *page)
{
    // A cursor needs a document it could change; nothing here changes it.
    auto *document = const_cast<QTextDocument *>(page);
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    const int length = end.position();
    QString text;
    text.reserve(length);
    Kind kind = length > 0 ? kindAt(document, 0) : Kind::Character;
    bool lineHasText = false;
    for (int position = 0; position < length; ++position) {
        const Kind next = position + 1 < length ? kindAt(document, position + 1) : Kind::Character;
        QChar c = document->characterAt(position);
        switch (kind) {
        case Kind::LineBreak:
            // The last of a run of breaks ends the line; the others, and a break on a line
            // without text, are blanks at the line's end.
            c = lineHasText && next != Kind::LineBreak ? QLatin1Char('\n') : QLatin1Char(' ');
            break;
        case Kind::CellBreak:
            c = QLatin1Char('\t');
            break;
        case Kind::Character:
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || standsForNothing(c))
                c = QLatin1Char(' ');
        }
        text += c;
        lineHasText = c != QLatin1Char('\n') && (lineHasText || !c.isSpace());
        kind = next;
    }
    return text;
}

} // namespace ReadingText
