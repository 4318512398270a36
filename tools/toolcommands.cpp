/*
 * Runs one `quizzano` command line: picks the sub-command, checks its arguments, does the work and
 * turns the outcome into an exit code. run() hands print, results and the interchange commands
 * over with their arguments unparsed, and parses the rest itself before it calls info, dump, build
 * or check. Those four share no state: each gets its files by path, sends results to out and
 * failures to err. info, dump and check first read the header record and look for the signature,
 * so a file of another kind is turned away before its contents are used.
 */
#include "toolcommands.h"

#include "printcommand.h"
#include "resultscommand.h"
#include "testcheck.h"
#include "testfile.h"
#include "testjson.h"
#include "toolinterchange.h"
#include "toolmessages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using ToolMessages::Program;
using ToolMessages::say;

namespace {

// The header of an open test file, or a message on err and false.
bool readOpenHeader(QFile &file, TestRecord *header, QTextStream &err)
{
    // The header is record 1; no question is read here. The file must already be open, and it
    // stays open, which check() relies on to go on reading from it.
    bool ok = true;
    *header = ReadTestRecord(file, 1, &ok);
    if (!ok) {
        // Both values go into one arg() call, which fills the places in a single pass. With two
        // chained calls a "%2" inside the file name would be taken for the second place.
        say(err,
            QCoreApplication::translate("ToolCommands", "cannot read %1: %2")
                .arg(file.fileName(), file.errorString()));
        return false;
    }
    if (!HasSignature(*header)) {
        say(err,
            QCoreApplication::translate(
                "ToolCommands",
                "%1 is not a test file: \"%2\" does not occur in its signature field")
                .arg(file.fileName(), QLatin1String(TestFormat::Signature)));
        return false;
    }
    return true;
}

// The header of a test file, or a message on err and false.
bool readHeader(const QString &path, TestRecord *header, QTextStream &err)
{
    // Closed when it goes out of scope, so a caller that needs more than the header opens the path
    // again, as dump() does.
    QFile file(path);
    QString error;
    if (!OpenTestFileForReading(file, &error)) {
        say(err,
            QCoreApplication::translate("ToolCommands", "cannot open %1: %2").arg(path, error));
        return false;
    }
    return readOpenHeader(file, header, err);
}

struct Command
{
    QString name;
    QStringList arguments;
};

// The commands that run() parses itself. The length of each argument list is the exact number of
// arguments the command takes, and its words are shown when the number is wrong. A new row also
// needs a branch in run(), or it ends up in check(); the message there has wordings for one and
// for two arguments.
const QList<Command> Commands = {
    { QStringLiteral("info"), { QStringLiteral("FILE") } },
    { QStringLiteral("dump"), { QStringLiteral("FILE") } },
    { QStringLiteral("build"), { QStringLiteral("JSON"), QStringLiteral("OUT.tst") } },
    { QStringLiteral("check"), { QStringLiteral("FILE") } },
};

} // namespace

namespace ToolCommands {

// The text ends with a line break, so callers write it as it is. Those that report wrong usage put
// an empty line between their message and it.
QString usage()
{
    return QCoreApplication::translate(
        "ToolCommands",
        "Usage: quizzano COMMAND ARGUMENTS\n"
        "Inspects, checks and builds Quizzano test files (.tst).\n"
        "\n"
        "Commands:\n"
        "  info FILE           the title, question count, total points and notes of a test\n"
        "  dump FILE           the whole test as JSON (never its password)\n"
        "  build JSON OUT.tst  writes a test file from JSON shaped as dump prints it, plus\n"
        "                      \"password\"; \"number\" and \"total_points\" may be left out.\n"
        "                      The password: at most 10 characters, as the composer takes;\n"
        "                      the file keeps the first 9. It is never printed.\n"
        "  check FILE          lists every problem of a test file\n"
        "  print TEST.tst OUT.pdf [--key] [--page-size A4|Letter]\n"
        "                      the question sheet, or the answer key, as a PDF file\n"
        "  results ...         creates a test's results file, reports on one (results --help)\n"
        "  export TEST.tst OUT [--format moodle-xml|gift|aiken|qti]\n"
        "                      writes a test as Moodle XML, GIFT, Aiken or a QTI 2.1 package\n"
        "  import IN OUT.tst --password PW [--title T] [--lossy]\n"
        "                      makes a test file from Moodle XML, GIFT, Aiken or QTI 2.1\n"
        "  variant TEST.tst OUT.tst [--seed N] [--shuffle-answers] [--shuffle-questions]\n"
        "                      [--pick K]   writes a shuffled variant of a test\n"
        "  COMMAND --help      tells more of a command\n"
        "\n"
        "Options:\n"
        "  -h, --help          shows this text\n"
        "  -v, --version       shows the version\n"
        "\n"
        "Exit status: 0 done (check: no problem); 1 a file that cannot be used, or problems\n"
        "found by check; 2 wrong usage, or JSON that a test file cannot hold.\n");
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // A command with options of its own reads everything after its name itself.
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("print"))
        return print(arguments.mid(1), out, err);
    // The interchange commands and results get what follows their name, while print gets its name
    // as well. For "quizzano export a.tst b.gift", at(1) is "export" and mid(2) is the two file
    // names.
    if (arguments.size() > 1 && ToolInterchange::handles(arguments.at(1)))
        return ToolInterchange::run(arguments.at(1), arguments.mid(2), out, err);

    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("results"))
        return ResultsCommand::run(arguments.mid(2), out, err);

    // The parser's own help is never shown (usage() is), so its descriptions need no
    // translation.
    QCommandLineParser parser;
    const QCommandLineOption helpOption({ QStringLiteral("h"), QStringLiteral("help") },
                                        QStringLiteral("Shows the usage."));
    const QCommandLineOption versionOption({ QStringLiteral("v"), QStringLiteral("version") },
                                           QStringLiteral("Shows the version."));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The sub-command."));
    // Options after the command belong to nobody; a file name may begin with "-" only after
    // "--", as usual.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);

    // parse() reports failure by its result, where process() would print a message and end the
    // program; run() has to return to its caller with an exit code.
    if (!parser.parse(arguments)) {
        say(err, ToolMessages::refusedArguments(parser, arguments.mid(1)));
        err << '\n' << usage();
        return Refused;
    }
    // Help and version come before any look at the positional arguments, so "quizzano info --help"
    // prints the usage and succeeds although FILE is absent.
    if (parser.isSet(helpOption)) {
        out << usage();
        return Success;
    }
    if (parser.isSet(versionOption)) {
        out << Program << ' ' << QStringLiteral(QUIZZANO_VERSION) << '\n';
        return Success;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        say(err, QCoreApplication::translate("ToolCommands", "no command given"));
        err << '\n' << usage();
        return Refused;
    }
    const QString name = positional.first();
    const QStringList rest = positional.mid(1);
    for (const Command &command : Commands) {
        if (command.name != name)
            continue;
        // The number has to match exactly: "dump a.tst b.tst" leaves two in rest against one in
        // the table and is refused, rather than the second name being ignored.
        if (rest.size() != command.arguments.size()) {
            say(err,
                (command.arguments.size() == 1
                     ? QCoreApplication::translate("ToolCommands",
                                                   "\"%2\" takes one argument, usage: %1 %2 %3")
                     : QCoreApplication::translate("ToolCommands",
                                                   "\"%2\" takes two arguments, usage: %1 %2 %3"))
                    .arg(Program, name, command.arguments.join(' ')));
            err << '\n' << usage();
            return Refused;
        }
        if (name == QLatin1String("info"))
            return info(rest.at(0), out, err);
        if (name == QLatin1String("dump"))
            return dump(rest.at(0), out, err);
        if (name == QLatin1String("build"))
            return build(rest.at(0), rest.at(1), out, err);
        // Reached by elimination: name matched a row of Commands and is none of the three above.
        // The count test has made sure that rest.at(0) exists.
        return check(rest.at(0), out, err);
    }
    say(err, QCoreApplication::translate("ToolCommands", "unknown command \"%1\"").arg(name));
    err << '\n' << usage();
    return Refused;
}

int info(const QString &path, QTextStream &out, QTextStream &err)
{
    TestRecord header;
    if (!readHeader(path, &header, err))
        return FileProblem;
    // All four values come from the header record, so the question count is the one stored there
    // and not a count of the records that follow.
    const TestHeader h = TestHeader::from(header);
    out << QCoreApplication::translate("ToolCommands", "Title: %1").arg(h.title) << '\n'
        << QCoreApplication::translate("ToolCommands", "Questions: %1").arg(h.count) << '\n'
        << QCoreApplication::translate("ToolCommands", "Total points: %1").arg(h.totalPoints)
        << '\n'
        << QCoreApplication::translate("ToolCommands", "Notes: %1").arg(h.notes) << '\n';
    return Success;
}

int dump(const QString &path, QTextStream &out, QTextStream &err)
{
    TestRecord header;
    // This first reading serves to refuse a file that cannot be opened or lacks the signature. The
    // header that is printed comes from the second reading, into contents.
    if (!readHeader(path, &header, err))
        return FileProblem;
    TestFileContents contents;
    QString error;
    if (!ReadTestFile(path, &contents, &error)) {
        say(err, QStringLiteral("%1: %2").arg(path, error));
        return FileProblem;
    }
    // Nothing goes to out before the whole test has been read, so a dump that fails leaves no
    // partial JSON behind.
    const QJsonObject json = TestJson::toJson(contents.header, contents.questions);
    out << QString::fromUtf8(TestJson::toJsonText(json));
    return Success;
}

int build(const QString &jsonPath, const QString &outPath, QTextStream &out, QTextStream &err)
{
    // A build that succeeds prints nothing; the parameter keeps the signature in line with the
    // other commands.
    Q_UNUSED(out);
    QByteArray json;
    QString readError;
    if (!ReadInputFile(jsonPath, &json, &readError)) {
        say(err,
            QCoreApplication::translate("ToolCommands", "cannot read %1: %2")
                .arg(jsonPath, readError));
        return FileProblem;
    }

    QStringList problems;
    // fromJson() gathers the problems instead of stopping at the first, and test may be used only
    // while the list is empty. With three problems, err gets three lines that begin with the JSON
    // path, then one with the count.
    const TestJson::BuiltTest test = TestJson::fromJson(json, &problems);
    if (!problems.isEmpty()) {
        for (const QString &problem : problems)
            say(err, jsonPath + QStringLiteral(": ") + problem);
        say(err,
            QCoreApplication::translate("ToolCommands",
                                        "%1 cannot become a test file (%2), nothing was written")
                .arg(jsonPath,
                     ToolMessages::counted(problems.size(),
                                           QT_TRANSLATE_N_NOOP("ToolMessages", "%n problem(s)"))));
        return Refused;
    }

    QString error;
    // The question count is taken from the list itself, so the two cannot disagree. A failure here
    // is a file problem (1), whereas JSON that does not fit is refused (2) before outPath is
    // touched.
    if (!WriteTestFile(outPath, int(test.questions.size()), test.notes, test.password,
                       test.totalPoints, test.title, test.questions, &error)) {
        say(err,
            QCoreApplication::translate("ToolCommands", "cannot write %1: %2").arg(outPath, error));
        return FileProblem;
    }
    return Success;
}

int check(const QString &path, QTextStream &out, QTextStream &err)
{
    QFile file(path);
    QString error;
    // Unlike info() and dump(), this keeps one open file for both the signature test and the full
    // check, so both look at the same file.
    if (!OpenTestFileForReading(file, &error)) {
        say(err,
            QCoreApplication::translate("ToolCommands", "cannot open %1: %2").arg(path, error));
        return FileProblem;
    }
    // A file without the signature is no test at all: its other bytes mean nothing.
    TestRecord header;
    if (!readOpenHeader(file, &header, err))
        return FileProblem;
    const QStringList problems = TestCheck::problems(file);
    // Asked after the check, since it is the check that does the reading. After a read error the
    // list may describe bytes that were not read properly, so it is dropped and the error reported
    // instead.
    if (file.error() != QFileDevice::NoError) {
        say(err,
            QCoreApplication::translate("ToolCommands", "cannot read %1: %2")
                .arg(path, file.errorString()));
        return FileProblem;
    }
    if (problems.isEmpty()) {
        out << QCoreApplication::translate("ToolCommands", "%1: no problems found").arg(path)
            << '\n';
        return Success;
    }
    // The problems are the result of the command and go to out; err is for a check that could not
    // be carried out. The exit code is 1 in both cases, so a script tells them apart by the
    // stream.
    for (const QString &problem : problems)
        out << path << ": " << problem << '\n';
    return FileProblem;
}

} // namespace ToolCommands
