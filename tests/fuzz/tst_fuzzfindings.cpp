// Faults the fuzz targets found in code that is being finished elsewhere, each with the input
// that showed it (kept under findings/<target>/). A row stays an expected failure until its
// fault is fixed; then it passes unexpectedly, the expectation goes, and its input moves into
// corpus/<target>/ to be replayed with the others.
#include "points.h"

#include <QFile>
#include <QTest>

#include <cmath>

class TestFuzzFindings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pointsValueOfLongNumbers_data();
    void pointsValueOfLongNumbers();
};

void TestFuzzFindings::pointsValueOfLongNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("committed");
    QTest::addColumn<bool>("fixed");

    // The digits are gathered into a double: past 308 of them it overflows to infinity, and
    // dividing by the power of ten of the fraction (infinite as well) gives NaN, which
    // roundedPoints then holds at 32767.
    QFile found(
        QStringLiteral(QUIZZANO_FUZZ_FINDINGS "/fuzz_points/long-fraction-reads-as-nan.txt"));
    QVERIFY(found.open(QIODevice::ReadOnly));
    QTest::newRow("1. and 309 threes (fuzz_points)")
        << QString::fromLatin1(found.readAll()) << 4.0 / 3.0 << 1 << true;
    QTest::newRow("310 digits and an exponent of -309")
        << QStringLiteral("1") + QString(309, QLatin1Char('0')) + QStringLiteral("e-309") << 1.0
        << 1 << true;
    QTest::newRow("a long fraction of few digits")
        << QStringLiteral("1.") + QString(300, QLatin1Char('3')) << 4.0 / 3.0 << 1 << true;
}

void TestFuzzFindings::pointsValueOfLongNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, committed);
    QFETCH(bool, fixed);

    QVERIFY(Points::isNumericText(text));
    if (!fixed)
        QEXPECT_FAIL("", "composer/points.cpp scanNumber: the mantissa overflows to infinity",
                     Abort);
    QVERIFY2(std::fabs(Points::pointsValue(text) - value) < 1e-9,
             qPrintable(QString::number(Points::pointsValue(text))));
    QCOMPARE(int(Points::roundedPoints(text)), committed);
}

QTEST_GUILESS_MAIN(TestFuzzFindings)
#include "tst_fuzzfindings.moc"
