#include "toolmessages.h"

#include "testrecord.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace ToolMessages {

const QString Program = QStringLiteral("quizzano");

namespace {

QString commandLine(const QStringList &arguments)
{
    QString line = Program;
    for (const QString &argument : arguments)
        line += u' ' + shellWord(argument);
    return line;
}

} // namespace

void say(QTextStream &err, const QString &text)
{
    err << Program << ": " << text << '\n';
}

QString counted(qint64 n, const char *numerus)
{
    // A language chooses its form by the count's last digits; a count beyond int (the size
    // of a large file) is asked with the same last nine.
    const bool fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    const int asked = fits ? int(n) : int(n % 1000000000) + (n < 0 ? -1000000000 : 1000000000);
    const QString source = QString::fromUtf8(numerus);
    const QString number = QString::number(asked);
    QString text = QCoreApplication::translate("ToolMessages", numerus, nullptr, asked);
    if (text == source || text == QString(source).replace(QLatin1String("%n"), number)) {
        // No catalogue: the English "(s)" is left out for one and written out otherwise.
        text = QString(source).replace(QLatin1String("(s)"),
                                       n == 1 ? QString() : QStringLiteral("s"));
    }
    // Qt fills in only a count of 0 or more.
    text.replace(QLatin1String("%n"), number);
    if (!fits)
        text.replace(number, QString::number(n));
    return text;
}

QString refusedArguments(const QCommandLineParser &parser, const QStringList &typed,
                         const QList<QCommandLineOption> &options)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    QStringList takingValues;
    for (const QCommandLineOption &option : options) {
        if (!option.valueName().isEmpty())
            takingValues += option.names();
    }
    // The arguments that gave the unknown names: "--name" or "--name=value" gives "name"; "-ab"
    // gives "ab" (read as one long option) or its letters "a", "b" (read as short ones, a letter
    // the parser knows not among them). An option's value is never one of them, so that no
    // password is ever repeated.
    QStringList offending;
    int firstOffending = -1;
    QList<int> values; // where the options' values stand
    for (int i = 0; i < typed.size(); ++i) {
        const QString &argument = typed.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        const bool isLong = argument.startsWith(QLatin1String("--"));
        const QString name = argument.mid(isLong ? 2 : 1).section(u'=', 0, 0);
        // What follows a name of an option that takes a value is that value, also where the
        // parser read the name as letters ("-password"): never named, whatever it looks like.
        const bool valueFollows = takingValues.contains(name) && !argument.contains(u'=');
        if (valueFollows)
            values.append(i + 1);
        bool isUnknown = unknown.contains(name);
        if (!isLong && !isUnknown) {
            QStringList letters;
            for (const QChar c : name) {
                if (unknown.contains(QString(c)))
                    letters.append(QString(c));
            }
            isUnknown = !letters.isEmpty()
                && std::search(unknown.cbegin(), unknown.cend(), letters.cbegin(), letters.cend())
                    != unknown.cend();
        }
        if (isUnknown) {
            if (firstOffending < 0)
                firstOffending = i;
            offending.append(
                QCoreApplication::translate("ToolMessages", "\"%1\"", "an option as typed")
                    .arg(argument));
        }
        if (valueFollows)
            ++i;
    }
    if (offending.isEmpty())
        return parser.errorText();
    QString text = (offending.size() == 1
                        ? QCoreApplication::translate("ToolMessages", "unknown option %1")
                        : QCoreApplication::translate("ToolMessages", "unknown options %1"))
                       .arg(offending.join(QStringLiteral(", ")));

    // A file whose name begins with "-", after the command's name: the usual "--" before it.
    // The example is the command as typed with "--" put in (and one typed later taken out),
    // where no option follows the file.
    const auto isCommand
        = [&](int i) { return !typed.at(i).startsWith(u'-') && !values.contains(i); };
    for (int i = firstOffending; i < typed.size(); ++i) {
        const QString &argument = typed.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(u'-') || values.contains(i) || !QFileInfo::exists(argument))
            continue;
        bool commandBefore = false;
        for (int k = 0; k < i && !commandBefore; ++k)
            commandBefore = isCommand(k);
        if (!commandBefore)
            break;
        bool optionAfter = false;
        for (int j = firstOffending; j < typed.size(); ++j) {
            const QString &later = typed.at(j);
            if (later == QLatin1String("--"))
                break;
            if (later.startsWith(u'-') && later.size() > 1 && !QFileInfo::exists(later))
                optionAfter = true;
        }
        QStringList example = typed;
        example.insert(firstOffending, QStringLiteral("--"));
        const qsizetype typedEnd = example.indexOf(QStringLiteral("--"), firstOffending + 1);
        if (typedEnd >= 0)
            example.removeAt(typedEnd);
        text += QStringLiteral("; ")
            + (optionAfter ? QCoreApplication::translate("ToolMessages",
                                                         "a file named %1 is there: put it "
                                                         "after \"--\", behind every option")
                                 .arg(argument)
                           : QCoreApplication::translate("ToolMessages",
                                                         "a file named %1 is there: put it "
                                                         "after \"--\", as in: %2")
                                 .arg(argument, commandLine(example)));
        break;
    }
    return text;
}

QString passwordLimit()
{
    return QCoreApplication::translate(
               "ToolMessages",
               "at most %1 characters, as the composer takes; the file keeps the first %2")
        .arg(TestFormat::PasswordBoxLength)
        .arg(TestFormat::StoredPasswordLength);
}

} // namespace ToolMessages
