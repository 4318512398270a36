/*
 * Sorts a program's arguments into options and file words, and answers help, version and wrong
 * usage in the desktop's language. readProgramArguments() drives it: read() leaves its findings in
 * the object, and unless the program is to start, a catalogue is installed and answer() writes the
 * text. The queries and errorText() look at what the latest read() left, so options and the
 * command name must be set before it. Texts stay English until they are written, because no
 * catalogue is installed while arguments are read.
 */
#include "programcommandline.h"

#include "programpaths.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace {

// These are the keys read() compares with, so they must equal the last names of the two options
// the constructor registers.
const QString Help = QStringLiteral("help");
const QString Version = QStringLiteral("version");

// "h" gives "-h" and "help" gives "--help", the same spellings read() accepts.
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// A text kept in English, in the language installed now.
QString translated(const char *source)
{
    return QCoreApplication::translate("ProgramCommandLine", source);
}

// The temporary UTF-8 bytes last until the call ends, which is enough because the result is a
// QString of its own.
QString translated(const QString &source)
{
    return source.isEmpty() ? source : translated(source.toUtf8().constData());
}

} // namespace

ProgramCommandLine::ProgramCommandLine(const QString &program, const QString &synopsis,
                                       const QString &about, const QString &notes)
    : m_program(program), m_synopsis(synopsis), m_about(about), m_notes(notes)
{
    // The long name comes last because read() files an option under its last name.
    // QT_TRANSLATE_NOOP only marks the text; usage() looks it up.
    m_options.append(
        { { QStringLiteral("h"), Help },
          QString(),
          QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramCommandLine", "shows this text")) });
    m_options.append(
        { { QStringLiteral("v"), Version },
          QString(),
          QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramCommandLine", "shows the version")) });
}

// An added option cannot take over a name already registered, such as "h": optionNamed() returns
// the first match.
void ProgramCommandLine::addOption(const Option &option)
{
    m_options.append(option);
}

// Only the last part of the path counts: "/usr/bin/quizzano-exam" matches the command
// "quizzano-exam".
void ProgramCommandLine::setCommandName(const QString &command, const QString &startedAs)
{
    m_startedAsCommand = QFileInfo(startedAs).fileName() == command;
}

// The pointer leads into m_options and holds only until that list changes; null means no option
// has the name.
const ProgramCommandLine::Option *ProgramCommandLine::optionNamed(const QString &name) const
{
    for (const Option &option : m_options) {
        if (option.names.contains(name))
            return &option;
    }
    return nullptr;
}

// Wrong usage returns at once, so "--help --nonsense" is an error, not a request for help, unless
// a file is called "--nonsense". The results are cleared first, so a second call starts afresh.
ProgramCommandLine::Outcome ProgramCommandLine::read(const QStringList &arguments,
                                                     const std::function<QString()> &programFolder)
{
    m_fileWords.clear();
    m_values.clear();
    m_error = nullptr;
    m_errorArguments.clear();
    bool help = false;
    bool version = false;

    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            m_fileWords += arguments.mid(i + 1);
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            m_fileWords.append(argument);
            continue;
        }

        QString name;
        QString inlineValue;
        bool hasInlineValue = false;
        if (argument.startsWith(QLatin1String("--"))) {
            name = argument.mid(2);
            const int equals = name.indexOf(QLatin1Char('='));
            // Only the first "=" splits: "--name=a=b" gives the value "a=b". "--name=" counts as a
            // value given, though an empty one, hence the separate flag.
            if (equals >= 0) {
                inlineValue = name.mid(equals + 1);
                name.truncate(equals);
                hasInlineValue = true;
            }
            if (name.size() == 1)
                name.clear(); // "--x" is no spelling of "-x"
        } else if (argument.size() == 2) {
            // Short options are not bundled: "-ab" leaves the name empty and goes on to the file
            // check below.
            name = argument.mid(1);
        }
        const Option *option = name.isEmpty() ? nullptr : optionNamed(name);

        if (!option) {
            // A test whose name begins with "-" is still a test.
            const QString folder = m_startedAsCommand ? QDir::currentPath()
                : programFolder                       ? programFolder()
                                                      : QString();
            // The whole argument is looked up, including any "=" part. With no programFolder
            // function the folder is empty, which QDir takes as the working folder.
            if (QFileInfo::exists(QDir(folder).filePath(argument))) {
                m_fileWords.append(argument);
                continue;
            }
            m_error = QT_TRANSLATE_NOOP("ProgramCommandLine", "%1: unknown option \"%2\"");
            m_errorArguments = QStringList{ argument };
            return Outcome::WrongUsage;
        }

        // Each spelling leads to one key, so "-h" and "--help" both store "help"; a repeated
        // option keeps its latest value.
        const QString key = option->names.constLast();
        if (option->valueName.isEmpty()) {
            if (hasInlineValue) {
                m_error = QT_TRANSLATE_NOOP("ProgramCommandLine", "%1: \"%2\" takes no value");
                m_errorArguments = QStringList{ dashed(key) };
                return Outcome::WrongUsage;
            }
            // A switch is present with an empty value: isSet() tells it from one not given,
            // value() does not.
            m_values.insert(key, QString());
        } else if (hasInlineValue) {
            m_values.insert(key, inlineValue);
        } else if (i + 1 < arguments.size()) {
            // The next argument is the value whatever it looks like, even "--" or another option;
            // the increment keeps the loop from reading it again.
            m_values.insert(key, arguments.at(++i));
        } else {
            m_error = QT_TRANSLATE_NOOP("ProgramCommandLine", "%1: \"%2\" needs %3");
            m_errorArguments = QStringList{ dashed(key), option->valueName };
            return Outcome::WrongUsage;
        }
        help = help || key == Help;
        version = version || key == Version;
    }
    if (m_startedAsCommand) {
        // The program makes a relative path its own folder's; one that names a file here
        // is handed on whole. A path in quotes is left as it is, for the program to read.
        const QString text = commandLineText();
        // The joined text is tested as one name: the words "my" and "test.tst" become a single
        // absolute path if "my test.tst" exists in the working folder.
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('"')) && QDir::isRelativePath(text)
            && QFileInfo::exists(text))
            m_fileWords = QStringList{ QDir::current().absoluteFilePath(text) };
    }
    // Help wins when both were asked for, in either order.
    if (help)
        return Outcome::Help;
    if (version)
        return Outcome::Version;
    return Outcome::Start;
}

QString ProgramCommandLine::commandLineText() const
{
    return ProgramPaths::commandLineText(m_fileWords);
}

// Any spelling of the option will do; an unregistered name gives false.
bool ProgramCommandLine::isSet(const QString &name) const
{
    const Option *option = optionNamed(name);
    return option && m_values.contains(option->names.constLast());
}

// Empty for an unknown name, an option not given, a switch or an empty value.
QString ProgramCommandLine::value(const QString &name) const
{
    const Option *option = optionNamed(name);
    return option ? m_values.value(option->names.constLast()) : QString();
}

QString ProgramCommandLine::errorText() const
{
    if (!m_error)
        return QString();
    // One pass, so that a "%2" typed in an argument stays as typed.
    const QString text = translated(m_error);
    // The stored arguments match the placeholders: "needs %3" comes with two, the other messages
    // with one.
    return m_errorArguments.size() == 1
        ? text.arg(m_program, m_errorArguments.at(0))
        : text.arg(m_program, m_errorArguments.value(0), m_errorArguments.value(1));
}

QString ProgramCommandLine::usage() const
{
    QString text = translated(QT_TRANSLATE_NOOP("ProgramCommandLine", "Usage: %1 %2"))
                       .arg(m_program, m_synopsis)
        + QLatin1Char('\n');
    if (!m_about.isEmpty())
        text += translated(m_about) + QLatin1Char('\n');
    text += QLatin1Char('\n') + translated(QT_TRANSLATE_NOOP("ProgramCommandLine", "Options:"))
        + QLatin1Char('\n');
    constexpr int Column = 22;
    // A copy, so that the closing "--" row is printed but never becomes an option. Its empty name
    // list is what makes the loop print a bare "--".
    QList<Option> rows = m_options;
    rows.append({ {},
                  QString(),
                  QString::fromUtf8(QT_TRANSLATE_NOOP(
                      "ProgramCommandLine",
                      "what follows is the test file, even when it begins with \"-\"")) });
    for (const Option &option : rows) {
        QStringList spellings;
        for (const QString &name : option.names)
            spellings.append(dashed(name));
        QString left = QStringLiteral("  ")
            + (option.names.isEmpty() ? QStringLiteral("--") : spellings.join(QLatin1String(", ")));
        if (!option.valueName.isEmpty())
            left += QLatin1Char(' ') + option.valueName;
        const QString description = translated(option.description);
        // "  -h, --help" has 12 characters and is padded to 22; a left part of 22 or more gets its
        // own line, with the description indented below.
        if (left.size() < Column)
            text += left.leftJustified(Column) + description + QLatin1Char('\n');
        else
            text += left + QLatin1Char('\n') + QString(Column, QLatin1Char(' ')) + description
                + QLatin1Char('\n');
    }
    if (!m_notes.isEmpty())
        text += QLatin1Char('\n') + translated(m_notes) + QLatin1Char('\n');
    return text;
}

// QUIZZANO_VERSION must be defined as a string literal, since QStringLiteral accepts nothing else.
QString ProgramCommandLine::versionText() const
{
    return m_program + QLatin1Char(' ') + QStringLiteral(QUIZZANO_VERSION) + QLatin1Char('\n');
}

// *status is written only when the result is false.
bool ProgramCommandLine::readProgramArguments(int argc, char **argv, int *status)
{
    const Outcome outcome
        = read(argumentsOf(argc, argv).mid(1), [argv] { return programFolderOf(argv[0]); });
    if (outcome == Outcome::Start)
        return true;
    // The catalogues can only be installed on an application; the program ends after the
    // answer, so this one goes with it.
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps a reference to the count, so it must outlive the object. A count
        // of one shows it the program name alone.
        static int programOnly = 1;
        application = std::make_unique<QCoreApplication>(programOnly, argv);
    }
    // Declared after the application, so it is destroyed before it, and kept in a variable so that
    // it lasts while answer() writes.
    const Translations translations(Translations::desktopLanguage(),
                                    { QStringLiteral("commandline") });
    QTextStream out(stdout);
    QTextStream err(stderr);
    *status = answer(outcome, out, err);
    return false;
}

int ProgramCommandLine::answer(Outcome outcome, QTextStream &out, QTextStream &err) const
{
    switch (outcome) {
    case Outcome::Start:
        return 0;
    case Outcome::Help:
        out << usage();
        return 0;
    case Outcome::Version:
        out << versionText();
        return 0;
    case Outcome::WrongUsage:
        err << errorText() << "\n\n" << usage();
        return WrongUsageStatus;
    }
    return 0;
}

QStringList ProgramCommandLine::argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The probe must be gone before the program makes its real application, as Qt allows one at a
// time; argc and argv are declared first so that they outlive it.
QString ProgramCommandLine::programFolderOf(char *argv0)
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    int argc = 1;
    char *argv[] = { argv0, nullptr };
    QCoreApplication probe(argc, argv);
    return QCoreApplication::applicationDirPath();
}
