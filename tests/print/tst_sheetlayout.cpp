// The page layout of the printing library on its own: a candidate's results with their marks,
// and questions taller than the paper.
#include "pdftext.h"
#include "printfixtures.h"
#include "sheetlayout.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageRanges>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Print;

namespace {

// Builds an answer from flags taken as given: nothing here checks them against each other or
// against points. The caller has to keep them consistent, since proper and wrong decide the mark
// expected beside the answer.
PrintedAnswer answer(const QString &text, int points, bool chosen, bool proper, bool wrong)
{
    PrintedAnswer a;
    a.text = text;
    a.points = qint16(points);
    a.chosen = chosen;
    a.proper = proper;
    a.wrong = wrong;
    // Points go with a mark: Rome, proper but not chosen, shows its 5, while Lyon, neither proper
    // nor wrong, hides its -5.
    a.showPoints = proper || wrong;
    return a;
}

} // namespace

// Each test builds a Sheet, has it written to a PDF in m_dir, and reads that file back through
// PdfText, so what is checked is the text that reached the pages. Some call writePdf; those that
// need a card of their own size drive SheetLayout over a QPdfWriter. The _data slots supply rows,
// fetched by column name. Rows of one test write to the same file name in turn, so a row has to
// finish with its PDF before the next begins.
class TestSheetLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this first and skips the other tests if it fails, so they can use m_dir without
    // checking it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void resultsWithMarks();
    void legendBreaksBetweenItems_data();
    void legendBreaksBetweenItems();
    void questionTallerThanThePage();
    void footerKeepsWhoseSheetItIs_data();
    void footerKeepsWhoseSheetItIs();
    void onlyThePagesChosen_data();
    void onlyThePagesChosen();

private:
    // The directory and the PDFs in it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestSheetLayout::resultsWithMarks()
{
    Sheet sheet;
    sheet.kind = SheetKind::Results;
    sheet.title = QStringLiteral("Capitals");
    sheet.totalPoints = 15;
    sheet.candidate.name = QStringLiteral("Zoë Müller");
    sheet.candidate.date = QDateTime(QDate(2026, 12, 22), QTime(14, 5));
    // The figures are ready-made text, expected on the page as given, label and value together;
    // 66.67% is 10 of the 15 points above.
    sheet.candidate.figures
        = { { QStringLiteral("You Scored:"), QStringLiteral("10") },
            { QStringLiteral("Calculated by Percent:"), QStringLiteral("66.67%") } };
    PrintedQuestion first;
    first.number = 1;
    first.text = QStringLiteral("Capital cities?");
    // One answer for each case: chosen and proper, proper but not chosen, chosen and wrong, and
    // neither chosen nor marked.
    first.answers
        = { answer("Paris", 10, true, true, false), answer("Rome", 5, false, true, false),
            answer("Bern", 0, true, false, true), answer("Lyon", -5, false, false, false) };
    PrintedQuestion second;
    second.number = 2;
    second.text = QStringLiteral("Rivers?");
    second.answers = { answer("Zürich", -5, true, false, true) };
    sheet.questions = { first, second };

    const QString pdf = m_dir.filePath(QStringLiteral("results.pdf"));
    QString error;
    QVERIFY2(writePdf(sheet, pdf, QPageSize::A4, &error), qPrintable(error));
    const QString text = PdfText::text(pdf);
    // Chosen or not beside every letter; the proper mark on every answer worth more than 0,
    // the wrong mark on a chosen one worth 0 or less, each with its points; nothing else.
    const QString missing = PdfText::missingInOrder(
        text,
        { "Capitals", "Name: Zoë Müller", "2026", "You Scored: 10", "Calculated by Percent: 66.67%",
          "1. Capital cities?", "\u25CF a. Paris \u2713 10 points",
          "\u25CB b. Rome \u2713 5 points", "\u25CF c. Bern \u2717 0 points",
          "\u25CB d. Lyon 2. Rivers?", "\u25CF a. Zürich \u2717 -5 points",
          "Capitals \u2013 Zoë Müller Page 1 of 1" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing + "\n" + text));
    // Paris, Rome, Bern and Zürich show points, Lyon does not. The count covers the whole text, so
    // a heading or legend that used the word "points" would change it too.
    QCOMPARE(text.count(QStringLiteral("points")), 4);
}

// Kind and paper travel as int and are cast back to their enums in the test.
void TestSheetLayout::legendBreaksBetweenItems_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QStringList>("items");
    const QStringList results{ "\u25CF chosen", "\u25CB not chosen",
                               "\u2713 a correct answer, chosen or not",
                               "\u2717 a chosen answer that is not correct" };
    // The results' legend is wider than a page of either paper.
    QTest::newRow("results, A4") << int(SheetKind::Results) << int(QPageSize::A4) << results;
    QTest::newRow("results, Letter")
        << int(SheetKind::Results) << int(QPageSize::Letter) << results;
    // The key has a legend of its own, with two items instead of four.
    QTest::newRow("key, A4") << int(SheetKind::Key) << int(QPageSize::A4)
                             << QStringList{ "\u2610 worth nothing or less",
                                             "\u2611 worth more than 0" };
}

void TestSheetLayout::legendBreaksBetweenItems()
{
    QFETCH(int, kind);
    QFETCH(int, paper);
    QFETCH(QStringList, items);
    Sheet sheet;
    sheet.kind = SheetKind(kind);
    sheet.title = QStringLiteral("Legend");
    sheet.totalPoints = 10;
    sheet.candidate.name = QStringLiteral("Ann");
    sheet.candidate.date = QDateTime(QDate(2026, 12, 22), QTime(9, 0));
    PrintedQuestion question;
    question.number = 1;
    question.text = QStringLiteral("Pick one");
    question.answers
        = { answer("Yes", 10, true, true, false), answer("No", -5, false, false, false) };
    sheet.questions = { question };

    const QString pdf = m_dir.filePath(QStringLiteral("legend.pdf"));
    QString error;
    QVERIFY2(writePdf(sheet, pdf, QPageSize::PageSizeId(paper), &error), qPrintable(error));
    // No-break spaces become plain ones and runs of spaces shrink to one, so a line can be
    // compared with an item as typed above. Each line is a copy because replace() changes it in
    // place.
    QStringList lines;
    for (QString line : PdfText::text(pdf).split(QLatin1Char('\n')))
        lines << line.replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
    // Each item whole on one line, as a reader takes it in.
    for (const QString &item : items) {
        // Several items may share a line; the check fails only if no single line holds the item
        // from start to end.
        bool whole = false;
        for (const QString &line : lines)
            whole = whole || line.contains(item);
        QVERIFY2(whole,
                 qPrintable(item + QLatin1String(" is broken across lines:\n")
                            + lines.join(QLatin1Char('\n'))));
    }
}

void TestSheetLayout::questionTallerThanThePage()
{
    // On a small card every full question is taller than the space for it: each is printed
    // smaller, whole, on a page of its own.
    QVector<TestRecord> records;
    // Each answer is worth 1 point, which gives the "1 point" lines and the total of 5 for each
    // question expected below.
    for (int k = 1; k <= 3; ++k) {
        QList<PrintFixture::Answer> answers;
        for (int i = 0; i < TestFormat::AnswerCount; ++i)
            answers.append({ QStringLiteral("Answer %1 of %2 ").arg(i).arg(k)
                                 + QStringLiteral("long enough to wrap. ").repeated(6),
                             1 });
        records.append(PrintFixture::question(k,
                                              QStringLiteral("Question %1 ").arg(k)
                                                  + QStringLiteral("runs on and on. ").repeated(14),
                                              answers));
    }
    TestFileContents test;
    // The 3 and the 15 agree with the records built above: three questions of five answers at 1
    // point each.
    test.header = MakeHeaderRecord(3, QString(), QStringLiteral("pw"), 15, QStringLiteral("Card"));
    test.questions = records;
    const Sheet sheet = answerKey(test);

    const QString pdf = m_dir.filePath(QStringLiteral("card.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        // The block ends the layout and the writer before the file is closed and read back, so
        // that the PDF is complete by then.
        QPdfWriter writer(&file);
        // With margins of 6 mm on every side, the card leaves 78 by 48 mm.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(90, 60), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(6, 6, 6, 6),
                                         QPageLayout::Millimeter));
        // The writer's page layout is set before this, because the pages are worked out for that
        // paper; their number is asked for before anything is painted.
        SheetLayout layout(sheet, writer);
        // The heading takes a page to itself and each question one more. Both indexes count from
        // 0, so question 0 is on page 1, the second sheet of paper.
        QCOMPARE(layout.pageCount(), 4);
        for (int q = 0; q < 3; ++q)
            QCOMPARE(layout.pageOfQuestion(q), q + 1);
        QString error;
        QVERIFY2(layout.paint(&error), qPrintable(error));
    }
    file.close();

    QCOMPARE(PdfText::pageCount(pdf), 4);
    const QString placed = PdfText::clearOfEdgesAndFooter(pdf, 5);
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    // PdfText counts pages from 1, so question 0 is read from page 2, whose footer says "Page 2 of
    // 4". Finding its number, text, answers and total in order on that one page shows that the
    // question was not split.
    for (int q = 0; q < 3; ++q) {
        QStringList expected{ QStringLiteral("%1.").arg(q + 1), records.at(q).textValue() };
        for (int i = 0; i < TestFormat::AnswerCount; ++i)
            expected << records.at(q).slots[size_t(i)].textValue() << QStringLiteral("1 point");
        expected << QStringLiteral("Greatest possible points: 5")
                 << QStringLiteral("Page %1 of 4").arg(q + 2);
        const QString missing = PdfText::missingInOrder(PdfText::text(pdf, q + 2), expected);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
}

void TestSheetLayout::footerKeepsWhoseSheetItIs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("end"); // of the footer's name
    // The phrase has 46 characters; four of them make 184, cut to 150.
    const QString longest
        = QStringLiteral("Prüfung „Geographie“ für die Klassen 9 bis 13 ").repeated(4).left(150);
    // The ellipsis before the dash shows that the title was shortened there, with the name after
    // it whole.
    QTest::newRow("results, the longest title, A4")
        << int(SheetKind::Results) << int(QPageSize::A4) << longest
        << QStringLiteral("\u2026 \u2013 Großmüller-Çœur");
    QTest::newRow("key, the longest title, Letter")
        << int(SheetKind::Key) << int(QPageSize::Letter) << longest
        << QStringLiteral("\u2026 \u2013 Answer key");
    // A short title has to come through without an ellipsis.
    QTest::newRow("results, a title that fits")
        << int(SheetKind::Results) << int(QPageSize::A4) << QStringLiteral("Capitals")
        << QStringLiteral("Capitals \u2013 Großmüller-Çœur");
}

void TestSheetLayout::footerKeepsWhoseSheetItIs()
{
    // A page that strays from the others still says whose results or that it is the key:
    // a long title gives way in the footer, the candidate's name never does.
    QFETCH(int, kind);
    QFETCH(int, paper);
    QFETCH(QString, title);
    QFETCH(QString, end);
    Sheet sheet;
    sheet.kind = SheetKind(kind);
    sheet.title = title;
    sheet.totalPoints = 40;
    // The name is set for the key as well, whose footer is still expected to end in "Answer key".
    sheet.candidate.name = QStringLiteral("Großmüller-Çœur");
    sheet.candidate.date = QDateTime(QDate(2026, 12, 22), QTime(9, 0));
    for (int k = 1; k <= 40; ++k) {
        PrintedQuestion question;
        question.number = k;
        question.text = QStringLiteral("Question %1?").arg(k);
        question.answers
            = { answer("Yes", 1, true, true, false), answer("No", 0, false, false, false),
                answer("Maybe", 0, false, false, false) };
        sheet.questions.append(question);
    }
    const QString pdf = m_dir.filePath(QStringLiteral("footer.pdf"));
    QString error;
    QVERIFY2(writePdf(sheet, pdf, QPageSize::PageSizeId(paper), &error), qPrintable(error));
    const int pages = PdfText::pageCount(pdf);
    // With a single page there would be no later footers to compare.
    QVERIFY(pages > 1);
    for (int p = 1; p <= pages; ++p) {
        // The footer is taken to be the last line of the page's text, so anything printed below it
        // would break this check.
        const QStringList lines = PdfText::text(pdf, p).trimmed().split(QLatin1Char('\n'));
        const QString footer = lines.last().simplified();
        const QString expected = end + QStringLiteral(" Page %1 of %2").arg(p).arg(pages);
        QVERIFY2(footer.endsWith(expected), qPrintable(footer));
        // Even a shortened title keeps its beginning: the first 20 characters of the long one are
        // "Prüfung „Geographie“". For "Capitals", left(20) gives the whole title.
        QVERIFY2(footer.startsWith(title.left(20)), qPrintable(footer));
    }
}

void TestSheetLayout::onlyThePagesChosen_data()
{
    QTest::addColumn<QString>("ranges"); // as a print dialog sets them
    QTest::addColumn<QList<int>>("printed");
    // An empty string gives empty page ranges, which stand for the whole sheet.
    QTest::newRow("every page") << QString() << QList<int>{ 1, 2, 3, 4, 5 };
    QTest::newRow("the second") << "2" << QList<int>{ 2 };
    QTest::newRow("the last two") << "4-5" << QList<int>{ 4, 5 };
    QTest::newRow("first and last") << "1,5" << QList<int>{ 1, 5 };
    // A range that runs past the end still prints the part that exists, here page 5.
    QTest::newRow("past the end as well") << "5-9" << QList<int>{ 5 };
    QTest::newRow("none of them") << "6-7" << QList<int>{};
}

void TestSheetLayout::onlyThePagesChosen()
{
    // Pages chosen in the print dialog are the pages printed, each as it is on the whole
    // sheet; none there is said, and nothing is printed.
    QFETCH(QString, ranges);
    QFETCH(QList<int>, printed);
    Sheet sheet;
    sheet.kind = SheetKind::Key;
    sheet.title = QStringLiteral("Ranges");
    for (int k = 1; k <= 4; ++k) {
        PrintedQuestion question;
        question.number = k;
        question.text = QStringLiteral("Question %1 ").arg(k).repeated(5);
        for (int i = 0; i < 5; ++i)
            question.answers.append(
                answer(QStringLiteral("Answer %1%2").arg(k).arg(i), 1, false, false, false));
        sheet.questions.append(question);
    }
    const QString pdf = m_dir.filePath(QStringLiteral("ranges.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Kept outside the block so that the result is checked only after the writer is gone and the
    // file closed.
    bool painted = false;
    QString error;
    {
        QPdfWriter writer(&file);
        // A card that holds the heading on page 1, then one question a page.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(120, 80), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(6, 6, 6, 6),
                                         QPageLayout::Millimeter));
        // The ranges have to be on the writer before the sheet is painted.
        writer.setPageRanges(QPageRanges::fromString(ranges));
        SheetLayout layout(sheet, writer);
        // The layout counts all five pages whatever the range; the choice affects painting, not
        // page numbers or where questions fall.
        QCOMPARE(layout.pageCount(), 5);
        for (int q = 0; q < 4; ++q)
            QCOMPARE(layout.pageOfQuestion(q), q + 1);
        painted = layout.paint(&error);
    }
    file.close();
    // Only the "6-7" row comes here, so the message can be fixed: it names 6, the first page asked
    // for.
    if (printed.isEmpty()) {
        QVERIFY(!painted);
        QCOMPARE(error, QStringLiteral("the sheet has no page 6"));
        return;
    }
    QVERIFY2(painted, qPrintable(error));
    QCOMPARE(PdfText::pageCount(pdf), int(printed.size()));
    // p is the place in the PDF and page the number on the sheet. For "4-5", the second page of
    // the PDF is page 5, which holds question 4 and still says "Page 5 of 5".
    for (int p = 0; p < printed.size(); ++p) {
        const int page = printed.at(p);
        const QStringList expected = page == 1
            ? QStringList{ "Ranges", "Answer key", "Page 1 of 5" }
            : QStringList{ QStringLiteral("%1. Question %1").arg(page - 1),
                           QStringLiteral("Answer %14").arg(page - 1),
                           QStringLiteral("Page %1 of 5").arg(page) };
        const QString missing = PdfText::missingInOrder(PdfText::text(pdf, p + 1), expected);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
}

// The moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestSheetLayout)
#include "tst_sheetlayout.moc"
