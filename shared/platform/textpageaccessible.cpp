#include "textpageaccessible.h"

#include "readingtext.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

namespace {

// The page whose change is being told as read, and the handler that was in place before.
QTextBrowser *changingPage = nullptr;
QAccessible::UpdateHandler handlerBefore = nullptr;

// Hands an event on the way it went before the change began: updateAccessibility asked again
// with the earlier handler in place (for the events a page load brings, the page's text,
// caret and selection, it does nothing more than hand them to that handler or the platform).
void tellOn(QAccessibleEvent *event)
{
    const QAccessible::UpdateHandler own = QAccessible::installUpdateHandler(handlerBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(own);
}

void tellAsRead(QAccessibleEvent *event)
{
    if (!changingPage || event->object() != changingPage) {
        tellOn(event);
        return;
    }
    // The document holds the change already: its reading text at the change's offsets.
    const auto read = [](int position, qsizetype length) {
        return ReadingText::of(changingPage->document()).mid(position, length);
    };
    const auto blanks
        = [](const QString &removed) { return QString(removed.size(), QLatin1Char(' ')); };
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent told(
            changingPage, inserted->changePosition(),
            read(inserted->changePosition(), inserted->textInserted().size()));
        tellOn(&told);
        break;
    }
    case QAccessible::TextRemoved: {
        // What went is no longer in the document; its length is what counts.
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent told(changingPage, removed->changePosition(),
                                        blanks(removed->textRemoved()));
        tellOn(&told);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent told(
            changingPage, updated->changePosition(), blanks(updated->textRemoved()),
            read(updated->changePosition(), updated->textInserted().size()));
        tellOn(&told);
        break;
    }
    default:
        tellOn(event);
    }
}

QAccessibleInterface *textPageInterface(const QString &className, QObject *object)
{
    // Asked once for each class from the object's own up to QObject: a subclass of the
    // browser is answered at QTextBrowser's turn, before Qt's own interface is looked for.
    if (className != QLatin1String("QTextBrowser"))
        return nullptr;
    if (auto *browser = qobject_cast<QTextBrowser *>(object))
        return new TextPageAccessible(browser);
    return nullptr;
}

} // namespace

TextPageAccessible::TextPageAccessible(QTextBrowser *browser)
    : QAccessibleWidget(browser, QAccessible::Document)
{ }

void TextPageAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(textPageInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void TextPageAccessible::changeAsRead(QTextBrowser *browser, const std::function<void()> &change)
{
    if (changingPage) {
        // Within a change already told as read (a link followed while a page loads).
        change();
        return;
    }
    changingPage = browser;
    handlerBefore = QAccessible::installUpdateHandler(tellAsRead);
    change();
    QAccessible::installUpdateHandler(handlerBefore);
    handlerBefore = nullptr;
    changingPage = nullptr;
}

QTextBrowser *TextPageAccessible::browser() const
{
    return static_cast<QTextBrowser *>(widget());
}

QAccessible::State TextPageAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString TextPageAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        text = browser()->documentTitle();
    return text.trimmed();
}

void *TextPageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QTextCursor TextPageAccessible::cursorAt(int offset) const
{
    QTextCursor cursor(browser()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    return cursor;
}

void TextPageAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const QTextCursor cursor = browser()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    } else {
        *startOffset = *endOffset = 0;
    }
}

int TextPageAccessible::selectionCount() const
{
    return browser()->textCursor().hasSelection() ? 1 : 0;
}

void TextPageAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextPageAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
}

void TextPageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = cursorAt(startOffset);
    cursor.setPosition(cursorAt(endOffset).position(), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
}

int TextPageAccessible::cursorPosition() const
{
    return browser()->textCursor().position();
}

void TextPageAccessible::setCursorPosition(int position)
{
    // Where a reader reads, the page scrolls to.
    browser()->setTextCursor(cursorAt(position));
}

QString TextPageAccessible::text(int startOffset, int endOffset) const
{
    const QString text = ReadingText::of(browser()->document());
    const int start = std::clamp(startOffset, 0, int(text.size()));
    const int end
        = endOffset < 0 ? int(text.size()) : std::clamp(endOffset, start, int(text.size()));
    return text.mid(start, end - start);
}

int TextPageAccessible::characterCount() const
{
    QTextCursor end(browser()->document());
    end.movePosition(QTextCursor::End);
    return end.position();
}

QRect TextPageAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return QRect();
    QTextCursor cursor = cursorAt(offset);
    QRect rect = browser()->cursorRect(cursor);
    // From this character's caret place to the next one's, when it is on the same line.
    cursor.setPosition(offset + 1);
    const QRect next = browser()->cursorRect(cursor);
    if (next.top() == rect.top() && next.left() > rect.left())
        rect.setRight(next.left() - 1);
    return QRect(browser()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TextPageAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = browser()->viewport()->mapFromGlobal(point);
    if (!browser()->viewport()->rect().contains(local))
        return -1;
    return browser()->cursorForPosition(local).position();
}

void TextPageAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The view moves; the caret and the selection stay where the user has them.
    const QRect start = browser()->cursorRect(cursorAt(startIndex));
    const QRect end = browser()->cursorRect(cursorAt(endIndex));
    const int height = browser()->viewport()->height();
    QScrollBar *bar = browser()->verticalScrollBar();
    if (start.top() < 0 || end.bottom() > height)
        bar->setValue(bar->value() + start.top());
}

QString TextPageAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The page's looks are not told: one run without attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
