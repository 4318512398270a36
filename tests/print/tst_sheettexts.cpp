// The printed sheets in German and French: the question sheet, the answer key and a
// candidate's results carry their headings, legends and page numbers in the user's language,
// and every word stays on the paper.
#include "pdftext.h"
#include "printfixtures.h"
#include "sheetlayout.h"
#include "translations.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Print;

// The sheet kind is a column of the data rows, and QTest carries column values as QVariants, so
// the enum has to be known to Qt's meta type system for addColumn and QFETCH to pass it on.
Q_DECLARE_METATYPE(Print::SheetKind)

class TestSheetTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs after each data row, also after one that a failed check ended early.
    void cleanup();
    void headingsInTheLanguage_data();
    void headingsInTheLanguage();
    void pointsInTheLanguage_data();
    void pointsInTheLanguage();

private:
    // One folder serves the whole run. The PDFs in it do not overwrite one another because each
    // name is made of the language and the number of the sheet kind, a pair that occurs in one row
    // only.
    QTemporaryDir m_dir;
};

namespace {

// A question whose answers reach both ends of the points, so that the key's points column is
// as wide as it gets; and one long enough to wrap on any paper.
TestFileContents sampleTest()
{
    // The proper answers of the first question add up to 100 + 50 = 150 points, those of the
    // second to 1. The rows below expect both sums, and 1 also brings out the singular form, so
    // changing a value here means changing the expected texts too.
    QVector<TestRecord> records;
    records.append(PrintFixture::question(1,
                                          QStringLiteral("Which rivers flow into the North Sea?"),
                                          { { QStringLiteral("Elbe"), 100 },
                                            { QStringLiteral("Rhine"), 50 },
                                            { QStringLiteral("Danube"), -99 },
                                            { QStringLiteral("Loire"), 0 } }));
    // The phrase has 32 characters with its final blank, so eight of them make a question of 256
    // characters.
    records.append(PrintFixture::question(
        2, QStringLiteral("Which of these lie in the Alps? ").repeated(8),
        { { QStringLiteral("Zermatt"), 1 }, { QStringLiteral("Lyon"), -5 } }));
    TestFileContents test;
    // The 2 and the 151 must agree with the records above: two questions, and 150 + 1 points. The
    // key's heading is expected to show both.
    test.header = MakeHeaderRecord(2, QStringLiteral("Bring a pencil."), QStringLiteral("pw"), 151,
                                   QStringLiteral("Geography"));
    test.questions = records;
    return test;
}

// A results sheet is the question sheet of the same test with its kind changed and the candidate's
// part filled in, so title, questions and answers stay those of sampleTest().
Sheet resultsOf(const TestFileContents &test)
{
    Sheet sheet = questionSheet(test);
    sheet.kind = SheetKind::Results;
    sheet.candidate.name = QStringLiteral("Zoë Müller");
    // The moment is fixed because the expected texts spell it out with its weekday; the current
    // time would make them differ from run to run.
    sheet.candidate.date = QDateTime(QDate(2026, 12, 22), QTime(14, 5));
    // This label is data handed to the sheet and not a heading of the program, so it is expected
    // unchanged on the German page.
    sheet.candidate.figures = { { QStringLiteral("Score"), QStringLiteral("51") } };
    for (PrintedQuestion &question : sheet.questions) {
        for (PrintedAnswer &answer : question.answers) {
            // The candidate picks just the answers that cost points. Elbe (100) is then proper but
            // not chosen and shows its points; Danube (-99) is chosen and wrong and shows them
            // too; Loire (0) is neither and shows none. This gives the sheet both marks and both
            // states of the choice, which the expected lines rely on.
            answer.chosen = answer.points < 0;
            answer.proper = answer.points > 0;
            answer.wrong = answer.chosen && answer.points <= 0;
            answer.showPoints = answer.proper || answer.wrong;
        }
    }
    return sheet;
}

// The word after the first one reading number, on the page's words: it must stand on the
// same line, or the points column breaks "-99 points" in two.
QString splitAfter(const QString &pdf, const QString &number)
{
    for (const PdfText::Page &page : PdfText::words(pdf)) {
        // Stops one word short of the page's end because the number is compared with the word
        // after it. Only the first match that has a follower on its page is judged; later ones are
        // not looked at.
        for (int i = 0; i + 1 < page.words.size(); ++i) {
            if (page.words.at(i).text != number)
                continue;
            const PdfText::Word &next = page.words.at(i + 1);
            // Tops are compared with a tolerance of 0.5 and not for equality, since words of one
            // line can differ slightly in their boxes.
            if (qAbs(next.box.top() - page.words.at(i).box.top()) > 0.5)
                return QStringLiteral("\"%1\" is on the line below \"%2\"").arg(next.text, number);
            return QString();
        }
    }
    return QStringLiteral("no \"%1\" on the pages").arg(number);
}

// Whether the words from first to last, the first of each found on the pages, stand on one
// line: a legend broken in the middle of an entry reads as two.
QString oneLine(const QString &pdf, const QString &first, const QString &last)
{
    for (const PdfText::Page &page : PdfText::words(pdf)) {
        for (int i = 0; i < page.words.size(); ++i) {
            if (page.words.at(i).text != first)
                continue;
            // The search for the last word begins behind the first one and stays on the same page.
            // If it finds nothing, the outer loops go on with the next occurrence of the first
            // word, and the message at the end is reached only when no page holds such a pair.
            for (int j = i + 1; j < page.words.size(); ++j) {
                if (page.words.at(j).text != last)
                    continue;
                if (qAbs(page.words.at(j).box.top() - page.words.at(i).box.top()) > 0.5)
                    return QStringLiteral("\"%1\" is not on the line of \"%2\"").arg(last, first);
                return QString();
            }
        }
    }
    return QStringLiteral("no \"%1\" ... \"%2\" on the pages").arg(first, last);
}

} // namespace

void TestSheetTexts::initTestCase()
{
    // A failure here keeps QTest from running the test functions, which could not write their PDFs
    // anyway.
    QVERIFY(m_dir.isValid());
}

void TestSheetTexts::cleanup()
{
    // The default locale belongs to the whole process. Without this reset the German or French one
    // set by headingsInTheLanguage() would still be in force for the next test.
    QLocale::setDefault(QLocale::c());
}

void TestSheetTexts::headingsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("english");
    // The first and the last word of the legend, which must stay on one line.
    QTest::addColumn<QStringList>("legend");

    // None of these may occur in the German text. They are looked for as parts of the text with
    // case respected, so "points" would also be found inside a longer word.
    const QStringList englishHeadings{ "Date:",  "Page",   "Answer key", "Greatest",
                                       "points", "chosen", "worth" };
    // The question sheet has no legend, and the empty list at the end makes the test skip that
    // check.
    QTest::newRow("de, question sheet")
        << "de" << SheetKind::Questions << QStringList{ "Geography",
                                                        "Bring a pencil.",
                                                        "Name: ____",
                                                        "Datum: ____",
                                                        "1. Which rivers",
                                                        "a. Elbe",
                                                        "Geography Seite 1 von 1" }
        << englishHeadings << QStringList{};
    // A box is ticked for an answer worth more than zero: Elbe with 100 is, Danube with -99 is
    // not. The sum 151 stands for the whole test and 150 for the first question alone, while
    // Zermatt's single point must read "Punkt" and not "Punkte".
    QTest::newRow("de, answer key")
        << "de" << SheetKind::Key
        << QStringList{ "Geography",
                        "Lösungsblatt",
                        "Fragen: 2 Höchstmögliche Punktzahl: 151",
                        "\u2610 null oder weniger Punkte \u2611 mehr als null Punkte",
                        "\u2611 a. Elbe 100 Punkte",
                        "\u2610 c. Danube -99 Punkte",
                        "Höchstmögliche Punktzahl: 150",
                        "\u2611 a. Zermatt 1 Punkt",
                        "Geography \u2013 Lösungsblatt Seite 1 von 1" }
        << englishHeadings << QStringList{ "\u2610", "Punkte" };
    // Follows the choices made in resultsOf(): Elbe was left out though proper, so it has an open
    // circle with a tick, and Danube was chosen though wrong, so it has a filled circle with a
    // cross.
    QTest::newRow("de, results") << "de" << SheetKind::Results
                                 << QStringList{ "Geography",
                                                 "Name: Zoë Müller",
                                                 "Datum: Dienstag, 22. Dezember 2026, 14:05",
                                                 "Score 51",
                                                 "\u25CF gewählt \u25CB nicht gewählt",
                                                 "\u2713 richtig, ob gewählt oder nicht",
                                                 "\u2717 gewählt, aber falsch",
                                                 "\u25CB a. Elbe \u2713 100 Punkte",
                                                 "\u25CF c. Danube \u2717 -99 Punkte",
                                                 "Geography \u2013 Zoë Müller Seite 1 von 1" }
                                 << englishHeadings << QStringList{ "\u25CF", "falsch" };
    // French shares "Page", "Date" and "points" with English, so these rows cannot use the German
    // rows' list. "Date:" still tells them apart, because French sets a no-break space before the
    // colon, and "of 1" stands in for the page number.
    QTest::newRow("fr, question sheet")
        << "fr" << SheetKind::Questions
        << QStringList{ "Geography", "Nom\u00a0: ____", "Date\u00a0: ____", "a. Elbe",
                        "Page 1 sur 1" }
        << QStringList{ "Name:", "Date:", "of 1", "Answer key" } << QStringList{};
    QTest::newRow("fr, answer key")
        << "fr" << SheetKind::Key
        << QStringList{ "Corrigé",
                        "Questions\u00a0: 2 Maximum de points possible\u00a0: 151",
                        "\u2610 zéro point ou moins \u2611 plus de zéro point",
                        "\u2611 a. Elbe 100 points",
                        "\u2610 c. Danube -99 points",
                        "Maximum de points possible\u00a0: 150",
                        "\u2611 a. Zermatt 1 point",
                        "Geography \u2013 Corrigé Page 1 sur 1" }
        << QStringList{ "Answer key", "Greatest", "worth", "of 1" }
        << QStringList{ "\u2610", "point" };
    // Here the legend is measured from its first sign to its very last word, so all of its entries
    // have to fit on one line.
    QTest::newRow("fr, results") << "fr" << SheetKind::Results
                                 << QStringList{ "Nom\u00a0: Zoë Müller",
                                                 "Date\u00a0: mardi 22 décembre 2026, 14:05",
                                                 "\u25CF choisie \u25CB non choisie",
                                                 "\u2713 réponse juste, choisie ou non",
                                                 "\u2717 choisie mais fausse",
                                                 "\u25CF c. Danube \u2717 -99 points",
                                                 "Page 1 sur 1" }
                                 << QStringList{ "Name:", "Date:", "chosen", "correct", "of 1" }
                                 << QStringList{ "\u25CF", "fausse" };
}

void TestSheetTexts::headingsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(SheetKind, kind);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, english);
    QFETCH(QStringList, legend);
    // The translation is set up before the sheet is built and written, so that texts fetched at
    // either step come out in the row's language.
    const Translations translations(language, { QStringLiteral("shared") });
    // Catches a catalogue that was not found at once, instead of leaving it to show up below as
    // missing headings.
    QVERIFY(!translations.missing().contains(QStringLiteral("shared")));
    // The date is written in the desktop's locale, which goes with its language.
    QLocale::setDefault(QLocale(language));

    const TestFileContents test = sampleTest();
    // The three kinds come from three builders; whatever is neither Questions nor Key is treated
    // as Results.
    const Sheet sheet = kind == SheetKind::Questions ? questionSheet(test)
        : kind == SheetKind::Key                     ? answerKey(test)
                                                     : resultsOf(test);
    const QString pdf = m_dir.filePath(QStringLiteral("%1-%2.pdf").arg(language).arg(int(kind)));
    QString error;
    QVERIFY2(writePdf(sheet, pdf, QPageSize::A4, &error), qPrintable(error));

    const QString text = PdfText::text(pdf);
    // The PdfText checks used here report through a string that is empty on success. The page's
    // whole text is added to the message, since a missing phrase alone does not show what was
    // printed in its place.
    const QString missing = PdfText::missingInOrder(text, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + "\n" + text));
    for (const QString &word : english)
        QVERIFY2(!text.contains(word), qPrintable(word + " left in English:\n" + text));
    const QString placed = PdfText::clearOfEdgesAndFooter(pdf, 10);
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    // first() and last() must not be called on an empty list, which is what the question sheets
    // pass.
    if (!legend.isEmpty()) {
        const QString broken = oneLine(pdf, legend.first(), legend.last());
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
    // Points are printed on the key and the results only, and -99 is shown on both: the key lists
    // it, and the results mark it as a wrong choice.
    if (kind != SheetKind::Questions) {
        const QString split = splitAfter(pdf, QStringLiteral("-99"));
        QVERIFY2(split.isEmpty(), qPrintable(split));
    }
}

// The points beside the answers of the key and of the results: French counts 0 and -1 as
// one point ("0 point"), German and English do not; both keep "1 point" singular.
void TestSheetTexts::pointsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    const struct
    {
        const char *language;
        int points;
        const char *text;
    } cases[] = {
        { "", 0, "0 points" },       { "", -1, "-1 points" },     { "", 1, "1 point" },
        { "", -99, "-99 points" },   { "de", 0, "0 Punkte" },     { "de", -1, "-1 Punkte" },
        { "de", 1, "1 Punkt" },      { "de", 100, "100 Punkte" }, { "fr", 0, "0 point" },
        { "fr", -1, "-1 point" },    { "fr", 1, "1 point" },      { "fr", 2, "2 points" },
        { "fr", -99, "-99 points" },
    };
    // The row name joins language and number, so a failure reads like "fr -1".
    for (const auto &c : cases)
        QTest::addRow("%s %d", *c.language ? c.language : "en", c.points)
            << QString::fromLatin1(c.language) << c.points << QString::fromUtf8(c.text);
}

void TestSheetTexts::pointsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(QString, text);
    const Translations translations(language, { QStringLiteral("shared") });
    // The whole text is compared, which covers the number, its sign and the form of the word
    // together.
    QCOMPARE(pointsText(points), text);
}

// Laying out text for a PDF needs fonts and thus a GUI application object, which the guiless main
// would not create.
QTEST_MAIN(TestSheetTexts)
#include "tst_sheettexts.moc"
