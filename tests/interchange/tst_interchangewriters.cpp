// What the writers put out, read back by this system's readers and by other tools (xmllint,
// unzip): every text and point through QTI, fractions and moved answers through Moodle XML and
// GIFT, the questions Aiken can hold.
#include "aiken.h"
#include "gift.h"
#include "moodlexml.h"
#include "qti.h"
#include "testexport.h"
#include "testimport.h"
#include "ziparchive.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Interchange;

namespace {

// One answer for question() below: the position it takes in the record, counted from 0, its text
// in UTF-8, and its points. Naming the position lets a sample leave gaps.
struct A
{
    int slot;
    const char *text;
    int points;
};

// Builds a record from the listed answers only; positions not listed stay as a new TestRecord has
// them. The position is used as an index without a check, so it has to be below
// TestFormat::AnswerCount. The member name slots compiles only where Qt's macro of that name is
// not defined, and the class below writes Q_SLOTS accordingly.
TestRecord question(int number, const QString &text, std::initializer_list<A> answers)
{
    TestRecord r;
    r.number = qint16(number);
    r.setText(text);
    for (const A &a : answers) {
        r.slots[a.slot].setText(QString::fromUtf8(a.text));
        r.slots[a.slot].points = qint16(a.points);
    }
    return r;
}

// The shapes a test takes: gaps, an answer typed empty, line breaks and blanks, markup and
// every character GIFT escapes, negative points, a question without positive points.
QVector<TestRecord> sampleQuestions()
{
    // The tests rely on these numbers. Positive points add up to 10, 10, 7 + 13 = 20 and 0, which
    // gives the percentages expected later. Question 1 skips position 2, so Marseille is answer d,
    // and question 4 starts at position 1, so its wrong answer is b.
    return {
        question(1, "What is the capital of France?",
                 { { 0, "Paris", 10 }, { 1, "Lyon", -5 }, { 3, "Marseille", -5 } }),
        question(
            2, "Which rivers flow\nthrough Vienna  or Budapest?",
            { { 0, "The Danube", 5 }, { 1, "The Wien", 5 }, { 2, "The Seine", 0 }, { 4, "", 0 } }),
        question(3, "Is 1 = 1 {always} : yes # sure? ~ \\ <b>&amp;</b>",
                 { { 0, "a = b ~ c", 7 }, { 1, "{x} #y :z", 13 }, { 2, "none", -20 } }),
        question(4, "Nothing right here", { { 1, "Wrong", -3 }, { 2, "Also nothing", 0 } }),
    };
}

// Questions with no answer, one right or one wrong answer, and one with two.
QVector<TestRecord> fewAnswers()
{
    // The order matters: tests take the first one, two or three questions to get a quiz of which a
    // format can keep nothing. Only question 4 has two answers.
    return {
        question(1, "Left empty by Next", {}),
        question(2, "Tick if true", { { 2, "It is", 10 } }),
        question(3, "Only a wrong one", { { 0, "No", -5 } }),
        question(4, "Capital of France?", { { 0, "Paris", 10 }, { 3, "Lyon", 0 } }),
    };
}

// The title has an ampersand, which XML must escape, and the notes have a line break and a double
// blank, which a careless writer or reader would lose.
Quiz sampleQuiz()
{
    return TestExport::toQuiz(QStringLiteral("Capitals & rivers"),
                              QStringLiteral("Two lines\nof notes  with blanks."),
                              sampleQuestions());
}

// What a reader gives back, as test records, without any of the file's own places.
TestImport::Result reimport(const QByteArray &bytes)
{
    // No format is passed on, so the import has to recognise it from the bytes. A title of
    // "fallback" in the result shows that the file itself carried none.
    TestImport::Options options;
    options.fallbackTitle = QStringLiteral("fallback");
    return TestImport::importBytes(bytes, options);
}

// Question and answer texts in one line, without positions or points: "What is the capital of
// France? | Paris | Lyon | Marseille" comes out the same whether Marseille is at position 3 or has
// moved up to 2. That makes it the comparison for formats that close gaps and turn points into
// percentages.
QString texts(const TestRecord &r)
{
    QStringList parts{ trimBlanks(r.textValue()) };
    for (int i = 0; i < TestFormat::AnswerCount; ++i) {
        if (!r.slots[i].isEmptyAnswer())
            parts.append(trimBlanks(r.slots[i].textValue()));
    }
    return parts.join(QStringLiteral(" | "));
}

bool hasTool(const char *name)
{
    // findExecutable searches the PATH and returns an empty string when nothing is found.
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// Runs a tool on files; its exit code, with what it printed on failure.
int runTool(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    // Error messages go into the same stream as normal output, so one readAll() below gets both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False when the program did not start or has not ended after 30 seconds. The -1 then differs
    // from the 0 the tests expect, and output is left as it was.
    if (!process.waitForFinished(30000))
        return -1;
    *output = QString::fromUtf8(process.readAll());
    return process.exitCode();
}

// A record as "question | answer | *right answer": the answers with text, those with positive
// points marked.
QString keyed(const TestRecord &r)
{
    // Unlike texts(), this shows which answers are right, which is what Aiken keeps. The size of
    // the points does not show: 100 and 50 both give "*", while 0 and -5 give no mark.
    QStringList parts{ trimBlanks(r.textValue()) };
    for (int i = 0; i < TestFormat::AnswerCount; ++i) {
        if (!r.slots[i].isEmptyAnswer())
            parts.append((r.slots[i].points > 0 ? QStringLiteral("*") : QString())
                         + trimBlanks(r.slots[i].textValue()));
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

// Lets QVector<TestRecord> be a column of test data in aikenReadBack_data(). The macro belongs in
// the global namespace, after the unnamed one is closed, and before the first use of the type.
Q_DECLARE_METATYPE(TestRecord)

class TestInterchangeWriters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // test -> QTI -> test keeps every record byte for byte (texts, points, empty positions),
    // and the second package is the first one, byte for byte.
    void qtiKeepsEverything()
    {
        const Quiz quiz = sampleQuiz();
        const TestExport::Result first = TestExport::write(quiz, Format::Qti);
        QVERIFY2(first.ok(), qPrintable(first.error));
        // QTI takes points of any size and empty positions, so there is nothing to report, neither
        // here nor on the way back.
        QVERIFY(first.report.isEmpty());
        const TestImport::Result back = reimport(first.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n') + back.error));
        QVERIFY2(back.report.isEmpty(), qPrintable(back.report.join('\n')));
        QCOMPARE(back.title, quiz.title);
        QCOMPARE(back.notes, quiz.notes);
        const QVector<TestRecord> original = sampleQuestions();
        // The sizes come first: a failed QCOMPARE leaves the test, so the loop never asks for a
        // question that is not there.
        QCOMPARE(back.questions.size(), original.size());
        // Records are compared as a whole, and the message shows the texts. If the printed texts
        // look right, the difference is in the points or the positions.
        for (int q = 0; q < original.size(); ++q)
            QVERIFY2(back.questions.at(q) == original.at(q),
                     qPrintable(texts(back.questions.at(q))));
        // The second package is made from what was read back, not from the original quiz.
        const TestExport::Result second = TestExport::write(
            TestExport::toQuiz(back.title, back.notes, back.questions), Format::Qti);
        // This also requires the writer to put in nothing that changes from one run to the next,
        // such as the current time or a random identifier.
        QCOMPARE(second.bytes, first.bytes);
    }

    void qtiPackageLayout()
    {
        QString error;
        const QList<ZipArchive::Entry> entries
            = ZipArchive::read(TestExport::write(sampleQuiz(), Format::Qti).bytes, &error);
        QStringList names;
        for (const ZipArchive::Entry &e : entries)
            names.append(e.name);
        // The order of the entries is part of the check. The lines below pick entries by index: 1
        // is the test, 2 the first item and 5 the fourth.
        QCOMPARE(names,
                 QStringList({ "imsmanifest.xml", "test.xml", "items/item1.xml", "items/item2.xml",
                               "items/item3.xml", "items/item4.xml" }));
        const QString item = QString::fromUtf8(entries.at(2).data);
        // Every choice its points; the positive ones are the correct response.
        QVERIFY(item.contains("<mapEntry mapKey=\"A\" mappedValue=\"10\"/>"));
        // The letter follows the position in the record. Position 2 is empty in question 1, so
        // Marseille at position 3 is D below and no C is written for it. Aiken, in contrast,
        // letters the answers anew.
        QVERIFY(item.contains("<mapEntry mapKey=\"B\" mappedValue=\"-5\"/>"));
        QVERIFY(item.contains("<mapEntry mapKey=\"D\" mappedValue=\"-5\"/>"));
        // The indentation is part of the expected text, so a change in how the writer lays out its
        // XML fails here too. The closing tag right after A shows that only the one positive
        // answer is listed.
        QVERIFY(item.contains("<correctResponse>\n      <value>A</value>\n    </correctResponse>"));
        QVERIFY(item.contains("<outcomeDeclaration identifier=\"SCORE\""));
        // In QTI, 0 means no limit on the number of choices. It is written even though question 1
        // has a single right answer.
        QVERIFY(item.contains("maxChoices=\"0\""));
        // The standard template that adds up the mapped points of the chosen answers, which is how
        // the mapEntry values above become the score.
        QVERIFY(item.contains("rptemplates/map_response"));
        const QString test = QString::fromUtf8(entries.at(1).data);
        QVERIFY(test.indexOf("items/item1.xml") < test.indexOf("items/item4.xml"));
        // A question without positive points has no correct response at all.
        QVERIFY(!QString::fromUtf8(entries.at(5).data).contains("correctResponse"));
    }

    void moodleXml()
    {
        const TestExport::Result out = TestExport::write(sampleQuiz(), Format::MoodleXml);
        const QString xml = QString::fromUtf8(out.bytes);
        // The title becomes a category below the course's top one, with the ampersand escaped. The
        // import takes the path off again, as the title check further down shows.
        QVERIFY(xml.contains("<text>$course$/top/Capitals &amp; rivers</text>"));
        // single only for question 1, the one with exactly one positive answer.
        QCOMPARE(xml.count("<single>true</single>"), 1);
        // The count above says there is one such question; its position before the name "Question
        // 2" says that it is the first.
        QVERIFY(xml.indexOf("<single>true</single>") < xml.indexOf("Question 2"));
        // The grade is the sum of the positive points. Only question 3 reaches 20, with 7 + 13.
        QVERIFY(xml.contains("<defaultgrade>20</defaultgrade>"));
        // Moodle accepts only certain fractions, so 35% and 65% move to the nearest ones and are
        // reported. The -5 of 10 in question 1 is exactly -50% and needs no line. Question 4 has
        // no positive sum to divide by, so its -3 is written as -100%.
        QCOMPARE(out.report,
                 QStringList({
                     // 7 of 20 is 35 %, 13 of 20 is 65 %, -20 is -100 %
                     "question 3, answer a: 7 of 20 points is 35%, written as 33.33333%",
                     "question 3, answer b: 13 of 20 points is 65%, written as 66.66667%",
                     "question 4, answer b: -3 points in a question without positive points, "
                     "written as -100%",
                 }));
        const TestImport::Result back = reimport(out.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n')));
        QCOMPARE(back.title, QStringLiteral("Capitals & rivers"));
        QCOMPARE(back.notes, QStringLiteral("Two lines\nof notes  with blanks."));
        const QVector<TestRecord> original = sampleQuestions();
        // Only the texts are compared, since the points have become percentages and gaps may have
        // closed.
        for (int q = 0; q < original.size(); ++q)
            QCOMPARE(texts(back.questions.at(q)), texts(original.at(q)));
        // Points come back as the percentages.
        QCOMPARE(back.questions.at(0).slots[0].points, qint16(100));
        // -5 out of a positive sum of 10 is -50%. The 33.33333% of the next check becomes a whole
        // 33, because a record holds points as integers.
        QCOMPARE(back.questions.at(0).slots[1].points, qint16(-50));
        QCOMPARE(back.questions.at(2).slots[0].points, qint16(33));
    }

    void gift()
    {
        const TestExport::Result out = TestExport::write(sampleQuiz(), Format::Gift);
        const QString gift = QString::fromUtf8(out.bytes);
        // The category line has to come first, followed by the notes, each of their lines as a
        // comment of its own. The ampersand stays as it is here, since GIFT is not XML.
        QVERIFY(gift.startsWith("$CATEGORY: $course$/top/Capitals & rivers\n// Two lines\n"
                                "// of notes  with blanks.\n"));
        // The one right answer gets "=" and the wrong ones "~" with their share, -5 of 10 as -50%.
        // The gap between Lyon and Marseille leaves no trace.
        QVERIFY(gift.contains("::Question 1::What is the capital of France? {\n=Paris\n"
                              "~%-50%Lyon\n~%-50%Marseille\n}"));
        // Braces, the hash and the colon have a meaning in GIFT, so within a text each gets a
        // backslash.
        QVERIFY(gift.contains("\\{x\\} \\#y \\:z"));
        // Only the number of lines is checked here; moodleXml() spells out its own three for the
        // same sample.
        QCOMPARE(out.report.size(), 3);
        const TestImport::Result back = reimport(out.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n')));
        QCOMPARE(back.title, QStringLiteral("Capitals & rivers"));
        // The notes come back from the comment lines, with the line break and the double blank
        // intact.
        QCOMPARE(back.notes, QStringLiteral("Two lines\nof notes  with blanks."));
        const QVector<TestRecord> original = sampleQuestions();
        QCOMPARE(back.questions.size(), original.size());
        for (int q = 0; q < original.size(); ++q)
            QCOMPARE(texts(back.questions.at(q)), texts(original.at(q)));
        // Question 2 has two right answers of 5 points each, so each is worth 5 of 10, that is
        // 50%.
        QCOMPARE(back.questions.at(1).slots[0].points, qint16(50));
    }

    // The category line carries the title as it is: GIFT readers take that line without
    // undoing escapes, so a backslash written there would come back as part of the title.
    void giftTitleOnTheCategoryLine_data()
    {
        // Each row gives a title and the exact first line expected for it; the test then checks
        // that the same title comes back.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("colon") << "Physik: Kräfte"
                               << "$CATEGORY: $course$/top/Physik: Kräfte";
        // All of the characters that are escaped inside a question stand here without a backslash.
        QTest::newRow("every escaped character")
            << "Sets {1, 2} = a ~ b # c \\ d"
            << "$CATEGORY: $course$/top/Sets {1, 2} = a ~ b # c \\ d";
        // A slash separates categories, so one that belongs to the title is doubled. At the start
        // of the title a blank is put before it, as "top/" followed directly by "//" would make it
        // unclear which slash is the separator. The blank is gone again after the import.
        QTest::newRow("leading slash") << "/r/ quiz"
                                       << "$CATEGORY: $course$/top/ //r// quiz";
        QTest::newRow("slash") << "Klasse 5/6"
                               << "$CATEGORY: $course$/top/Klasse 5//6";
    }

    void giftTitleOnTheCategoryLine()
    {
        QFETCH(QString, title);
        QFETCH(QString, line);
        const Quiz quiz = TestExport::toQuiz(title, QString(), { sampleQuestions().at(0) });
        const TestExport::Result out = TestExport::write(quiz, Format::Gift);
        // section() with 0, 0 gives the first line alone. It is compared whole, so anything added
        // after the title fails.
        QCOMPARE(QString::fromUtf8(out.bytes).section(u'\n', 0, 0), line);
        const TestImport::Result back = reimport(out.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n')));
        QCOMPARE(back.title, title);
    }

    // GIFT has multiple choice only from two answers on ("{}" is an essay, "{=x}" a short
    // answer): a question with fewer is left out and named, not turned into another type.
    void giftQuestionsWithFewerThanTwoAnswers()
    {
        const QVector<TestRecord> original = fewAnswers();
        const Quiz quiz = TestExport::toQuiz(QStringLiteral("Few"), QString(), original);
        const TestExport::Result out = TestExport::write(quiz, Format::Gift);
        QVERIFY2(out.ok(), qPrintable(out.error));
        QCOMPARE(out.report,
                 QStringList({
                     "question 1: no answer; GIFT holds multiple choice with two answers or "
                     "more, left out",
                     "question 2: one answer; GIFT holds multiple choice with two answers or "
                     "more, left out",
                     "question 3: one answer; GIFT holds multiple choice with two answers or "
                     "more, left out",
                 }));
        const QString gift = QString::fromUtf8(out.bytes);
        // "{\n}" is how a question without answers would look in the layout the writer uses, and
        // readers would take it for an essay.
        QVERIFY2(!gift.contains("{\n}") && !gift.contains("::Question 2::"), qPrintable(gift));
        const TestImport::Result back = reimport(out.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n')));
        // The reader has nothing to report about this file: the questions were left out when
        // writing, not dropped when reading.
        QCOMPARE(back.report, QStringList());
        QCOMPARE(back.questions.size(), 1);
        // Index 3 is question 4, the only one with two answers.
        QCOMPARE(texts(back.questions.at(0)), texts(original.at(3)));

        // The first two questions have no answer and one answer. With both left out nothing
        // remains, and the export fails instead of giving an empty file.
        const Quiz none = TestExport::toQuiz(QStringLiteral("Few"), QString(), original.mid(0, 2));
        QVERIFY(!TestExport::write(none, Format::Gift).ok());
    }

    // Moodle's multiple choice refuses a question with fewer than two answers (and its import
    // stops at it), and a QTI choiceInteraction holds at least one choice: such questions are
    // left out and named, the others keep their numbers, and with none left nothing is written.
    void questionsWithTooFewAnswers_data()
    {
        // The format travels as an int, and the test turns it back with Format(format), so the
        // enumeration needs no registration as a metatype.
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("noneLeftOf"); // the first questions, of which none can be kept
        QTest::addColumn<QString>("noneLeft");

        QTest::newRow("Moodle XML: two answers or more")
            << int(Format::MoodleXml)
            << QStringList{ "question 1: no answer; Moodle XML holds multiple choice with two "
                            "answers or more, left out",
                            "question 2: one answer; Moodle XML holds multiple choice with two "
                            "answers or more, left out",
                            "question 3: one answer; Moodle XML holds multiple choice with two "
                            "answers or more, left out" }
            << QStringList{ "Capital of France? | Paris | Lyon" } << 3
            << "no question has two answers or more, which Moodle XML needs for multiple choice";
        // Moodle reads Aiken into its multiple choice too. Question 2 has its one right
        // answer, so the refusal names what else Aiken needs.
        QTest::newRow("Aiken: two answers or more, with text")
            << int(Format::Aiken)
            << QStringList{ "question 1: 0 answers with positive points; Aiken holds questions "
                            "with exactly one, left out",
                            "question 2: one answer; Aiken holds multiple choice with two answers "
                            "or more, left out",
                            "question 3: 0 answers with positive points; Aiken holds questions "
                            "with exactly one, left out",
                            "question 4: Aiken keeps which answer is right, not the points (nor "
                            "any other question's)" }
            << QStringList{ "Capital of France? | Paris | Lyon" } << 3
            << "no question with exactly one answer with positive points can be written: "
               "Aiken needs text in the question and in two answers or more, the right one "
               "among them";
        // QTI is content with one answer, right or wrong, so only question 1 goes. The empty quiz
        // is therefore made from just the first question; with two, "Tick if true" would be kept.
        QTest::newRow("QTI 2.1: one answer or more")
            << int(Format::Qti)
            << QStringList{ "question 1: no answer; QTI 2.1 holds multiple choice with one answer "
                            "or more, left out" }
            << QStringList{ "Tick if true | It is", "Only a wrong one | No",
                            "Capital of France? | Paris | Lyon" }
            << 1 << "no question has an answer, which QTI 2.1 needs for multiple choice";
    }
    void questionsWithTooFewAnswers()
    {
        QFETCH(int, format);
        QFETCH(QStringList, report);
        QFETCH(QStringList, kept);
        QFETCH(int, noneLeftOf);
        QFETCH(QString, noneLeft);
        const QVector<TestRecord> original = fewAnswers();
        const Quiz quiz = TestExport::toQuiz(QStringLiteral("Few"), QString(), original);
        const TestExport::Result out = TestExport::write(quiz, Format(format));
        QVERIFY2(out.ok(), qPrintable(out.error));
        QCOMPARE(out.report, report);
        // The count is of the questions written, not of those in the quiz: 1 for Moodle XML and
        // Aiken, 3 for QTI.
        QCOMPARE(out.written, int(kept.size()));
        const TestImport::Result back = reimport(out.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n') + back.error));
        QStringList backTexts;
        for (const TestRecord &r : back.questions)
            backTexts.append(texts(r));
        // Texts in order, so this notices a question that is missing, one too many or moved.
        QCOMPARE(backTexts, kept);

        if (Format(format) == Format::MoodleXml) {
            const QString xml = QString::fromUtf8(out.bytes);
            QCOMPARE(xml.count("type=\"multichoice\""), 1);
            // The only question in the file is still called "Question 4", matching the numbers
            // used in the report.
            QVERIFY2(xml.contains("<text>Question 4</text>"), qPrintable(xml));
        } else if (Format(format) == Format::Qti) {
            // What the schema asks of every item, and a test and manifest that name only the
            // items the package holds.
            QString error;
            const QList<ZipArchive::Entry> entries = ZipArchive::read(out.bytes, &error);
            QStringList names;
            for (const ZipArchive::Entry &e : entries) {
                names.append(e.name);
                // The manifest and the test are no items and have no choices; they are checked
                // after the loop.
                if (!e.name.startsWith("items/"))
                    continue;
                const QString item = QString::fromUtf8(e.data);
                QVERIFY2(item.contains("<simpleChoice") && item.contains("<mapEntry"),
                         qPrintable(item));
            }
            // Files are not renumbered to fill the gap: the first item in the package is
            // item2.xml, from question 2.
            QCOMPARE(names,
                     QStringList({ "imsmanifest.xml", "test.xml", "items/item2.xml",
                                   "items/item3.xml", "items/item4.xml" }));
            // Entries 0 and 1 are the manifest and the test, as the list of names just confirmed.
            // A reference to item1 in either would point to a file the package lacks.
            for (int e = 0; e < 2; ++e) {
                const QString document = QString::fromUtf8(entries.at(e).data);
                QVERIFY2(!document.contains("item1"), qPrintable(document));
                QVERIFY2(document.contains("items/item4.xml"), qPrintable(document));
            }
        }

        // The same format with only those first questions of which it can keep none.
        const TestExport::Result none = TestExport::write(
            TestExport::toQuiz(QStringLiteral("Few"), QString(), original.mid(0, noneLeftOf)),
            Format(format));
        QVERIFY(!none.ok());
        QCOMPARE(none.error, noneLeft);
        // A failed export gives no bytes at all, not the beginning of a file.
        QCOMPARE(none.bytes, QByteArray());
    }

    // A test never saved has no title: Moodle would make a category without a name of
    // "$course$/top/", so Moodle XML and GIFT write no category and the questions go where the
    // import puts them. GIFT keeps the notes as comments; Moodle XML has no place for them.
    void untitledTestHasNoCategory_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("report");

        QTest::newRow("Moodle XML")
            << int(Format::MoodleXml)
            << QStringList{ "the notes: Moodle XML keeps them as the description of the test's "
                            "category, and a test without a title has none, left out" };
        // The notes stay in the file as comments, so nothing is lost and the report is empty.
        QTest::newRow("GIFT") << int(Format::Gift) << QStringList();
    }
    void untitledTestHasNoCategory()
    {
        QFETCH(int, format);
        QFETCH(QStringList, report);
        // Two answers, one of them right, so that neither format has a reason to leave the
        // question out.
        const QVector<TestRecord> original
            = { question(1, "Capital of France?", { { 0, "Paris", 10 }, { 1, "Lyon", 0 } }) };
        const TestExport::Result out = TestExport::write(
            TestExport::toQuiz(QString(), QStringLiteral("Unsaved notes"), original),
            Format(format));
        QVERIFY2(out.ok(), qPrintable(out.error));
        QCOMPARE(out.report, report);
        const QString text = QString::fromUtf8(out.bytes);
        // The comparison ignores case to cover both formats at once: "category" in Moodle XML and
        // "$CATEGORY" in GIFT.
        QVERIFY2(!text.contains("$course$") && !text.contains("category", Qt::CaseInsensitive),
                 qPrintable(text));
        // With no category line before them, the notes are the very start of the file.
        if (Format(format) == Format::Gift)
            QVERIFY2(text.startsWith("// Unsaved notes\n"), qPrintable(text));
        const TestImport::Result back = reimport(out.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n') + back.error));
        // The title set in reimport(), which shows that the import found none in the file.
        QCOMPARE(back.title, QStringLiteral("fallback"));
        QCOMPARE(back.questions.size(), 1);
        QCOMPARE(texts(back.questions.at(0)), texts(original.at(0)));
    }

    // An answer whose text begins with "%" keeps its text and its points through GIFT,
    // whichever prefix the answer gets.
    void giftAnswersThatLookWeighted()
    {
        // GIFT writes a weight as "%50%" right after the "=" or "~". An answer "%50%x" would thus
        // be read as the text "x" at 50% unless the writer keeps the two apart. The rows cover a
        // sole right answer, one of two right answers, a wrong one without points and one with
        // negative points.
        const QVector<TestRecord> original = {
            question(1, "Which is a share?", { { 0, "%50%x", 10 }, { 1, "%", 0 } }),
            question(2, "Two right", { { 0, "%25% off", 5 }, { 1, "half", 5 }, { 2, "%y", -5 } }),
        };
        const Quiz quiz = TestExport::toQuiz(QStringLiteral("Shares"), QString(), original);
        const TestExport::Result out = TestExport::write(quiz, Format::Gift);
        const TestImport::Result back = reimport(out.bytes);
        QVERIFY2(back.ok(), qPrintable(back.refusals.join('\n')));
        QCOMPARE(back.questions.size(), original.size());
        for (int q = 0; q < original.size(); ++q)
            QCOMPARE(texts(back.questions.at(q)), texts(original.at(q)));
        // 10 of 10 points is 100%. A 50 here would mean that the beginning of the answer had been
        // taken for its weight.
        QCOMPARE(back.questions.at(0).slots[0].points, qint16(100));
        QCOMPARE(back.questions.at(0).slots[1].points, qint16(0));
        QCOMPARE(back.questions.at(1).slots[0].points, qint16(50));
        // -5 out of the positive 5 + 5 is -50%, and its text "%y" is covered by the loop above.
        QCOMPARE(back.questions.at(1).slots[2].points, qint16(-50));
    }

    void aiken()
    {
        const TestExport::Result out = TestExport::write(sampleQuiz(), Format::Aiken);
        // Only question 1 has exactly one right answer. Aiken's letters follow one another, so
        // Marseille, answer d in the record, is written as C. The empty line after ANSWER ends the
        // question.
        QCOMPARE(QString::fromUtf8(out.bytes),
                 QStringLiteral("What is the capital of France?\nA. Paris\nB. Lyon\nC. Marseille\n"
                                "ANSWER: A\n\n"));
        // The loss of points is reported once, at the first question it concerns, and speaks for
        // the others too. Left-out questions each have a line with the number of right answers
        // found.
        QCOMPARE(out.report,
                 QStringList({
                     "question 1: Aiken keeps which answer is right, not the points (nor any "
                     "other question's)",
                     "question 2: 2 answers with positive points; Aiken holds questions with "
                     "exactly one, left out",
                     "question 3: 2 answers with positive points; Aiken holds questions with "
                     "exactly one, left out",
                     "question 4: 0 answers with positive points; Aiken holds questions with "
                     "exactly one, left out",
                 }));
        // Question 4 has no right answer, hence this wording. A quiz that does have a question
        // with exactly one right answer, but cannot write it for another reason, gets the longer
        // message in questionsWithTooFewAnswers_data().
        const Quiz none = TestExport::toQuiz("t", "", { sampleQuestions().at(3) });
        QCOMPARE(TestExport::write(none, Format::Aiken).error,
                 QStringLiteral("no question has exactly one answer with positive points, which "
                                "is all Aiken holds"));
    }

    // What Aiken cannot hold on a line of its own is left out, and what is written reads back
    // as it stands and as an editor leaves it with the blanks at the line ends cut.
    void aikenReadBack_data()
    {
        QTest::addColumn<QVector<TestRecord>>("questions");
        QTest::addColumn<QString>("aiken");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<QStringList>("readBack");
        // A question Aiken can hold, numbered 2 and placed after the one under test. With it the
        // export succeeds even when the first question is left out. Its points of 100 and 0 lose
        // nothing, so it adds no line to the report.
        const TestRecord france
            = question(2, "Capital of France?", { { 0, "Paris", 100 }, { 1, "Lyon", 0 } });
        const QString franceAiken = QStringLiteral("Capital of France?\nA. Paris\nB. Lyon\n"
                                                   "ANSWER: A\n\n");
        // The report uses the letters of the record and the file its own: the empty answer is b in
        // the report, while Paris, at position 3 in the record, becomes B in the file.
        QTest::newRow("an empty answer before the right one")
            << QVector<TestRecord>{ question(
                   1, "Capital of France?",
                   { { 0, "Lyon", 0 }, { 1, "", 0 }, { 3, "Paris", 100 } }) }
            << QStringLiteral("Capital of France?\nA. Lyon\nB. Paris\nANSWER: B\n\n")
            << QStringList{ "question 1, answer b: no text, left out" }
            << QStringList{ "Capital of France? | Lyon | *Paris" };
        // Blanks alone or a line break alone count as no text. The -5 on answer c still brings the
        // line about points, although that answer is not written; all the other points here are
        // 100 or 0.
        QTest::newRow("answers of blanks and of a line break")
            << QVector<TestRecord>{ question(
                   1, "Capital of Italy?",
                   { { 0, "Rome", 100 }, { 2, "   ", -5 }, { 3, "\n", 0 }, { 4, "Milan", 0 } }) }
            << QStringLiteral("Capital of Italy?\nA. Rome\nB. Milan\nANSWER: A\n\n")
            << QStringList{ "question 1: Aiken keeps which answer is right, not the points (nor "
                            "any other question's)",
                            "question 1, answer c: no text, left out",
                            "question 1, answer d: no text, left out" }
            << QStringList{ "Capital of Italy? | *Rome | Milan" };
        // The question also has just one answer, but only the missing text is reported: one reason
        // for each question left out.
        QTest::newRow("a question without text")
            << QVector<TestRecord>{ question(1, " ", { { 0, "Paris", 100 } }), france }
            << franceAiken << QStringList{ "question 1: no text, left out" }
            << QStringList{ "Capital of France? | *Paris | Lyon" };
        // Dropping just the blank answer, as in the rows above, would leave a question with no
        // right answer, so the whole question goes.
        QTest::newRow("a right answer without text")
            << QVector<TestRecord>{ question(1, "Which?", { { 0, "No", 0 }, { 1, " ", 100 } }),
                                    france }
            << franceAiken
            << QStringList{ "question 1, answer b: the right answer has no text, the question "
                            "left out" }
            << QStringList{ "Capital of France? | *Paris | Lyon" };
        // Moodle reads Aiken into its multiple choice, which refuses a question of one answer.
        QTest::newRow("one answer with text")
            << QVector<TestRecord>{ question(1, "Capital of Spain?",
                                             { { 0, "Madrid", 100 }, { 1, " ", 0 } }),
                                    france }
            << franceAiken
            << QStringList{ "question 1: one answer; Aiken holds multiple choice with two answers "
                            "or more, left out" }
            << QStringList{ "Capital of France? | *Paris | Lyon" };
        // Braces are ordinary text in Aiken and get no escapes. They are also what GIFT puts
        // around its answers, so this row makes sure that the import still recognises the file as
        // Aiken.
        QTest::newRow("braces in the texts")
            << QVector<TestRecord>{ question(1, "Which set is {1, 2}?",
                                             { { 0, "{}", 0 }, { 1, "{1} and {2}", 100 } }) }
            << QStringLiteral("Which set is {1, 2}?\nA. {}\nB. {1} and {2}\nANSWER: B\n\n")
            << QStringList() << QStringList{ "Which set is {1, 2}? | {} | *{1} and {2}" };
    }
    void aikenReadBack()
    {
        QFETCH(QVector<TestRecord>, questions);
        QFETCH(QString, aiken);
        QFETCH(QStringList, report);
        QFETCH(QStringList, readBack);
        const TestExport::Result out
            = TestExport::write(TestExport::toQuiz("t", "", questions), Format::Aiken);
        QCOMPARE(QString::fromUtf8(out.bytes), aiken);
        QCOMPARE(out.report, report);
        QString cut = QString::fromUtf8(out.bytes);
        // Removes blanks and tabs before each line end, as many editors do on saving. The written
        // text and this one must read back alike.
        cut.replace(QRegularExpression(QStringLiteral("[ \t]+\n")), QStringLiteral("\n"));
        for (const QString &text : { QString::fromUtf8(out.bytes), cut }) {
            const TestImport::Result back = reimport(text.toUtf8());
            // The format was recognised from the content alone, as reimport() passes no hint.
            QCOMPARE(int(back.format), int(Format::Aiken));
            QVERIFY2(back.ok(), qPrintable(back.error + back.refusals.join('\n')));
            QVERIFY2(back.report.isEmpty(), qPrintable(back.report.join('\n')));
            QStringList read;
            for (const TestRecord &r : back.questions)
                read.append(keyed(r));
            QCOMPARE(read, readBack);
        }
    }

    // Other tools read what is written: xmllint finds the XML well formed, unzip the archive
    // sound.
    void otherToolsReadIt()
    {
        // Both tools are needed, so the test is skipped as a whole when either is absent. QSKIP
        // leaves the function, and nothing is written.
        if (!hasTool("xmllint") || !hasTool("unzip"))
            QSKIP("xmllint or unzip is not installed");
        QTemporaryDir dir;
        const QString xml = dir.filePath("moodle.xml");
        const QString zip = dir.filePath("test.zip");
        QFile f(xml);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(TestExport::write(sampleQuiz(), Format::MoodleXml).bytes);
        // The file has to be closed before xmllint opens it, since QFile buffers and part of the
        // text might not be on the disk yet. The same goes for the zip file below.
        f.close();
        QFile z(zip);
        QVERIFY(z.open(QIODevice::WriteOnly));
        z.write(TestExport::write(sampleQuiz(), Format::Qti).bytes);
        z.close();
        QString output;
        // With --noout xmllint parses the file and prints only errors; an exit code of 0 means it
        // is well formed.
        QCOMPARE(runTool("xmllint", { "--noout", xml }, &output), 0);
        QCOMPARE(runTool("unzip", { "-t", zip }, &output), 0);
        // Unpacks into a directory below the temporary one, so everything is removed with dir when
        // the test ends.
        QCOMPARE(runTool("unzip", { "-q", zip, "-d", dir.filePath("package") }, &output), 0);
        QStringList files{ dir.filePath("package/imsmanifest.xml"),
                           dir.filePath("package/test.xml") };
        // One item for each of the four sample questions, all of which QTI can hold.
        for (int i = 1; i <= 4; ++i)
            files.append(dir.filePath(QStringLiteral("package/items/item%1.xml").arg(i)));
        QCOMPARE(runTool("xmllint", QStringList{ "--noout" } + files, &output), 0);
        // The item's text as xmllint reads it: the line break and the kept blanks.
        QCOMPARE(runTool("xmllint",
                         { "--xpath", "string(//*[local-name()='prompt'])",
                           dir.filePath("package/items/item2.xml") },
                         &output),
                 0);
        // The line break is an element without text of its own, so the string value runs "flow"
        // and "through" together. The two blanks are written as no-break spaces, because ordinary
        // ones may be collapsed into one on display. trimmed() takes off the line end xmllint
        // adds.
        QCOMPARE(output.trimmed(),
                 QStringLiteral("Which rivers flowthrough Vienna\u00A0\u00A0or Budapest?"));
    }

    void formatForPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        // The capitals check that the case of the extension does not matter.
        QTest::newRow("xml") << "out/Quiz.XML" << int(Format::MoodleXml);
        QTest::newRow("gift") << "a.gift" << int(Format::Gift);
        // Only the part after the last dot counts, so "b" is not looked at.
        QTest::newRow("zip") << "a.b.zip" << int(Format::Qti);
        QTest::newRow("txt is no format: Aiken only when named") << "a.txt" << int(Format::Unknown);
        QTest::newRow("no extension") << "quiz" << int(Format::Unknown);
    }
    void formatForPath()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        QCOMPARE(int(TestExport::formatForPath(path)), format);
    }
};

// Starts a QCoreApplication without any GUI, so the test runs on a machine without a display. The
// moc output is included after it because the class is declared in this file.
QTEST_GUILESS_MAIN(TestInterchangeWriters)
#include "tst_interchangewriters.moc"
