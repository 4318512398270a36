#include "toolmessages.h"

namespace ToolMessages {

// As a POSIX shell reads it: a word of plain characters as it is, anything else in single
// quotes, a single quote in it closed, escaped and opened again.
QString shellWord(const QString &argument)
{
    static const QString plain = QStringLiteral("+-./:=@_%,");
    bool asItIs = !argument.isEmpty();
    for (const QChar c : argument)
        asItIs = asItIs && (c.isLetterOrNumber() || plain.contains(c));
    if (asItIs)
        return argument;
    return u'\'' + QString(argument).replace(u'\'', QLatin1String("'\\''")) + u'\'';
}

} // namespace ToolMessages
