// Renders an SVG picture into PNG files of the given square sizes, for the icon theme of an
// installed system: svgtopng IN.svg OUT SIZE... where "%1" in OUT stands for the size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // No window is shown: the offscreen platform serves wherever no display is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        err << "usage: svgtopng IN.svg OUT SIZE... (\"%1\" in OUT stands for the size)\n";
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        err << "svgtopng: " << arguments.at(1) << " is no SVG picture that can be drawn\n";
        return 1;
    }
    for (const QString &sizeText : arguments.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            err << "svgtopng: \"" << sizeText << "\" is no size from 1 to 4096\n";
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString out = arguments.at(2).arg(size);
        QDir().mkpath(QFileInfo(out).absolutePath());
        if (!image.save(out, "PNG")) {
            err << "svgtopng: cannot write " << out << '\n';
            return 1;
        }
    }
    return 0;
}
