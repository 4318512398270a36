#include "readingtext.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// A page as a screen reader is given it: a line per paragraph and per table row, the cells
// apart, none of the document's own markers, and one character for every document position.
class TestReadingText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lines_data();
    void lines();
};

void TestReadingText::lines_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("reading");

    QTest::newRow("heading and paragraphs") << "<h1>Title</h1><p>One</p><p>Two</p>"
                                            << "Title\nOne\nTwo";
    // The help pages' key tables: a header row, a row spanning both columns, and the page
    // going on after the table.
    QTest::newRow("table between paragraphs")
        << "<p>Keys</p><table><tr><th>Key</th><th>What it does</th></tr>"
           "<tr><td>Page Up, Right arrow</td><td>Next question</td></tr>"
           "<tr><td colspan=\"2\"><b>In the name prompt</b></td></tr>"
           "<tr><td>Esc</td><td>Cancel</td></tr></table><p>After</p>"
        << "Keys\nKey\tWhat it does\nPage Up, Right arrow\tNext question\nIn the name prompt\n"
           "Esc\tCancel \nAfter";
    QTest::newRow("cell of two paragraphs, three columns")
        << "<p>Before</p><table><tr><td><p>one</p><p>two</p></td><td>x</td><td>y</td></tr>"
           "</table>"
        << "Before\none two\tx\ty\n";
    QTest::newRow("line break") << "<p>a<br>b</p>"
                                << "a\nb";
    QTest::newRow("list") << "<ul><li>one</li><li>two</li></ul><p>end</p>"
                          << "one\ntwo\nend";
    QTest::newRow("private characters and a picture")
        << "<p>a&#xE000;b&#xFDD5;c<img src=\"none.png\">d</p>"
        << "a b c d";
}

void TestReadingText::lines()
{
    QFETCH(QString, html);
    QFETCH(QString, reading);
    QTextDocument document;
    document.setHtml(html);
    const QString text = ReadingText::of(&document);
    QCOMPARE(text, reading);

    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    QCOMPARE(text.size(), end.position());
}

QTEST_MAIN(TestReadingText)
#include "tst_readingtext.moc"
