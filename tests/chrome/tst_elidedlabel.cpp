// A one-line label cut to its width: as much of the text as fits and "…", and an end that
// stays whole (a caption's candidate name) while what comes before it gives way.

#include "elidedlabel.h"

#include <QTest>

class TestElidedLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shownText_data();
    void shownText();
};

void TestElidedLabel::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keptEnd");
    QTest::addColumn<QString>("width"); // the label is as wide as this text is
    QTest::addColumn<QString>("begins"); // the text as drawn: how it begins
    QTest::addColumn<QString>("ends"); // and how it ends

    const QString caption = QStringLiteral("Exam : World Geography of Rivers - Ann Lee");
    const QString end = QStringLiteral(" - Ann Lee");
    QTest::newRow("fits whole") << caption << end << caption << caption << caption;
    QTest::newRow("the title gives way, the name stays")
        << caption << end << QStringLiteral("Exam : World Geography") << "Exam : W"
        << QChar(0x2026) + end;
    QTest::newRow("without a kept end, the end is cut")
        << caption << QString() << QStringLiteral("Exam : World Geography") << "Exam : W"
        << QString(QChar(0x2026));
    // No room left before the name: cut as any text is.
    QTest::newRow("the kept end alone too wide")
        << caption << end << QStringLiteral("Exam :") << "Ex" << QString(QChar(0x2026));
    // A kept end that the text no longer ends with (a name changed since) is not added.
    QTest::newRow("a kept end the text does not have")
        << caption << QStringLiteral(" - Bob") << QStringLiteral("Exam : World Geography")
        << "Exam : W" << QString(QChar(0x2026));
}

void TestElidedLabel::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, keptEnd);
    QFETCH(QString, width);
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    ElidedLabel label;
    label.setText(text);
    label.setKeptEnd(keptEnd);
    label.resize(label.fontMetrics().horizontalAdvance(width), label.fontMetrics().height());
    const QString shown = label.shownText();
    QVERIFY2(shown.startsWith(begins) && shown.endsWith(ends), qPrintable(shown));
    QVERIFY2(label.fontMetrics().horizontalAdvance(shown) <= label.width(), qPrintable(shown));
    QCOMPARE(label.isElided(), shown != text);
    QCOMPARE(label.text(), text);
}

QTEST_MAIN(TestElidedLabel)
#include "tst_elidedlabel.moc"
