// Import and Export in the composer's document, without a window: Import asks about unsaved
// changes as Open does and makes the imported questions a new, unsaved test; an import that
// would change texts asks first; Export writes the test as it stands.
#include "composerdocument.h"
#include "testfile.h"
#include "testimport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Doc = ComposerDocument;
using Do = ComposerDocument::Step::Do;
using Answer = ComposerDocument::Answer;
using Icon = ComposerDocument::Message::Icon;
using Buttons = ComposerDocument::Message::Buttons;

namespace {

// Compared as a whole, so the CR LF and the four blanks that open the second line count too.
const QString SavePromptText = QStringLiteral("The test you are working on has changed.\r\n"
                                              "    Do you want to save the changes?");

// Three questions, of which a test can hold two: the essay with its empty braces has no answers to
// choose from. The last part of the category path and the comment line come back as the report's
// title and notes.
const char Gift[] = "$CATEGORY: $course$/top/Capitals\n"
                    "// Two questions\n\n"
                    "::France::What is the capital of France? {=Paris ~Lyon ~%-50%Marseille}\n\n"
                    "::Essay::Tell us about Paris.{}\n\n"
                    "Is Rome in Italy?{T}\n";

// Returns the full path of the new file. A failure ends the whole run through qFatal, because the
// QVERIFY macros return without a value and so cannot stand in a function that returns a QString.
// The file is closed when the function returns, so the bytes are on disk before the caller uses
// the path.
QString put(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", name);
    return path;
}

// Puts a question on one line, so that one QCOMPARE covers its text, answers and points, as in "Is
// Rome in Italy? | True=100 | False=0". The index q counts from 0. Empty slots are skipped, so a
// gap between answers does not show here; a test that cares about gaps must look at the slots
// themselves.
QString shown(const QuestionEditor &editor, int q)
{
    const TestRecord r = editor.table().questions().at(q);
    QString line = trimBlanks(r.textValue());
    for (int i = 0; i < 5; ++i) {
        if (!r.slots[i].isEmptyAnswer())
            line += QStringLiteral(" | %1=%2")
                        .arg(trimBlanks(r.slots[i].textValue()))
                        .arg(r.slots[i].points);
    }
    return line;
}

} // namespace

// Lets the enum be a column type for QTest::addColumn and QFETCH. The macro specializes a template
// of Qt's, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Interchange::Format)

class TestComposerInterchange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void importMakesANewUnsavedTest()
    {
        QTemporaryDir dir;
        const QString gift = put(dir, "capitals.gift", Gift);
        Doc doc;
        // A fresh document has no changes to ask about, so the file choice comes at once.
        QCOMPARE(doc.importTest().action, Do::ChooseImportFile);
        const Doc::Step step = doc.importChosen(gift);
        QCOMPARE(step.action, Do::Nothing);
        // Checked before the message is dereferenced: a failed QVERIFY leaves the test function
        // here.
        QVERIFY(step.message);
        QCOMPARE(step.message->icon, Icon::Information);
        // The essay is reported by its line in the file: category 1, comment 2, a blank line,
        // France 4, a blank line, Essay 6.
        QCOMPARE(
            step.message->text,
            QStringLiteral("2 questions imported from %1 (GIFT).\r\n\r\nLeft out or changed:\r\n"
                           "line 6, question \"Essay\": an essay question, left out")
                .arg(gift));
        QCOMPARE(doc.editor().total(), 2);
        QCOMPARE(doc.editor().displayed(), 1);
        // The points are GIFT's percentages: "=" gives 100, a plain "~" gives 0 and "~%-50%" gives
        // -50.
        QCOMPARE(
            shown(doc.editor(), 0),
            QStringLiteral("What is the capital of France? | Paris=100 | Lyon=0 | Marseille=-50"));
        // GIFT's {T} lists no answers; the import makes two of it, with the points on True.
        QCOMPARE(shown(doc.editor(), 1), QStringLiteral("Is Rome in Italy? | True=100 | False=0"));
        // New and unsaved: no file, no password, Save goes through Save As.
        QVERIFY(doc.isChanged());
        QVERIFY(doc.currentPath().isEmpty());
        QVERIFY(!doc.isSaveAvailable());
        QCOMPARE(doc.report().title, QStringLiteral("Capitals"));
        QCOMPARE(doc.report().notes, QStringLiteral("Two questions"));
        QVERIFY(doc.report().password.isEmpty());
        QCOMPARE(doc.saveButton().action, Do::ChooseSaveAsName);
    }

    // The unsaved changes are asked about as Open asks: No goes on, Cancel keeps the test,
    // Yes saves first.
    void importAsksAboutUnsavedChanges()
    {
        QTemporaryDir dir;
        const QString gift = put(dir, "capitals.gift", Gift);
        Doc doc;
        doc.editor().setQuestionText(QStringLiteral("typed"));
        Doc::Step step = doc.importTest();
        QCOMPARE(step.action, Do::Ask);
        QCOMPARE(step.message->text, SavePromptText);
        QCOMPARE(step.message->buttons, Buttons::YesNoCancel);
        // Cancel also ends the import that was waiting, so the next try has to start from
        // importTest again.
        QCOMPARE(doc.answer(Answer::Cancel).action, Do::Nothing);
        QCOMPARE(doc.editor().page().question, QStringLiteral("typed"));

        QCOMPARE(doc.importTest().action, Do::Ask);
        // The typed test has no file yet, so Yes cannot save at once and asks for a name first.
        // The waiting import has to survive the name and the report that follow.
        QCOMPARE(doc.answer(Answer::Yes).action, Do::ChooseSaveAsName);
        // The order matters: first the name, then the report's title and password, typed the same
        // twice, and then reportOk, which saves.
        doc.saveAsDialogClosed(dir.filePath("typed.tst"));
        doc.setTitle(QStringLiteral("Typed"));
        doc.setPassword(QStringLiteral("pw"));
        doc.setPasswordAgain(QStringLiteral("pw"));
        // Once the report's OK has saved, the import goes on.
        QCOMPARE(doc.reportOk().action, Do::ChooseImportFile);
        QVERIFY(QFile::exists(dir.filePath("typed.tst")));
        doc.importChosen(gift);
        // The imported questions take the place of the typed one; added to it they would make 3.
        QCOMPARE(doc.editor().total(), 2);

        doc.editor().setQuestionText(QStringLiteral("typed again"));
        QCOMPARE(doc.importTest().action, Do::Ask);
        // No only leads on to the file choice. The typed text is not given up until a file has
        // really been imported, which the next check relies on.
        QCOMPARE(doc.answer(Answer::No).action, Do::ChooseImportFile);
        // A cancelled file choice keeps the test.
        QCOMPARE(doc.importChosen(std::nullopt).action, Do::Nothing);
        QCOMPARE(doc.editor().page().question, QStringLiteral("typed again"));
    }

    void importThatWouldChangeTexts()
    {
        QTemporaryDir dir;
        // Two things here do not fit a test: a letter outside Windows-1252, and six answers (yes,
        // no, a, b, c, d) where a question has five slots.
        const QString gift = put(dir, "six.gift", "Is π 3.14?{=yes ~no ~a ~b ~c ~%-50%d}\n");
        Doc doc;
        doc.editor().setQuestionText(QStringLiteral("kept"));
        // With the changed mark cleared, importTest goes to the file choice without the save
        // prompt, so the question asked below can only be about the texts.
        doc.editor().setChanged(false);
        doc.importTest();
        Doc::Step step = doc.importChosen(gift);
        QCOMPARE(step.action, Do::Ask);
        QCOMPARE(step.message->buttons, Buttons::YesNo);
        // Both problems are listed in one message, each with its line in the file and the number
        // the question would have in the test.
        QCOMPARE(
            step.message->text,
            QStringLiteral(
                "%1\r\ncannot be imported as it is:\r\n"
                "line 1 (question 1 of the test): Windows-1252 has no character for \"π\" "
                "(U+03C0)\r\n"
                "line 1 (question 1 of the test): 6 answers; a question holds at most 5\r\n\r\n"
                "Import it with these texts cut and replaced?")
                .arg(gift));
        QCOMPARE(doc.answer(Answer::No).action, Do::Nothing);
        QCOMPARE(doc.editor().page().question, QStringLiteral("kept"));

        // No has ended the first import, so the file is chosen anew. Yes then finishes the import
        // without another file choice.
        doc.importTest();
        doc.importChosen(gift);
        step = doc.answer(Answer::Yes);
        QVERIFY(step.message->text.contains("replaced by \"?\""));
        // The π has become "?" and the sixth answer, d, is gone together with its -50 points; the
        // first five keep their order and points.
        QCOMPARE(shown(doc.editor(), 0),
                 QStringLiteral("Is ? 3.14? | yes=100 | no=0 | a=0 | b=0 | c=0"));
    }

    // Each row gives the bytes of a file and a part of the message that must refuse it. The column
    // names have to match the names that QFETCH uses in the test.
    void importRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("no format") << QByteArray("Dear class,\nno test.\n")
                                   << "is not Moodle XML, GIFT, Aiken or QTI 2.1.";
        QTest::newRow("malformed")
            << QByteArray("<quiz><question>") << "cannot be imported: malformed XML";
        // This is valid GIFT, but its only question is an essay, so after leaving it out there is
        // nothing to import.
        QTest::newRow("nothing a test holds")
            << QByteArray("Tell us.{}") << "cannot be imported:\r\nthe file holds no";
    }
    void importRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        QTemporaryDir dir;
        // The name is the same in every row, so the differing messages come from the bytes and not
        // from the suffix.
        const QString path = put(dir, "in.txt", bytes);
        Doc doc;
        doc.editor().setQuestionText(QStringLiteral("kept"));
        // Cleared so that the isChanged check at the end shows that a refused import does not mark
        // the test as changed.
        doc.editor().setChanged(false);
        doc.importTest();
        const Doc::Step step = doc.importChosen(path);
        QCOMPARE(step.message->icon, Icon::Warning);
        QVERIFY2(step.message->text.contains(says), qPrintable(step.message->text));
        QCOMPARE(doc.editor().page().question, QStringLiteral("kept"));
        QVERIFY(!doc.isChanged());
    }

    // A named pipe chosen for import would block the composer for ever: it is refused as
    // something that is not a plain file, and the test on display stays.
    void importOfSomethingThatIsNoFile()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.gift"));
        // Where the file system or platform refuses to make a pipe the test is skipped, as that
        // says nothing about the import. Nobody writes to this pipe, so opening it for reading in
        // the usual way would wait without end.
        if (mkfifo(QFile::encodeName(pipe).constData(), 0644) != 0)
            QSKIP("cannot make a named pipe here");
        Doc doc;
        doc.editor().setQuestionText(QStringLiteral("kept"));
        doc.editor().setChanged(false);
        doc.importTest();
        const Doc::Step step = doc.importChosen(pipe);
        QCOMPARE(step.message->icon, Icon::Warning);
        QCOMPARE(step.message->text,
                 pipe + QStringLiteral("\r\ncannot be read: It is not a plain file."));
        QCOMPARE(doc.editor().page().question, QStringLiteral("kept"));
    }

    // Export writes the test as it stands, the question on display and the report's title
    // included; nothing about the test changes.
    void exportWritesTheTest()
    {
        QTemporaryDir dir;
        Doc doc;
        doc.setTitle(QStringLiteral("Typed"));
        doc.editor().setQuestionText(QStringLiteral("Capital of France?"));
        doc.editor().setAnswerText(0, QStringLiteral("Paris"));
        doc.editor().setPointsCaption(0, QStringLiteral("10"));
        // Slot 1 is left empty on purpose, to see below whether the gap survives the export.
        doc.editor().setAnswerText(2, QStringLiteral("Lyon"));
        // An export does not replace the test, so unsaved changes bring no prompt here, unlike
        // importTest.
        QCOMPARE(doc.exportTest().action, Do::ChooseExportFile);
        const QString zip = dir.filePath("out.zip");
        const Doc::Step step = doc.exportChosen(zip, Interchange::Format::Qti);
        QCOMPARE(step.message->icon, Icon::Information);
        QCOMPARE(step.message->text,
                 QStringLiteral("1 question exported to %1 (QTI 2.1).").arg(zip));
        // An export is not a save: the test stays changed and gets no file of its own.
        QVERIFY(doc.isChanged());
        QVERIFY(!doc.isSaveAvailable());

        QFile file(zip);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is checked by reading it back with the importer, not by looking at its bytes.
        const TestImport::Result back
            = TestImport::importBytes(file.readAll(), TestImport::Options());
        QVERIFY(back.ok());
        QCOMPARE(back.title, QStringLiteral("Typed"));
        QCOMPARE(back.questions.size(), 1);
        // The points come back as 10, not as a percentage. The cast is there because QCOMPARE
        // wants the same type on both sides.
        QCOMPARE(back.questions.at(0).slots[0].points, qint16(10));
        QVERIFY(back.questions.at(0).slots[1].isEmptyAnswer());
        QCOMPARE(trimBlanks(back.questions.at(0).slots[2].textValue()), QStringLiteral("Lyon"));

        // Aiken cannot hold a question without a right answer: nothing is written.
        doc.editor().setPointsCaption(0, QStringLiteral("0"));
        const Doc::Step refused
            = doc.exportChosen(dir.filePath("out.txt"), Interchange::Format::Aiken);
        QCOMPARE(refused.message->icon, Icon::Warning);
        QVERIFY(refused.message->text.endsWith("Nothing has been written."));
        QVERIFY(!QFile::exists(dir.filePath("out.txt")));
        QCOMPARE(doc.exportChosen(std::nullopt, Interchange::Format::Qti).action, Do::Nothing);
    }

    // A test file given as the export's name, the test's own one or another, is refused and
    // left as it was, in every format; a file of another kind there is replaced.
    void exportNeverWritesOverATestFile_data()
    {
        QTest::addColumn<Interchange::Format>("format");
        QTest::newRow("QTI") << Interchange::Format::Qti;
        QTest::newRow("Moodle XML") << Interchange::Format::MoodleXml;
        QTest::newRow("GIFT") << Interchange::Format::Gift;
        QTest::newRow("Aiken") << Interchange::Format::Aiken;
    }

    // Runs once for each format with a real test file as the target. The document never opened
    // that file, so the refusal must come from looking at what is there.
    void exportNeverWritesOverATestFile()
    {
        QFETCH(Interchange::Format, format);
        QTemporaryDir dir;
        TestRecord question;
        question.number = 1;
        question.setText(QStringLiteral("Capital of France?"));
        question.slots[0].setText(QStringLiteral("Paris"));
        question.slots[0].points = 10;
        const QString test = dir.filePath("capitals.tst");
        QVERIFY(WriteTestFile(test, 1, QString(), QStringLiteral("pw"), 10,
                              QStringLiteral("Capitals"), { question }));
        QFile original(test);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        // Closed so that the same QFile can be opened again after the export and read from its
        // start.
        original.close();

        Doc doc;
        // One answer with points and one without is a question that every format in the table can
        // hold. The refusal is therefore due to the target, as the successful export at the end
        // confirms.
        doc.setTitle(QStringLiteral("Typed"));
        doc.editor().setQuestionText(QStringLiteral("Q"));
        doc.editor().setAnswerText(0, QStringLiteral("right"));
        doc.editor().setPointsCaption(0, QStringLiteral("5"));
        doc.editor().setAnswerText(1, QStringLiteral("wrong"));
        const Doc::Step step = doc.exportChosen(test, format);
        QVERIFY(step.message);
        QCOMPARE(step.message->icon, Icon::Warning);
        QCOMPARE(step.message->text,
                 QStringLiteral("%1\r\nis a test file; an export does not write over it.\r\n"
                                "Nothing has been written.")
                     .arg(test));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), bytes);

        // The suffix is that of a test file but the content is not, so it is the content that
        // decides.
        const QString other = put(dir, "notes.tst", "not a test\n");
        QCOMPARE(doc.exportChosen(other, format).message->icon, Icon::Information);
    }

    // The message counts the questions the file holds, not those of the test, where a format
    // leaves some out (and names them below).
    void exportCountsTheQuestionsWritten_data()
    {
        QTest::addColumn<Interchange::Format>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("written");
        // Of the three questions only "One right" fits: "Two right" has points on both answers,
        // and the last one has a single answer.
        QTest::newRow("Aiken: one right answer of two or more")
            << Interchange::Format::Aiken << "out.txt" << 1;
        // Two right answers are allowed here; only "A single answer" is left out, which leaves 2
        // of 3.
        QTest::newRow("GIFT: two answers at least") << Interchange::Format::Gift << "out.gift" << 2;
        QTest::newRow("Moodle XML: two answers at least")
            << Interchange::Format::MoodleXml << "out.xml" << 2;
        QTest::newRow("QTI: one answer at least") << Interchange::Format::Qti << "out.zip" << 3;
    }

    void exportCountsTheQuestionsWritten()
    {
        QFETCH(Interchange::Format, format);
        QFETCH(QString, name);
        QFETCH(int, written);
        QTemporaryDir dir;
        Doc doc;
        QuestionEditor &editor = doc.editor();
        editor.setQuestionText(QStringLiteral("One right"));
        editor.setAnswerText(0, QStringLiteral("yes"));
        editor.setPointsCaption(0, QStringLiteral("10"));
        editor.setAnswerText(1, QStringLiteral("no"));
        // Moves on from the last question to a new, empty one, so the slots are filled from 0
        // again.
        editor.next();
        editor.setQuestionText(QStringLiteral("Two right"));
        editor.setAnswerText(0, QStringLiteral("a"));
        editor.setPointsCaption(0, QStringLiteral("5"));
        editor.setAnswerText(1, QStringLiteral("b"));
        editor.setPointsCaption(1, QStringLiteral("5"));
        editor.next();
        editor.setQuestionText(QStringLiteral("A single answer"));
        editor.setAnswerText(0, QStringLiteral("only"));
        editor.setPointsCaption(0, QStringLiteral("10"));
        const QString path = dir.filePath(name);
        const Doc::Step step = doc.exportChosen(path, format);
        QVERIFY(step.message);
        QCOMPARE(step.message->icon, Icon::Information);
        // The path and the format name fill %1 and %2 in one call, and the count then fills %3.
        // The singular text has no marker left for the count, so the last arg leaves it as it is.
        const QString counted = written == 1 ? QStringLiteral("1 question exported to %1 (%2).")
                                             : QStringLiteral("%3 questions exported to %1 (%2).");
        // Only the start is compared, since the questions left out are named after it.
        QVERIFY2(step.message->text.startsWith(
                     counted.arg(path, Interchange::formatName(format)).arg(written)),
                 qPrintable(step.message->text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TestImport::Result back
            = TestImport::importBytes(file.readAll(), TestImport::Options());
        // The number in the message is held against the file itself: the importer must find just
        // as many questions.
        QCOMPARE(int(back.questions.size()), written);
    }

    // The folder does not exist, so the file cannot be made. That is an Error, whereas an export
    // refused for its content or its target gives a Warning. One answer is enough for QTI, so the
    // question itself is no obstacle.
    void exportFailure()
    {
        Doc doc;
        doc.editor().setQuestionText(QStringLiteral("Q"));
        doc.editor().setAnswerText(0, QStringLiteral("A"));
        const Doc::Step step = doc.exportChosen(QStringLiteral("/nonexistent-folder/out.zip"),
                                                Interchange::Format::Qti);
        QCOMPARE(step.message->icon, Icon::Error);
        QVERIFY(step.message->text.startsWith(
            "The test could not be exported to\r\n/nonexistent-folder/out.zip\r\n"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestComposerInterchange)
#include "tst_composerinterchange.moc"
