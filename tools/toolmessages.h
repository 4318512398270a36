#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

class QCommandLineParser;

// The conventions every quizzano command follows in what it tells the user: each message is
// one line on standard error that starts with "quizzano: ", and a number of things reads
// "1 question", "2 questions". Commands write their messages through these, so that a new
// command says things the same way. The messages are in the user's language (the
// "commandline" catalogue); the prefix "quizzano:" never changes.
namespace ToolMessages {

extern const QString Program; // "quizzano"

// Writes "quizzano: text" and a line break on err.
void say(QTextStream &err, const QString &text);

// A count of things in the user's language. numerus is the English message marked with
// QT_TRANSLATE_N_NOOP("ToolMessages", "%n question(s)"); without a translation it reads
// "1 question", "0 questions", "-3 questions".
QString counted(qint64 n, const char *numerus);

// Why parser refused the arguments it was given. typed is what the user typed after the
// program's name, from the command's name on ("info", "-dash.tst"); options are those the
// parser was given. An option the parser does not know is named as it was typed ("-dash.tst",
// not its letters one by one), and where a file of that name is there the user is told to put
// it after "--". Other refusals are the parser's own words.
QString refusedArguments(const QCommandLineParser &parser, const QStringList &typed,
                         const QList<QCommandLineOption> &options = {});

// argument as a word the platform's shell takes back unchanged when it is typed, quoted only
// where it must be ("info", "'my test.tst'").
QString shellWord(const QString &argument);

// How a test's password is bounded, in the same words wherever a command or its help says it.
QString passwordLimit();

} // namespace ToolMessages
