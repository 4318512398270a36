// The four readers on files shaped as teachers' files are: categories, HTML, entities, CDATA,
// escapes, comments, Windows line ends, a byte-order mark, other question types among the
// multiple-choice ones. Each fixture under data/ was written for these tests.
#include "aiken.h"
#include "datafixture.h"
#include "gift.h"
#include "moodlexml.h"
#include "qti.h"
#include "testimport.h"
#include "ziparchive.h"

#include <QFile>
#include <QTest>

using namespace Interchange;

namespace {

// A question as "text | answer=points | ..." so that a whole quiz compares in one line each.
QStringList shown(const Quiz &quiz)
{
    // Ten significant digits keep -33.33333 whole, where the default of six would print -33.3333.
    // Both values go into one arg call, so a "%2" inside an answer's text is not taken for a
    // placeholder.
    QStringList lines;
    for (const Question &q : quiz.questions) {
        QString line = q.text;
        for (const Answer &a : q.answers)
            line += QStringLiteral(" | %1=%2").arg(a.text, QString::number(a.points, 'g', 10));
        lines.append(line);
    }
    return lines;
}

} // namespace

// The tests hand bytes to a reader and compare two results: the questions, by way of shown(), and
// the report of what was dropped or left out. Where a whole report is compared, its wording, order
// and line numbers all count, so an edit to a fixture that shifts its lines changes the expected
// texts too.
class TestInterchangeReaders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The format travels through the table as an int, so the enum need not be made known to Qt's
    // meta-type system.
    void detect_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        QTest::newRow("Moodle XML with a BOM")
            << fixture("teacher.moodle.xml") << int(Format::MoodleXml);
        QTest::newRow("GIFT with a BOM") << fixture("teacher.gift") << int(Format::Gift);
        QTest::newRow("GIFT in Windows-1252") << fixture("cp1252.gift") << int(Format::Gift);
        QTest::newRow("Aiken") << fixture("teacher.aiken.txt") << int(Format::Aiken);
        QTest::newRow("a QTI item") << fixture("item.qti.xml") << int(Format::Qti);
        // The four signature bytes decide; detection does not try to open the archive, for what
        // follows them here is no zip content.
        QTest::newRow("a zip") << QByteArray("PK\x03\x04rest") << int(Format::Qti);
        QTest::newRow("other XML") << QByteArray("<html><body/></html>") << int(Format::Unknown);
        QTest::newRow("plain prose")
            << QByteArray("Dear class,\nno test today.\n") << int(Format::Unknown);
        QTest::newRow("nothing") << QByteArray() << int(Format::Unknown);
        // Braces inside a comment do not count as an answer block, and what is left is prose.
        QTest::newRow("a GIFT comment hiding a brace")
            << QByteArray("// {=not a question}\nJust text.\n") << int(Format::Unknown);
        // The shape decides, not a brace: Aiken's lettered answers and the ANSWER line after
        // them, GIFT's answers in braces.
        QTest::newRow("Aiken with braces in its texts")
            << QByteArray("Which set is {1, 2}?\nA. {1} and {2}\nB. {}\nANSWER: A\n")
            << int(Format::Aiken);
        // An ANSWER line alone does not make it Aiken, as no lettered answers stand before it.
        QTest::newRow("GIFT with an ANSWER line in a question")
            << QByteArray("Which letter comes first?\nANSWER: A\n{=A ~B}\n") << int(Format::Gift);
        QTest::newRow("GIFT with lettered answers in braces, ANSWER after them")
            << QByteArray("Capital of France? {\n=A. Paris\n~B. Lyon\n}\nANSWER: A\n")
            << int(Format::Gift);
    }
    void detect()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QCOMPARE(int(TestImport::detect(bytes)), format);
    }

    void moodleXml()
    {
        const ReadResult r = MoodleXml::read(fixture("teacher.moodle.xml"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        // "//" in a category path is a slash of the name; the description's HTML is text.
        QCOMPARE(r.quiz.title, QStringLiteral("Europe/Asia quiz"));
        QCOMPARE(r.quiz.notes, QStringLiteral("Two capitals and a river.\nTake your time."));
        // Points are the file's own percentages, not yet rounded to whole points: -33.33333 stays.
        // Entities are decoded, so "<really>" is plain text by now.
        QCOMPARE(shown(r.quiz),
                 QStringList({
                     "What is the capital of France & its largest city? | Paris=100 | Lyon=0 | "
                     "Marseille < Nice=-33.33333",
                     "Which rivers flow through\nVienna or Budapest? | The Danube=50 | "
                     "The Wien=50 | The Seine=-100",
                     "Rome is the capital of Italy <really>. | True=100 | False=0",
                 }));
        // Questions left out are counted too: the essay is question 2, so "Rivers" is question 3
        // although it is the second one kept. The first category became the title without a note;
        // a later one cannot, and is reported.
        QCOMPARE(r.quiz.report,
                 QStringList({
                     "question 1 \"Capital of France\" (line 12): feedback dropped (answer a)",
                     "question 2 \"Describe Paris\" (line 35): a question of type essay, left out",
                     "category \"$course$/top/Rivers\" (line 41): a test has one title, its "
                     "questions join the test",
                     "question 3 \"Rivers\" (line 44): the question's picture or media dropped (1)",
                     "question 3 \"Rivers\" (line 44): the question's attached file dropped (1)",
                     "question 3 \"Rivers\" (line 44): 1 hint dropped",
                 }));
    }

    // Two kinds of failure: XML that does not parse, named with the line where parsing stopped,
    // and sound XML whose root is not a quiz. The first input breaks off on its third line, inside
    // the open name element.
    void moodleXmlMalformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("cut short") << QByteArray("<quiz>\n<question type=\"multichoice\">\n<name>")
                                   << "malformed XML at line 3";
        QTest::newRow("another root") << QByteArray("<assessmentItem/>") << "not a Moodle <quiz>";
        QTest::newRow("mismatched tags")
            << QByteArray("<quiz><question></quiz>") << "malformed XML at line 1";
    }
    void moodleXmlMalformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const ReadResult r = MoodleXml::read(bytes);
        // Only a part is compared, so that the message may add its own details around it.
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
        // The reason goes on in the sentence that tells what was not written.
        QVERIFY2(!r.error.endsWith(QLatin1Char('.')), qPrintable(r.error));
    }

    void gift()
    {
        const ReadResult r = Gift::read(fixture("teacher.gift"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.quiz.title, QStringLiteral("Capitals"));
        // Only the comments after the category line are its notes.
        QCOMPARE(r.quiz.notes, QStringLiteral("Capitals of Europe.\nTake your time."));
        // In the third question the answer block stands inside the sentence and is replaced by
        // five underscores. A true/false question becomes two answers, True first, with 100 points
        // on the right one.
        QCOMPARE(shown(r.quiz),
                 QStringList({
                     "What is the capital of France? | Paris=100 | Lyon=0 | Marseille=-50",
                     // Escaped specials are text; in HTML a line break is white space.
                     "Is 1 = 1 {always} : yes # sure? | Yes~ really=50 | a \\ b=50 | No never=-100",
                     "Grant is _____ in Grant's tomb. | buried=0 | entombed=100 | living=0",
                     "Paris is in France. | True=100 | False=0",
                 }));
        // Dropped feedback still leaves the question in the quiz; the other kinds lose the
        // question itself. The last entry has no question name, so the line alone identifies it.
        QCOMPARE(r.quiz.report,
                 QStringList({
                     "line 8, question \"France\": feedback dropped",
                     "line 14, question \"Escapes\": feedback dropped",
                     "line 25, question \"Short\": a short-answer question, left out",
                     "line 27, question \"Num\": a numerical question, left out",
                     "line 29, question \"Match\": a matching question, left out",
                     "line 34, question \"Essay\": an essay question, left out",
                     "line 36: a description without answers, left out",
                 }));
    }

    // An accented letter stored as a single Windows-1252 byte, as in "café " with 0xE9 before the
    // blank, is not valid UTF-8. The reader has to notice this and decode the bytes the other way,
    // or the text would come out damaged.
    void giftInWindows1252()
    {
        const ReadResult r = Gift::read(fixture("cp1252.gift"));
        QCOMPARE(shown(r.quiz),
                 QStringList({ "Which drink is a café crème? | Coffee=100 | Tea=0" }));
    }

    // Small inputs for one rule of the syntax each. Without a weight, "=" gives 100 points and "~"
    // gives 0, and the answers keep their written order.
    void giftShapes_data()
    {
        QTest::addColumn<QByteArray>("gift");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("answers on one line, no name")
            << QByteArray("Who is buried in Grant's tomb?{~Grant ~Jefferson =no one}")
            << QStringList{ "Who is buried in Grant's tomb? | Grant=0 | Jefferson=0 | no one=100" };
        // Even a lone full stop after the block makes it a missing word, so the gap is marked in
        // the text.
        QTest::newRow("missing word at the end of a sentence")
            << QByteArray("The sun rises in the {=east ~west}.")
            << QStringList{ "The sun rises in the _____. | east=100 | west=0" };
        // The feedback after each "#" must not end up in an answer. FALSE turns the points round
        // but not the order: True still comes first, with 0. The blank line separates the two
        // questions.
        QTest::newRow("TRUE and FALSE with feedback")
            << QByteArray("Snow is black.{FALSE#No.#Yes.}\n\nSnow is white.{TRUE}")
            << QStringList{ "Snow is black. | True=0 | False=100",
                            "Snow is white. | True=100 | False=0" };
        // Compare the escaped question of teacher.gift, whose text is HTML and where a line break
        // is just white space.
        QTest::newRow("moodle format keeps written lines")
            << QByteArray("[moodle]First line\nsecond line{=a ~b}")
            << QStringList{ "First line\nsecond line | a=100 | b=0" };
        QTest::newRow("plain format keeps markup as text")
            << QByteArray("[plain]Is <b> a tag?{=yes ~no}")
            << QStringList{ "Is <b> a tag? | yes=100 | no=0" };
        // A weight between percent signs replaces the default, so "~" can mark an answer that is
        // partly right.
        QTest::newRow("weights on right answers too")
            << QByteArray("Pick two{~%50%a ~%50%b ~%-100%c}")
            << QStringList{ "Pick two | a=50 | b=50 | c=-100" };
        // An arrow alone does not make a matching question. The first block has a "~" answer and
        // is kept as multiple choice; the second consists of "=" pairs with arrows and is missing
        // from the expected list.
        QTest::newRow("arrows in multiple-choice answers")
            << QByteArray("Which reaction?{=2H2 + O2 -> 2H2O ~H2O -> H2 + O}\n\n"
                          "Pairs{=a -> 1 =b -> 2}")
            << QStringList{ "Which reaction? | 2H2 + O2 -> 2H2O=100 | H2O -> H2 + O=0" };
        // The blank line ends the broken question, so the missing brace does not swallow the one
        // after it.
        QTest::newRow("an unclosed brace leaves the question out")
            << QByteArray("Broken {=a ~b\n\nFine{=c ~d}") << QStringList{ "Fine | c=100 | d=0" };
    }
    void giftShapes()
    {
        QFETCH(QByteArray, gift);
        QFETCH(QStringList, questions);
        // Only the questions are compared here; the report on those left out is checked in gift().
        QCOMPARE(shown(Gift::read(gift).quiz), questions);
    }

    // The answer named by the ANSWER line gets 100 points and the others 0. A question whose right
    // answer cannot be told is left out whole, not kept with all its answers at 0.
    void aiken()
    {
        const ReadResult r = Aiken::read(fixture("teacher.aiken.txt"));
        QCOMPARE(shown(r.quiz),
                 QStringList({
                     "What is the capital of France? | Paris=100 | Lyon=0 | Marseille=0",
                     "Which river flows through Vienna? | The Seine=0 | The Danube=100",
                 }));
        QCOMPARE(r.quiz.report,
                 QStringList({
                     "line 12: a question without an ANSWER line, left out",
                     "line 16: ANSWER names \"C\", which is none of its answers, left out",
                 }));
    }

    void qtiItem()
    {
        const ReadResult r = Qti::read(fixture("item.qti.xml"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.quiz.title, QStringLiteral("Unattended Luggage"));
        // The body's text around the interaction, then the prompt; choices missing from the
        // mapping take its default; the inline feedback is no part of the choice.
        QCOMPARE(shown(r.quiz),
                 QStringList({ "Look at the text in the picture.\nWhat does it say? | "
                               "You must stay with your luggage at all times.=1.5 | "
                               "Do not let someone else look after your luggage.=-1 | "
                               "Remember your luggage when you leave.=1 | "
                               "Leave it \u2013 anywhere.=-2" }));
        // The quiz above still holds 1.5 for the first choice, while the report announces 2: the
        // reader passes on the exact value and only tells of the rounding to come.
        QCOMPARE(r.quiz.report,
                 QStringList({
                     "line 2, item \"Unattended Luggage\": the bounds of the item's score "
                     "dropped, each choice keeps its points",
                     "line 2, item \"Unattended Luggage\", choice \"ChoiceA\": 1.5 points "
                     "rounded to 2, as the composer rounds them",
                     "line 2, item \"Unattended Luggage\": feedback dropped",
                     "line 2, item \"Unattended Luggage\": 1 picture or media dropped",
                 }));
    }

    // Points written as letters are named, not taken silently as the default.
    void qtiMappedValueThatIsNoNumber()
    {
        const ReadResult r = Qti::read(QByteArray(
            "<?xml version=\"1.0\"?>\n"
            "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" "
            "identifier=\"i\" title=\"Hand\" adaptive=\"false\" timeDependent=\"false\">"
            "<responseDeclaration identifier=\"R\" cardinality=\"multiple\" "
            "baseType=\"identifier\"><mapping defaultValue=\"-1\">"
            "<mapEntry mapKey=\"A\" mappedValue=\"10\"/>"
            "<mapEntry mapKey=\"B\" mappedValue=\"ten\"/></mapping></responseDeclaration>"
            "<itemBody><choiceInteraction responseIdentifier=\"R\" maxChoices=\"0\">"
            "<prompt>Which?</prompt><simpleChoice identifier=\"A\">a</simpleChoice>"
            "<simpleChoice identifier=\"B\">b</simpleChoice></choiceInteraction></itemBody>"
            "</assessmentItem>\n"));
        QVERIFY2(r.ok(), qPrintable(r.error));
        // "ten" cannot be read as a number, so choice B takes the default of -1. The question is
        // kept and the report names the choice.
        QCOMPARE(shown(r.quiz), QStringList{ "Which? | a=10 | b=-1" });
        QCOMPARE(r.quiz.report,
                 QStringList{ "line 2, item \"Hand\", choice \"B\": the mapped value \"ten\" is "
                              "no number, taken as the mapping's default" });
    }

    // An item of another kind is no error: the read succeeds with an empty quiz, and only the
    // report tells why nothing came in.
    void qtiOtherInteraction()
    {
        const ReadResult r = Qti::read(fixture("textentry.qti.xml"));
        QVERIFY(r.ok());
        QVERIFY(r.quiz.questions.isEmpty());
        QCOMPARE(r.quiz.report,
                 QStringList{ "line 2, item \"Richard III\": a textEntryInteraction, left out" });
    }

    // A package as another tool might make it: no manifest, items in a folder, one of them
    // not a choice; the archive's order is the questions' order.
    void qtiPackageWithoutManifest()
    {
        QString error;
        // The text file is no item and must be passed over without failing the package. "q/b.xml"
        // is put before "q/a.xml", so archive order and alphabetical order differ.
        const QByteArray zip = ZipArchive::write({ { "readme.txt", "not an item" },
                                                   { "q/b.xml", fixture("item.qti.xml") },
                                                   { "q/a.xml", fixture("textentry.qti.xml") } },
                                                 &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const ReadResult r = Qti::read(zip);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.quiz.questions.size(), 1);
        // Within a package the entry's name takes the place of the line number. Only this one
        // entry is looked for, because the item that was read brings notes of its own.
        QVERIFY(r.quiz.report.contains(
            "q/a.xml, item \"Richard III\": a textEntryInteraction, left out"));
    }

    // Each input fails at a later stage than the one before: unpacking the archive, finding an
    // item in it, following the manifest to its test, and parsing deeply nested XML.
    void qtiRefusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // The signature sends these bytes to the zip reader, which then finds no archive behind
        // it.
        QTest::newRow("a damaged zip")
            << QByteArray("PK\x03\x04 this is no archive") << "not a readable zip archive";
        QString e;
        QTest::newRow("a package of no items")
            << ZipArchive::write({ { "notes.txt", "hello" } }, &e) << "holds no QTI item";
        // The manifest is well formed, but the archive holds no entry for the "test.xml" it refers
        // to.
        QTest::newRow("a manifest naming a test that is missing")
            << ZipArchive::write({ { "imsmanifest.xml",
                                     "<manifest><resources><resource type=\"imsqti_test_xmlv2p1\" "
                                     "href=\"test.xml\"/></resources></manifest>" } },
                                 &e)
            << "which the package lacks";
        // 301 elements are opened and none is closed. The depth limit of 256 is passed before the
        // input runs out, so the error is about nesting and not about malformed XML.
        QTest::newRow("elements nested too deep")
            << QByteArray("<assessmentItem>") + QByteArray("<div>").repeated(300)
            << "nested more than 256 deep";
    }
    void qtiRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const ReadResult r = Qti::read(bytes);
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
    }

    // An archive whose entry unpacks to more than the reader takes is refused, whatever sizes
    // it states.
    void qtiZipBomb()
    {
        QString error;
        // One byte over the limit is the smallest entry that has to be refused. A run of equal
        // bytes compresses to a tiny part of its size.
        const QByteArray zip = ZipArchive::write(
            { { "big.xml", QByteArray(ZipArchive::MaxEntrySize + 1, ' ') } }, &error);
        // Proves that the archive itself is small, so its size on disk cannot be the reason for
        // the refusal; only the unpacked size can.
        QVERIFY(zip.size() < 100 * 1024);
        const ReadResult r = Qti::read(zip);
        QVERIFY2(r.error.contains("unpacks to more than 16 MiB"), qPrintable(r.error));
    }
};

// The readers are tested without a window system: this main creates a QCoreApplication, so the
// test also runs on a machine with no display.
QTEST_GUILESS_MAIN(TestInterchangeReaders)
#include "tst_interchangereaders.moc"
