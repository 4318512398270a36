// What the readers and the import tell a teacher, in German and French: report lines made of
// a place and a reason, pictures counted in words, and the refusals and changes of an import.
#include "aiken.h"
#include "datafixture.h"
#include "gift.h"
#include "moodlexml.h"
#include "testimport.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

using namespace Interchange;

namespace {

// Six answers of which the last is worth least, and a question text that the file cannot
// hold whole.
Quiz crowdedQuiz()
{
    // The points run 50, 40, 30, 20, 10, 0, so the sixth answer, f, is the one a lossy import has
    // to drop. The third value, -1, is the same for all six.
    Question question;
    // The place is translated when this function runs, not when the quiz is imported. The function
    // therefore has to be called after the test has set up its Translations, or the expected lines
    // would not begin with "Zeile 3" or "ligne 3".
    question.place = Wording::tr("line %1").arg(3);
    // 300 characters against the 256 the field holds. Both numbers appear in the expected lines,
    // so they have to change together.
    question.text = QString(300, QLatin1Char('x'));
    for (int i = 0; i < 6; ++i)
        question.answers.append(Answer{ QStringLiteral("answer %1").arg(i), 50.0 - 10 * i, -1 });
    Quiz quiz;
    quiz.title = QStringLiteral("Crowded");
    quiz.questions = { question };
    return quiz;
}

} // namespace

// QtTest runs each test once per row of the slot with the same name and "_data" at its end. Every
// row names a language first, and the test sets up that language before it produces any text.
class TestInterchangeTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moodleReport_data();
    void moodleReport();
    void giftReport_data();
    void giftReport();
    void importProblems_data();
    void importProblems();
    void aikenExportReport_data();
    void aikenExportReport();
};

void TestInterchangeTexts::moodleReport_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("report");
    // The category between questions 2 and 3 gets a line of its own but does not use up a question
    // number: "Rivers" is still question 3. Three things were removed from that question, and each
    // has its own line.
    QTest::newRow("de")
        << "de"
        << QStringList{
               "Frage 1 \"Capital of France\" (Zeile 12): Feedback entfernt "
               "(Antwort a)",
               "Frage 2 \"Describe Paris\" (Zeile 35): eine Frage vom Typ essay, "
               "weggelassen",
               "Kategorie \"$course$/top/Rivers\" (Zeile 41): Ein Test hat nur einen "
               "Titel, ihre Fragen kommen zum Test hinzu",
               "Frage 3 \"Rivers\" (Zeile 44): Bild oder Medium der Frage entfernt "
               "(1)",
               "Frage 3 \"Rivers\" (Zeile 44): angehängte Datei der Frage entfernt "
               "(1)",
               "Frage 3 \"Rivers\" (Zeile 44): 1 Hinweis entfernt",
           };
    QTest::newRow("fr") << "fr"
                        << QStringList{
                               "question 1 \"Capital of France\" (ligne 12)\u00a0: rétroaction "
                               "supprimée (réponse a)",
                               "question 2 \"Describe Paris\" (ligne 35)\u00a0: une question de "
                               "type essay, ignorée",
                               "catégorie \"$course$/top/Rivers\" (ligne 41)\u00a0: un test n'a "
                               "qu'un titre, ses questions rejoignent le test",
                               "question 3 \"Rivers\" (ligne 44)\u00a0: image ou média de la "
                               "question supprimé (1)",
                               "question 3 \"Rivers\" (ligne 44)\u00a0: fichier joint de la "
                               "question supprimé (1)",
                               "question 3 \"Rivers\" (ligne 44)\u00a0: 1 indice supprimé",
                           };
}

void TestInterchangeTexts::moodleReport()
{
    QFETCH(QString, language);
    QFETCH(QStringList, report);
    // A named object rather than a temporary, so that it lives to the end of the test, and created
    // before the read, because the reader words its report while reading.
    const Translations translations(language, { QStringLiteral("shared") });
    // Fails here when the "shared" texts are missing for the language, instead of further down as
    // a confusing difference between two reports.
    QVERIFY(!translations.missing().contains(QStringLiteral("shared")));
    const ReadResult r = MoodleXml::read(fixture("teacher.moodle.xml"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    // The whole list is compared, so an additional, absent or reordered line fails as well as a
    // wrong word.
    QCOMPARE(r.quiz.report, report);
    // Refusals of a whole file too.
    QVERIFY2(!MoodleXml::read("<assessmentItem/>").error.contains(QLatin1String("not a Moodle")),
             qPrintable(MoodleXml::read("<assessmentItem/>").error));
}

void TestInterchangeTexts::giftReport_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("de") << "de"
                        << "Zeile 34, Frage „Essay“: eine Freitextfrage, weggelassen";
    QTest::newRow("fr") << "fr"
                        << "ligne 34, question «\u00a0Essay\u00a0»\u00a0: une question de type "
                           "composition, ignorée";
}

// Looks for one line anywhere in the report of teacher.gift, unlike moodleReport(), which pins the
// full list. Other lines may be added to that report without touching this test.
void TestInterchangeTexts::giftReport()
{
    QFETCH(QString, language);
    QFETCH(QString, line);
    const Translations translations(language, { QStringLiteral("shared") });
    const ReadResult r = Gift::read(fixture("teacher.gift"));
    QVERIFY2(r.ok(), qPrintable(r.error));
    // The whole report is printed on failure, since the expected line may be there with only a
    // quotation mark or a space different.
    QVERIFY2(r.quiz.report.contains(line), qPrintable(r.quiz.report.join(QLatin1Char('\n'))));
}

void TestInterchangeTexts::importProblems_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("lossy");
    QTest::addColumn<QStringList>("lines");
    // Without lossy the two problems are refusals and only state the limit. The lossy rows repeat
    // the same sentences and add what was done about it: "auf 256 gekürzt" and the answer left
    // out.
    QTest::newRow("de, refused")
        << "de" << false
        << QStringList{ "Zeile 3 (Frage 1 des Tests): 300 Zeichen lang (ein Zeilenumbruch zählt "
                        "2); das Feld fasst 256",
                        "Zeile 3 (Frage 1 des Tests): 6 Antworten; eine Frage fasst höchstens 5" };
    QTest::newRow("de, lossy")
        << "de" << true
        << QStringList{ "Zeile 3 (Frage 1 des Tests): 300 Zeichen lang (ein Zeilenumbruch zählt "
                        "2); das Feld fasst 256, auf 256 gekürzt",
                        "Zeile 3 (Frage 1 des Tests): 6 Antworten; eine Frage fasst höchstens 5, "
                        "Antwort f (die wenigsten Punkte) weggelassen" };
    QTest::newRow("fr, lossy")
        << "fr" << true
        << QStringList{ "ligne 3 (question 1 du test)\u00a0: longueur de 300 caractères (un saut "
                        "de ligne compte pour 2)\u00a0; le champ en contient 256, coupé à 256",
                        "ligne 3 (question 1 du test)\u00a0: 6 réponses\u00a0; une question en "
                        "contient au plus 5, réponse f (le moins de points) ignorée" };
}

void TestInterchangeTexts::importProblems()
{
    QFETCH(QString, language);
    QFETCH(bool, lossy);
    QFETCH(QStringList, lines);
    const Translations translations(language, { QStringLiteral("shared") });
    TestImport::Options options;
    options.lossy = lossy;
    const TestImport::Result result = TestImport::fromQuiz(crowdedQuiz(), options);
    // The same two problems land in a different list depending on the option: the report of
    // changes when lossy, the refusals otherwise.
    QCOMPARE(lossy ? result.report : result.refusals, lines);
}

void TestInterchangeTexts::aikenExportReport_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("report");
    QTest::newRow("de") << "de"
                        << QStringList{ "Frage 1: kein Text, weggelassen",
                                        "Frage 2: 2 Antworten mit positiven Punkten; Aiken fasst "
                                        "nur Fragen mit genau einer, weggelassen" };
    QTest::newRow("fr") << "fr"
                        << QStringList{ "question 1\u00a0: aucun texte, question ignorée",
                                        "question 2\u00a0: 2 réponses à points positifs\u00a0; "
                                        "Aiken n'accepte que les questions qui en ont exactement "
                                        "une, question ignorée" };
}

// Calls the Aiken writer directly, without TestExport. Neither question is given a place, so the
// lines name them by their position in the quiz, "Frage 1" and "Frage 2".
void TestInterchangeTexts::aikenExportReport()
{
    QFETCH(QString, language);
    QFETCH(QStringList, report);
    const Translations translations(language, { QStringLiteral("shared") });
    Quiz quiz;
    // Two answers with text and exactly one of them right: the question lacks nothing but its
    // text, which leaves that as the only reason to report.
    Question blank;
    blank.answers
        = { Answer{ QStringLiteral("Yes"), 100, 0 }, Answer{ QStringLiteral("No"), 0, 1 } };
    // 50 and 50 are both positive, so there are two right answers where Aiken takes exactly one.
    Question twoRight;
    twoRight.text = QStringLiteral("Which are rivers?");
    twoRight.answers
        = { Answer{ QStringLiteral("Rhine"), 50, 0 }, Answer{ QStringLiteral("Elbe"), 50, 1 } };
    quiz.questions = { blank, twoRight };
    QStringList written;
    Aiken::write(quiz, &written);
    QCOMPARE(written, report);
}

// The class is declared in this source file and not in a header, so the moc output has to be
// included here, after the class, for the test to link.
QTEST_MAIN(TestInterchangeTexts)
#include "tst_interchangetexts.moc"
