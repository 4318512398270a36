#include "svgicon.h"

#include <QIcon>
#include <QImage>
#include <QTest>

// The programs' icons are drawn by the project's own icon engine, which draws each size once
// for the whole program; the window system must get the very pixels Qt's SVG icon engine
// gives for the same picture.
class TestSvgIcon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First, while no size of any picture has been drawn yet.
    void drawnAheadIsTheSame_data() { sameAsQtsEngine_data(); }
    void drawnAheadIsTheSame();
    void sameAsQtsEngine_data();
    void sameAsQtsEngine();
    void missingPictureIsNullIcon();
};

namespace {

QImage pixelsOf(const QIcon &icon, int side)
{
    return icon.pixmap(QSize(side, side))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void TestSvgIcon::sameAsQtsEngine_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("side");
    const char *pictures[] = { "exam-icon", "composer-icon", "testfile-icon" };
    // The sizes the X11 window system takes, and two it does not.
    for (const char *picture : pictures) {
        for (const int side : { 16, 32, 64, 128, 20, 48 }) {
            QTest::addRow("%s %d", picture, side)
                << QStringLiteral(":/artwork/%1.svg").arg(QLatin1String(picture)) << side;
        }
    }
}

void TestSvgIcon::sameAsQtsEngine()
{
    QFETCH(QString, picture);
    QFETCH(int, side);
    const QImage qts = pixelsOf(QIcon(picture), side);
    QVERIFY(!qts.isNull());
    const QIcon ours = SvgIcon::fromArtwork(picture);
    QCOMPARE(pixelsOf(ours, side), qts);
    // Asked again, from another icon object of the same picture, as a second window asks.
    QCOMPARE(pixelsOf(SvgIcon::fromArtwork(picture), side), qts);
    QCOMPARE(ours.actualSize(QSize(side, side)), QSize(side, side));
}

void TestSvgIcon::drawnAheadIsTheSame()
{
    QFETCH(QString, picture);
    QFETCH(int, side);
    SvgIcon::drawAhead(picture);
    QCOMPARE(pixelsOf(SvgIcon::fromArtwork(picture), side), pixelsOf(QIcon(picture), side));
}

void TestSvgIcon::missingPictureIsNullIcon()
{
    const QIcon icon = SvgIcon::fromArtwork(QStringLiteral(":/artwork/no-such-picture.svg"));
    QVERIFY(icon.isNull());
}

QTEST_MAIN(TestSvgIcon)
#include "tst_svgicon.moc"
