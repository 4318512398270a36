#pragma once

#include <QString>
#include <QStringList>

// The help pages are written in English HTML and translated block by block: the text of
// each title, heading, paragraph, list item and table cell is one message of the catalogue,
// in the context named by the page's file ("exam.html"), with its inner markup kept and its
// white space collapsed to single blanks.
namespace HelpPages {

// The messages of a page, in the order they stand.
QStringList texts(const QString &html);

// The page with every block whose message has a translation replaced by it; a page without
// any stays exactly as it was.
QString translated(const QString &html, const QString &context);

} // namespace HelpPages
