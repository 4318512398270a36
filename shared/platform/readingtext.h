#pragma once

#include <QString>

class QTextDocument;

// A rich-text page as a screen reader hears it. A document holds markers of its own between
// the characters a person sees (a paragraph separator, the start and end of a frame, a table
// cell's start) that a speech synthesizer reads as odd characters or runs together. In the
// reading text every paragraph and every table row is a line of its own ending in "\n", a row's
// cells are parted by a tab, and no line is empty (a break that another follows at once reads
// as a blank). It has one character for each position of the document, the character at that
// position or what stands for it, so that every offset a reader is told (the caret, a change,
// a point on the page) is the document's own position.
namespace ReadingText {

QString of(const QTextDocument *page);

} // namespace ReadingText
