#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// What a windowed program makes of its arguments before the toolkit sees them: -h/--help and
// -v/--version answered on the terminal as the command-line tool answers them, options the
// program registers, and "--" after which everything is the test file. The rest is the
// command-line text the window reads as it always has (the file words joined by blanks), so
// that without options nothing changes. An argument that begins with "-" and is no option is
// taken as a file when a file of that name exists; otherwise it is wrong usage.
//
// The answers come before the program has its application object, so its texts are kept in
// English and translated as they are written (the context "ProgramCommandLine" of the
// "commandline" catalogue): the about, notes and option descriptions a program gives are
// marked with QT_TRANSLATE_NOOP("ProgramCommandLine", ...) where it writes them. Without a
// catalogue installed every text is the English one given.
class ProgramCommandLine
{
public:
    enum class Outcome {
        Start, // start the program on commandLineText()
        Help, // usage() goes to standard output, exit 0
        Version, // versionText() goes to standard output, exit 0
        WrongUsage, // errorText() and usage() go to standard error, exit 2
    };

    struct Option
    {
        QStringList names; // without dashes: one letter gives -x, longer names --name
        QString valueName; // empty for a switch
        QString description;
    };

    // program: the name in the texts ("QuizzanE"); synopsis: what follows it on the usage
    // line ("[TEST.tst]"); about: the lines under the usage line; notes: the closing lines.
    ProgramCommandLine(const QString &program, const QString &synopsis, const QString &about,
                       const QString &notes = QString());

    void addOption(const Option &option);

    // The command on the path that starts the program in a system install
    // ("quizzano-exam", a link to the program). Started under that name (startedAs is the
    // program's argv[0]), the program takes a relative test path from the working folder, as
    // a command typed at a prompt does; started as itself, from its own folder.
    void setCommandName(const QString &command, const QString &startedAs);

    // arguments: those after the program's own name. programFolder is asked only for an
    // argument that begins with "-" and is no option; a relative name is looked up there
    // (in the working folder when started as the command).
    Outcome read(const QStringList &arguments, const std::function<QString()> &programFolder);

    QString commandLineText() const;
    bool isSet(const QString &name) const;
    QString value(const QString &name) const;

    QString usage() const;
    QString versionText() const;
    QString errorText() const;

    // Writes what the outcome of read() asks for and returns the exit status; nothing for
    // Start, which returns 0.
    int answer(Outcome outcome, QTextStream &out, QTextStream &err) const;

    // The arguments as the program received them, before anything is taken out of them.
    static QStringList argumentsOf(int argc, char **argv);

    // The folder of the running program, also before the application object exists (then a
    // short-lived core application is made to ask it).
    static QString programFolderOf(char *argv0);

    // What a program's main() does first: reads its own arguments (argv as received, the
    // program folder from argv[0]); true when the program is to start, otherwise the
    // answer is written on the terminal in the desktop's language and *status is the exit
    // status. Only an answer makes a (short-lived) application to translate it: a program
    // that starts pays nothing for it.
    bool readProgramArguments(int argc, char **argv, int *status);

    static constexpr int WrongUsageStatus = 2;

private:
    const Option *optionNamed(const QString &name) const;

    QString m_program;
    QString m_synopsis;
    QString m_about;
    QString m_notes;
    QList<Option> m_options;
    bool m_startedAsCommand = false;
    QStringList m_fileWords;
    QMap<QString, QString> m_values; // first name of each option given -> its value
    const char *m_error = nullptr; // the English text of the wrong usage, %1 the program
    QStringList m_errorArguments; // its %2, %3
};
