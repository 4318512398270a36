// The results file's rows on their own: CSV as written and read back, texts that a spreadsheet
// would run as formulas, damaged input, and the report's figures over a small class.
#include "csvreader.h"
#include "resultrow.h"
#include "resultsfixtures.h"
#include "resultsreport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using ResultsFixture::row;

// Pins down the text that ResultsCsv writes and the way that text comes back through Csv::read,
// ResultsCsv::rowFromFields and ResultsReport::build. The early tests take one layer each: fields
// to a line, text to a protected cell, a ResultRow to fields and back, then bytes to records and
// problems with their line numbers. The later ones write a small test file, load its key and feed
// hand-made rows to the report, so their expected figures depend on the points in
// ResultsFixture::writeSmallTest. Cases are given as literal bytes, lines and numbers, so a change
// to the file format shows up here as a failing row.
class TestResults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls a slot whose name ends in _data before its namesake and then runs the namesake
    // once for each row added there, so the two names must stay in step.
    void recordLine_data();
    void recordLine();
    void formulaTexts_data();
    void formulaTexts();
    void rowRoundTrip_data();
    void rowRoundTrip();
    void readerDamage_data();
    void readerDamage();
    void rowBeingWritten_data();
    void rowBeingWritten();
    void damagedRows_data();
    void damagedRows();
    void figures_data();
    void figures();
    void versionsKeptApart();
    void rowsThatDoNotFitTheTest();
};

// A field is quoted only when it holds a comma, a quote, CR or LF, or has a blank at either end; a
// blank inside, as in "b c", leaves it plain. Each line ends in CR LF whatever breaks its fields
// contain.
void TestResults::recordLine_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << QStringList{ "a", "b c", "" } << QByteArray("a,b c,\r\n");
    QTest::newRow("comma") << QStringList{ "a,b" } << QByteArray("\"a,b\"\r\n");
    QTest::newRow("quote doubled")
        << QStringList{ "say \"hi\"", "x" } << QByteArray("\"say \"\"hi\"\"\",x\r\n");
    QTest::newRow("line feed") << QStringList{ "two\nlines" } << QByteArray("\"two\nlines\"\r\n");
    QTest::newRow("CR LF") << QStringList{ "a\r\nb" } << QByteArray("\"a\r\nb\"\r\n");
    QTest::newRow("lone CR") << QStringList{ "a\rb" } << QByteArray("\"a\rb\"\r\n");
    QTest::newRow("blank at the ends")
        << QStringList{ " a", "b " } << QByteArray("\" a\",\"b \"\r\n");
    QTest::newRow("UTF-8") << QStringList{ QStringLiteral("Zoë 東京") }
                           << QByteArray("Zo\xC3\xAB \xE6\x9D\xB1\xE4\xBA\xAC\r\n");
    // A line holding nothing but CR LF stands for one empty field, so the reader may not skip it
    // as blank: recordLine() reads two of them back as two records.
    QTest::newRow("one empty field") << QStringList{ "" } << QByteArray("\r\n");
}

void TestResults::recordLine()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    QCOMPARE(ResultsCsv::recordLine(fields), line);
    // What is written reads back as the same fields.
    const Csv::Contents back = Csv::read(line + line);
    // The line is read twice over to show that the first copy ends exactly where the second
    // begins.
    QVERIFY(back.problems.isEmpty());
    QCOMPARE(back.records.size(), 2);
    QCOMPARE(back.records.at(0).fields, fields);
    QCOMPARE(back.records.at(1).fields, fields);
    // The second record starts after all the line feeds of the first, quoted ones included:
    // "two\nlines" has two of them with its line end, so 2 + 2 - 1 = 3. A lone CR inside quotes
    // does not count as a line, so that case gives 2.
    QCOMPARE(back.records.at(1).line, 2 + int(line.count('\n')) - 1);
}

// An apostrophe goes in front of a text that starts with =, +, -, @, tab or CR. Each row is
// checked in both directions, so the marking must be reversible.
void TestResults::formulaTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("=") << "=HYPERLINK(\"x\")"
                       << "'=HYPERLINK(\"x\")";
    QTest::newRow("+") << "+1"
                       << "'+1";
    QTest::newRow("-") << "-2+3"
                       << "'-2+3";
    QTest::newRow("@") << "@SUM(A1)"
                       << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1"
                         << "'\t=1";
    QTest::newRow("CR") << "\r=1"
                        << "'\r=1";
    // A text that already looks protected gets a second apostrophe. Without it the cell '=1 would
    // stand for both =1 and '=1, and the typed apostrophe would be lost on reading.
    QTest::newRow("apostrophe and formula") << "'=1"
                                            << "''=1";
    // No formula sign follows the apostrophe, so none is added, and textFromCell() must not strip
    // the one that was typed.
    QTest::newRow("apostrophe alone") << "'tis"
                                      << "'tis";
    // Only the start of the text matters; a sign further in changes nothing.
    QTest::newRow("formula sign later") << "a=b"
                                        << "a=b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestResults::formulaTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(ResultsCsv::cellFromText(text), cell);
    QCOMPARE(ResultsCsv::textFromCell(cell), text);

    // In a row, name and title are protected and come back as typed.
    ResultRow r = row(text, QString(64, 'a'), 0, "0.00%", 0, 0, { "" });
    // row() fills in a fixed title, so the text under test has to be put there separately.
    r.title = text;
    const QStringList fields = ResultsCsv::rowFields(r);
    QCOMPARE(fields.at(1), cell);
    QCOMPARE(fields.at(2), cell);
    ResultRow back;
    QString reason;
    // The fields take the way through a CSV line before they are parsed, so that CSV quoting and
    // the apostrophe are tested together: "\r=1" needs both.
    QVERIFY2(ResultsCsv::rowFromFields(
                 Csv::read(ResultsCsv::recordLine(fields)).records.at(0).fields, &back, &reason),
             qPrintable(reason));
    QCOMPARE(back.name, text);
    QCOMPARE(back.title, text);
}

void TestResults::rowRoundTrip_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("time");
    // UTC is written as +00:00, not as Z, so that each time has an offset of the same shape.
    QTest::newRow("UTC") << 0 << "2026-12-22T09:30:00+00:00";
    // 19800 seconds are 5 hours 30 minutes; an offset kept in whole hours would fail here.
    QTest::newRow("east, half hour") << 19800 << "2026-12-22T09:30:00+05:30";
    QTest::newRow("west") << -18000 << "2026-12-22T09:30:00-05:00";
}

void TestResults::rowRoundTrip()
{
    QFETCH(int, offset);
    QFETCH(QString, time);
    // The letters must agree with the counts or rowFromFields() refuses the row: "ab" and "e" make
    // three circled answers, 1 correct + 2 incorrect.
    ResultRow r = row("Ann, \"the\" best", QString(64, 'f'), -5, "0.00%", 1, 2, { "ab", "", "e" });
    r.finished = QDateTime(QDate(2026, 12, 22), QTime(9, 30, 0), QTimeZone(offset));
    r.title = "Two\nlines";
    const QStringList fields = ResultsCsv::rowFields(r);
    QCOMPARE(fields.at(0), time);
    // From field 4 on: question count, greatest points, score, percentage, correct, incorrect,
    // then one field per question. The score stays a bare -5, since the apostrophe is for typed
    // texts and not for numbers.
    QCOMPARE(fields.mid(4), (QStringList{ "3", "20", "-5", "0.00%", "1", "2", "ab", "", "e" }));
    const Csv::Contents read = Csv::read(ResultsCsv::recordLine(fields));
    QCOMPARE(read.records.size(), 1);
    ResultRow back;
    QString reason;
    QVERIFY2(ResultsCsv::rowFromFields(read.records.at(0).fields, &back, &reason),
             qPrintable(reason));
    // QDateTime compares moments and not offsets, so 09:30+01:00 equals 08:30 UTC; the offset
    // needs a check of its own.
    QCOMPARE(back.finished.offsetFromUtc(), offset);
    QVERIFY(back == r);
}

// Both lists name the line on which a record or a problem begins. Damage costs only the line it
// starts on, and reading goes on at the next one.
void TestResults::readerDamage_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<int>>("recordLines");
    QTest::addColumn<QList<int>>("problemLines");
    QTest::newRow("LF line ends, no last one")
        << QByteArray("a\nb\nc") << QList<int>{ 1, 2, 3 } << QList<int>{};
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBFx,y\r\n") << QList<int>{ 1 } << QList<int>{};
    QTest::newRow("quoted line breaks count")
        << QByteArray("\"a\nb\nc\",d\r\ne\r\n") << QList<int>{ 1, 4 } << QList<int>{};
    QTest::newRow("quote inside a plain field")
        << QByteArray("a\r\nb\"c\r\nd\r\n") << QList<int>{ 1, 3 } << QList<int>{ 2 };
    QTest::newRow("text after the closing quote")
        << QByteArray("\"a\"b,c\r\nd\r\n") << QList<int>{ 2 } << QList<int>{ 1 };
    QTest::newRow("quote never closed")
        << QByteArray("a\r\n\"b,c\r\nd\r\ne\r\n") << QList<int>{ 1, 3, 4 } << QList<int>{ 2 };
    QTest::newRow("not UTF-8") << QByteArray("a\r\n\xFF\xFE,b\r\nc\r\n") << QList<int>{ 1, 3 }
                               << QList<int>{ 2 };
    QTest::newRow("lone CR") << QByteArray("a\rb\r\nc\r\n") << QList<int>{ 2 } << QList<int>{ 1 };
    // Here no record is left at all, and the last line lacks its line end; each line must still be
    // named separately.
    QTest::newRow("every line damaged")
        << QByteArray("\"\"x\r\n\"\"y\r\n\"\"z") << QList<int>{} << QList<int>{ 1, 2, 3 };
}

void TestResults::readerDamage()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<int>, recordLines);
    QFETCH(QList<int>, problemLines);
    const Csv::Contents read = Csv::read(data);
    QList<int> records, problems;
    for (const Csv::Record &r : read.records)
        records.append(r.line);
    for (const Csv::Problem &p : read.problems) {
        problems.append(p.line);
        // The reason is shown to whoever reads the report, so a problem may not come without one.
        QVERIFY(!p.reason.isEmpty());
    }
    QCOMPARE(records, recordLines);
    QCOMPARE(problems, problemLines);
}

void TestResults::rowBeingWritten_data()
{
    // What lies in the file before an append, and what the reader makes of it.
    QTest::addColumn<QByteArray>("before");
    // These are the lines expected from the earlier content alone; rowBeingWritten() adjusts them
    // for each cut.
    QTest::addColumn<QList<int>>("recordLines");
    QTest::addColumn<QList<int>>("problemLines");
    QTest::addColumn<QString>("title"); // of the row being written
    const QByteArray header = ResultsCsv::recordLine(ResultsCsv::headerFields(2));
    const QByteArray bob = ResultsCsv::recordLine(
        ResultsCsv::rowFields(row("Bob", QString(64, 'b'), 0, "0.00%", 1, 1, { "b", "a" })));
    const QString twoLines = QStringLiteral("Two\r\nlines");
    // Its middle line, read on its own, is a whole record of one field.
    const QString threeLines = QStringLiteral("Geography\r\nPart one\r\nEurope, Asia");
    QTest::newRow("after whole rows")
        << header + bob << QList<int>{ 1, 2 } << QList<int>{} << twoLines;
    // Starting afresh after the open quote of the title's first line would find "Part one" and
    // take it for a record, though it is only part of the unfinished row.
    QTest::newRow("after whole rows, a title of three lines")
        << header + bob << QList<int>{ 1, 2 } << QList<int>{} << threeLines;
    // A program that died while it wrote; the append then ends that line first.
    QTest::newRow("after a torn row") << header + "2026-12-22T09:30:00+01:00,Ann,Sm"
                                      << QList<int>{ 1, 2 } << QList<int>{} << twoLines;
    // The torn row's quote takes in the whole rows after it, up to the next quote.
    const QByteArray tornThenWhole
        = header + "2026-12-22T09:30:00+01:00,\"Ann, the\r\n" + bob + bob;
    QTest::newRow("after a torn row whose quote never closes, and whole rows")
        << tornThenWhole << QList<int>{ 1, 3, 4 } << QList<int>{ 2 } << twoLines;
    QTest::newRow("after a torn row whose quote never closes, and whole rows; three lines")
        << tornThenWhole << QList<int>{ 1, 3, 4 } << QList<int>{ 2 } << threeLines;
}

// A report that reads while an append is under way sees the file up to any byte of the row
// being written: that row is held back as unfinished, never named as damage, and whatever was
// there before reads as it did.
void TestResults::rowBeingWritten()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<int>, recordLines);
    QFETCH(QList<int>, problemLines);
    QFETCH(QString, title);
    // Quoted fields, one with line breaks in it, and a character of two bytes.
    ResultRow written
        = row(QStringLiteral("Zo\u00eb, \"Z\""), QString(64, 'a'), 5, "25.00%", 1, 0, { "", "a" });
    written.title = title;
    // The content lacks a final line feed only if its last row was torn; the append then begins
    // with CR LF so that the new row does not run on from the torn one.
    const bool endsTorn = !before.endsWith('\n');
    const QByteArray append = QByteArray(endsTorn ? "\r\n" : "")
        + ResultsCsv::recordLine(ResultsCsv::rowFields(written));
    const int rowLine = int(before.count('\n')) + 1 + (endsTorn ? 1 : 0);

    // Both ends are included: cut 0 is the file before the append, the last cut the finished row.
    // In between come cuts inside the two-byte character, between doubled quotes and between the
    // final CR and LF, none of which may pass for damage.
    for (qsizetype cut = 0; cut <= append.size(); ++cut) {
        const QByteArray data = before + append.first(cut);
        // isRow tells the reader what a whole results row looks like, which CSV rules alone
        // cannot: to them "Part one" is a record too.
        const Csv::Contents read = Csv::read(data, Csv::End::MayBeCutShort, ResultsCsv::isRow);
        const QString at = QStringLiteral("cut after %1 of %2 bytes").arg(cut).arg(append.size());
        QList<int> records, problems;
        for (const Csv::Record &r : read.records)
            records.append(r.line);
        for (const Csv::Problem &p : read.problems)
            problems.append(p.line);
        QList<int> expected = recordLines;
        const qsizetype rowStart = endsTorn ? 2 : 0;
        // 0 means that no row is unfinished: either nothing of the new row is there yet, or all of
        // it is, its line feed included.
        int unfinished = cut > rowStart && cut < append.size() ? rowLine : 0;
        // Until the append has ended the torn row's line, that row may be the one being
        // written.
        if (endsTorn && cut < 2) {
            // With none or only the CR of the leading CR LF there, the torn line has no end yet,
            // so it leaves the records and becomes the unfinished line itself.
            expected.removeLast();
            unfinished = rowLine - 1;
        }
        if (cut == append.size())
            expected.append(rowLine);
        // QVERIFY2 is used for its message: the loop runs through many cuts within one data row,
        // and only the message tells which of them failed.
        QVERIFY2(records == expected, qPrintable(at));
        QVERIFY2(problems == problemLines, qPrintable(at));
        QVERIFY2(read.unfinishedLine == unfinished, qPrintable(at));
        if (cut == append.size()) {
            QCOMPARE(read.records.last().fields, ResultsCsv::rowFields(written));
            // Read whole, the file gives the same.
            const Csv::Contents whole = Csv::read(data);
            QCOMPARE(whole.records.size(), read.records.size());
            QCOMPARE(whole.problems.size(), read.problems.size());
        }
    }
}

// Each case replaces one field, by its index in the row, of a row that is otherwise good. The
// reason is only part of the expected message.
void TestResults::damagedRows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("time without offset") << 0 << "2026-12-22T09:30:00"
                                         << "finish time";
    QTest::newRow("time not a time") << 0 << "yesterday"
                                     << "finish time";
    QTest::newRow("SHA-256 short") << 3 << QString(63, 'a') << "test_sha256";
    QTest::newRow("SHA-256 upper case") << 3 << QString(64, 'A') << "test_sha256";
    // 253 is the greatest number of questions a test can have.
    QTest::newRow("question count too large") << 4 << "254"
                                              << "questions";
    // Ten fixed fields and one per question: the row has 12 for its 2 questions, while a count of
    // 3 calls for 13.
    QTest::newRow("question count not the columns") << 4 << "3"
                                                    << "has 12 fields, 13 expected";
    // Exponent notation is refused although it is a number; the score must be a plain integer.
    QTest::newRow("score not a number") << 6 << "1e3"
                                        << "score";
    QTest::newRow("percentage") << 7 << "50%"
                                << "percentage";
    QTest::newRow("correct negative") << 8 << "-1"
                                      << "correct";
    // 1 correct + 3 incorrect make 4, but the letters "a" and "b" are only 2 circled answers.
    QTest::newRow("counts do not add up") << 9 << "3"
                                          << "add up to 4, but 2 answers";
    QTest::newRow("letter beyond e") << 10 << "af"
                                     << "q1";
    // Letters must rise strictly, so each set of answers has a single spelling; the next case
    // rules out repeats by the same rule.
    QTest::newRow("letters out of order") << 10 << "ba"
                                          << "q1";
    QTest::newRow("letter twice") << 11 << "aa"
                                  << "q2";
}

void TestResults::damagedRows()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    QStringList fields
        = ResultsCsv::rowFields(row("Ann", QString(64, 'a'), 10, "50.00%", 1, 1, { "a", "b" }));
    ResultRow parsed;
    QString why;
    // The untouched row must parse first; otherwise the refusal below could have a cause other
    // than the replaced field.
    QVERIFY2(ResultsCsv::rowFromFields(fields, &parsed, &why), qPrintable(why));
    fields[column] = value;
    QVERIFY(!ResultsCsv::rowFromFields(fields, &parsed, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
}

// Summary figures are percentages: 100, 0, 50 and 0 have the mean 37.5 and the median (0 + 50) / 2
// = 25. Difficulty is the mean points over the question's greatest: 15 points among four make
// 3.75, and 3.75 / 10 = 0.375. Each question is correlated with the rest of the score, here the
// other question, hence the same value twice.
void TestResults::figures_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("summary"); // mean, median, lowest, highest
    QTest::addColumn<QList<int>>("chosen"); // a..e of question 1, then of question 2
    QTest::addColumn<QList<double>>("perQuestion"); // mean points, difficulty, discrimination
    QTest::addColumn<QStringList>("flags");

    // Question 1: a 10, b -5, c 0; question 2: a 5, b 5.
    // Ann 20 (a | ab), Bob 0 (b | a), Cy 10 (a | -), Di 0 (- | -), Ed 20 (a | ab).
    // Four of them: question 1 earned 10 -5 10 0, question 2 10 5 0 0: r = 18.75 / sqrt(168.75
    // * 68.75) = 0.1741 both ways. Ed adds 10 and 10: r = 50 / sqrt(200 * 100) = 0.3536.
    QTest::newRow("four, even median")
        << QStringList{ "Ann", "Bob", "Cy", "Di" } << QList<double>{ 37.5, 25, 0, 100 }
        << QList<int>{ 2, 1, 0, 0, 0, 2, 1, 0, 0, 0 }
        << QList<double>{ 3.75, 0.375, 0.1741, 3.75, 0.375, 0.1741 }
        << QStringList{ "1: discrimination 0.17 is below 0.2", "1: nobody circled answer c",
                        "2: discrimination 0.17 is below 0.2" };
    // Ed lifts both discriminations above 0.2, so those flags go. Question 1's c stays uncircled;
    // question 2 has no answer c and is never flagged for it.
    QTest::newRow("five, odd median")
        << QStringList{ "Ann", "Bob", "Cy", "Di", "Ed" } << QList<double>{ 50, 50, 0, 100 }
        << QList<int>{ 3, 1, 0, 0, 0, 3, 2, 0, 0, 0 }
        << QList<double>{ 5, 0.5, 0.3536, 5, 0.5, 0.3536 }
        << QStringList{ "1: nobody circled answer c" };
}

namespace {

// Scores and counts here must follow from the letters and the small test's points, or the report
// would set the rows aside as damaged: Ann's a and ab earn 10 + 5 + 5 = 20, Bob's b and a earn -5
// + 5 = 0.
const QHash<QString, ResultRow> &classRows(const QString &sha)
{
    static QHash<QString, QHash<QString, ResultRow>> bySha;
    if (!bySha.contains(sha)) {
        QHash<QString, ResultRow> rows;
        rows.insert("Ann", row("Ann", sha, 20, "100.00%", 3, 0, { "a", "ab" }));
        rows.insert("Bob", row("Bob", sha, 0, "0.00%", 1, 1, { "b", "a" }));
        rows.insert("Cy", row("Cy", sha, 10, "50.00%", 1, 0, { "a", "" }));
        rows.insert("Di", row("Di", sha, 0, "0.00%", 0, 0, { "", "" }));
        rows.insert("Ed", row("Ed", sha, 20, "100.00%", 3, 0, { "a", "ab" }));
        bySha.insert(sha, rows);
    }
    return bySha[sha];
}

QByteArray csvOf(const QList<ResultRow> &rows)
{
    QByteArray data = ResultsCsv::recordLine(ResultsCsv::headerFields(2));
    for (const ResultRow &r : rows)
        data += ResultsCsv::recordLine(ResultsCsv::rowFields(r));
    return data;
}

// The key is filled only by load(), which must succeed before key.sha256 is used to make rows that
// belong to this test. The test file lives in a temporary directory that goes away with the
// object.
struct SmallTest
{
    QTemporaryDir dir;
    ResultsReport::TestKey key;
    bool load()
    {
        const QString path = dir.filePath("small.tst");
        QString error;
        return ResultsFixture::writeSmallTest(path) && ResultsReport::loadTest(path, &key, &error);
    }
};

} // namespace

void TestResults::figures()
{
    QFETCH(QStringList, names);
    QFETCH(QList<double>, summary);
    QFETCH(QList<int>, chosen);
    QFETCH(QList<double>, perQuestion);
    QFETCH(QStringList, flags);
    SmallTest test;
    QVERIFY(test.load());
    QList<ResultRow> rows;
    // value() gives an empty ResultRow for an unknown name, so a misspelt name in the data shows
    // up as a damaged row or wrong figures.
    for (const QString &name : names)
        rows.append(classRows(test.key.sha256).value(name));

    const ResultsReport::Report report = ResultsReport::build(Csv::read(csvOf(rows)), &test.key);
    QVERIFY(report.damaged.isEmpty());
    QCOMPARE(report.versions.size(), 1);
    const ResultsReport::Version &v = report.versions.first();
    QCOMPARE(v.attempts.size(), names.size());
    QCOMPARE(v.summary.count, int(names.size()));
    QCOMPARE(v.summary.mean, summary.at(0));
    QCOMPARE(v.summary.median, summary.at(1));
    QCOMPARE(v.summary.lowest, summary.at(2));
    QCOMPARE(v.summary.highest, summary.at(3));
    QStringList actualFlags;
    for (int q = 0; q < 2; ++q) {
        const ResultsReport::QuestionFigures &f = v.questions.at(q);
        // The expected counts lie in one flat list, five per question, so question 2 starts at
        // index 5; perQuestion is laid out likewise in threes.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.chosen[size_t(i)], chosen.at(q * 5 + i));
        QVERIFY(f.pointsKnown);
        QCOMPARE(f.meanPoints, perQuestion.at(q * 3));
        QCOMPARE(f.greatestPoints, 10);
        // Both figures are optional and must be known to be there before they are dereferenced
        // below.
        QVERIFY(f.difficulty && f.discrimination);
        QCOMPARE(*f.difficulty, perQuestion.at(q * 3 + 1));
        // The expected values are rounded to four decimals, 0.35355 to 0.3536, which is too coarse
        // for QCOMPARE's comparison of doubles.
        QVERIFY2(qAbs(*f.discrimination - perQuestion.at(q * 3 + 2)) < 1e-4,
                 qPrintable(QString::number(*f.discrimination)));
        // The question number is put in front, so one list checks which question each flag belongs
        // to, and in what order.
        for (const QString &flag : f.flags)
            actualFlags.append(QStringLiteral("%1: %2").arg(q + 1).arg(flag));
    }
    QCOMPARE(actualFlags, flags);
}

void TestResults::versionsKeptApart()
{
    SmallTest test;
    QVERIFY(test.load());
    const QString other(64, 'b');
    const auto &now = classRows(test.key.sha256);
    const auto &before = classRows(other);
    // Older rows of another version of the test, whose answers Di and Bob got right.
    const QByteArray data = csvOf({ before["Di"], now["Ann"], before["Bob"], now["Di"] });
    const auto expectOnlyAnnAndDi = [&](const ResultsReport::Report &report, bool known) {
        QCOMPARE(report.versions.size(), 2);
        const ResultsReport::Version &v = report.versions.at(0);
        QCOMPARE(v.sha256, test.key.sha256);
        QCOMPARE(v.attempts.size(), 2);
        QCOMPARE(v.attempts.at(0).line, 3);
        QCOMPARE(v.attempts.at(1).line, 5);
        // Ann's 100 and Di's 0 make 50; if the other version's Di and Bob were counted too, it
        // would be 25.
        QCOMPARE(v.summary.mean, 50.0);
        QCOMPARE(v.questions.at(0).chosen[0], 1);
        // Bob's b belongs to the other version and must be counted only there, as the last check
        // below confirms.
        QCOMPARE(v.questions.at(0).chosen[1], 0);
        QCOMPARE(v.questions.at(0).pointsKnown, known);
        const ResultsReport::Version &o = report.versions.at(1);
        QCOMPARE(o.sha256, other);
        QCOMPARE(o.attempts.size(), 2);
        // The loaded key has a different SHA-256, so this version has no test attached in either
        // call.
        QVERIFY(!o.test);
        QCOMPARE(o.questions.at(0).chosen[1], 1);
    };
    // With the test its version comes first; without, the latest row's does.
    expectOnlyAnnAndDi(ResultsReport::build(Csv::read(data), &test.key), true);
    expectOnlyAnnAndDi(ResultsReport::build(Csv::read(data), nullptr), false);
}

// Rows may be good CSV and still contradict the test. Such rows are listed as damaged next to
// broken lines, in line order, and stay out of the figures.
void TestResults::rowsThatDoNotFitTheTest()
{
    SmallTest test;
    QVERIFY(test.load());
    const QString sha = test.key.sha256;
    QByteArray data = csvOf({ classRows(sha)["Ann"] });
    // Answers a and ab earn 20 on this test, so a score of 15 cannot be right, although the row is
    // consistent in itself: 15 of 20 is 75%, and three letters match 3 + 0.
    data += ResultsCsv::recordLine(
        ResultsCsv::rowFields(row("Score off", sha, 15, "75.00%", 3, 0, { "a", "ab" }))); // line 3
    data += "2026-12-22T09:30:00+01:00,torn\r\n"; // line 4
    // Question 2 has only the answers a and b. The counts add up, so only a comparison with the
    // test can reveal the c.
    data += ResultsCsv::recordLine(
        ResultsCsv::rowFields(row("No such c", sha, 5, "25.00%", 1, 1, { "", "ac" }))); // line 5
    data += "\"never closed,\r\n"; // line 6
    data += ResultsCsv::recordLine(ResultsCsv::rowFields(classRows(sha)["Cy"])); // line 7
    const ResultsReport::Report report = ResultsReport::build(Csv::read(data), &test.key);
    QList<int> lines;
    for (const Csv::Problem &p : report.damaged)
        lines.append(p.line);
    QCOMPARE(lines, (QList<int>{ 3, 4, 5, 6 }));
    QVERIFY(report.damaged.at(0).reason.contains("score 15"));
    QVERIFY(report.damaged.at(2).reason.contains("answer c"));
    QCOMPARE(report.versions.size(), 1);
    QCOMPARE(report.versions.at(0).attempts.size(), 2);
    QCOMPARE(report.versions.at(0).summary.mean, 75.0);
}

// A QCoreApplication is enough, as nothing here needs a window. The moc include below has to stay
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
