// The command-line tool as a user runs it: each sub-command, its refusals and exit codes,
// and build and dump undoing each other.
#include "formatfixtures.h"
#include "specialfiles.h"
#include "testfile.h"
#include "toolrun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Fixture::Answer;

namespace {

using ToolRun::Result;

Result runTool(const QStringList &arguments)
{
    return ToolRun::run(arguments);
}

// Every message of the tool is one line starting with "quizzano: "; the usage text that may
// follow a blank line is not a message.
QString badMessageLine(const QString &err)
{
    for (const QString &line : err.split('\n')) {
        if (line.isEmpty())
            break;
        if (!line.startsWith(QLatin1String("quizzano: ")))
            return line;
    }
    return QString();
}

QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

QJsonObject answer(const QString &text, int points)
{
    return QJsonObject{ { "text", text }, { "points", points } };
}

QJsonObject question(const QString &text, const QJsonArray &answers)
{
    return QJsonObject{ { "text", text }, { "answers", answers } };
}

// A small test that a teacher could write: two questions, one with a gap.
QJsonObject smallTest()
{
    return QJsonObject{ { "title", "Capitals" },
                        { "notes", "Two questions.\nTake your time." },
                        { "password", "paris" },
                        { "questions",
                          QJsonArray{
                              question("Capital of France?",
                                       { answer("Paris", 10), answer("Lyon", -5), QJsonValue(),
                                         answer("Marseille", -5), QJsonValue() }),
                              question("Capitals on a river?",
                                       { answer("Vienna", 5), answer("Budapest", 5),
                                         answer("Madrid", 0), QJsonValue(), answer("", 0) }) } } };
}

QJsonObject withDefaults(QJsonObject test, int totalPoints)
{
    test.remove("password");
    test["total_points"] = totalPoints;
    QJsonArray questions = test["questions"].toArray();
    for (int i = 0; i < questions.size(); ++i) {
        QJsonObject q = questions[i].toObject();
        q["number"] = i + 1;
        questions[i] = q;
    }
    test["questions"] = questions;
    if (!test.contains("notes"))
        test["notes"] = QString();
    return test;
}

QJsonObject setAt(QJsonObject test, int q, const QString &key, const QJsonValue &value)
{
    QJsonArray questions = test["questions"].toArray();
    QJsonObject object = questions[q].toObject();
    object[key] = value;
    questions[q] = object;
    test["questions"] = questions;
    return test;
}

QJsonObject setAnswer(const QJsonObject &test, int q, int a, const QJsonValue &value)
{
    QJsonArray answers = test["questions"].toArray()[q].toObject()["answers"].toArray();
    answers[a] = value;
    return setAt(test, q, "answers", answers);
}

QJsonObject manyQuestions(int count, int points)
{
    QJsonArray questions;
    for (int i = 0; i < count; ++i) {
        questions.append(question(QStringLiteral("Q%1").arg(i + 1),
                                  { answer("a", points), answer("b", points), answer("c", points),
                                    answer("d", points), answer("e", points) }));
    }
    return QJsonObject{ { "title", "Many" }, { "password", "pw" }, { "questions", questions } };
}

QByteArray goodFile(int count = 2)
{
    QByteArray bytes = Fixture::header(count, "n", "pw", 3 * count, "t");
    for (int q = 1; q <= count; ++q)
        bytes += Fixture::question(q, "q", { { "a", 3 }, { "b", -1 } });
    return bytes;
}

} // namespace

class TestTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void usage_data();
    void usage();
    void info();
    void unknownOptionsAsTyped_data();
    void unknownOptionsAsTyped();
    void infoRefuses_data();
    void infoRefuses();
    void dump();
    void dumpRefuses_data();
    void dumpRefuses();
    void build();
    void buildRefuses_data();
    void buildRefuses();
    void buildWriteFailure();
    void roundTrip_data();
    void roundTrip();
    void dumpThenBuildGivesTheSameBytes();
    void check_data();
    void check();
    void checkRefuses();
    void checkStopsWithoutTheSignature_data();
    void checkStopsWithoutTheSignature();
    void blanksAtTheEndsRoundTrip();
    void buildNeverPrintsThePassword_data();
    void buildNeverPrintsThePassword();
    void passwordLimitIsSaidAlike();
    void buildOntoSomethingThatIsNoFile_data();
    void readsOnlyPlainFiles_data();
    void readsOnlyPlainFiles();
    void buildOntoSomethingThatIsNoFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString file(const QString &name, const QByteArray &bytes) const
    {
        return Fixture::writeBytes(path(name), bytes) ? path(name) : QString();
    }
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestTool::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestTool::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("usageOnStdout");
    QTest::addColumn<QString>("message");

    QTest::newRow("--help") << QStringList{ "--help" } << 0 << true << "";
    QTest::newRow("-h") << QStringList{ "-h" } << 0 << true << "";
    QTest::newRow("nothing") << QStringList{} << 2 << false << "no command given";
    QTest::newRow("unknown command")
        << QStringList{ "frobnicate", "x.tst" } << 2 << false << "unknown command \"frobnicate\"";
    QTest::newRow("unknown option")
        << QStringList{ "--fast", "info", "x.tst" } << 2 << false << "fast";
    QTest::newRow("info without a file")
        << QStringList{ "info" } << 2 << false << "quizzano info FILE";
    QTest::newRow("build with one argument")
        << QStringList{ "build", "a.json" } << 2 << false << "quizzano build JSON OUT.tst";
    QTest::newRow("check with two files")
        << QStringList{ "check", "a", "b" } << 2 << false << "quizzano check FILE";
}

void TestTool::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, usageOnStdout);
    QFETCH(QString, message);

    const Result r = runTool(arguments);
    QCOMPARE(r.exitCode, exitCode);
    const QString usageText = usageOnStdout ? r.out : r.err;
    for (const char *part :
         { "Usage: quizzano", "info FILE", "dump FILE", "build JSON OUT.tst", "check FILE" })
        QVERIFY2(usageText.contains(QLatin1String(part)), qPrintable(usageText));
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    if (usageOnStdout)
        QCOMPARE(r.err, QString());
    else
        QCOMPARE(r.out, QString());
}

void TestTool::info()
{
    const QByteArray bytes
        = Fixture::header(3, "  First line\r\nSecond line  ", "pw", 42, " Caf\xE9 quiz ");
    const Result r = runTool({ "info", file("info.tst", bytes) });
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out,
             QStringLiteral("Title: Café quiz\nQuestions: 3\nTotal points: 42\n"
                            "Notes: First line\nSecond line\n"));
}

// An option the tool does not know is named as it was typed, not letter by letter, by every
// command; a file of that name is there, so the user is told how to name it. The exit code
// stays that of wrong usage and nothing is written.
void TestTool::unknownOptionsAsTyped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString unknown = QStringLiteral("unknown option \"-dash.tst\"; a file named -dash.tst "
                                           "is there: put it after \"--\", ");
    const QString asIn = unknown + QStringLiteral("as in: quizzano %1");
    const QString behind = unknown + QStringLiteral("behind every option");
    QTest::newRow("info") << QStringList{ "info", "-dash.tst" }
                          << "quizzano: " + asIn.arg("info -- -dash.tst");
    QTest::newRow("info, no file of that name")
        << QStringList{ "info", "-gone.tst" } << "quizzano: unknown option \"-gone.tst\"";
    QTest::newRow("dump") << QStringList{ "dump", "-dash.tst" }
                          << "quizzano: " + asIn.arg("dump -- -dash.tst");
    QTest::newRow("check") << QStringList{ "check", "-dash.tst" }
                           << "quizzano: " + asIn.arg("check -- -dash.tst");
    QTest::newRow("build, the file first of two")
        << QStringList{ "build", "-dash.tst", "out.tst" }
        << "quizzano: " + asIn.arg("build -- -dash.tst out.tst");
    QTest::newRow("print") << QStringList{ "print", "-dash.tst", "out.pdf" }
                           << "quizzano: " + asIn.arg("print -- -dash.tst out.pdf");
    QTest::newRow("print, an option after the file")
        << QStringList{ "print", "-dash.tst", "out.pdf", "--key" } << "quizzano: " + behind;
    QTest::newRow("results, one word an option")
        << QStringList{ "results", "-dash.tst" }
        << "quizzano results: " + asIn.arg("results -- -dash.tst");
    QTest::newRow("results init") << QStringList{ "results", "init", "-dash.tst" }
                                  << "quizzano results: " + asIn.arg("results init -- -dash.tst");
    QTest::newRow("export") << QStringList{ "export", "-dash.tst", "out.xml" }
                            << "quizzano: export: " + asIn.arg("export -- -dash.tst out.xml");
    QTest::newRow("variant") << QStringList{ "variant", "-dash.tst", "out.tst" }
                             << "quizzano: variant: " + asIn.arg("variant -- -dash.tst out.tst");
    // The password that follows --password is no option, even when it looks like one.
    QTest::newRow("import: two, never the password")
        << QStringList{ "import", "-dash.tst", "out.tst", "--password", "-xyz", "-x" }
        << "quizzano: import: unknown options \"-dash.tst\", \"-x\"; a file named -dash.tst is "
           "there: put it after \"--\", behind every option";
    QTest::newRow("a long option with its value, before the command")
        << QStringList{ "--colour=red", "info", "x.tst" }
        << "quizzano: unknown option \"--colour=red\"";
    // "quizzano -- -dash.tst" would take the file for the command.
    QTest::newRow("no command before the file")
        << QStringList{ "-dash.tst" } << "quizzano: unknown option \"-dash.tst\"";
    QTest::newRow("the command after the file")
        << QStringList{ "-dash.tst", "info" } << "quizzano: unknown option \"-dash.tst\"";
    // A second "--" in the example would be one argument too many.
    QTest::newRow("a \"--\" after the file")
        << QStringList{ "export", "-dash.tst", "--", "out.xml" }
        << "quizzano: export: " + asIn.arg("export -- -dash.tst out.xml");
    // A name the shell would part or read itself is quoted in the example.
    QTest::newRow("a file name with a blank")
        << QStringList{ "info", "-my test.tst" }
        << "quizzano: unknown option \"-my test.tst\"; a file named -my test.tst is there: put "
           "it after \"--\", as in: quizzano info -- '-my test.tst'";
    QTest::newRow("a file name with a quote and a dollar")
        << QStringList{ "dump", "-it's $5.tst" }
        << "quizzano: unknown option \"-it's $5.tst\"; a file named -it's $5.tst is there: put "
           "it after \"--\", as in: quizzano dump -- '-it'\\''s $5.tst'";
    // A long option's name after one dash is read as letters: named as typed all the same,
    // and what follows it is still no option to name, as a password after "-password".
    QTest::newRow("export: a long option after one dash")
        << QStringList{ "export", "t.tst", "out.xml", "-format", "gift" }
        << "quizzano: export: unknown option \"-format\"";
    QTest::newRow("import: -password, and a password like an option")
        << QStringList{ "import", "in.xml", "out.tst", "-password", "-xyz" }
        << "quizzano: import: unknown option \"-password\"";
    // A password that is also the name of a file there is still never said.
    QTest::newRow("import: the password names a file")
        << QStringList{ "import", "-x", "in.xml", "out.tst", "--password", "-dash.tst" }
        << "quizzano: import: unknown option \"-x\"";
}

void TestTool::unknownOptionsAsTyped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    for (const char *name : { "-dash.tst", "-my test.tst", "-it's $5.tst" })
        QVERIFY(!file(name, goodFile()).isEmpty());
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);

    const Result r
        = ToolRun::run(arguments, QProcessEnvironment::systemEnvironment(), 30000, m_dir->path());
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err.section(u'\n', 0, 0), message);
    QVERIFY2(r.err.contains("Usage: quizzano"), qPrintable(r.err));
    QVERIFY2(!r.err.contains("xyz"), qPrintable(r.err));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);

    // The example is a command line the tool takes, as far as its usage goes, typed as it
    // stands into a shell.
    const QString asIn = QStringLiteral("as in: ");
    if (message.contains(asIn)) {
        QProcess shell;
        shell.setWorkingDirectory(m_dir->path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            "PATH", qEnvironmentVariable("QUIZZANO_BIN_DIR") + ':' + environment.value("PATH"));
        shell.setProcessEnvironment(environment);
        shell.start("/bin/sh", { "-c", message.mid(message.indexOf(asIn) + asIn.size()) });
        QVERIFY(shell.waitForFinished(30000));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        QVERIFY2(!err.contains("Usage: quizzano") && !err.contains("unknown option"),
                 qPrintable(err));
    }
    // As the message says, the file after "--" is taken.
    if (arguments.first() == QLatin1String("info") && message.contains("as in")) {
        const Result taken
            = ToolRun::run({ "info", "--", "-dash.tst" }, QProcessEnvironment::systemEnvironment(),
                           30000, m_dir->path());
        QCOMPARE(taken.exitCode, 0);
        QVERIFY2(taken.out.startsWith("Title: t\n"), qPrintable(taken.out + taken.err));
    }
}

void TestTool::infoRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a test file")
        << "letter.tst" << QByteArray("Dear Sir,\n") << "quizzano: %1 is not a test file";
    QTest::newRow("empty file") << "empty.tst" << QByteArray() << "quizzano: %1 is not a test file";
    QTest::newRow("signature in other case")
        << "case.tst" << Fixture::header(1, "", "pw", 0, "t", "ORBEL&TAVIN QUIZCRAFT")
        << "quizzano: %1 is not a test file";
    QTest::newRow("missing file") << "" << QByteArray()
                                  << "cannot open %1: The file does not exist.";
    QTest::newRow("folder") << "." << QByteArray() << "cannot open %1: It is a folder";
}

void TestTool::infoRefuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QString target;
    if (name.isEmpty())
        target = path("missing.tst");
    else if (name == ".")
        target = m_dir->path();
    else
        target = file(name, bytes);
    const Result r = runTool({ "info", target });
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(message.arg(target)), qPrintable(r.err));
    QCOMPARE(badMessageLine(r.err), QString());
}

void TestTool::dump()
{
    // Built by hand: blanks around texts, an empty answer between two others, an answer
    // typed empty (blanks), a line break, Windows-1252 characters, negative points.
    const QByteArray bytes = Fixture::header(2, " Notes\r\nline 2 ", "sesame", 15, "  Title ")
        + Fixture::question(1, "  Which \x93one\x94?\r\nPick.  ",
                            { { "  yes  ", 10 }, {}, { "no", -5 }, { "", 0 }, {} })
        + Fixture::question(2, "Second", { {}, {}, {}, {}, { "\x80 5", 5 } });
    const Result r = runTool({ "dump", file("dump.tst", bytes) });
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    const QJsonObject expected{
        { "title", "Title" },
        { "notes", "Notes\nline 2" },
        { "total_points", 15 },
        { "questions",
          QJsonArray{ QJsonObject{ { "number", 1 },
                                   { "text", "Which “one”?\nPick." },
                                   { "answers",
                                     QJsonArray{ answer("yes", 10), QJsonValue(), answer("no", -5),
                                                 answer("", 0), QJsonValue() } } },
                      QJsonObject{ { "number", 2 },
                                   { "text", "Second" },
                                   { "answers",
                                     QJsonArray{ QJsonValue(), QJsonValue(), QJsonValue(),
                                                 QJsonValue(), answer("€ 5", 5) } } } } }
    };
    QCOMPARE(document.object(), expected);
    QVERIFY(!r.out.contains("sesame"));
    QVERIFY(!r.out.contains("password"));
}

void TestTool::dumpRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a test file") << QByteArray(1170, 'x') << "is not a test file";
    QTest::newRow("a few bytes") << QByteArray("\x02\x00", 2) << "is not a test file";
    QTest::newRow("254 questions") << Fixture::header(254, "", "pw", 0, "t") << "254";
    QTest::newRow("-1 questions") << Fixture::header(-1, "", "pw", 0, "t") << "-1";
}

void TestTool::dumpRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const Result r = runTool({ "dump", file("bad.tst", bytes) });
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(badMessageLine(r.err), QString());
}

void TestTool::build()
{
    const QString source = file("small.json", json(smallTest()));
    const QString target = path("small.tst");
    const Result r = runTool({ "build", source, target });
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);

    // The file as the composer would have written it.
    const QByteArray expected
        = Fixture::header(2, "Two questions.\r\nTake your time.", "paris", 20, "Capitals")
        + Fixture::question(1, "Capital of France?",
                            { { "Paris", 10 }, { "Lyon", -5 }, {}, { "Marseille", -5 }, {} })
        + Fixture::question(2, "Capitals on a river?",
                            { { "Vienna", 5 }, { "Budapest", 5 }, { "Madrid", 0 }, {}, { "", 0 } });
    const QString difference = Fixture::firstDifference(Fixture::contents(target), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    TestFileContents contents;
    QString error;
    QVERIFY(ReadTestFile(target, &contents, &error));
    QVERIFY(PasswordMatches(contents.header, QStringLiteral("paris")));
}

void TestTool::buildRefuses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    const QJsonObject t = smallTest();
    auto row = [](const char *name, const QJsonObject &test, const QString &message) {
        QTest::newRow(name) << json(test) << message;
    };

    QTest::newRow("malformed JSON") << QByteArray("{\n  \"title\": \"x\",\n  \"questions\": [,]\n}")
                                    << "malformed JSON at line 3";
    // The column an editor shows: "é" and "€" are one character each, two and three bytes.
    QTest::newRow("malformed JSON after characters of several bytes")
        << QByteArray("{ \"title\": \"Caf\xC3\xA9 \xE2\x82\xAC\", x }")
        << "malformed JSON at line 1, column 23";
    // Qt would keep one of the two values without a word.
    QTest::newRow("key given twice")
        << QByteArray("{ \"title\": \"A\", \"password\": \"p\", \"title\": \"B\", "
                      "\"questions\": [ { \"text\": \"q\", \"answers\": [null, null, null, null, "
                      "null] } ] }")
        << "line 1, column 34: \"title\" is given a second time in the same object";
    QTest::newRow("key given twice in an answer, once escaped") << QByteArray(
        "{ \"title\": \"A\", \"password\": \"p\", \"questions\": [ { \"text\": "
        "\"q\",\n \"answers\": [{ \"points\": 1, \"text\": \"a\", \"\\u0070oints\": 2 }, "
        "null, null, null, null] } ] }") << "line 2, column 42: \"points\" is given a second time";
    row("one answer", setAt(t, 0, "answers", QJsonArray{ answer("a", 1) }),
        "question 1: 1 answer; a question has exactly 5");
    QJsonObject blankTitle = t;
    blankTitle["title"] = "   ";
    row("title of blanks only", blankTitle,
        "title: holds nothing but blanks; a test needs a title");
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "must be a JSON object";
    row("254 questions", manyQuestions(254, 0),
        "questions: 254 questions; a test file holds at most 253");
    row("no question",
        QJsonObject{ { "title", "x" }, { "password", "p" }, { "questions", QJsonArray() } },
        "questions: the list is empty");
    row("points above 100", setAnswer(t, 1, 2, answer("Madrid", 101)),
        "question 2, answer c: points 101 are outside -99..100");
    row("points below -99", setAnswer(t, 0, 1, answer("Lyon", -100)),
        "question 1, answer b: points -100 are outside -99..100");
    row("points not whole",
        setAnswer(t, 0, 0, QJsonObject{ { "text", "Paris" }, { "points", 2.5 } }),
        "question 1, answer a points: must be a whole number");
    row("four answers",
        setAt(t, 1, "answers",
              QJsonArray{ answer("a", 1), answer("b", 1), QJsonValue(), QJsonValue() }),
        "question 2: 4 answers; a question has exactly 5");
    row("six answers",
        setAt(t, 0, "answers",
              QJsonArray{ answer("a", 1), answer("b", 1), QJsonValue(), QJsonValue(), QJsonValue(),
                          QJsonValue() }),
        "question 1: 6 answers");
    row("question of 257", setAt(t, 1, "text", QString(257, 'q')),
        "question 2 text: 257 characters long");
    row("question of 256 with a line break", setAt(t, 0, "text", QString(255, 'q') + "\n"),
        "question 1 text: 257 characters long");
    row("answer of 151", setAnswer(t, 0, 4, answer(QString(151, 'a'), 0)),
        "question 1, answer e text: 151 characters long (a line break counts 2); the field holds "
        "150");
    QJsonObject longTitle = t;
    longTitle["title"] = QString(151, 'T');
    row("title of 151", longTitle, "title: 151 characters long");
    QJsonObject longNotes = t;
    longNotes["notes"] = QString(200, 'n') + QString(30, '\n');
    row("notes of 230 characters storing 260", longNotes, "notes: 260 characters long");
    QJsonObject longPassword = t;
    longPassword["password"] = "abcdefghijk";
    row("password of 11", longPassword,
        "password: 11 characters long; a password has at most 10 characters, as the composer "
        "takes; the file keeps the first 9");
    row("character Windows-1252 lacks", setAnswer(t, 1, 0, answer("Wien ω", 5)),
        "question 2, answer a text: Windows-1252 has no character for \"ω\" (U+03C9)");
    QJsonObject emoji = t;
    emoji["title"] = QStringLiteral("Fun 😀");
    row("character outside the basic plane", emoji,
        "title: Windows-1252 has no character for \"😀\" (U+1F600)");
    row("more than 32767 points", manyQuestions(66, 100),
        "total points: the positive points add up to 33000; a test file holds at most 32767");
    QJsonObject wrongTotal = t;
    wrongTotal["total_points"] = 25;
    row("total_points contradicts", wrongTotal,
        "total_points: is 25, but the positive points of the answers add up to 20");
    row("number contradicts", setAt(t, 1, "number", 3),
        "question 2: \"number\" is 3, but it stands at place 2");
    QJsonObject noPassword = t;
    noPassword.remove("password");
    row("no password", noPassword, "\"password\" is missing");
    QJsonObject noTitle = t;
    noTitle.remove("title");
    row("no title", noTitle, "\"title\" is missing");
    QJsonObject typo = t;
    typo["titel"] = "x";
    row("unknown field", typo, "unknown field \"titel\"");
    row("answer text missing", setAnswer(t, 0, 0, QJsonObject{ { "points", 3 } }),
        "question 1, answer a: \"text\" is missing");
    row("zero character", setAt(t, 0, "text", QStringLiteral("a") + QChar(0) + "b"),
        "question 1 text: holds a zero character");
}

void TestTool::buildRefuses()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    const QString source = file("refused.json", input);
    const QString target = path("refused.tst");
    const Result r = runTool({ "build", source, target });
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY2(r.err.contains("nothing was written"), qPrintable(r.err));
    QCOMPARE(badMessageLine(r.err), QString());
    QVERIFY(!QFileInfo::exists(target));

    // An existing file of that name stays as it was.
    const QByteArray old = goodFile();
    QVERIFY(Fixture::writeBytes(target, old));
    QCOMPARE(runTool({ "build", source, target }).exitCode, 2);
    QCOMPARE(Fixture::contents(target), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{ "refused.json", "refused.tst" }));
}

void TestTool::buildWriteFailure()
{
    const QString source = file("small.json", json(smallTest()));
    const Result r = runTool({ "build", source, path("no/such/folder/out.tst") });
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("cannot write"), qPrintable(r.err));

    const Result missing = runTool({ "build", path("missing.json"), path("out.tst") });
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains("cannot read"), qPrintable(missing.err));
    QCOMPARE(badMessageLine(missing.err), QString());
    QVERIFY(!QFileInfo::exists(path("out.tst")));
}

void TestTool::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("totalPoints");

    QTest::newRow("small test") << json(smallTest()) << 20;
    QJsonObject full = smallTest();
    full["title"] = QString(150, 'T');
    full["notes"] = QString(254, 'n') + "\n";
    full = setAt(full, 0, "text", QStringLiteral("“Quoted” – é, ß, € …\n") + QString(200, 'x'));
    full = setAnswer(full, 0, 4, answer(QString(150, 'e'), -99));
    full = setAnswer(full, 1, 0, answer("Vienna", 100));
    QTest::newRow("fields filled to the last byte") << json(full) << 115;
    QJsonObject numbered = smallTest();
    numbered["total_points"] = 20;
    numbered = setAt(numbered, 0, "number", 1);
    QTest::newRow("number and total_points given") << json(numbered) << 20;
    QTest::newRow("253 questions") << json(manyQuestions(253, 1)) << 253 * 5;
}

void TestTool::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(int, totalPoints);

    const QString target = path("round.tst");
    const Result built = runTool({ "build", file("round.json", input), target });
    QCOMPARE(built.err, QString());
    QCOMPARE(built.exitCode, 0);
    const Result dumped = runTool({ "dump", target });
    QCOMPARE(dumped.exitCode, 0);
    QCOMPARE(parse(dumped.out), withDefaults(QJsonDocument::fromJson(input).object(), totalPoints));

    const Result checked = runTool({ "check", target });
    QCOMPARE(checked.out, target + ": no problems found\n");
    QCOMPARE(checked.exitCode, 0);
}

void TestTool::dumpThenBuildGivesTheSameBytes()
{
    // Every sample test: built, dumped, given its password again and rebuilt, it is the same
    // file to the byte.
    const QDir examples(qEnvironmentVariable("QUIZZANO_SOURCE_DIR") + "/examples");
    const QStringList sources = examples.entryList({ "*.json" }, QDir::Files);
    QVERIFY(sources.size() >= 2);
    for (const QString &name : sources) {
        const QString first = path(name + ".tst");
        QCOMPARE(runTool({ "build", examples.filePath(name), first }).exitCode, 0);
        QCOMPARE(runTool({ "check", first }).exitCode, 0);
        QJsonObject dumped = parse(runTool({ "dump", first }).out);
        const QJsonObject source
            = QJsonDocument::fromJson(Fixture::contents(examples.filePath(name))).object();
        dumped["password"] = source["password"];
        const QString again = path(name + ".again.tst");
        const Result rebuilt
            = runTool({ "build", file(name + ".again.json", json(dumped)), again });
        QVERIFY2(rebuilt.exitCode == 0, qPrintable(name + ": " + rebuilt.err));
        QVERIFY2(Fixture::contents(again) == Fixture::contents(first), qPrintable(name));
    }
}

void TestTool::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");

    const QByteArray good = goodFile(2);
    QTest::newRow("sound test") << good << QStringList{};

    QTest::newRow("a record too many")
        << good + Fixture::question(3, "q", { { "a", 3 } })
        << QStringList{
               "the file is 4680 bytes long; a test of 2 questions is (2 + 1) x 1170 = 3510 bytes"
           };
    QTest::newRow("a byte too many") << good + 'x' << QStringList{ "the file is 3511 bytes long" };
    QTest::newRow("one question, a byte too many")
        << goodFile(1) + 'x'
        << QStringList{
               "the file is 2341 bytes long; a test of 1 question is (1 + 1) x 1170 = 2340 "
               "bytes"
           };
    QTest::newRow("last record missing")
        << good.left(2340)
        << QStringList{ "the file is 2340 bytes long",
                        "total points are 6, but the positive points of the answers add up to 3" };

    QByteArray wrongNumber = good;
    Fixture::put16(wrongNumber, 2340, 7);
    QTest::newRow("record number not its position")
        << wrongNumber << QStringList{ "question 2 (record 3) holds the number 7, not 2" };

    QTest::newRow("points outside -99..100")
        << Fixture::header(1, "", "pw", 201, "t")
            + Fixture::question(1, "q", { { "a", 101 }, { "b", -100 }, {}, {}, { "e", 100 } })
        << QStringList{ "question 1, answer a: 101 points, outside -99..100",
                        "question 1, answer b: -100 points, outside -99..100" };

    QByteArray wrongTotal = good;
    Fixture::put16(wrongTotal, 408, 5);
    QTest::newRow("total not the sum of positive points")
        << wrongTotal
        << QStringList{ "total points are 5, but the positive points of the answers add up to 6" };

    QTest::newRow("254 questions") << [] {
        QByteArray bytes = Fixture::header(254, "", "pw", 0, "t");
        for (int q = 1; q <= 254; ++q)
            bytes += Fixture::question(q, "q", { { "a", 0 } });
        return bytes;
    }() << QStringList{ "counts 254 questions; a test holds at most 253" };

    QTest::newRow("negative count") << Fixture::header(-3, "", "pw", 0, "t")
                                    << QStringList{ "counts -3 questions, a negative number" };

    // The signature within the bytes present: a test cut short.
    QTest::newRow("header cut short")
        << goodFile(0).left(800)
        << QStringList{ "the file is 800 bytes long, shorter than one record of 1170 bytes" };

    // Everything wrong at once, each listed.
    QByteArray all
        = Fixture::header(400, "", "pw", 1, "t") + Fixture::question(9, "q", { { "a", 200 } });
    QTest::newRow("several problems")
        << all
        << QStringList{ "counts 400 questions", "the file is 2340 bytes long",
                        "question 1 (record 2) holds the number 9, not 1",
                        "question 1, answer a: 200 points", "total points are 1, but" };
}

void TestTool::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, problems);

    const QString target = file("check.tst", bytes);
    const Result r = runTool({ "check", target });
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, problems.isEmpty() ? 0 : 1);
    if (problems.isEmpty()) {
        QCOMPARE(r.out, target + ": no problems found\n");
        return;
    }
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == problems.size(), qPrintable(r.out));
    for (int i = 0; i < problems.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith(target + ": "), qPrintable(lines.at(i)));
        QVERIFY2(
            lines.at(i).contains(problems.at(i)),
            qPrintable(QStringLiteral("expected \"%1\" in: %2").arg(problems.at(i), lines.at(i))));
    }
}

void TestTool::checkRefuses()
{
    Result r = runTool({ "check", path("missing.tst") });
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("does not exist"), qPrintable(r.err));
    r = runTool({ "check", m_dir->path() });
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("folder"), qPrintable(r.err));
    QCOMPARE(badMessageLine(r.err), QString());
}

void TestTool::checkStopsWithoutTheSignature_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray noSignature = goodFile(2);
    noSignature.replace(562, 21, QByteArray(21, ' '));
    QTest::newRow("signature blanked") << noSignature;
    // Without the signature the count, length and points mean nothing and are not listed.
    QTest::newRow("no signature and much else wrong")
        << Fixture::header(400, "", "pw", 1, "t", "none")
            + Fixture::question(9, "q", { { "a", 200 } });
    QTest::newRow("a text file") << QByteArray("Dear Sir,\nplease find enclosed\n");
    QTest::newRow("a few bytes") << QByteArray("\x01\x00\x41", 3);
    QTest::newRow("empty file") << QByteArray();
}

void TestTool::checkStopsWithoutTheSignature()
{
    QFETCH(QByteArray, bytes);
    const QString target = file("check.tst", bytes);
    const Result r = runTool({ "check", target });
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("quizzano: " + target + " is not a test file"),
             qPrintable(r.err));
}

void TestTool::blanksAtTheEndsRoundTrip()
{
    // Blanks at the ends of texts are not kept by build, just as dump does not show them, so
    // that dump and build undo each other; blanks inside a text and in the password stay.
    QJsonObject blanks{ { "title", "  Capitals " },
                        { "notes", " Two  questions.\nTake your time.  " },
                        { "password", " paris " },
                        { "questions",
                          QJsonArray{ question("  Capital of France?  ",
                                               { answer(" Paris ", 10), answer("   ", 0),
                                                 QJsonValue(), QJsonValue(), QJsonValue() }) } } };
    const QString first = path("blanks.tst");
    const Result built = runTool({ "build", file("blanks.json", json(blanks)), first });
    QCOMPARE(built.err, QString());
    QCOMPARE(built.exitCode, 0);
    const QByteArray expected
        = Fixture::header(1, "Two  questions.\r\nTake your time.", " paris ", 10, "Capitals")
        + Fixture::question(1, "Capital of France?", { { "Paris", 10 }, { "", 0 }, {}, {}, {} });
    const QString difference = Fixture::firstDifference(Fixture::contents(first), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    QJsonObject dumped = parse(runTool({ "dump", first }).out);
    dumped["password"] = " paris ";
    const QString again = path("again.tst");
    const Result rebuilt = runTool({ "build", file("again.json", json(dumped)), again });
    QCOMPARE(rebuilt.err, QString());
    QCOMPARE(Fixture::contents(again), Fixture::contents(first));
}

void TestTool::buildNeverPrintsThePassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    QTest::newRow("a character Windows-1252 lacks")
        << QStringLiteral("pa\u03C9\u0416")
        << "password: Windows-1252 has no character for the one "
           "at positions 3, 4";
    QTest::newRow("too long, with such characters")
        << QStringLiteral("\u03C9\u0416\u03C9\u0416\u03C9\u0416\u03C9\u0416\u03C9\u0416\u03C9")
        << "password: 11 characters long";
    QTest::newRow("a character outside the basic plane")
        << QStringLiteral("x\U0001F600")
        << "password: Windows-1252 has no character for the one "
           "at position 2";
}

void TestTool::buildNeverPrintsThePassword()
{
    QFETCH(QString, password);
    QFETCH(QString, message);
    QJsonObject test = smallTest();
    test["password"] = password;
    const Result r = runTool({ "build", file("secret.json", json(test)), path("secret.tst") });
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // Its letters beyond ASCII, which no message has of its own.
    for (const char32_t c : password.toUcs4()) {
        if (c < 0x80)
            continue;
        const QString shown = QString::fromUcs4(&c, 1);
        const QString code = QString::number(uint(c), 16).toUpper().rightJustified(4, '0');
        QVERIFY2(!r.err.contains(shown) && !r.err.contains(code), qPrintable(r.err));
    }
}

void TestTool::passwordLimitIsSaidAlike()
{
    // The help, the refusal and the README give the password's limit in the same words.
    const QString limit = QStringLiteral(
        "at most 10 characters, as the composer takes; the file keeps the first 9");
    QVERIFY2(runTool({ "--help" }).out.simplified().contains(limit), "not in the usage");
    QJsonObject test = smallTest();
    test["password"] = "abcdefghijk";
    const Result r = runTool({ "build", file("long.json", json(test)), path("long.tst") });
    QVERIFY2(r.err.contains(limit), qPrintable(r.err));
    const QString readme = QString::fromUtf8(
        Fixture::contents(qEnvironmentVariable("QUIZZANO_SOURCE_DIR") + "/README.md"));
    QVERIFY2(readme.simplified().contains(limit), "not in README.md");
}

void TestTool::buildOntoSomethingThatIsNoFile_data()
{
    QTest::addColumn<Fixture::Special>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("named pipe") << Fixture::Special::NamedPipe << false;
    QTest::newRow("link to a named pipe") << Fixture::Special::NamedPipe << true;
    QTest::newRow("socket") << Fixture::Special::Socket << false;
}

void TestTool::buildOntoSomethingThatIsNoFile()
{
    QFETCH(Fixture::Special, kind);
    QFETCH(bool, throughLink);
    const QString special = path("special");
    QString why;
    if (!Fixture::makeSpecial(kind, special, &why))
        QSKIP(qPrintable(why));
    const QString target = throughLink ? path("out.tst") : special;
    if (throughLink)
        QVERIFY(QFile::link(special, target));

    const Result r = runTool({ "build", file("small.json", json(smallTest())), target });
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quizzano: cannot write " + target + ": " + target + " is "),
             qPrintable(r.err));
    QVERIFY2(r.err.contains("not a regular file"), qPrintable(r.err));
    QVERIFY(Fixture::isSpecial(kind, special));
}

// Every command that reads a whole input file takes only a plain file: a named pipe would
// block it for ever and a device such as /dev/zero would be read until memory runs out.
void TestTool::readsOnlyPlainFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("namedPipe");
    const QStringList commands[] = {
        { "build", "IN", "out.tst" },
        { "import", "IN", "out.tst", "--password", "pw" },
        { "results", "IN" },
    };
    for (const QStringList &command : commands) {
        QTest::addRow("%s, a named pipe", qPrintable(command.first())) << command << true;
        QTest::addRow("%s, /dev/zero", qPrintable(command.first())) << command << false;
    }
}

void TestTool::readsOnlyPlainFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, namedPipe);
    QString input = QStringLiteral("/dev/zero");
    if (namedPipe) {
        input = path("pipe");
        QString why;
        if (!Fixture::makeSpecial(Fixture::Special::NamedPipe, input, &why))
            QSKIP(qPrintable(why));
    }
    arguments.replaceInStrings(QStringLiteral("IN"), input);
    arguments.replaceInStrings(QStringLiteral("out.tst"), path("out.tst"));
    const Result r = ToolRun::run(arguments, QProcessEnvironment::systemEnvironment(), 10000);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith("quizzano: cannot"), qPrintable(r.err));
    QVERIFY2(r.err.contains(input + ": It is not a plain file."), qPrintable(r.err));
    QVERIFY(!QFile::exists(path("out.tst")));
}

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
