#pragma once

#include <QAccessibleWidget>

#include <functional>

class QTextBrowser;

// A page shown in a text browser (the help window's) as a screen reader reads it: a read-only
// document named by the page's title, whose text is the page's reading text (ReadingText), a
// line per paragraph and per table row. Offsets are the document's positions, as the caret
// and the changes Qt reports are given in.
class TextPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextPageAccessible(QTextBrowser *browser);

    // Every QTextBrowser is read this way from now on; any number of calls.
    static void install();

    // Runs change, a new page shown in browser (a source set, a step through its history),
    // telling the text changes Qt reports meanwhile with the reading text in place of the
    // document's own characters, at the same offsets. Qt tells a new page as an insertion of
    // the document's raw text, markers and all.
    static void changeAsRead(QTextBrowser *browser, const std::function<void()> &change);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    // The scroll bars' containers and the viewport are the page's own workings, nothing a
    // reader reads.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QTextBrowser *browser() const;
    // The document's cursor at a text offset, kept inside the document.
    QTextCursor cursorAt(int offset) const;
};
