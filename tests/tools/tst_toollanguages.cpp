// quizzano in the desktop's language: what people read is German or French, English exactly as
// before under C, and what scripts read (dump, --json, --csv, --version, exit codes, the
// "quizzano:" prefix) the same bytes in every language.
#include "formatfixtures.h"
#include "languageenvironment.h"
#include "resultrow.h"
#include "resultsfixtures.h"
#include "toolrun.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

#define NBSP "\u00a0"

const QStringList Languages = { "C", "de", "fr" };

// Every message is one line that starts with "quizzano: " ("quizzano results: " for that
// command's usage errors); a usage text may follow a blank line.
QString badMessageLine(const QString &err)
{
    for (const QString &line : err.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            break;
        if (!line.startsWith(QLatin1String("quizzano: "))
            && !line.startsWith(QLatin1String("quizzano results: ")))
            return line;
    }
    return QString();
}

} // namespace

class TestToolLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void humanTexts_data();
    void humanTexts();
    void machineOutput_data();
    void machineOutput();
    void reportNumbersFollowTheLocale_data();
    void reportNumbersFollowTheLocale();
    void usageKeepsItsColumns_data();
    void usageKeepsItsColumns();
    void resultsTablesStayInLine_data();
    void resultsTablesStayInLine();
    void passwordLimitIsSaidAlike_data();
    void passwordLimitIsSaidAlike();

private:
    QStringList withFiles(QStringList arguments) const;

    QTemporaryDir m_dir;
};

void TestToolLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString test = m_dir.filePath("small.tst");
    QVERIFY(ResultsFixture::writeSmallTest(test));
    // A class's rows: attempts, another version's, a damaged one, an answer nobody circled.
    const QByteArray rows
        = ResultsFixture::classRows(ResultsCsv::sha256Text(ResultsFixture::fileBytes(test)));
    QVERIFY(Fixture::writeBytes(test + ".results.csv", rows));

    // Counts three questions and 7 points, holds two questions worth 20.
    QVERIFY(
        Fixture::writeBytes(m_dir.filePath("bad.tst"),
                            Fixture::header(3, "", "pw", 7, "Bad")
                                + Fixture::question(1, "One?", { { "Yes", 10 }, { "No", 0 } })
                                + Fixture::question(2, "Two?", { { "Yes", 10 }, { "No", -5 } })));
    QVERIFY(Fixture::writeBytes(m_dir.filePath("refused.json"),
                                "{ \"title\": \"\", \"password\": \"pw\", \"questions\": [] }"));
    QVERIFY(Fixture::writeBytes(m_dir.filePath("long-password.json"),
                                "{ \"title\": \"T\", \"password\": \"abcdefghijk\", \"questions\": "
                                "[ { \"text\": \"Q\", \"answers\": [ { \"text\": \"A\", "
                                "\"points\": 1 }, null, null, null, null ] } ] }"));
}

QStringList TestToolLanguages::withFiles(QStringList arguments) const
{
    for (QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("DIR/")))
            argument = m_dir.filePath(argument.mid(4));
    }
    return arguments;
}

void TestToolLanguages::humanTexts_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR/ is the fixtures' folder
    QTest::addColumn<bool>("onError"); // the texts are on standard error, else on output
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("texts"); // English, German, French: each a part of it

    QTest::newRow("usage") << QStringList{ "--help" } << false << 0
                           << QStringList{ "Usage: quizzano COMMAND ARGUMENTS\nInspects, checks",
                                           "Aufruf: quizzano COMMAND ARGUMENTS\nUntersucht, prüft",
                                           "Utilisation" NBSP ": quizzano COMMAND ARGUMENTS\n"
                                           "Examine, vérifie" };
    QTest::newRow("info") << QStringList{ "info", "DIR/small.tst" } << false << 0
                          << QStringList{ "Title: Small test\nQuestions: 2\nTotal points: 20\n"
                                          "Notes: Notes\n",
                                          "Titel: Small test\nFragen: 2\nGesamtpunktzahl: 20\n"
                                          "Anmerkungen: Notes\n",
                                          "Titre" NBSP ": Small test\nQuestions" NBSP ": 2\n"
                                          "Total des points" NBSP ": 20\nRemarques" NBSP
                                          ": Notes\n" };
    // Counted things in each language's plural.
    QTest::newRow("check")
        << QStringList{ "check", "DIR/bad.tst" } << false << 1
        << QStringList{ "bad.tst: the file is 3510 bytes long; a test of 3 questions is (3 + 1) "
                        "x 1170 = 4680 bytes\n",
                        "bad.tst: die Datei ist 3510 Byte lang; ein Test mit 3 Fragen hat (3 + 1) "
                        "x 1170 = 4680 Byte\n",
                        "bad.tst: le fichier fait 3510 octets" NBSP "; un test de 3 questions "
                        "fait (3 + 1) x 1170 = 4680 octets\n" };
    QTest::newRow("check finds nothing")
        << QStringList{ "check", "DIR/small.tst" } << false << 0
        << QStringList{ "small.tst: no problems found\n", "small.tst: keine Probleme gefunden\n",
                        "small.tst: aucun problème trouvé\n" };
    QTest::newRow("unknown command")
        << QStringList{ "bogus" } << true << 2
        << QStringList{ "quizzano: unknown command \"bogus\"\n\nUsage: quizzano",
                        "quizzano: unbekannter Befehl „bogus“\n\nAufruf: quizzano",
                        "quizzano: commande inconnue «" NBSP "bogus" NBSP "»\n\nUtilisation" };
    QTest::newRow("build refused")
        << QStringList{ "build", "DIR/refused.json", "DIR/out.tst" } << true << 2
        << QStringList{ "refused.json: title: is empty; a test needs a title\n",
                        "refused.json: title: ist leer; ein Test braucht einen Titel\n",
                        "refused.json: title: est vide" NBSP "; un test a besoin d'un titre\n" };
    QTest::newRow("build refused, counted")
        << QStringList{ "build", "DIR/refused.json", "DIR/out.tst" } << true << 2
        << QStringList{ "cannot become a test file (2 problems), nothing was written\n",
                        "kann keine Testdatei werden (2 Probleme), es wurde nichts geschrieben\n",
                        "ne peut pas devenir un fichier de test (2 problèmes), rien n'a été "
                        "écrit\n" };
    QTest::newRow("results report")
        << QStringList{ "results", "DIR/small.tst.results.csv" } << false << 0
        << QStringList{ "\nAttempts: 3\nPercentage: mean 50.00%, median 50.00%",
                        "\nVersuche: 3\nProzentsatz: Mittelwert 50.00%, Median 50.00%",
                        "\nTentatives" NBSP ": 3\nPourcentage" NBSP ": moyenne 50.00%" };
    // The flags in the report's language; --json and --csv keep them in English (below).
    QTest::newRow("results report, flagged")
        << QStringList{ "results", "DIR/small.tst.results.csv" } << false << 0
        << QStringList{ "  Question 1: nobody circled answer c\n",
                        "  Frage 1: niemand hat Antwort c eingekreist\n",
                        "  Question 1" NBSP ": personne n'a entouré la réponse c\n" };
    QTest::newRow("results report, damaged row")
        << QStringList{ "results", "DIR/small.tst.results.csv" } << false << 0
        << QStringList{ "\nDamaged rows, left out:\n  line 3: has 2 fields, at least",
                        "\nBeschädigte Zeilen, ausgelassen:\n  Zeile 3: hat 2 Felder, mindestens",
                        "\nLignes endommagées, écartées" NBSP ":\n  ligne 3" NBSP
                        ": a 2 champs, au moins" };
    QTest::newRow("results refused")
        << QStringList{ "results", "--json", "--csv", "DIR/small.tst.results.csv" } << true << 2
        << QStringList{ "quizzano results: --json and --csv cannot be used together\n",
                        "quizzano results: --json und --csv lassen sich nicht zusammen "
                        "verwenden\n",
                        "quizzano results: --json et --csv ne peuvent pas être utilisés "
                        "ensemble\n" };
    QTest::newRow("print, unknown paper")
        << QStringList{ "print", "DIR/small.tst", "DIR/out.pdf", "--page-size", "B5" } << true << 2
        << QStringList{ "quizzano: unknown page size \"B5\": A4 or Letter\n",
                        "quizzano: unbekanntes Papierformat „B5“: A4 oder Letter\n",
                        "quizzano: format de papier inconnu «" NBSP "B5" NBSP "»" NBSP
                        ": A4 ou Letter\n" };
    QTest::newRow("import without password")
        << QStringList{ "import", "DIR/refused.json", "DIR/out.tst" } << true << 2
        << QStringList{ "quizzano: import: --password is missing; a test file needs one\n",
                        "quizzano: import: --password fehlt; eine Testdatei braucht ein "
                        "Passwort\n",
                        "quizzano: import: --password manque" NBSP
                        "; un fichier de test en a besoin\n" };
    QTest::newRow("variant picks too many")
        << QStringList{ "variant", "DIR/small.tst", "DIR/out.tst", "--pick", "5" } << true << 2
        << QStringList{ "quizzano: variant: --pick 5, but ", "quizzano: variant: --pick 5, aber ",
                        "quizzano: variant: --pick 5, mais " };
    QTest::newRow("variant picks too many, counted")
        << QStringList{ "variant", "DIR/small.tst", "DIR/out.tst", "--pick", "5" } << true << 2
        << QStringList{ "small.tst holds 2 questions\n", "small.tst enthält 2 Fragen\n",
                        "small.tst contient 2 questions\n" };
    QTest::newRow("export help")
        << QStringList{ "export", "--help" } << false << 0
        << QStringList{ "Usage: quizzano export TEST.tst OUT [options]\nWrites a test in an "
                        "interchange format.\n",
                        "Aufruf: quizzano export TEST.tst OUT [Optionen]\nSchreibt einen Test "
                        "in einem Austauschformat.\n",
                        "Utilisation" NBSP ": quizzano export TEST.tst OUT [options]\nÉcrit un "
                        "test dans un format d'échange.\n" };
    // The parser's list of options is kept under Qt's own translated heading.
    QTest::newRow("export help, its options")
        << QStringList{ "export", "--help" } << false << 0
        << QStringList{ "  --format <FORMAT>  moodle-xml, gift, aiken or qti.\n",
                        "  --format <FORMAT>  moodle-xml, gift, aiken oder qti.\n",
                        "  --format <FORMAT>  moodle-xml, gift, aiken ou qti.\n" };
}

void TestToolLanguages::humanTexts()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, onError);
    QFETCH(int, exitCode);
    QFETCH(QStringList, texts);

    for (int i = 0; i < Languages.size(); ++i) {
        const QString &language = Languages.at(i);
        const ToolRun::Result r = ToolRun::run(withFiles(arguments), languageEnvironment(language));
        const QString &said = onError ? r.err : r.out;
        QVERIFY2(r.exitCode == exitCode,
                 qPrintable(language + QStringLiteral(": exit code %1; ").arg(r.exitCode) + r.err));
        QVERIFY2(said.contains(texts.at(i)), qPrintable(language + QStringLiteral(":\n") + said));
        const QString bad = badMessageLine(r.err);
        QVERIFY2(bad.isEmpty(), qPrintable(language + QStringLiteral(": ") + bad));
    }
}

void TestToolLanguages::machineOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("dump") << QStringList{ "dump", "DIR/small.tst" };
    // The flags, the damaged row's reason and the other version are in these too.
    QTest::newRow("results --json")
        << QStringList{ "results", "DIR/small.tst.results.csv", "--json" };
    QTest::newRow("results --csv")
        << QStringList{ "results", "DIR/small.tst.results.csv", "--csv" };
    QTest::newRow("results --csv, the test named")
        << QStringList{ "results", "DIR/small.tst.results.csv", "--csv", "--test",
                        "DIR/small.tst" };
    QTest::newRow("--version") << QStringList{ "--version" };
}

void TestToolLanguages::machineOutput()
{
    QFETCH(QStringList, arguments);
    const ToolRun::Result english = ToolRun::run(withFiles(arguments), languageEnvironment("C"));
    QVERIFY(!english.out.isEmpty());
    for (const QString &language : { QStringLiteral("de"), QStringLiteral("fr") }) {
        const ToolRun::Result r = ToolRun::run(withFiles(arguments), languageEnvironment(language));
        QCOMPARE(r.exitCode, english.exitCode);
        QCOMPARE(r.out, english.out);
    }
}

void TestToolLanguages::reportNumbersFollowTheLocale_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");

    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de"
                            << "\nProzentsatz: Mittelwert 50,00%, Median 50,00%";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "fr"
                            << "\nPourcentage" NBSP ": moyenne 50,00%, médiane 50,00%";
}

// Under a German or French locale the text report writes its figures with a decimal comma, as
// the exam writes the percentages it records; --json and --csv stay byte for byte as under C.
void TestToolLanguages::reportNumbersFollowTheLocale()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, summary);
    QProcessEnvironment local = languageEnvironment(language);
    local.insert(QStringLiteral("LANG"), lang);

    const QStringList report{ "results", "DIR/small.tst.results.csv" };
    const ToolRun::Result text = ToolRun::run(withFiles(report), local);
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains(summary), qPrintable(text.out));
    // The figures of each question too; the attempts' percentages are shown as recorded.
    static const QRegularExpression figures(QStringLiteral("5,00 / 10 +0,50 +0,00\n"));
    QVERIFY2(text.out.contains(figures), qPrintable(text.out));
    for (const char *form : { "--json", "--csv" }) {
        const QStringList arguments{ "results", form, "DIR/small.tst.results.csv" };
        const ToolRun::Result english
            = ToolRun::run(withFiles(arguments), languageEnvironment("C"));
        const ToolRun::Result r = ToolRun::run(withFiles(arguments), local);
        QCOMPARE(r.exitCode, english.exitCode);
        QCOMPARE(r.out, english.out);
    }
}

void TestToolLanguages::usageKeepsItsColumns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    for (const char *language : { "de", "fr" }) {
        QTest::addRow("quizzano, %s", language) << QStringList{ "--help" } << language;
        QTest::addRow("results, %s", language) << QStringList{ "results", "--help" } << language;
        QTest::addRow("print, %s", language) << QStringList{ "print", "--help" } << language;
        QTest::addRow("export, %s", language) << QStringList{ "export", "--help" } << language;
    }
}

// Every option or command of the English usage stands in the translation too, at the start
// of a line, its description in the same column; the lines that go on with a description
// are indented to that column.
void TestToolLanguages::usageKeepsItsColumns()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    const QString english = ToolRun::run(arguments, languageEnvironment("C")).out;
    const QString translated = ToolRun::run(arguments, languageEnvironment(language)).out;
    QVERIFY(!english.isEmpty());
    QVERIFY(translated != english);

    static const QRegularExpression entry(QStringLiteral("^(  [-a-zA-Z].*?)  +(?=\\S)"));
    static const QRegularExpression continued(QStringLiteral("^( +)\\S"));
    const QStringList englishLines = english.split(QLatin1Char('\n'));
    const QStringList translatedLines = translated.split(QLatin1Char('\n'));
    QSet<int> columns;
    int entries = 0;
    for (const QString &line : englishLines) {
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            continue;
        const QString left = m.captured(1);
        const int column = int(m.capturedLength(0));
        columns.insert(column);
        ++entries;
        bool found = false;
        for (const QString &other : translatedLines) {
            if (!other.startsWith(left + QLatin1String("  ")))
                continue;
            const QRegularExpressionMatch t = entry.match(other);
            QVERIFY2(
                t.hasMatch() && t.capturedLength(0) == column,
                qPrintable(QStringLiteral("moved: \"%1\" (column %2)").arg(other).arg(column)));
            found = true;
        }
        QVERIFY2(found, qPrintable(QStringLiteral("missing: \"%1\"").arg(left)));
    }
    QVERIFY(entries > 0);
    // Indented lines in the translation that are no entry go on a description, or are an
    // entry of their own too long for its column (a command line with options), or a second
    // form of the command under its usage line.
    for (const QString &line : translatedLines) {
        const QRegularExpressionMatch c = continued.match(line);
        if (!c.hasMatch() || c.capturedLength(1) <= 2 || entry.match(line).hasMatch()
            || line.trimmed().startsWith(QLatin1String("quizzano ")))
            continue;
        QVERIFY2(columns.contains(int(c.capturedLength(1))),
                 qPrintable(QStringLiteral("out of its column: \"%1\"").arg(line)));
    }
}

void TestToolLanguages::resultsTablesStayInLine_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// The headings of the attempts and of the questions are as wide as their columns in every
// language, so every row of a table ends where its heading does.
void TestToolLanguages::resultsTablesStayInLine()
{
    QFETCH(QString, language);
    const ToolRun::Result r = ToolRun::run(
        withFiles({ "results", "DIR/small.tst.results.csv", "--test", "DIR/small.tst" }),
        languageEnvironment(language));
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    // The attempts: the heading, then the three rows of this version.
    const int attempts
        = int(lines.indexOf(QRegularExpression(QStringLiteral("^  \\S+ +\\S+ +\\S+ +\\S+$"))));
    QVERIFY2(attempts > 0, qPrintable(r.out));
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(lines.at(attempts + i).size() == lines.at(attempts).size(),
                 qPrintable(lines.at(attempts) + QLatin1Char('\n') + lines.at(attempts + i)));
    // The questions: the heading ends with its last column, each question's figures too.
    static const QRegularExpression figures(QStringLiteral("^ +[12] "));
    int heading = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(QRegularExpression(QStringLiteral(" a +b +c +d +e "))))
            heading = i;
    }
    QVERIFY2(heading > 0, qPrintable(r.out));
    int rows = 0;
    for (int i = heading + 1; i < lines.size(); ++i) {
        if (!figures.match(lines.at(i)).hasMatch())
            continue;
        ++rows;
        QVERIFY2(lines.at(i).size() == lines.at(heading).size(),
                 qPrintable(lines.at(heading) + QLatin1Char('\n') + lines.at(i)));
    }
    QCOMPARE(rows, 2);
}

void TestToolLanguages::passwordLimitIsSaidAlike_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("limit");
    QTest::newRow("C")
        << "C"
        << "at most 10 characters, as the composer takes; the file keeps the first 9";
    QTest::newRow("de") << "de"
                        << "höchstens 10 Zeichen, wie QuizzanC sie annimmt; die Datei behält die "
                           "ersten 9";
    // simplified() makes the no-break space before ";" a blank, in both texts alike.
    QTest::newRow("fr") << "fr"
                        << "au plus 10 caractères, comme QuizzanC les accepte ; le fichier garde "
                           "les 9 premiers";
}

// The usage and a refusal of build and of import give the password's limit in the same words.
void TestToolLanguages::passwordLimitIsSaidAlike()
{
    QFETCH(QString, language);
    QFETCH(QString, limit);
    const QProcessEnvironment environment = languageEnvironment(language);
    QVERIFY2(ToolRun::run({ "--help" }, environment).out.simplified().contains(limit),
             "not in the usage");
    const ToolRun::Result build = ToolRun::run(
        withFiles({ "build", "DIR/long-password.json", "DIR/out.tst" }), environment);
    QVERIFY2(build.err.simplified().contains(limit), qPrintable(build.err));
    const ToolRun::Result import = ToolRun::run(
        withFiles({ "import", "DIR/refused.json", "DIR/out.tst", "--password", "abcdefghijk" }),
        environment);
    QVERIFY2(import.err.simplified().contains(limit), qPrintable(import.err));
}

QTEST_GUILESS_MAIN(TestToolLanguages)
#include "tst_toollanguages.moc"
