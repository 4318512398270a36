// What a test file cannot hold: refused by default, naming every case and its place; cut and
// replaced with lossy, every change listed.
#include "testimport.h"

#include <QTest>

using namespace Interchange;

namespace {

// The place given here is what the expected messages open with; the "question 1 of the test" after
// it comes from the question's position in the quiz, so the two can be told apart.
Question question(const QString &text, const QVector<Answer> &answers,
                  const QString &place = "line 7")
{
    Question q;
    q.text = text;
    q.answers = answers;
    q.place = place;
    return q;
}

// The title is filled in so that the fallback title stays out of play; cases about titles
// overwrite it after the call.
Quiz quizOf(const QVector<Question> &questions)
{
    Quiz quiz;
    quiz.title = QStringLiteral("Quiz");
    quiz.questions = questions;
    return quiz;
}

// Texts are numbered by position, "answer 1" onwards, so that after a cut the texts still tell
// which answers were kept.
QVector<Answer> answers(std::initializer_list<double> points)
{
    QVector<Answer> list;
    int n = 0;
    for (double p : points)
        list.append(Answer{ QStringLiteral("answer %1").arg(++n), p, -1 });
    return list;
}

// Skips the file readers and hands the quiz straight to the conversion. The strict and the lossy
// run of a case differ in this one flag.
TestImport::Result convert(const Quiz &quiz, bool lossy)
{
    TestImport::Options options;
    options.lossy = lossy;
    options.fallbackTitle = QStringLiteral("file name");
    return TestImport::fromQuiz(quiz, options);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows its
// namesake is run with. Cases about limits, titles and the range of points build a Quiz and go
// through convert() or fromQuiz(); cases about how points are written in a file pass bytes to
// importBytes(), which has to recognise the format as well.
class TestTestImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One quiz serves both expectations: the refusals without lossy, and the report with it. A
    // change repeats the wording of its refusal and adds what was done, so altering a message
    // means altering both columns.
    void refusedOrChanged_data()
    {
        QTest::addColumn<Quiz>("quiz");
        QTest::addColumn<QStringList>("refusals");
        QTest::addColumn<QStringList>("changes");

        // The five highest of these points are 30, 20, 10, 5 and 1, which leaves out -5 and 0. The
        // letters b and c are the places of those answers before the cut.
        QTest::newRow("more than five answers: the five highest kept")
            << quizOf({ question("Q", answers({ 10, -5, 0, 20, 30, 5, 1 })) })
            << QStringList{ "line 7 (question 1 of the test): 7 answers; a question holds at most "
                            "5" }
            << QStringList{ "line 7 (question 1 of the test): 7 answers; a question holds at most "
                            "5, answers b, c (the lowest points) left out" };
        // 200 + 2 + 55 = 257, one too many. The QString itself has just 256 characters, so a check
        // of its plain length would let this question through.
        QTest::newRow("a question longer than its field, a line break counting two")
            << quizOf({ question(QString(200, 'x') + '\n' + QString(55, 'y'), answers({ 1 })) })
            << QStringList{ "line 7 (question 1 of the test): 257 characters long (a line "
                            "break counts 2); the field holds 256" }
            << QStringList{ "line 7 (question 1 of the test): 257 characters long (a line break "
                            "counts 2); the field holds 256, cut to 256" };
        // One character over the limit. The text is set afterwards because answers() writes its
        // own.
        Quiz longAnswer = quizOf({ question("Q", answers({ 1 })) });
        longAnswer.questions[0].answers[0].text = QString(151, 'a');
        QTest::newRow("an answer longer than its field")
            << longAnswer
            << QStringList{ "line 7 (question 1 of the test), answer a: 151 characters long (a "
                            "line break counts 2); the field holds 150" }
            << QStringList{ "line 7 (question 1 of the test), answer a: 151 characters long (a "
                            "line break counts 2); the field holds 150, cut to 150" };
        // π and ≈ each occur twice but are listed once, in order of first appearance. The emoji is
        // a surrogate pair in a QString and has to be reported as one character, U+1F600. The ² is
        // in Windows-1252 and so goes unmentioned.
        QTest::newRow("characters Windows-1252 lacks, named once each")
            << quizOf({ question("π ≈ 3.14, π² ≈ 9.87 😀", answers({ 1 })) })
            << QStringList{ "line 7 (question 1 of the test): Windows-1252 has no character for "
                            "\"π\" (U+03C0), \"≈\" (U+2248), \"😀\" (U+1F600)" }
            << QStringList{ "line 7 (question 1 of the test): Windows-1252 has no character for "
                            "\"π\" (U+03C0), \"≈\" (U+2248), \"😀\" (U+1F600), replaced by \"?\"" };
        // Two faults in different fields of one quiz: both have to be listed, the title's first,
        // as the lists are compared in order.
        Quiz longTitle = quizOf({ question("Q", answers({ 1 })) });
        longTitle.title = QString(151, 't');
        longTitle.notes = QStringLiteral("Ω");
        QTest::newRow("title and notes")
            << longTitle
            << QStringList{ "the title: 151 characters long (a line break counts 2); the field "
                            "holds 150",
                            "the notes: Windows-1252 has no character for \"Ω\" (U+03A9)" }
            << QStringList{ "the title: 151 characters long (a line break counts 2); the field "
                            "holds 150, cut to 150",
                            "the notes: Windows-1252 has no character for \"Ω\" (U+03A9), "
                            "replaced by \"?\"" };
        QVector<Question> many;
        for (int i = 1; i <= 255; ++i)
            many.append(question("Q", answers({ 1 }), QStringLiteral("line %1").arg(i)));
        QTest::newRow("more than 253 questions: the first 253 kept")
            << quizOf(many)
            << QStringList{ "the test: 255 questions; a test file holds at most 253" }
            << QStringList{ "the test: 255 questions; a test file holds at most 253, questions "
                            "254 to 255 (from line 254) left out" };
    }
    void refusedOrChanged()
    {
        QFETCH(Quiz, quiz);
        QFETCH(QStringList, refusals);
        QFETCH(QStringList, changes);

        // The lists are compared whole, so an extra refusal fails the case just as a missing one
        // does.
        const TestImport::Result strict = convert(quiz, false);
        QCOMPARE(strict.refusals, refusals);
        QVERIFY(!strict.ok());

        const TestImport::Result lossy = convert(quiz, true);
        // A failed check leaves the slot at once; the refusals are printed here because they say
        // why the lossy run did not succeed.
        QVERIFY2(lossy.ok(), qPrintable(lossy.refusals.join('\n')));
        QCOMPARE(lossy.report, changes);
        // What lossy makes fits the file exactly.
        QVERIFY(lossy.questions.size() <= TestFormat::MaxQuestions);
        // A title is held to the same width as an answer.
        QVERIFY(storedLength(lossy.title) <= TestFormat::AnswerWidth);
    }

    // Checks the content that is left after the cuts, where refusedOrChanged() compares the
    // messages and sizes.
    void lossyResults()
    {
        // The first question counts 255 + 2 + 3 = 260 against a field of 256 and has seven
        // answers; the second has a character to be replaced.
        const TestImport::Result r = convert(
            quizOf({ question(QString(255, 'x') + "\nEND", answers({ 10, -5, 0, 20, 30, 5, 1 })),
                     question("π is 3.14", answers({ 1 })) }),
            true);
        // The cut never splits a line break: 255 characters and CR LF would be 257.
        QCOMPARE(trimBlanks(r.questions.at(0).textValue()), QString(255, 'x'));
        // Text and points are joined into one string per slot, so an answer that ended up with
        // another's points would show.
        QStringList kept;
        for (int i = 0; i < 5; ++i)
            kept.append(QStringLiteral("%1=%2")
                            .arg(r.questions.at(0).slots[i].textValue().trimmed())
                            .arg(r.questions.at(0).slots[i].points));
        // The answers kept stay in the order of the file; they are not sorted by their points.
        QCOMPARE(kept,
                 QStringList(
                     { "answer 1=10", "answer 4=20", "answer 5=30", "answer 6=5", "answer 7=1" }));
        QCOMPARE(r.questions.at(1).textValue().trimmed(), QStringLiteral("? is 3.14"));
        // 10 + 20 + 30 + 5 + 1 = 66 from the first question and 1 from the second: the total
        // counts what was kept.
        QCOMPARE(r.totalPoints, 67);
    }

    // Points out of range do not cause a refusal, even without lossy: they are brought to the
    // nearest limit and reported. Rounding 33.5 and -0.4 adds no line to the report on this route,
    // which starts from a Quiz.
    void pointsOutsideTheirRange()
    {
        const TestImport::Result r
            = convert(quizOf({ question("Q", answers({ -100, 150, 33.5, -0.4 })) }), false);
        QVERIFY(r.ok());
        QCOMPARE(r.questions.at(0).slots[0].points, qint16(-99));
        QCOMPARE(r.questions.at(0).slots[1].points, qint16(100));
        // 33.5 lies between 33 and 34, and 34 is the even one. Rounding halves up would give the
        // same, so the rule itself is pinned down by the QTI rows below.
        QCOMPARE(r.questions.at(0).slots[2].points, qint16(34));
        QCOMPARE(r.questions.at(0).slots[3].points, qint16(0));
        QCOMPARE(r.report,
                 QStringList({ "line 7 (question 1 of the test), answer a: -100 is outside "
                               "-99..100, taken as -99",
                               "line 7 (question 1 of the test), answer b: 150 is outside "
                               "-99..100, taken as 100" }));
    }

    // A test holds whole points: what the file gives is rounded as the composer rounds what
    // an author types (a half to the even neighbour: "2.5" is stored as 2), and the report
    // names the value read and the points it became.
    void qtiPointsRoundAsTheComposerDoes_data()
    {
        QTest::addColumn<QString>("mapped");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("report");
        // A null string here means the row does not care, and the item is then written with a
        // default of 0.
        QTest::addColumn<QString>("defaultValue"); // the mapping's

        const QString at = "line 1, item \"Half\", choice \"A\": ";
        const QString import = "line 1, item \"Half\" (question 1 of the test), answer a: ";
        // Rounding halves up or away from zero would give 3 here; the 3.5 row in turn rules out
        // cutting off the fraction.
        QTest::newRow("2.5 down to even")
            << "2.5" << 2
            << QStringList{ at + "2.5 points rounded to 2, as the composer rounds them" }
            << QString();
        QTest::newRow("3.5 up to even")
            << "3.5" << 4
            << QStringList{ at + "3.5 points rounded to 4, as the composer rounds them" }
            << QString();
        // Rounding away from zero would give -3.
        QTest::newRow("-2.5 up to even")
            << "-2.5" << -2
            << QStringList{ at + "-2.5 points rounded to -2, as the composer rounds them" }
            << QString();
        QTest::newRow("0.5 down to 0")
            << "0.5" << 0
            << QStringList{ at + "0.5 points rounded to 0, as the composer rounds them" }
            << QString();
        QTest::newRow("not a half: nearest")
            << "2.6" << 3
            << QStringList{ at + "2.6 points rounded to 3, as the composer rounds them" }
            << QString();
        QTest::newRow("whole: nothing to say") << "7" << 7 << QStringList() << QString();
        // Rounding up would give 101, which is out of range and would bring a second line into the
        // report.
        QTest::newRow("100.5 rounds to 100, within the range")
            << "100.5" << 100
            << QStringList{ at + "100.5 points rounded to 100, as the composer rounds them" }
            << QString();
        // The even neighbour of -99.5 is -100, one below the range, so both stages report. The
        // second line names -99.5, not -100: the value as read reaches the conversion.
        QTest::newRow("-99.5 rounds to -100, then brought within")
            << "-99.5" << -99
            << QStringList{ at + "-99.5 points rounded to -100, as the composer rounds them",
                            import + "-99.5 is outside -99..100, taken as -99" }
            << QString();
        // XML Schema floats, but no points a composer could hold or round.
        for (const char *notPoints : { "INF", "-INF", "NaN" }) {
            QTest::addRow("%s is no number of points", notPoints)
                << notPoints << 0
                << QStringList{ at + "the mapped value \"" + notPoints
                                + "\" is no number, taken as the mapping's default" }
                << QString();
        }
        // The value falls back to the default, and that is no number either, so the points end at
        // 0. The report speaks of the mapped value alone.
        QTest::newRow("an INF default is none")
            << "" << 0
            << QStringList{ at
                            + "the mapped value \"\" is no number, taken as the mapping's "
                              "default" }
            << "INF";
    }
    void qtiPointsRoundAsTheComposerDoes()
    {
        QFETCH(QString, mapped);
        QFETCH(int, points);
        QFETCH(QStringList, report);
        QFETCH(QString, defaultValue);
        // A small QTI 2.1 item in which just the value of choice A and the mapping's default vary;
        // choice B stays at 1 point.
        const QByteArray item
            = "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" "
              "identifier=\"i\" title=\"Half\" adaptive=\"false\" timeDependent=\"false\">"
              "<responseDeclaration identifier=\"R\" cardinality=\"multiple\" "
              "baseType=\"identifier\"><mapping defaultValue=\""
            + (defaultValue.isNull() ? QByteArray("0") : defaultValue.toUtf8())
            + "\"><mapEntry mapKey=\"A\" mappedValue=\"" + mapped.toUtf8()
            + "\"/><mapEntry mapKey=\"B\" mappedValue=\"1\"/></mapping></responseDeclaration>"
              "<itemBody><choiceInteraction responseIdentifier=\"R\" maxChoices=\"0\">"
              "<prompt>Which?</prompt><simpleChoice identifier=\"A\">a</simpleChoice>"
              "<simpleChoice identifier=\"B\">b</simpleChoice></choiceInteraction></itemBody>"
              "</assessmentItem>\n";
        const TestImport::Result r = TestImport::importBytes(item, TestImport::Options());
        // A file can fail with an error or with refusals, so both are printed.
        QVERIFY2(r.ok(), qPrintable(r.error + r.refusals.join('\n')));
        QCOMPARE(r.format, Format::Qti);
        QCOMPARE(int(r.questions.at(0).slots[0].points), points);
        QCOMPARE(r.report, report);
    }

    // Percentages become points by the same rule: 12.5 % is 12 points, as "12.5" typed.
    void percentagesRoundAsTheComposerDoes()
    {
        // The halves go to 12, 88 and -12. Rounding them away from zero would give 13, 88 and -13,
        // and the positive shares would then add up to 101 instead of 100.
        const QByteArray gift = "::Q1:: Which? {\n~%12.5%a\n~%87.5%b\n~%-12.5%c\n}\n";
        const TestImport::Result r = TestImport::importBytes(gift, TestImport::Options());
        QVERIFY2(r.ok(), qPrintable(r.error + r.refusals.join('\n')));
        QCOMPARE(r.format, Format::Gift);
        QCOMPARE(int(r.questions.at(0).slots[0].points), 12);
        QCOMPARE(int(r.questions.at(0).slots[1].points), 88);
        QCOMPARE(int(r.questions.at(0).slots[2].points), -12);
    }

    // "INF" and "NaN" read as doubles; as a share of the points they are no number at all.
    void sharesThatAreNoNumber_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("answerA");
        QTest::addColumn<int>("pointsA");
        QTest::addColumn<QStringList>("report");

        // The fraction counts as 0 and is reported, while the question itself is still imported.
        for (const char *share : { "INF", "-INF", "NaN" }) {
            QTest::addRow("Moodle XML fraction %s", share)
                << "<quiz><question type=\"multichoice\"><name><text>Q1</text></name>"
                   "<questiontext><text>Which?</text></questiontext>"
                   "<answer fraction=\""
                    + QByteArray(share)
                    + "\"><text>a</text></answer>"
                      "<answer fraction=\"100\"><text>b</text></answer></question></quiz>\n"
                << "a" << 0
                << QStringList{ QStringLiteral(
                                    "question 1 \"Q1\" (line 1), answer a: the fraction \"")
                                + share + QStringLiteral("\" is no number, taken as 0") };
        }
        // GIFT differs from Moodle XML here: %inf% is not taken for a weight at all, so it stays
        // in the answer's text and there is nothing to report.
        QTest::newRow("GIFT weight %inf%")
            << QByteArray("::Q1:: Which? {\n~%inf%a\n=b\n}\n") << "%inf%a" << 0 << QStringList();
    }
    void sharesThatAreNoNumber()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, answerA);
        QFETCH(int, pointsA);
        QFETCH(QStringList, report);
        const TestImport::Result r = TestImport::importBytes(file, TestImport::Options());
        QVERIFY2(r.ok(), qPrintable(r.error + r.refusals.join('\n')));
        QCOMPARE(trimBlanks(r.questions.at(0).slots[0].textValue()), answerA);
        QCOMPARE(int(r.questions.at(0).slots[0].points), pointsA);
        QCOMPARE(r.report, report);
    }

    // Neither is a text to cut: both are refused even with lossy.
    void alwaysRefused_data()
    {
        QTest::addColumn<Quiz>("quiz");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no question")
            << quizOf({}) << "the file holds no multiple-choice or true/false question";
        // 253 questions of five answers are the most a test may have, so neither count gets in the
        // way. The points come to 253 × 5 × 100 = 126500.
        QVector<Question> rich;
        for (int i = 0; i < 253; ++i)
            rich.append(question("Q", answers({ 100, 100, 100, 100, 100 })));
        QTest::newRow("more points than a test file holds")
            << quizOf(rich)
            << "the positive points add up to 126500; a test file holds at most 32767";
    }
    void alwaysRefused()
    {
        QFETCH(Quiz, quiz);
        QFETCH(QString, refusal);
        // Exactly one refusal is expected, with the same wording in both modes.
        QCOMPARE(convert(quiz, false).refusals, QStringList{ refusal });
        QCOMPARE(convert(quiz, true).refusals, QStringList{ refusal });
    }

    // The order of preference is the title in the options, then the quiz's own, then the fallback.
    void title_data()
    {
        QTest::addColumn<QString>("fileTitle");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("title");
        QTest::newRow("the file's own") << "Capitals"
                                        << ""
                                        << "Capitals";
        QTest::newRow("the command line's wins") << "Capitals"
                                                 << "Mine"
                                                 << "Mine";
        QTest::newRow("the file name when none") << ""
                                                 << ""
                                                 << "file name";
    }
    void title()
    {
        QFETCH(QString, fileTitle);
        QFETCH(QString, given);
        QFETCH(QString, title);
        Quiz quiz = quizOf({ question("Q", answers({ 1 })) });
        // Replaces the title set by quizOf(), which would otherwise keep the last row from
        // reaching the fallback.
        quiz.title = fileTitle;
        // Options are built here because convert() has no way to pass a title.
        TestImport::Options options;
        options.title = given;
        options.fallbackTitle = QStringLiteral("file name");
        QCOMPARE(TestImport::fromQuiz(quiz, options).title, title);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestTestImport)
#include "tst_testimport.moc"
