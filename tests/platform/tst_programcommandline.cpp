/*
 * Checks how a command line is read, first in process and then by running the two built programs.
 * The in-process tests share one command line, with a registered option that takes a value, and
 * one temporary folder that plays the program folder; it is filled before the first test, and rows
 * about names beginning with a dash rely on its files. Data functions supply rows to the test of
 * the same name, and an expected text means a command-line text or an error depending on the
 * expected outcome. The last test starts real processes without a display and compares exit code
 * and output in several languages.
 */
#include "languageenvironment.h"
#include "programcommandline.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using Outcome = ProgramCommandLine::Outcome;

namespace {

// Each test builds a fresh command line here, so what one row read can't leak into the next.
ProgramCommandLine examCommandLine()
{
    // Name, argument pattern and description come back in the usage text, and the name also leads
    // each error text. Changing a word here breaks the expected strings in read_data() and
    // usageListsEveryOption().
    ProgramCommandLine commandLine(QStringLiteral("QuizzanE"), QStringLiteral("[TEST.tst]"),
                                   QStringLiteral("Takes a test."));
    // An option with a value, as a program may register one.
    commandLine.addOption({ { QStringLiteral("results") },
                            QStringLiteral("FILE"),
                            QStringLiteral("records the results") });
    return commandLine;
}

} // namespace

class TestProgramCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void read_data();
    void read();
    void programFolderAskedOnlyForUnknownDashes();
    void startedAsTheCommand_data();
    void startedAsTheCommand();
    void usageListsEveryOption();
    void programs_data();
    void programs();

private:
    // Stands in for the program folder in every in-process lookup. It lives as long as the test
    // object, so the files made once in initTestCase() serve all rows.
    QTemporaryDir m_folder;
};

// Qt Test runs this once before the other tests, and skips them if a check in here fails.
void TestProgramCommandLine::initTestCase()
{
    // Without a valid folder, the rows that expect a dash name to be found would fail for the
    // wrong reason.
    QVERIFY(m_folder.isValid());
    // Tests whose names begin with "-", lying in the program folder only.
    for (const char *name : { "-reverse", "-x y.tst" }) {
        // Opening for writing is enough to create an empty file; only its existence matters, as
        // nothing here reads the content.
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The working folder is elsewhere: names are looked up in the program folder.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

// Rows for read(). No command name is set for them, so a dash name is looked up in the program
// folder, not in the working folder.
void TestProgramCommandLine::read_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text"); // command-line text, or the error for wrong usage
    QTest::addColumn<QString>("results"); // the value of --results; "-" when not given

    // Cells must have exactly the type of their column, which is int, so the scoped enum is cast
    // here and compared as int in read().
    const int start = int(Outcome::Start);
    const int wrong = int(Outcome::WrongUsage);
    // Marks "option not given", which keeps it apart from an option given with some value. No row
    // can therefore expect a lone dash as the value of --results.
    const QString none = QStringLiteral("-");

    // Without options the window gets the arguments joined by blanks, as before.
    QTest::newRow("nothing") << QStringList() << start << "" << none;
    QTest::newRow("one path") << QStringList{ "/srv/a.tst" } << start << "/srv/a.tst" << none;
    QTest::newRow("path split by the shell")
        << QStringList{ "My", "test.tst" } << start << "My test.tst" << none;
    QTest::newRow("quotes kept for the window")
        << QStringList{ "\"/srv/my test.tst\"" } << start << "\"/srv/my test.tst\"" << none;
    QTest::newRow("lone dash is a name") << QStringList{ "-" } << start << "-" << none;

    QTest::newRow("--help") << QStringList{ "--help" } << int(Outcome::Help) << "" << none;
    QTest::newRow("-h") << QStringList{ "-h" } << int(Outcome::Help) << "" << none;
    QTest::newRow("--version") << QStringList{ "--version" } << int(Outcome::Version) << "" << none;
    // The text is compared here too, since read() leaves early only on wrong usage: the path must
    // be collected although the outcome is Version.
    QTest::newRow("-v after a path")
        << QStringList{ "a.tst", "-v" } << int(Outcome::Version) << "a.tst" << none;
    // Help is typed last, so a reader that stopped at the first switch it met would return Version
    // and fail.
    QTest::newRow("help wins over version")
        << QStringList{ "-v", "-h" } << int(Outcome::Help) << "" << none;

    QTest::newRow("after --, an option's name is a test")
        << QStringList{ "--", "--help" } << start << "--help" << none;
    QTest::newRow("after --, every word")
        << QStringList{ "--", "-a", "b.tst" } << start << "-a b.tst" << none;
    // Depends on the file made in initTestCase(): because "-reverse" exists in the program folder,
    // the word counts as a test and not as an unknown option.
    QTest::newRow("existing test named like a Qt option")
        << QStringList{ "-reverse" } << start << "-reverse" << none;
    QTest::newRow("existing test with a blank, dash first")
        << QStringList{ "-x y.tst" } << start << "-x y.tst" << none;
    // A near miss of the existing "-reverse": the whole name must match a file, not just its
    // beginning.
    QTest::newRow("-reverse not there") << QStringList{ "a.tst", "-reverse2" } << wrong
                                        << "QuizzanE: unknown option \"-reverse2\"" << none;
    QTest::newRow("unknown long option")
        << QStringList{ "--bogus" } << wrong << "QuizzanE: unknown option \"--bogus\"" << none;
    // Long options aren't matched by abbreviation, and a short one isn't accepted with two dashes.
    QTest::newRow("--h is no spelling of -h")
        << QStringList{ "--h" } << wrong << "QuizzanE: unknown option \"--h\"" << none;
    QTest::newRow("switch given a value")
        << QStringList{ "--help=yes" } << wrong << "QuizzanE: \"--help\" takes no value" << none;
    // QString::arg() treats %2 as a place to fill. If the message were built by chained arg()
    // calls, a typed "%2" could be replaced by a later argument.
    QTest::newRow("a %2 typed is kept")
        << QStringList{ "--%2x" } << wrong << "QuizzanE: unknown option \"--%2x\"" << none;

    // The word after the option is taken as its value, so only "a.tst" is left for the window's
    // text.
    QTest::newRow("value as next word")
        << QStringList{ "--results", "out.csv", "a.tst" } << start << "a.tst"
        << "out.csv";
    QTest::newRow("value after =")
        << QStringList{ "a.tst", "--results=-odd.csv" } << start << "a.tst"
        << "-odd.csv";
    // The value is taken whatever it looks like: the outcome is Start, not Help, and no text
    // remains.
    QTest::newRow("value that looks like an option")
        << QStringList{ "--results", "--help" } << start << ""
        << "--help";
    // FILE in the message is the value name registered in examCommandLine().
    QTest::newRow("value missing") << QStringList{ "a.tst", "--results" } << wrong
                                   << "QuizzanE: \"--results\" needs FILE" << none;
    QTest::newRow("an option after -- is a test")
        << QStringList{ "--", "--results", "x" } << start << "--results x" << none;
}

// Reads one row and compares outcome, text and option value.
void TestProgramCommandLine::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    QFETCH(QString, results);

    ProgramCommandLine commandLine = examCommandLine();
    const QString folder = m_folder.path();
    // The folder is handed over as a function, so that the reader can ask for it only when it
    // needs it.
    const Outcome got = commandLine.read(arguments, [folder] { return folder; });
    QCOMPARE(int(got), outcome);
    // For wrong usage the text column holds the error, and the results column isn't compared.
    if (got == Outcome::WrongUsage) {
        QCOMPARE(commandLine.errorText(), text);
        return;
    }
    QCOMPARE(commandLine.commandLineText(), text);
    // Checks both directions: the option must be set when a value is expected and unset when the
    // row holds "-".
    QCOMPARE(commandLine.isSet(QStringLiteral("results")), results != QLatin1String("-"));
    if (results != QLatin1String("-"))
        QCOMPARE(commandLine.value(QStringLiteral("results")), results);
}

void TestProgramCommandLine::programFolderAskedOnlyForUnknownDashes()
{
    // Finding the program folder before the application exists costs a start of Qt Core;
    // a plain command line must not pay for it.
    int asked = 0;
    // Counts the calls while still giving the real folder, so the lookup itself works as in
    // read().
    const auto folder = [&asked, this] {
        ++asked;
        return m_folder.path();
    };
    ProgramCommandLine commandLine = examCommandLine();
    commandLine.read({ "\"/srv/a b.tst\"", "--results", "x.csv" }, folder);
    QCOMPARE(asked, 0);
    // The counter isn't reset: it was 0 after the first reading, so 1 means this single unknown
    // dash word asked exactly once.
    commandLine.read({ "-reverse" }, folder);
    QCOMPARE(asked, 1);
}

// Rows for startedAsTheCommand(). When argv[0] names the command, a test is looked up in the
// working folder; when it names the program itself, the words stay as typed.
void TestProgramCommandLine::startedAsTheCommand_data()
{
    QTest::addColumn<QString>("startedAs"); // argv[0]
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text"); // "HERE/" stands for the working folder

    const int start = int(Outcome::Start);
    const QString command = QStringLiteral("/usr/bin/quizzano-exam");
    QTest::newRow("relative test here")
        << command << QStringList{ "Unit 1.tst" } << start << "HERE/Unit 1.tst";
    // The words must be joined before the lookup: neither "Unit" nor "1.tst" exists here, but
    // "Unit 1.tst" does.
    QTest::newRow("split by the shell")
        << command << QStringList{ "Unit", "1.tst" } << start << "HERE/Unit 1.tst";
    QTest::newRow("in a folder here")
        << command << QStringList{ "sub/b.tst" } << start << "HERE/sub/b.tst";
    QTest::newRow("reached through the path")
        << "quizzano-exam" << QStringList{ "Unit 1.tst" } << start << "HERE/Unit 1.tst";
    QTest::newRow("dash name here, not in the program folder")
        << command << QStringList{ "-here" } << start << "HERE/-here";
    QTest::newRow("after --") << command << QStringList{ "--", "-here" } << start << "HERE/-here";
    // A name that isn't found is still no error; it goes on unchanged, without the folder in
    // front.
    QTest::newRow("missing here: as typed")
        << command << QStringList{ "missing.tst" } << start << "missing.tst";
    QTest::newRow("absolute") << command << QStringList{ "/srv/a.tst" } << start << "/srv/a.tst";
    QTest::newRow("quoted: for the program")
        << command << QStringList{ "\"Unit 1.tst\"" } << start << "\"Unit 1.tst\"";
    // The same word is a valid test in read_data(), where no command name is set. The text is
    // empty because it is compared for Start only.
    QTest::newRow("dash name only in the program folder")
        << command << QStringList{ "-reverse" } << int(Outcome::WrongUsage) << "";
    // Started as itself, the program keeps its own folder's rule.
    QTest::newRow("the program itself")
        << "/usr/lib/quizzano/QuizzanE" << QStringList{ "Unit 1.tst" } << start << "Unit 1.tst";
    QTest::newRow("the program itself, dash name here")
        << "/usr/lib/quizzano/QuizzanE" << QStringList{ "-here" } << int(Outcome::WrongUsage) << "";
}

void TestProgramCommandLine::startedAsTheCommand()
{
    QFETCH(QString, startedAs);
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QString, text);

    QTemporaryDir here;
    QVERIFY(here.isValid());
    // QFile doesn't create folders, so "sub" must exist before "sub/b.tst" is opened.
    QVERIFY(QDir(here.path()).mkpath(QStringLiteral("sub")));
    for (const char *name : { "Unit 1.tst", "-here", "sub/b.tst" }) {
        QFile file(here.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(here.path()));
    // Restores the working folder even when a check returns early. Declared after the temporary
    // folder, it runs first, so the process has left that folder before it is removed.
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });

    ProgramCommandLine commandLine = examCommandLine();
    // Must come before read(), which resolves the names.
    commandLine.setCommandName(QStringLiteral("quizzano-exam"), startedAs);
    const QString folder = m_folder.path();
    QCOMPARE(int(commandLine.read(arguments, [folder] { return folder; })), outcome);
    // The expected path is built from the current path rather than from here.path(), because the
    // system may report the folder with symbolic links resolved. "HERE/sub/b.tst" becomes that
    // path followed by "/sub/b.tst".
    if (outcome == int(Outcome::Start))
        QCOMPARE(commandLine.commandLineText(),
                 QString(text).replace(QLatin1String("HERE"), QDir::currentPath()));
}

void TestProgramCommandLine::usageListsEveryOption()
{
    const ProgramCommandLine commandLine = examCommandLine();
    const QString usage = commandLine.usage();
    QVERIFY2(usage.startsWith(QLatin1String("Usage: QuizzanE [TEST.tst]\nTakes a test.\n")),
             qPrintable(usage));
    // The leading line end pins each entry to the start of a line, and the blanks pin the column
    // of the descriptions. The last entry has no closing line end because its text goes on.
    for (const char *line : { "\n  -h, --help          shows this text\n",
                              "\n  -v, --version       shows the version\n",
                              "\n  --results FILE      records the results\n",
                              "\n  --                  what follows is the test file" })
        QVERIFY2(usage.contains(QLatin1String(line)), line);
}

// Rows for programs(). The out and err texts are beginnings of the output, except that an empty
// one demands an empty stream.
void TestProgramCommandLine::programs_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language"); // LANGUAGE, or C for LANG=C
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    for (const char *program : { "QuizzanE", "QuizzanC" }) {
        const QString name = QString::fromLatin1(program);
        QTest::addRow("%s --help", program)
            << name << "C" << QStringList{ "--help" } << 0
            << QStringLiteral("Usage: %1 [TEST.tst]\n").arg(name) << "";
        QTest::addRow("%s --version", program) << name << "C" << QStringList{ "--version" } << 0
                                               << QStringLiteral("%1 1.0\n").arg(name) << "";
        // Wrong usage ends with status 2, leaves standard output empty and puts the error, a blank
        // line and the usage on standard error. One arg() call fills both %1.
        QTest::addRow("%s -reverse, no such test", program)
            << name << "C" << QStringList{ "-reverse" } << 2 << ""
            << QStringLiteral("%1: unknown option \"-reverse\"\n\nUsage: %1").arg(name);
        // In the desktop's language, though the answer comes before the program's application.
        QTest::addRow("%s --version, German", program)
            << name << "de" << QStringList{ "--version" } << 0
            << QStringLiteral("%1 1.0\n").arg(name) << "";
        QTest::addRow("%s -reverse, German", program)
            << name << "de" << QStringList{ "-reverse" } << 2 << ""
            << QStringLiteral("%1: unbekannte Option „-reverse“\n\nAufruf: %1 [TEST.tst]\n")
                   .arg(name);
        QTest::addRow("%s --help=x, French", program)
            << name << "fr" << QStringList{ "--help=x" } << 2 << ""
            << QStringLiteral(
                   "%1: «\u00a0--help\u00a0» ne prend pas de valeur\n\nUtilisation\u00a0: %1")
                   .arg(name);
    }
    QTest::newRow("QuizzanE --help, German")
        << "QuizzanE"
        << "de" << QStringList{ "--help" } << 0
        << "Aufruf: QuizzanE [TEST.tst]\nNimmt einen Quizzano-Test ab: fragt nach dem Namen des "
           "Prüflings, zeigt die Fragen einzeln\nund am Ende die Ergebnisse. Ohne Test zeigt das "
           "Programm seinen Dateidialog.\n\nOptionen:\n"
           "  -h, --help          zeigt diesen Text\n"
           "  -v, --version       zeigt die Version\n"
           "  --results FILE      hält jeden beendeten Versuch in FILE fest (CSV)\n"
           "  --                  was folgt, ist die Testdatei, auch wenn es mit „-“ beginnt\n\n"
           "Ein relativer Pfad gilt ab dem Ordner des Programms"
        << "";
    QTest::newRow("QuizzanC --help, French")
        << "QuizzanC"
        << "fr" << QStringList{ "-h" } << 0
        << "Utilisation\u00a0: QuizzanC [TEST.tst]\nÉcrit et modifie des tests Quizzano."
        << "";
}

void TestProgramCommandLine::programs()
{
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // No display at all: the answers come before any window system is needed.
    QProcessEnvironment environment = languageEnvironment(language);
    // Asking for xcb and taking away the displays makes any attempt to start a GUI application
    // abort, so a program that answered too late would fail the checks below.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The arguments go to the program as a list, without a shell, so no quoting is applied to
    // them.
    process.start(qEnvironmentVariable("QUIZZANO_BIN_DIR") + QLatin1Char('/') + program, arguments);
    // False when the program couldn't be started or is still running after 30 seconds.
    QVERIFY(process.waitForFinished(30000));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), status);
    // Every string starts with an empty one, so startsWith() alone would let unexpected output
    // pass where none is wanted.
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
}

// Runs the tests with a QCoreApplication only, so the test program needs no display either.
QTEST_GUILESS_MAIN(TestProgramCommandLine)
#include "tst_programcommandline.moc"
