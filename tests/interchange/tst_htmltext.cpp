// HTML texts as platforms store them turned into plain text and back, and Moodle's fractions.
#include "fractions.h"
#include "htmltext.h"

#include <QTest>

// Each test is a pair: Qt Test runs the slot once for every row of the function with the same name
// and "_data". A column's name and type must therefore match the QFETCH that reads it.
class TestHtmlText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toPlainText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("images");
        // The white space between the two paragraphs adds neither a blank nor an empty line.
        QTest::newRow("paragraphs become lines") << "<p>First</p>\n  <p>Second</p>"
                                                 << "First\nSecond" << 0;
        // Each br counts, so two in a row leave an empty line, whereas the end of one paragraph
        // and the start of the next make a single break.
        QTest::newRow("br is a line break, twice two") << "a<br>b<br/><br />c"
                                                       << "a\nb\n\nc" << 0;
        QTest::newRow("white space folds as a browser shows it") << "  one \t two\n\nthree  "
                                                                 << "one two three" << 0;
        QTest::newRow("named, decimal and hexadecimal entities")
            << "&lt;b&gt; &amp; caf&eacute; &#8364;5 &#x2013; &euro;"
            << "<b> & café €5 – €" << 0;
        // Two ordinary blanks would fold into one; those written as nbsp must both survive.
        QTest::newRow("nbsp keeps its blank") << "a&nbsp;&nbsp;b"
                                              << "a  b" << 0;
        QTest::newRow("unknown entity and lone ampersand stay") << "Q&A &bogus; &#xZZ;"
                                                                << "Q&A &bogus; &#xZZ;" << 0;
        QTest::newRow("a < that starts no tag stays") << "Is 3 < 5 and 7 > 2?"
                                                      << "Is 3 < 5 and 7 > 2?" << 0;
        QTest::newRow("unclosed tag stays as text") << "a <b"
                                                    << "a <b" << 0;
        // A > inside quotes must not end the tag, or the rest of the attributes would show up as
        // text.
        QTest::newRow("tags and attributes with > in quotes")
            << "<span title=\"a>b\" class='x'>text</span>"
            << "text" << 0;
        // The content goes along with the tags, and the <p> inside the comment starts no line, so
        // the three letters end up side by side.
        QTest::newRow("comments, scripts and styles removed")
            << "a<!-- hidden <p> -->b<script>alert(1)</script><style>p{}</style>c"
            << "abc" << 0;
        // The blanks on both sides of a removed picture fold into one, and the one at the end is
        // trimmed. Upper case and an unquoted attribute count as well.
        QTest::newRow("pictures counted, not kept")
            << "<p>See <img src=\"x.png\" alt=\"x\"> and <IMG SRC=y.png></p>"
            << "See and" << 2;
        QTest::newRow("list items are lines") << "<ul><li>one</li><li>two</li></ul>"
                                              << "one\ntwo" << 0;
        QTest::newRow("line breaks at both ends trimmed") << "<br><p> x </p><br>"
                                                          << "x" << 0;
        QTest::newRow("zero entity is a replacement character") << "a&#0;b"
                                                                << "a\uFFFDb" << 0;
    }
    void toPlainText()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QFETCH(int, images);
        HtmlText::Dropped dropped;
        QCOMPARE(HtmlText::toPlainText(html, &dropped), text);
        QCOMPARE(dropped.images, images);
    }

    // What the writers put out as HTML comes back as the same text.
    void fromPlainTextComesBack_data()
    {
        // Folding and trimming in toPlainText would lose blanks that fromPlainText does not
        // protect. In the last row the ampersand itself must be escaped, or "&amp;" would come
        // back as "&".
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "What is the capital of France?";
        QTest::newRow("markup characters") << "a < b && c > d <p>";
        QTest::newRow("blanks a browser would fold") << "two  blanks,   three";
        QTest::newRow("line breaks with blanks around them") << "line one \n line two\n\nfour";
        QTest::newRow("entity-like text") << "&amp; is not &";
    }
    void fromPlainTextComesBack()
    {
        QFETCH(QString, text);
        QCOMPARE(HtmlText::toPlainText(HtmlText::fromPlainText(text)), text);
    }

    // The text is points / base as a percentage, taken to the nearest value of a fixed list. The
    // flag tells a real change from mere rounding to five decimals: 5 / 15 becomes 33.33333 and
    // has not moved, 7 / 20 is 35 % and has.
    void fractions_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("moved");
        QTest::newRow("the one right answer") << 10 << 10 << "100" << false;
        QTest::newRow("a third is on the list") << 5 << 15 << "33.33333" << false;
        QTest::newRow("a seventh is on the list") << 1 << 7 << "14.28571" << false;
        QTest::newRow("two thirds") << 2 << 3 << "66.66667" << false;
        QTest::newRow("an eighth") << 1 << 8 << "12.5" << false;
        QTest::newRow("35 % moves to 33.33333") << 7 << 20 << "33.33333" << true;
        // 46 / 100 lies 4 from 50 and 6 from 40.
        QTest::newRow("45 % moves to 40 or 50, the nearer") << 46 << 100 << "50" << true;
        QTest::newRow("negative against the same base") << -5 << 10 << "-50" << false;
        // -30 / 10 would be -300 %.
        QTest::newRow("negative beyond -100 stops there") << -30 << 10 << "-100" << true;
        QTest::newRow("zero") << 0 << 10 << "0" << false;
        QTest::newRow("3 % moves to 5") << 3 << 100 << "5" << true;
        // With a base of 0 there is nothing to divide by: a negative answer gets the full -100, a
        // zero answer stays 0.
        QTest::newRow("no positive points: a negative answer") << -5 << 0 << "-100" << true;
        QTest::newRow("no positive points: a zero answer") << 0 << 0 << "0" << false;
    }
    void fractions()
    {
        QFETCH(int, points);
        QFETCH(int, base);
        QFETCH(QString, text);
        QFETCH(bool, moved);
        const Fractions::Fraction f = Fractions::of(points, base);
        QCOMPARE(f.text, text);
        QCOMPARE(f.moved, moved);
    }

    // Points are whole numbers from -99 to 100. Halves go to the even neighbour, so 12.5 gives 12
    // but 13.5 gives 14.
    void percentToPoints_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("points");
        QTest::newRow("a third rounds down") << 33.33333 << 33;
        QTest::newRow("two thirds rounds up") << 66.66667 << 67;
        QTest::newRow("a half down to the even neighbour") << 12.5 << 12;
        QTest::newRow("a half up to the even neighbour") << 13.5 << 14;
        QTest::newRow("a negative half to the even neighbour") << -12.5 << -12;
        QTest::newRow("-100 is -99, the lowest points") << -100.0 << -99;
        QTest::newRow("above 100") << 150.0 << 100;
        // NaN compares false with every bound, so a range check alone would not catch it.
        QTest::newRow("not a number") << qQNaN() << 0;
    }
    void percentToPoints()
    {
        QFETCH(double, percent);
        QFETCH(int, points);
        QCOMPARE(Fractions::toPoints(percent), points);
    }
};

QTEST_GUILESS_MAIN(TestHtmlText)
#include "tst_htmltext.moc"
