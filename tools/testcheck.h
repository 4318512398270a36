#pragma once

#include <QIODevice>
#include <QStringList>

// The consistency check of `quizzano check`: everything about a file that the programs rely
// on but do not verify themselves. Reads only through ReadTestRecord, and never more records
// than the device holds, so any bytes at all can be checked.
namespace TestCheck {

// One line per problem; empty when the file is a sound test.
QStringList problems(QIODevice &file);

} // namespace TestCheck
