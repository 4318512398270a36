// quizzano print as a user runs it, its PDFs read back with poppler's tools: the texts in
// order, points only on the key, characters intact, questions whole on their pages, the
// paper, the refusals, and no display needed.
#include "pdftext.h"
#include "printfixtures.h"

#include "cp1252.h"
#include "toolrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using PrintFixture::Answer;
using PrintFixture::None;
using PrintFixture::question;

namespace {

// The question sheet puts the empty box before every answer; the key ticks the box of the right
// ones and leaves the others empty.
const QString BoxMark = QStringLiteral("\u2610");
const QString KeyMark = QStringLiteral("\u2611");

using ToolRun::Result;

// Printing starts Qt Gui and lays pages out: slower than the other commands on a busy machine.
Result runTool(const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    return ToolRun::run(arguments, environment, 120000);
}

QByteArray contents(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty one, so a check that
    // something is absent needs another one that the file is there.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two questions with a gap each, points that appear nowhere else, and a blank answer.
QVector<TestRecord> capitals()
{
    // The greatest possible points are 37 for the first question and 41 + 41 = 82 for the second,
    // 119 together. None is an empty slot and is closed up, while the answer of three blanks is a
    // real one and keeps its letter, d.
    return {
        question(1, QStringLiteral("Capital of France?"),
                 { { QStringLiteral("Paris"), 37 },
                   { QStringLiteral("Lyon"), -23 },
                   None,
                   { QStringLiteral("Marseille"), -23 },
                   None }),
        question(2, QStringLiteral("Capitals on a river?"),
                 { { QStringLiteral("Vienna"), 41 },
                   None,
                   { QStringLiteral("Budapest"), 41 },
                   { QStringLiteral("Madrid"), 0 },
                   { QStringLiteral("   "), 0 } }),
    };
}

// Question k of a long test: k's own words, one to five answers, a gap in every third, and
// a long question now and then, so that pages break at different places.
TestRecord numbered(int k)
{
    // One arg call fills both places of %1. The full stop after the number keeps question 1's text
    // from being found within question 11's.
    QString text = QStringLiteral("Question %1 is about topic %1.").arg(k);
    if (k % 7 == 0)
        text += QStringLiteral(" It goes on for a while, so that it takes more than one line "
                               "on the page and its block is taller than the others around it.");
    QList<Answer> answers;
    // The remainder gives one to five answers: question 5 has one, question 6 two, question 4
    // five.
    const int count = k % 5 + 1;
    for (int i = 0; i < count; ++i)
        answers.append({ QStringLiteral("Q%1 answer %2").arg(k).arg(i), (i % 2) ? -5 : 10 });
    // There is always at least one answer, so position 1 is valid. Question 15 has just one, and
    // its gap comes last; question 9 has five and fills six slots with the gap.
    if (k % 3 == 0)
        answers.insert(1, None);
    return question(k, text, answers);
}

// The pages of a PDF's text, as pdftotext separates them.
QStringList pages(const QString &pdf)
{
    // pdftotext ends every page with a form feed, so n pages split into n + 1 pieces. Only the
    // last piece is dropped, and a blank page before it still counts.
    QStringList list = PdfText::text(pdf).split(QLatin1Char('\f'));
    if (!list.isEmpty() && list.last().trimmed().isEmpty())
        list.removeLast();
    return list;
}

// Empty when every question, with its number, its text and its answers in order, stands
// whole on one page, and every page is numbered, with nothing over the footer or off the
// paper; otherwise what is wrong.
QString wholeOnPages(const QString &pdf, const QVector<TestRecord> &questions)
{
    // The placing is checked first, because text can be read back in full even when it lies over
    // the footer or beyond the edge.
    const QString placed = PdfText::clearOfEdgesAndFooter(pdf, 10);
    if (!placed.isEmpty())
        return placed;
    const QStringList texts = pages(pdf);
    const int count = PdfText::pageCount(pdf);
    // The two counts must agree before the loops below, which index the texts with the page count
    // from pdfinfo.
    if (texts.size() != count)
        return QStringLiteral("pdftotext gives %1 pages, pdfinfo %2").arg(texts.size()).arg(count);
    for (int p = 0; p < count; ++p) {
        if (!texts.at(p).contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(count)))
            return QStringLiteral("page %1 is not numbered \"Page %1 of %2\"")
                .arg(p + 1)
                .arg(count);
    }
    for (int q = 0; q < questions.size(); ++q) {
        const TestRecord &record = questions.at(q);
        // The expected number is the question's position in the list, counted from 1, and empty
        // slots are left out as they are on the sheet.
        QStringList expected{ QStringLiteral("%1.").arg(q + 1), record.textValue() };
        for (const AnswerSlot &slot : record.slots) {
            if (!slot.isEmptyAnswer())
                expected.append(slot.textValue());
        }
        // The question's text and the page's go through the same squeezing, since a question that
        // wraps on paper comes back with line breaks that its record does not have.
        const QString start = PdfText::squeezed(record.textValue());
        // The first page holding the text is taken, so no question's text may be part of another's
        // or appear in the heading.
        int found = -1;
        for (int p = 0; p < count && found < 0; ++p) {
            if (PdfText::squeezed(texts.at(p)).contains(start))
                found = p;
        }
        if (found < 0)
            return QStringLiteral("question %1 is on no page").arg(q + 1);
        // Only the page where the question begins is searched. An answer carried over to the next
        // page is therefore reported as missing, which is how a split question is noticed.
        const QString missing = PdfText::missingInOrder(texts.at(found), expected);
        if (!missing.isEmpty())
            return QStringLiteral("question %1 is not whole on page %2: %3")
                .arg(q + 1)
                .arg(found + 1)
                .arg(missing);
    }
    return QString();
}

QProcessEnvironment localeEnvironment(const QStringList &settings)
{
    // The rest of the environment stays, but the three settings are taken out first, so that those
    // of the machine running the test cannot decide the paper.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "LC_ALL", "LC_PAPER", "LANG" })
        environment.remove(QString::fromLatin1(name));
    // Each setting is split at its first equals sign: "LANG=de_DE.UTF-8" becomes the name LANG and
    // the value de_DE.UTF-8.
    for (const QString &setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    return environment;
}

} // namespace

// The tool runs as a process of its own, so the tests see only its exit code, its output and the
// files it leaves in m_dir.
class TestPrintCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void questionSheet();
    void answerKey();
    void charactersAsTheyAre();
    void fullTestWholeOnPages_data();
    void fullTestWholeOnPages();
    void longestTexts_data();
    void longestTexts();
    void paper_data();
    void paper();
    void refusals_data();
    void refusals();
    void help();
    void noDisplayNeeded();
    void fontsEmbedded();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    // Set once in initTestCase and only read afterwards; tests that could harm the file work on
    // copies.
    QString m_capitals;
};

void TestPrintCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A failure in initTestCase makes Qt Test skip all the tests, so a missing tool gives this one
    // message instead of a failure in each of them.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed: scripts/install-deps.sh installs it");
    m_capitals = path(QStringLiteral("capitals.tst"));
    // Zebra9 appears in no title, note, question or answer, so finding it in a PDF can only mean
    // that it was carried over from this argument.
    QVERIFY(PrintFixture::writeTest(m_capitals, QStringLiteral("Capitals of Europe"),
                                    QStringLiteral("Two questions.\nTake your time."),
                                    QStringLiteral("Zebra9"), capitals()));
}

void TestPrintCommand::questionSheet()
{
    const QString pdf = path(QStringLiteral("sheet.pdf"));
    const Result result = runTool({ QStringLiteral("print"), m_capitals, pdf });
    // The error output is compared before the exit code, so that a failure shows what the tool
    // said and not just a number.
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);

    const QString text = PdfText::text(pdf);
    // The gaps are closed: the answers after an empty one move up and keep their order.
    const QString missing = PdfText::missingInOrder(
        text,
        { "Capitals of Europe", "Two questions.", "Take your time.", "Name:", "Date:", "1.",
          "Capital of France?", BoxMark + " a. Paris", BoxMark + " b. Lyon",
          BoxMark + " c. Marseille", "2.", "Capitals on a river?", BoxMark + " a. Vienna",
          BoxMark + " b. Budapest", BoxMark + " c. Madrid", BoxMark + " d.", "Page 1 of 1" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing + "\n" + text));
    // Three answers to the first question and four to the second, the blank one included.
    QCOMPARE(text.count(BoxMark), 7);
    QCOMPARE(PdfText::info(pdf, QStringLiteral("Title")), QStringLiteral("Capitals of Europe"));
    // These are the points given in capitals(), chosen so that no other text on the sheet contains
    // them; the word itself would give away a label without a figure.
    for (const char *absent : { "point", "37", "23", "41", "Zebra" })
        QVERIFY2(!text.contains(absent, Qt::CaseInsensitive), qPrintable(absent));
    // pdftotext shows only what stands on the pages; the raw bytes also take in what the file
    // stores beside them in plain form.
    QVERIFY(!contents(pdf).contains("Zebra9"));
}

void TestPrintCommand::answerKey()
{
    const QString pdf = path(QStringLiteral("key.pdf"));
    const Result result = runTool({ QStringLiteral("print"), m_capitals, pdf, "--key" });
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);

    const QString text = PdfText::text(pdf);
    // Negative points do not lower the greatest possible ones: the first question gives 37, not 37
    // - 23 - 23. With 41 + 41 for the second the total is 119. Madrid's 0 points leave its box
    // empty.
    const QString missing = PdfText::missingInOrder(
        text,
        { "Capitals of Europe", "Answer key", "Greatest possible points: 119", "1.",
          "Capital of France?", KeyMark + " a. Paris 37 points", BoxMark + " b. Lyon -23 points",
          BoxMark + " c. Marseille -23 points", "Greatest possible points: 37", "2.",
          "Capitals on a river?", KeyMark + " a. Vienna 41 points",
          KeyMark + " b. Budapest 41 points", BoxMark + " c. Madrid 0 points",
          BoxMark + " d. 0 points", "Greatest possible points: 82", "Page 1 of 1" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing + "\n" + text));
    QCOMPARE(text.count(KeyMark), 3 + 1); // the three answers and the legend
    // A viewer tells the key from the question sheet by its title.
    QCOMPARE(PdfText::info(pdf, QStringLiteral("Title")),
             QStringLiteral("Capitals of Europe \u2013 Answer key"));
    QVERIFY(!text.contains("Zebra"));
    QVERIFY(!contents(pdf).contains("Zebra9"));
}

void TestPrintCommand::charactersAsTheyAre()
{
    // Every character beyond ASCII that a test file holds, save the no-break space and the
    // soft hyphen, which print as a blank and as nothing; and the ones markup would eat.
    QString upper;
    QString lower;
    // An int counter is needed, since one byte could never pass 0xFF and the loop would not end.
    // Bytes below 0xC0 go to upper, the 64 from there on to lower, which is later cut into answers
    // of 40 and 24 characters.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QChar c = Cp1252::decode(QByteArray(1, char(byte))).at(0);
        // Bytes that decode to control characters are left out as well, having nothing visible to
        // print.
        if (byte == 0xA0 || byte == 0xAD || c.category() == QChar::Other_Control)
            continue;
        (byte < 0xC0 ? upper : lower).append(c);
    }
    // Taken as rich text, the tags would vanish and the ampersand could change; the PDF must give
    // back every character as typed.
    const QString markup = QStringLiteral("<b>not bold</b> & \"quoted\" 'too'");
    const QString title = QStringLiteral("Café – “Tests” €");
    const QString notes = QStringLiteral("Naïve façades cost 5 € ‰ … ™");
    const QVector<TestRecord> records{ question(
        1, upper, { { lower.left(40), 5 }, { lower.mid(40), 0 }, { markup, 1 } }) };
    const QString test = path(QStringLiteral("characters.tst"));
    QVERIFY(PrintFixture::writeTest(test, title, notes, QStringLiteral("pw"), records));

    // Both kinds of sheet are printed, the second over the first one's file. The points that the
    // key adds after an answer do no harm, as other text may stand between the expected ones.
    for (const QStringList &options : { QStringList(), QStringList{ "--key" } }) {
        const QString pdf = path(QStringLiteral("characters.pdf"));
        const Result result = runTool(QStringList{ QStringLiteral("print"), test, pdf } + options);
        QCOMPARE(result.exitCode, 0);
        const QString missing = PdfText::missingInOrder(
            PdfText::text(pdf), { title, notes, upper, lower.left(40), lower.mid(40), markup });
        QVERIFY2(missing.isEmpty(), qPrintable(options.join(' ') + ": " + missing));
    }
}

void TestPrintCommand::fullTestWholeOnPages_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("question sheet") << QStringList();
    QTest::newRow("answer key") << QStringList{ "--key" };
    // Letter is shorter than A4, so the same questions break at other places.
    QTest::newRow("answer key on Letter") << QStringList{ "--key", "--page-size", "Letter" };
}

void TestPrintCommand::fullTestWholeOnPages()
{
    QFETCH(QStringList, options);
    QVector<TestRecord> records;
    // The test is filled up to the format's own limit, so a change of that limit is followed here.
    for (int k = 1; k <= TestFormat::MaxQuestions; ++k)
        records.append(numbered(k));
    const QString test = path(QStringLiteral("full.tst"));
    QVERIFY(PrintFixture::writeTest(test, QStringLiteral("Everything"), QString(),
                                    QStringLiteral("pw"), records));
    const QString pdf = path(QStringLiteral("full.pdf"));
    const Result result = runTool(QStringList{ QStringLiteral("print"), test, pdf } + options);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);

    // Enough pages to show that the questions were broken over many of them; otherwise the check
    // below would prove little.
    QVERIFY(PdfText::pageCount(pdf) > 10);
    const QString problem = wholeOnPages(pdf, records);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (options.contains(QStringLiteral("--key"))) {
        const QString text = PdfText::text(pdf);
        // The four cover different shapes: 1 has two answers and 10 possible points; 3 has a gap
        // and 20; 252 has a gap, the long text and 20; 253 has four answers without a gap and 20.
        // The gap goes in at position 1, so slot 0 holds an answer worth 10 points in each.
        for (int k : { 1, 3, 252, 253 }) {
            const QString missing
                = PdfText::missingInOrder(text,
                                          { numbered(k).slots[0].textValue(), "10 points",
                                            QStringLiteral("Greatest possible points: %1")
                                                .arg(SumOfPositivePoints({ numbered(k) }, 1)) });
            QVERIFY2(missing.isEmpty(), qPrintable(QString::number(k) + ": " + missing));
        }
    }
}

void TestPrintCommand::longestTexts_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("question sheet") << QStringList();
    QTest::newRow("answer key on Letter") << QStringList{ "--key", "--page-size", "Letter" };
}

void TestPrintCommand::longestTexts()
{
    QFETCH(QStringList, options);
    // Every field as full as it goes; one answer a single word the width of its field.
    auto words = [](int length, const QString &seed) {
        // Every word carries the length reached so far, as in Title0 Title7 Title14, so words
        // within a field differ. The text is cut one short and closed with a full stop, which
        // makes it exactly as long as asked.
        QString text;
        while (text.size() < length)
            text += seed + QString::number(text.size()) + QLatin1Char(' ');
        return text.left(length - 1) + QLatin1Char('.');
    };
    const QString title = words(150, QStringLiteral("Title"));
    // The two lines and the break between them are meant to fill the field exactly. The comparison
    // below checks this, as storedLength decides how much the break takes up.
    const QString notes = words(120, QStringLiteral("note")) + QLatin1Char('\n')
        + words(134, QStringLiteral("more"));
    QCOMPARE(storedLength(notes), TestFormat::QuestionWidth);
    QVector<TestRecord> records;
    for (int k = 1; k <= 12; ++k) {
        QList<Answer> answers;
        // Every slot is used, so the blocks are as tall as they get. The third answer is 150 times
        // W with no blank to break at: the layout has to break within the word, or it runs off the
        // paper and the placing check reports it.
        for (int i = 0; i < TestFormat::AnswerCount; ++i)
            answers.append({ i == 2 ? QString(150, QLatin1Char('W'))
                                    : words(150, QStringLiteral("q%1a%2w").arg(k).arg(i)),
                             100 });
        records.append(question(k, words(256, QStringLiteral("q%1w").arg(k)), answers));
    }
    const QString test = path(QStringLiteral("longest.tst"));
    QVERIFY(PrintFixture::writeTest(test, title, notes, QStringLiteral("pw"), records));
    const QString pdf = path(QStringLiteral("longest.pdf"));
    const Result result = runTool(QStringList{ QStringLiteral("print"), test, pdf } + options);
    QCOMPARE(result.exitCode, 0);

    // The notes are looked for line by line and on the first page only, where the heading belongs.
    const QString heading = PdfText::missingInOrder(
        PdfText::text(pdf, 1), { title, notes.section('\n', 0, 0), notes.section('\n', 1) });
    QVERIFY2(heading.isEmpty(), qPrintable(heading));
    const QString problem = wholeOnPages(pdf, records);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPrintCommand::paper_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("paper");

    // The option is set against the language here and in the next row, A4 with the United States
    // and Letter with Germany, so a pass shows that the option wins.
    QTest::newRow("A4") << QStringList{ "--page-size", "A4" } << QStringList{ "LANG=en_US.UTF-8" }
                        << "(A4)";
    QTest::newRow("Letter") << QStringList{ "--page-size", "Letter" }
                            << QStringList{ "LANG=de_DE.UTF-8" } << "(letter)";
    QTest::newRow("letter case") << QStringList{ "--page-size", "letter" } << QStringList()
                                 << "(letter)";
    QTest::newRow("the United States")
        << QStringList() << QStringList{ "LANG=en_US.UTF-8" } << "(letter)";
    // French is spoken here, yet the paper is Letter: the country in the setting decides, not the
    // language.
    QTest::newRow("Canada") << QStringList() << QStringList{ "LANG=fr_CA.UTF-8" } << "(letter)";
    QTest::newRow("Germany") << QStringList() << QStringList{ "LANG=de_DE.UTF-8" } << "(A4)";
    QTest::newRow("Britain") << QStringList() << QStringList{ "LANG=en_GB.UTF-8" } << "(A4)";
    // Without a country to go by, and likewise with nothing set at all, the paper is A4.
    QTest::newRow("no country") << QStringList() << QStringList{ "LANG=C" } << "(A4)";
    QTest::newRow("nothing set") << QStringList() << QStringList() << "(A4)";
    // The two settings ask for different papers, so the result tells which was used. The next row
    // does the same for LC_ALL, giving the order LC_ALL, LC_PAPER, LANG.
    QTest::newRow("the paper setting before the language")
        << QStringList() << QStringList{ "LANG=en_US.UTF-8", "LC_PAPER=de_DE.UTF-8" } << "(A4)";
    QTest::newRow("LC_ALL before all")
        << QStringList() << QStringList{ "LC_ALL=en_US.UTF-8", "LC_PAPER=de_DE.UTF-8" }
        << "(letter)";
}

void TestPrintCommand::paper()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, environment);
    QFETCH(QString, paper);
    const QString pdf = path(QStringLiteral("paper.pdf"));
    const Result result = runTool(QStringList{ QStringLiteral("print"), m_capitals, pdf } + options,
                                  localeEnvironment(environment));
    QCOMPARE(result.exitCode, 0);
    // pdfinfo ends this line with the name of a paper it knows, as in "612 x 792 pts (letter)", so
    // the name is compared and not the measures.
    const QString size = PdfText::info(pdf, QStringLiteral("Page size"));
    QVERIFY2(size.endsWith(paper), qPrintable(size));
}

void TestPrintCommand::refusals_data()
{
    // Exit code 2 stands for a command turned down for its arguments, 1 for a file or folder that
    // could not be read or written as asked.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // <test>, <out>, <other> and <dir> stand for a test, the PDF, another test and a folder.
    QTest::newRow("no files") << QStringList{ "print" } << 2 << "takes two arguments";
    QTest::newRow("one file") << QStringList{ "print", "<test>" } << 2 << "takes two arguments";
    QTest::newRow("three files") << QStringList{ "print", "<test>", "<out>", "<out>" } << 2
                                 << "takes two arguments";
    QTest::newRow("unknown option")
        << QStringList{ "print", "<test>", "<out>", "--colour" } << 2 << "Unknown option";
    QTest::newRow("other paper") << QStringList{ "print", "<test>", "<out>", "--page-size", "A3" }
                                 << 2 << "unknown page size \"A3\"";
    QTest::newRow("paper missing")
        << QStringList{ "print", "<test>", "<out>", "--page-size" } << 2 << "page-size";
    // Swapping or repeating file names must not cost anyone a test, so an existing test file is
    // refused as the output; the bytes of both tests are compared after the run.
    QTest::newRow("over the test itself")
        << QStringList{ "print", "<test>", "<test>" } << 2 << "is a test file";
    QTest::newRow("over another test")
        << QStringList{ "print", "<test>", "<other>" } << 2 << "is a test file";
    QTest::newRow("missing test") << QStringList{ "print", "<dir>/missing.tst", "<out>" } << 1
                                  << "cannot print";
    QTest::newRow("not a test") << QStringList{ "print", "<dir>/plain.txt", "<out>" } << 1
                                << "not a Test File";
    QTest::newRow("a folder") << QStringList{ "print", "<dir>", "<out>" } << 1 << "folder";
    // The file is only a header that claims 300 questions, with no records after it.
    QTest::newRow("too many questions")
        << QStringList{ "print", "<dir>/huge.tst", "<out>" } << 1 << "300 questions";
    QTest::newRow("no such folder for the PDF")
        << QStringList{ "print", "<test>", "<dir>/none/out.pdf" } << 1 << "cannot write";
    QTest::newRow("a folder for the PDF")
        << QStringList{ "print", "<test>", "<dir>" } << 1 << "cannot write";
}

void TestPrintCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    // Each row gets a folder of its own, so the files counted and compared at the end are not
    // touched by other rows.
    QTemporaryDir dir;
    const QString test = dir.filePath(QStringLiteral("test.tst"));
    const QString other = dir.filePath(QStringLiteral("other.tst"));
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QVERIFY(QFile::copy(m_capitals, test));
    QVERIFY(QFile::copy(m_capitals, other));
    // Something is already at the output path, so a refusal that had first emptied or replaced the
    // file would be noticed.
    QFile old(out);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older PDF");
    // Closing writes the buffered bytes out before the tool, another process, looks at the file.
    old.close();
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("no test here\n");
    plain.close();
    QFile huge(dir.filePath(QStringLiteral("huge.tst")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(MakeHeaderRecord(300, QString(), QStringLiteral("pw"), 0, QStringLiteral("Huge"))
                   .toBytes());
    huge.close();

    // Each place holder stands at the start of its argument; a folder's random name may hold
    // any letters, so nothing is replaced inside a path once put in.
    const QList<QPair<QString, QString>> places{
        { "<test>", test }, { "<other>", other }, { "<out>", out }, { "<dir>", dir.path() }
    };
    QStringList resolved;
    for (QString argument : arguments) {
        for (const auto &[holder, value] : places) {
            // Only the start is replaced and the rest kept: "<dir>/none/out.pdf" becomes the
            // folder's path with /none/out.pdf after it. Words such as print match no holder and
            // pass unchanged.
            if (argument.startsWith(holder)) {
                argument = value + argument.mid(holder.size());
                break;
            }
        }
        resolved.append(argument);
    }
    // Both tests are copies of the same file, so this one snapshot serves for comparing either of
    // them afterwards.
    const QByteArray testBefore = contents(test);
    const Result result = runTool(resolved);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.startsWith(QLatin1String("quizzano: ")), qPrintable(result.err));
    QVERIFY2(result.err.contains(message, Qt::CaseInsensitive), qPrintable(result.err));
    // Messages belong on the error output; nothing may reach the standard one when the command is
    // refused.
    QCOMPARE(result.out, QString());
    QCOMPARE(contents(out), QByteArray("an older PDF"));
    QCOMPARE(contents(test), testBefore);
    QCOMPARE(contents(other), testBefore);
    // The five are test.tst, other.tst, out.pdf, plain.txt and huge.tst. A sixth would be
    // something that the refused command left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 5);
}

void TestPrintCommand::help()
{
    // Help that was asked for is no error: it goes to the standard output with exit code 0.
    const Result own = runTool({ QStringLiteral("print"), QStringLiteral("--help") });
    QCOMPARE(own.exitCode, 0);
    QCOMPARE(own.err, QString());
    QVERIFY(own.out.startsWith(QLatin1String("Usage: quizzano print TEST.tst OUT.pdf")));
    QVERIFY(own.out.contains(QLatin1String("--page-size A4|Letter")));

    const Result general = runTool({ QStringLiteral("--help") });
    QCOMPARE(general.exitCode, 0);
    QVERIFY(general.out.contains(QLatin1String("print TEST.tst OUT.pdf")));
}

void TestPrintCommand::noDisplayNeeded()
{
    // Print lays pages out on the offscreen platform whatever the environment asks for; the
    // other commands start no platform at all, so an unusable one does not stop them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these three gone, neither an X server nor a Wayland compositor can be found through the
    // environment.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // The xcb plugin cannot start without a display, so the command would fail here if it followed
    // this setting.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString pdf = path(QStringLiteral("headless.pdf"));
    const Result printed = runTool({ QStringLiteral("print"), m_capitals, pdf }, environment);
    QCOMPARE(printed.err, QString());
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(PdfText::pageCount(pdf), 1);

    // A Qt Gui program stops at its start when its platform does not exist, so a clean run of info
    // shows that it starts none.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const Result info = runTool({ QStringLiteral("info"), m_capitals }, environment);
    QCOMPARE(info.err, QString());
    QCOMPARE(info.exitCode, 0);
    QVERIFY(info.out.startsWith(QLatin1String("Title: Capitals of Europe")));
}

void TestPrintCommand::fontsEmbedded()
{
    // Without a single font on the system the sheet still prints in its own face, embedded.
    QTemporaryDir cache;
    QFile config(path(QStringLiteral("no-fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The configuration names no font folder, so fontconfig finds no fonts. The cache goes to a
    // temporary folder and leaves the user's own alone.
    config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + cache.path().toUtf8()
                 + "</cachedir></fontconfig>\n");
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This file takes the place of the system's configuration, so none of the installed fonts come
    // in by that way.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());

    const QString pdf = path(QStringLiteral("fonts.pdf"));
    const Result result = runTool(
        { QStringLiteral("print"), m_capitals, pdf, QStringLiteral("--key") }, environment);
    QCOMPARE(result.exitCode, 0);
    // pdffonts begins with two lines, the column names and a rule; the fonts follow, one to a
    // line.
    const QStringList lines = PdfText::run(QStringLiteral("pdffonts"), { pdf })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    // Without this, a PDF that lists no fonts would pass the loop below unchecked.
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 6, qPrintable(line));
        QVERIFY2(columns.first().startsWith(QLatin1String("DejaVuSans")), qPrintable(line));
        // The columns are counted from the end, because a font's type may itself contain a blank,
        // as in "CID TrueType". The last five are embedded, subset, Unicode and the two numbers of
        // the object ID, so the fifth from the end says whether the font is embedded.
        QVERIFY2(columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(line));
    }
    // The ticked box must come back as a character too, which shows that the sheet's own face
    // supplies the marks as well as the letters.
    const QString missing = PdfText::missingInOrder(
        PdfText::text(pdf), { KeyMark + " a. Paris 37 points", "Page 1 of 1" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// The test itself needs no windows: a QCoreApplication is enough, since the printing happens in
// the tool's process.
QTEST_GUILESS_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
