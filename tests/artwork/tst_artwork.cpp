#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

// Checks the pictures as the windows use them: each one is compiled in, fills the control that
// shows it without being stretched and without reaching past it, uses only what Qt's SVG
// renderer draws, and keeps its contrast against the colours it is drawn on.
class TestArtwork : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pictures_data();
    void pictures();
    void examPageKeepsTextReadable();
    void standsOutFrom_data();
    void standsOutFrom();
};

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/artwork/%1.svg").arg(name);
}

// Relative luminance and contrast ratio as used for legibility of text on a background.
double luminance(const QColor &colour)
{
    auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QImage render(const QString &name, const QSize &size, const QColor &background, qreal scale = 1)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QSvgRenderer renderer(resourcePath(name));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) * scale));
    return image;
}

// What Qt's renderer draws alike on every machine. Qt 6.4 leaves clipping, masks, filters and
// patterns out without a word, and text would depend on the fonts installed.
const QSet<QString> &drawnElements()
{
    static const QSet<QString> names
        = { "svg",     "defs", "g",        "path",    "rect",           "circle",
            "ellipse", "line", "polyline", "polygon", "linearGradient", "radialGradient",
            "stop",    "use",  "title",    "desc" };
    return names;
}

const QStringList &ignoredAttributes()
{
    static const QStringList names = { "clip-path", "mask", "filter" };
    return names;
}

QStringList captured;

void captureSvgWarnings(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "qt.svg") == 0)
        captured.append(message);
}

} // namespace

void TestArtwork::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    QTest::newRow("exam background") << "exam-background" << QSize(463, 402);
    QTest::newRow("composer background") << "composer-background" << QSize(392, 298);
    QTest::newRow("exam back") << "exam-back" << QSize(28, 28);
    QTest::newRow("exam next") << "exam-next" << QSize(28, 28);
    QTest::newRow("composer back") << "composer-back" << QSize(28, 28);
    QTest::newRow("composer next") << "composer-next" << QSize(28, 28);
    QTest::newRow("composer delete") << "composer-delete" << QSize(28, 28);
    QTest::newRow("composer save") << "composer-save" << QSize(28, 28);
    QTest::newRow("caption help") << "caption-help" << QSize(11, 11);
    QTest::newRow("caption minimise") << "caption-minimise" << QSize(11, 11);
    QTest::newRow("caption exit") << "caption-exit" << QSize(11, 11);
    QTest::newRow("mascot") << "mascot" << QSize(40, 40);
    QTest::newRow("proper mark") << "proper" << QSize(28, 28);
    QTest::newRow("wrong mark") << "wrong" << QSize(24, 24);
    QTest::newRow("cool") << "cool" << QSize(32, 32);
    QTest::newRow("dialog") << "dialog" << QSize(30, 30);
    QTest::newRow("corner") << "corner" << QSize(48, 48);
    QTest::newRow("exam icon") << "exam-icon" << QSize(64, 64);
    QTest::newRow("composer icon") << "composer-icon" << QSize(64, 64);
    QTest::newRow("test file icon") << "testfile-icon" << QSize(64, 64);
}

void TestArtwork::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QFile file(resourcePath(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        QVERIFY2(drawnElements().contains(element),
                 qPrintable(QStringLiteral("<%1> is not drawn").arg(element)));
        for (const QString &attribute : ignoredAttributes())
            QVERIFY2(!xml.attributes().hasAttribute(attribute),
                     qPrintable(QStringLiteral("%1 on <%2> is ignored").arg(attribute, element)));
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureSvgWarnings);
    QSvgRenderer renderer(resourcePath(name));
    const bool valid = renderer.isValid();
    const QImage image = render(name, size, Qt::transparent, 2);
    qInstallMessageHandler(previous);
    QVERIFY(valid);
    QVERIFY2(captured.isEmpty(), qPrintable(captured.join('\n')));

    // The controls are sized in twips to the picture's logical size; a different size or a
    // view box of another shape would draw the picture stretched.
    QCOMPARE(renderer.defaultSize(), size);
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    QVERIFY2(painted > image.width() * image.height() / 10, "the picture is nearly empty");

    // The renderer does not clip to the view box: a shape reaching past it would be painted
    // over the neighbouring controls by a window that draws the picture itself.
    const int margin = 8;
    QImage framed(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    {
        QPainter painter(&framed);
        renderer.render(&painter, QRectF(QPointF(margin, margin), QSizeF(size)));
    }
    const QRect inside(QPoint(margin, margin), size);
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x)
            if (!inside.contains(x, y) && qAlpha(framed.pixel(x, y)) > 0)
                QFAIL(qPrintable(QStringLiteral("painted outside its box at %1,%2")
                                     .arg(x - margin)
                                     .arg(y - margin)));
}

void TestArtwork::examPageKeepsTextReadable()
{
    // The question and the answers (white, light yellow, light grey) lie on the page between
    // the caption bar and the footer. Nowhere there may the picture be lighter than the
    // window's own colour, or the light-grey answers would fade.
    const QColor base("#85A8A9");
    const QColor answerText("#E0E0E0");
    const double floor = contrast(answerText, base);
    const QImage page = render("exam-background", QSize(463, 402), base);
    double worst = 100;
    QPoint where;
    for (int y = 22; y < 350; ++y)
        for (int x = 6; x < 457; ++x) {
            const double c = contrast(answerText, page.pixelColor(x, y));
            if (c < worst) {
                worst = c;
                where = QPoint(x, y);
            }
        }
    QVERIFY2(worst >= floor,
             qPrintable(QStringLiteral("contrast %1 at %2,%3 is below the plain colour's %4")
                            .arg(worst)
                            .arg(where.x())
                            .arg(where.y())
                            .arg(floor)));
}

void TestArtwork::standsOutFrom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");

    const QColor page("#85A8A9");
    const QColor results("#000040");
    const QColor captionBar("#000080");
    QTest::newRow("proper on the page") << "proper" << QSize(28, 28) << page;
    QTest::newRow("proper on the results") << "proper" << QSize(28, 28) << results;
    QTest::newRow("wrong on the page") << "wrong" << QSize(24, 24) << page;
    QTest::newRow("wrong on the results") << "wrong" << QSize(24, 24) << results;
    QTest::newRow("help on the caption bar") << "caption-help" << QSize(11, 11) << captionBar;
    QTest::newRow("minimise on the caption bar")
        << "caption-minimise" << QSize(11, 11) << captionBar;
    QTest::newRow("exit on the caption bar") << "caption-exit" << QSize(11, 11) << captionBar;
    QTest::newRow("help on the composer") << "caption-help" << QSize(11, 11) << page;
    QTest::newRow("mascot on the footer") << "mascot" << QSize(40, 40) << QColor("#6B9193");
    QTest::newRow("exam next on the footer") << "exam-next" << QSize(28, 28) << QColor("#6B9193");
}

void TestArtwork::standsOutFrom()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QColor, background);

    // At the true size, a fair part of the picture must differ from what is behind it as
    // clearly as readable text does (3 : 1).
    const QImage image = render(name, size, background);
    int clear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            clear += contrast(image.pixelColor(x, y), background) >= 3.0;
    const double share = double(clear) / (image.width() * image.height());
    QVERIFY2(share >= 0.15, qPrintable(QStringLiteral("only %1 % stands out").arg(share * 100)));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
