// quizzano export, import and variant as a user runs them: formats, refusals that write
// nothing, exit codes, the password never shown, and variants that a seed fixes byte for byte.
#include "testfile.h"
#include "toolinterchange.h"
#include "toolrun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ToolRun::Result;

Result runTool(const QStringList &arguments)
{
    return ToolRun::run(arguments);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Six questions whose answers are named after their question and position ("q3c") and worth
// points that tell the position, so that a shuffle shows where everything went. Question 3 has
// answers at a, c and e only.
void writeSixQuestions(const QString &path)
{
    QVector<TestRecord> questions;
    for (int q = 1; q <= 6; ++q) {
        TestRecord r;
        r.number = qint16(q);
        r.setText(QStringLiteral("Question %1").arg(q));
        for (int i = 0; i < 5; ++i) {
            if (q == 3 && (i == 1 || i == 3))
                continue;
            r.slots[i].setText(QStringLiteral("q%1%2").arg(q).arg(QChar(u'a' + i)));
            r.slots[i].points = qint16(10 * q + i - 2);
        }
        questions.append(r);
    }
    if (!WriteTestFile(path, 6, QStringLiteral("Six notes"), QStringLiteral("s3cret!"),
                       SumOfPositivePoints(questions, 6), QStringLiteral("Six"), questions))
        qFatal("cannot write the fixture");
}

// "Question 3: q3c=28 q3a=26 - ..." for each question of a test file; "-" an empty position.
QStringList layout(const QString &path)
{
    TestFileContents contents;
    QString error;
    if (!ReadTestFile(path, &contents, &error))
        return { error };
    QStringList lines;
    for (const TestRecord &r : contents.questions) {
        QString line = QStringLiteral("%1 %2:").arg(r.number).arg(trimBlanks(r.textValue()));
        for (int i = 0; i < 5; ++i)
            line += r.slots[i].isEmptyAnswer() ? QStringLiteral(" -")
                                               : QStringLiteral(" %1=%2")
                                                     .arg(trimBlanks(r.slots[i].textValue()))
                                                     .arg(r.slots[i].points);
        lines.append(line);
    }
    return lines;
}

const char Gift[] = "$CATEGORY: $course$/top/Capitals\n"
                    "// Two questions\n\n"
                    "::France::What is the capital of France? {=Paris ~Lyon ~%-50%Marseille}\n\n"
                    "::Essay::Tell us about Paris.{}\n";

} // namespace

class TestToolInterchange : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeSixQuestions(path("six.tst"));
        put(path("capitals.gift"), Gift);
    }

    void help_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("says");
        QTest::newRow("export") << "export"
                                << "Usage: quizzano export TEST.tst OUT [options]";
        QTest::newRow("import") << "import"
                                << "Usage: quizzano import IN OUT.tst [options]";
        QTest::newRow("variant") << "variant"
                                 << "Usage: quizzano variant TEST.tst OUT.tst [options]";
    }
    void help()
    {
        QFETCH(QString, command);
        QFETCH(QString, says);
        const Result r = runTool({ command, "--help" });
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith(says), qPrintable(r.out));
        QVERIFY(r.out.contains("Exit status"));
        QVERIFY(runTool({ "--help" }).out.contains(command + ' '));
    }

    void exportFormats_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow(".zip is QTI") << QStringList{ "out.zip" } << QByteArray("PK\x03\x04");
        QTest::newRow(".xml is Moodle XML") << QStringList{ "out.xml" } << QByteArray("<?xml");
        QTest::newRow(".gift is GIFT") << QStringList{ "out.gift" } << QByteArray("$CATEGORY: ");
        QTest::newRow("--format wins over the name")
            << QStringList{ "out.xml", "--format", "gift" } << QByteArray("$CATEGORY: ");
    }
    void exportFormats()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, begins);
        const QString out = path(qPrintable(arguments.first()));
        QFile::remove(out);
        arguments[0] = out;
        const Result r = runTool(QStringList{ "export", path("six.tst") } + arguments);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(contentsOf(out).startsWith(begins));
    }

    // What export lists: the answers whose fraction moved (question 1 holds 8, 9, 10, 11 and
    // 12 points of 50: 16, 18, 20, 22 and 24 %).
    void exportListsMovedAnswers()
    {
        const Result r = runTool({ "export", path("six.tst"), path("moved.xml") });
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(
            r.out.startsWith("question 1, answer a: 8 of 50 points is 16%, written as 16.66667%\n"
                             "question 1, answer b: 9 of 50 points is 18%, written as 16.66667%\n"
                             "question 1, answer d: 11 of 50 points is 22%, written as 20%\n"
                             "question 1, answer e: 12 of 50 points is 24%, written as 25%\n"
                             "question 2, answer a: "),
            qPrintable(r.out));
    }

    void exportRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("a name that tells no format")
            << QStringList{ "export", "six.tst", "out.txt" } << 2
            << "quizzano: export: the format does not follow from the name";
        QTest::newRow("an unknown format")
            << QStringList{ "export", "six.tst", "out.txt", "--format", "word" } << 2
            << "quizzano: export: unknown format \"word\"";
        QTest::newRow("one argument") << QStringList{ "export", "six.tst" } << 2
                                      << "quizzano: \"export\" takes two arguments";
        QTest::newRow("an unknown option") << QStringList{ "export", "six.tst", "o.zip", "--fast" }
                                           << 2 << "quizzano: export: unknown option \"--fast\"";
        QTest::newRow("not a test file") << QStringList{ "export", "capitals.gift", "out.zip" } << 1
                                         << "capitals.gift: This file is not a Test File";
        QTest::newRow("a missing test")
            << QStringList{ "export", "none.tst", "out.zip" } << 1 << "none.tst: ";
    }
    void exportRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        for (int i = 1; i < arguments.size(); ++i) {
            if (!arguments.at(i).startsWith("--") && arguments.at(i - 1) != "--format")
                arguments[i] = path(qPrintable(arguments.at(i)));
        }
        QFile::remove(path("out.txt"));
        QFile::remove(path("out.zip"));
        const Result r = runTool(arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(path("out.txt")) && !QFile::exists(path("out.zip")));
    }

    // An export never takes the place of a test file: the test itself named twice, or another
    // test where the export was meant to go.
    void exportNeverOverwritesATest_data()
    {
        QTest::addColumn<QString>("out");
        QTest::newRow("the test itself") << "six.tst";
        QTest::newRow("another test") << "other.tst";
    }
    void exportNeverOverwritesATest()
    {
        QFETCH(QString, out);
        const QString other = path("other.tst");
        QFile::remove(other);
        QVERIFY(QFile::copy(path("six.tst"), other));
        const QByteArray before = contentsOf(path(qPrintable(out)));
        const Result r
            = runTool({ "export", path("six.tst"), path(qPrintable(out)), "--format", "gift" });
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("is a test file; it is not written over"), qPrintable(r.err));
        QCOMPARE(contentsOf(path(qPrintable(out))), before);
    }

    void exportAiken()
    {
        TestRecord q;
        q.number = 1;
        q.setText("Capital of France?");
        q.slots[0].setText("Lyon");
        q.slots[2].setText("Paris");
        q.slots[2].points = 10;
        QVERIFY(WriteTestFile(path("one.tst"), 1, "", "pw", 10, "One", { q }));
        const Result r
            = runTool({ "export", path("one.tst"), path("one.txt"), "--format", "aiken" });
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(contentsOf(path("one.txt")),
                 QByteArray("Capital of France?\nA. Lyon\nB. Paris\nANSWER: B\n\n"));
    }

    void exportAikenOfNothing()
    {
        // Every question of six.tst has five answers with positive points.
        const Result r
            = runTool({ "export", path("six.tst"), path("none.aiken"), "--format", "aiken" });
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("nothing was written"), qPrintable(r.err));
        QVERIFY(!QFile::exists(path("none.aiken")));
    }

    void importGift()
    {
        const Result r = runTool(
            { "import", path("capitals.gift"), path("capitals.tst"), "--password", "pw" });
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out,
                 QStringLiteral("line 6, question \"Essay\": an essay question, left out\n%1: "
                                "1 question from %2 (GIFT)\n")
                     .arg(path("capitals.tst"), path("capitals.gift")));
        QCOMPARE(
            layout(path("capitals.tst")),
            QStringList{ "1 What is the capital of France?: Paris=100 Lyon=0 Marseille=-50 - -" });
        TestFileContents contents;
        QString error;
        QVERIFY(ReadTestFile(path("capitals.tst"), &contents, &error));
        QCOMPARE(TestHeader::from(contents.header).title, QStringLiteral("Capitals"));
        QCOMPARE(TestHeader::from(contents.header).notes, QStringLiteral("Two questions"));
        QVERIFY(PasswordMatches(contents.header, "pw"));
        QCOMPARE(runTool({ "check", path("capitals.tst") }).exitCode, 0);

        QVERIFY(runTool({ "import", path("capitals.gift"), path("titled.tst"), "--password", "pw",
                          "--title", "My own" })
                    .exitCode
                == 0);
        QVERIFY(ReadTestFile(path("titled.tst"), &contents, &error));
        QCOMPARE(TestHeader::from(contents.header).title, QStringLiteral("My own"));
    }

    // Refused imports write nothing and leave an existing OUT.tst as it was; no message shows
    // the password.
    void importRefuses_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QStringList pw{ "--password", "Geheim-42" };
        QTest::newRow("no password")
            << QByteArray(Gift) << QStringList{} << 2 << "--password is missing";
        QTest::newRow("a password of eleven characters")
            << QByteArray(Gift) << QStringList{ "--password", "Geheim-4242" } << 2
            << "the password is 11 characters long; a password has at most 10 characters, as the "
               "composer takes; the file keeps the first 9";
        QTest::newRow("a password Windows-1252 lacks")
            << QByteArray(Gift) << QStringList{ "--password", "Geheimπ" } << 2
            << "Windows-1252 lacks";
        QTest::newRow("not a known format") << QByteArray("Dear class,\nno test today.\n") << pw
                                            << 1 << "is not Moodle XML, GIFT, Aiken or QTI 2.1";
        QTest::newRow("malformed Moodle XML") << QByteArray("<quiz><question type=\"multichoice\">")
                                              << pw << 2 << "(Moodle XML): malformed XML at line 1";
        QTest::newRow("malformed Moodle XML, the reason in the sentence")
            << QByteArray("<quiz><question type=\"multichoice\">") << pw << 2
            << ": Premature end of document, nothing was written\n";
        QTest::newRow("an answer too many")
            << QByteArray("Q{=a ~b ~c ~d ~e ~f}") << pw << 2
            << "cannot become a test file as it is, nothing was written (--lossy cuts and replaces "
               "instead):\n  line 1 (question 1 of the test): 6 answers; a question holds at most "
               "5";
        QTest::newRow("a character Windows-1252 lacks")
            << QByteArray("Is π 3.14?{=yes ~no}") << pw << 2
            << "  line 1 (question 1 of the test): Windows-1252 has no character for \"π\" "
               "(U+03C0)";
        QTest::newRow("no question at all")
            << QByteArray("Tell us.{}") << pw << 2
            << "the file holds no multiple-choice or true/false question";
        // --lossy would refuse it as well, so it is not offered.
        QTest::newRow("no question at all, nothing offered")
            << QByteArray("What?\nA. one\nB. two\nANSWER: C\n") << pw << 2
            << "cannot become a test file as it is, nothing was written:\n  the file holds no "
               "multiple-choice or true/false question";
    }
    void importRefuses()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        put(path("in.txt"), input);
        put(path("existing.tst"), "left as it was");
        const Result r
            = runTool(QStringList{ "import", path("in.txt"), path("existing.tst") } + options);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.startsWith("quizzano: "), qPrintable(r.err));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(contentsOf(path("existing.tst")), QByteArray("left as it was"));
        for (const QString &option : options) {
            if (option.startsWith("Geheim"))
                QVERIFY(!r.out.contains(option) && !r.err.contains(option));
        }
    }

    void importLossy()
    {
        put(path("lossy.gift"), "Is π 3.14?{=yes ~no ~a ~b ~c ~%-50%d}\n");
        const Result r = runTool(
            { "import", path("lossy.gift"), path("lossy.tst"), "--password", "pw", "--lossy" });
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(
            r.out.startsWith("line 1 (question 1 of the test): Windows-1252 has no character for "
                             "\"π\" (U+03C0), replaced by \"?\"\n"
                             "line 1 (question 1 of the test): 6 answers; a question holds at "
                             "most 5, answer f (the lowest points) left out\n"),
            qPrintable(r.out));
        QCOMPARE(layout(path("lossy.tst")),
                 QStringList{ "1 Is ? 3.14?: yes=100 no=0 a=0 b=0 c=0" });
        QCOMPARE(runTool({ "check", path("lossy.tst") }).exitCode, 0);
    }

    void importFolderOrMissing()
    {
        QCOMPARE(runTool({ "import", m_dir.path(), path("x.tst"), "--password", "pw" }).exitCode,
                 1);
        QCOMPARE(
            runTool({ "import", path("missing.gift"), path("x.tst"), "--password", "pw" }).exitCode,
            1);
        QVERIFY(!QFile::exists(path("x.tst")));
    }

    // The generator and the draws, against a separate implementation of the standard's
    // mt19937 and of these draws: seed 7 shuffles 0..9 into this order everywhere.
    void variantRandomIsFixed()
    {
        ToolInterchange::VariantRandom random(7);
        std::vector<int> items{ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
        random.shuffle(items);
        QCOMPARE(items, (std::vector<int>{ 9, 0, 8, 3, 2, 6, 7, 1, 4, 5 }));
        ToolInterchange::VariantRandom picker(42);
        QCOMPARE(picker.pick(6, 4), (std::vector<int>{ 0, 2, 3, 4 }));
    }

    void variantWithSeed()
    {
        const QString out = path("variant.tst");
        const Result r = runTool({ "variant", path("six.tst"), out, "--seed", "42", "--pick", "4",
                                   "--shuffle-questions", "--shuffle-answers" });
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.isEmpty());
        // Picked 1, 3, 4, 5; ordered 3, 1, 5, 4; each answer with its own points, question 3's
        // empty positions b and d still empty.
        QCOMPARE(layout(out),
                 QStringList({
                     "1 Question 3: q3c=30 - q3a=28 - q3e=32",
                     "2 Question 1: q1e=12 q1a=8 q1b=9 q1c=10 q1d=11",
                     "3 Question 5: q5a=48 q5c=50 q5b=49 q5d=51 q5e=52",
                     "4 Question 4: q4e=42 q4c=40 q4b=39 q4d=41 q4a=38",
                 }));
        TestFileContents contents;
        QString error;
        QVERIFY(ReadTestFile(out, &contents, &error));
        QVERIFY(PasswordMatches(contents.header, "s3cret!"));
        QCOMPARE(TestHeader::from(contents.header).totalPoints,
                 qint16(30 + 28 + 32 + 50 + 250 + 200));
        QCOMPARE(TestHeader::from(contents.header).title, QStringLiteral("Six"));
        QCOMPARE(runTool({ "check", out }).exitCode, 0);
        // The same bytes on every platform and compiler.
        QCOMPARE(QCryptographicHash::hash(contentsOf(out), QCryptographicHash::Sha256).toHex(),
                 QByteArray("1b5d186cfeb3520a6997d8b4c9c976296b93bde59b0ab0bd78326793d4d1be82"));
    }

    void variantWithoutSeedTellsIt()
    {
        const Result r
            = runTool({ "variant", path("six.tst"), path("v1.tst"), "--shuffle-questions" });
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith("seed: "), qPrintable(r.out));
        const QString seed = r.out.mid(6).trimmed();
        QCOMPARE(runTool({ "variant", path("six.tst"), path("v2.tst"), "--shuffle-questions",
                           "--seed", seed })
                     .exitCode,
                 0);
        QCOMPARE(contentsOf(path("v1.tst")), contentsOf(path("v2.tst")));
    }

    // A variant never takes the place of the test it is made from, by whatever name.
    void variantKeepsItsTest_data()
    {
        QTest::addColumn<QString>("out");
        QTest::newRow("the same name") << path("six.tst");
        QTest::newRow("spelt another way") << m_dir.path() + "/./six.tst";
        QTest::newRow("a link to it") << path("link.tst");
    }
    void variantKeepsItsTest()
    {
        QFETCH(QString, out);
        QFile::remove(path("link.tst"));
        QVERIFY(QFile::link(path("six.tst"), path("link.tst")));
        const QByteArray before = contentsOf(path("six.tst"));
        const Result r = runTool({ "variant", path("six.tst"), out, "--pick", "2" });
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("is the test the variant is made from; it is not written over"),
                 qPrintable(r.err));
        QCOMPARE(contentsOf(path("six.tst")), before);
        QVERIFY(QFileInfo(path("link.tst")).isSymLink());
    }

    void variantRefuses_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("more than the test holds")
            << QStringList{ "--pick", "7" } << "--pick 7, but ";
        QTest::newRow("none") << QStringList{ "--pick", "0" } << "--pick takes a number";
        QTest::newRow("a seed past 32 bits")
            << QStringList{ "--seed", "4294967296" }
            << "the seed must be a whole number from 0 to 4294967295";
        QTest::newRow("a negative seed") << QStringList{ "--seed", "-1" } << "the seed must be";
    }
    void variantRefuses()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        QFile::remove(path("refused.tst"));
        const Result r
            = runTool(QStringList{ "variant", path("six.tst"), path("refused.tst") } + options);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(path("refused.tst")));
    }
};

QTEST_GUILESS_MAIN(TestToolInterchange)
#include "tst_toolinterchange.moc"
