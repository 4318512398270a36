/*
 * Checks how text typed as points is read, rounded and judged while it is being edited. Each test
 * function runs once for every row of its matching _data function, which declares the columns that
 * QFETCH then reads by name and type. The first pair covers the number read from a text and
 * whether the whole text is one, the second the whole points made from it, and the third the
 * verdict on an edit. The same texts recur across the tables, so a change in how numbers are read
 * can show up in all three.
 */
#include "points.h"

#include <QTest>

#include <limits>

using Points::EditAction;

class TestPoints : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valueAndNumeric_data();
    void valueAndNumeric();
    void roundedPoints_data();
    void roundedPoints();
    void changeRule_data();
    void changeRule();
};

void TestPoints::valueAndNumeric_data()
{
    // The two results are independent: value comes from the number at the start, numeric tells
    // whether nothing but blanks surrounds it. So "1 2" gives 1.0 and false.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("numeric");

    QTest::newRow("trailing letter counts its number") << "5a" << 5.0 << false;
    QTest::newRow("trailing point") << "1." << 1.0 << true;
    // An e without digits is not part of the number, so the value stays 1.0 but the text is not
    // numeric.
    QTest::newRow("exponent without digits") << "1e" << 1.0 << false;
    QTest::newRow("exponent") << "1e2" << 100.0 << true;
    QTest::newRow("large exponent") << "9e9" << 9e9 << true;
    QTest::newRow("blank then minus") << " -" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("plus sign") << "+5" << 5.0 << true;
    QTest::newRow("lowest") << "-99" << -99.0 << true;
    QTest::newRow("fraction without integer part") << ".5" << 0.5 << true;
    QTest::newRow("blanks around") << "  7  " << 7.0 << true;
    QTest::newRow("second point ends the number") << "1.5.2" << 1.5 << false;
    QTest::newRow("signed exponent") << "25e-1" << 2.5 << true;
    QTest::newRow("capital exponent") << "1E1" << 10.0 << true;
    QTest::newRow("point alone") << "." << 0.0 << false;
    QTest::newRow("letters only") << "abc" << 0.0 << false;
    QTest::newRow("blank inside") << "1 2" << 1.0 << false;
    // Scaling by the power separately would multiply zero by infinity and give NaN; the result has
    // to stay 0.
    QTest::newRow("zero with a huge exponent") << "0e99999" << 0.0 << true;
    // More digits than a double holds: the value is still the nearest one.
    QTest::newRow("a fraction of 309 digits")
        << QStringLiteral("1.") + QString(309, QLatin1Char('3')) << 4.0 / 3.0 << true;
    // The digits alone make 1e309, past the largest double of about 1.8e308, so digits and
    // exponent must be combined before converting: 1e309 times 1e-309 is 1.
    QTest::newRow("310 digits brought back by the exponent")
        << QStringLiteral("1") + QString(309, QLatin1Char('0')) + QStringLiteral("e-309") << 1.0
        << true;
    QTest::newRow("beyond a double") << "1e400" << std::numeric_limits<double>::infinity() << true;
    // Underflow still counts as numeric. The comparison with 0.0 accepts a zero of either sign.
    QTest::newRow("below a double") << "-1e-400" << 0.0 << true;
}

void TestPoints::valueAndNumeric()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, numeric);
    QCOMPARE(Points::pointsValue(text), value);
    QCOMPARE(Points::isNumericText(text), numeric);
}

void TestPoints::roundedPoints_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("points");

    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves away from
    // zero would give 3 and 4.
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("negative half to zero") << "-0.5" << 0;
    QTest::newRow("negative half to even") << "-1.5" << -2;
    QTest::newRow("below half") << "1.49" << 1;
    QTest::newRow("above half") << "1.51" << 2;
    QTest::newRow("lone minus") << "-" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("cleared page") << "000" << 0;
    QTest::newRow("exponent") << "1e2" << 100;
    // The limit must apply before narrowing to 16 bits, where 99999 would wrap to -31073.
    QTest::newRow("beyond 16 bits is held at the limit") << "99999" << 32767;
    QTest::newRow("beyond a double is held at the limit") << "1e400" << 32767;
    QTest::newRow("a fraction of 309 digits")
        << QStringLiteral("1.") + QString(309, QLatin1Char('3')) << 1;
    // The 322 digits overflow a double by themselves, but e-321 brings them back to exactly 2.5, a
    // tie that goes to 2.
    QTest::newRow("a half written with many digits")
        << QStringLiteral("25") + QString(320, QLatin1Char('0')) + QStringLiteral("e-321") << 2;
}

void TestPoints::roundedPoints()
{
    QFETCH(QString, caption);
    QFETCH(int, points);
    // QCOMPARE needs the same type on both sides, hence the cast to int.
    QCOMPARE(int(Points::roundedPoints(caption)), points);
}

void TestPoints::changeRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("status");

    const int keep = int(EditAction::Keep);
    const int max = int(EditAction::ReplaceByMaximum);
    const int remove = int(EditAction::RemoveTyped);
    const QString tooBig = QStringLiteral("Max Value is 100");
    const QString numbers = QStringLiteral("Only Numbers Please");
    QTest::newRow("hundred stands") << "100" << keep << "";
    // 100 itself is allowed; only a larger value is replaced.
    QTest::newRow("above hundred") << "150" << max << tooBig;
    QTest::newRow("pasted huge exponent") << "9e9" << max << tooBig;
    QTest::newRow("pasted exponent") << "1e2" << keep << "";
    QTest::newRow("letter") << "5a" << remove << numbers;
    QTest::newRow("exponent letter typed") << "1e" << remove << numbers;
    QTest::newRow("empty") << "" << remove << numbers;
    // A lone minus is not numeric but is kept, because a negative number such as -99 has to start
    // with it. A lone plus gets no such exception.
    QTest::newRow("minus on the way") << "-" << keep << "";
    QTest::newRow("minus after blank") << " -" << keep << "";
    QTest::newRow("point on the way") << "1." << keep << "";
    QTest::newRow("lowest") << "-99" << keep << "";
    QTest::newRow("plus alone") << "+" << remove << numbers;
    // A letter after a number above 100 still counts as too big: the value is read first.
    QTest::newRow("big number then letter") << "101x" << max << tooBig;
}

void TestPoints::changeRule()
{
    QFETCH(QString, text);
    QFETCH(int, action);
    QFETCH(QString, status);
    const Points::EditVerdict verdict = Points::pointsChangeRule(text);
    QCOMPARE(int(verdict.action), action);
    QCOMPARE(verdict.status, status);
}

QTEST_APPLESS_MAIN(TestPoints)
#include "tst_points.moc"
