/*
 * Keeps a text box within its stored size by filtering input before it is inserted. Keys,
 * input-method commits and pastes pass through fitting(), which cleans the text and cuts it to the
 * room left beside the unselected text. A change that arrives by another way, such as setText(),
 * is caught afterwards by enforceLimit() through textChanged. Painting adds a second pass over
 * selected paragraphs.
 */
#include "textbox.h"

#include "cp1252.h"
#include "testrecord.h"
#include "windowchrome.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace {

// The longest beginning of text that stores in at most room bytes.
QString cutToRoom(const QString &text, int room)
{
    int used = 0;
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        // With room for 2 bytes, "x\nyz" is cut to "x": the break would bring the count to 3.
        const int cost = text.at(n) == QLatin1Char('\n') ? 2 : 1;
        if (used + cost > room)
            break;
        used += cost;
    }
    return text.left(n);
}

QString normalisedBreaks(QString text)
{
    // The pair goes first; otherwise its two characters would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

} // namespace

TextBox::TextBox(int maxStored, QWidget *parent) : QPlainTextEdit(parent), m_maxStored(maxStored)
{
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Anything that slipped past the key and paste filters is cut back at once.
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::enforceLimit);
}

void TextBox::setText(const QString &text)
{
    if (text != toPlainText())
        setPlainText(text);
}

QString TextBox::fitting(const QString &text) const
{
    const QTextCursor cursor = textCursor();
    // The selection is about to be replaced, so its characters free their room.
    const QString kept = toPlainText().remove(cursor.selectionStart(),
                                              cursor.selectionEnd() - cursor.selectionStart());
    const int room = m_maxStored - storedLength(kept);
    return cutToRoom(Cp1252::filtered(normalisedBreaks(text)), qMax(0, room));
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // A paragraph with a selection is drawn clipped to its lines, and the accents of capitals
    // reach above a line's top: drawn again there, the first line of each such paragraph
    // keeps them.
    const QTextCursor cursor = textCursor();
    const int room = WindowChrome::accentRoom(font());
    if (!cursor.hasSelection() || room <= 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF place = blockBoundingGeometry(block).translated(offset);
        if (place.top() > event->rect().bottom())
            break;
        const int start = block.position();
        // The end is exclusive: for a block at 10 with length 5, a selection ending at 10 or
        // starting at 15 leaves it out.
        if (cursor.selectionEnd() <= start || cursor.selectionStart() >= start + block.length())
            continue;
        QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            continue;
        const QTextLine first = layout->lineAt(0);
        // The clip is only the strip above the first line, so text already painted below is not
        // drawn twice.
        const QRectF above(place.left(), place.top() + first.y() - room, place.width(), room);
        painter.save();
        painter.setClipRect(above);
        layout->draw(&painter, place.topLeft());
        painter.restore();
    }
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The key's own text may be a carriage return, which fitting() changes, so the comparison
    // below would fail even with room left.
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const QString fit = fitting(typed);
        if (fit != typed) {
            // Inserting an empty string would still delete the selection, so a refused key leaves
            // it alone.
            if (!fit.isEmpty())
                textCursor().insertText(fit);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty()) {
        const QString fit = fitting(commit);
        if (fit != commit) {
            QInputMethodEvent trimmed(event->preeditString(), event->attributes());
            // The replacement range is carried over so that the shortened commit still replaces
            // the text the input method meant.
            trimmed.setCommitString(fit, event->replacementStart(), event->replacementLength());
            QPlainTextEdit::inputMethodEvent(&trimmed);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString fit = fitting(source->text());
    if (!fit.isEmpty())
        textCursor().insertText(fit);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    selectAll();
}

void TextBox::enforceLimit()
{
    const QString text = toPlainText();
    if (Cp1252::canEncode(text) && storedLength(text) <= m_maxStored)
        return;
    const QString fit = cutToRoom(Cp1252::filtered(text), m_maxStored);
    // This emits textChanged again; the nested call finds text that fits and returns. It also puts
    // the cursor at the start, hence the move afterwards.
    setPlainText(fit);
    moveCursor(QTextCursor::End);
}
