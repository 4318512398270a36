#include "toolmessages.h"

namespace ToolMessages {

// As the Command Prompt and PowerShell pass it on: a word with blanks or characters they
// read themselves in double quotes (a file name never holds one).
QString shellWord(const QString &argument)
{
    static const QString special = QStringLiteral(" \t&|<>^()%!;,=\"'`$@{}");
    bool asItIs = !argument.isEmpty();
    for (const QChar c : argument)
        asItIs = asItIs && !special.contains(c);
    return asItIs ? argument : u'"' + argument + u'"';
}

} // namespace ToolMessages
