#pragma once

#include <QString>

// HTML in question and answer texts, as learning platforms store them, and the plain text the
// test file holds.
namespace HtmlText {

// What a conversion to plain text left out, so that the reader can report it.
struct Dropped
{
    int images = 0;
    int media = 0; // audio, video, embedded objects and frames
    int scripts = 0;
};

// Entities decoded, tags removed, paragraphs, list items and line breaks as "\n", runs of
// white space as one blank as a browser shows them, blanks and line breaks at both ends
// trimmed. A "<" that cannot start a tag stays as it is, so "3 < 5" survives.
QString toPlainText(const QString &html, Dropped *dropped = nullptr);

// Plain text with no markup: line ends normalised to "\n", white space at both ends trimmed.
QString trimmedPlain(const QString &text);

// Plain text as HTML that toPlainText gives back unchanged: & < > escaped, "\n" as <br>, and
// every blank that a browser would fold away (one after another, or next to a line break) as
// &nbsp;.
QString fromPlainText(const QString &text);

// The character an entity name (without & and ;) stands for, or a null QChar.
QChar namedEntity(const QString &name);

// The blanks of text as a browser keeps them: false for each blank that would be folded away
// when the text is written as it is (and so must be written as a no-break space).
bool blankIsFolded(const QString &text, int at);

} // namespace HtmlText
