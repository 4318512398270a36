/*
 * Draws SVG artwork once per path and pixel size and serves the pictures to icons from one
 * program-wide store. drawAhead() draws the usual window sizes on another thread; the first
 * drawn() call for that path waits for it and takes its pictures into the store. A size still
 * lacking is then drawn on the spot with the shared renderer. fromArtwork() wraps an engine that
 * holds just the path, so separate icons of one picture share the store.
 */
#include "svgicon.h"

#include "svgimage.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <future>
#include <map>
#include <mutex>

namespace {

// The sizes Qt's X11 window system code takes of a scalable window icon.
constexpr int WindowIconSizes[] = { 16, 32, 64, 128 };

QImage draw(QSvgRenderer &renderer, const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; zero makes them transparent where the artwork paints
    // nothing.
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QString keyOf(const QString &path, const QSize &pixels)
{
    return QStringLiteral("%1 %2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
}

// The pictures at each size asked for, kept for the whole program (every window has an icon
// object of its own for the same picture), and those being drawn ahead.
struct Drawn
{
    // Guards both containers below. The drawing threads never take it, so drawn() can wait for one
    // while holding it.
    std::mutex lock;
    QHash<QString, QImage> images;
    std::map<QString, std::future<QHash<QString, QImage>>> ahead;
};

Drawn &drawnPictures()
{
    static Drawn drawn;
    return drawn;
}

QImage drawn(const QString &path, const QSize &pixels)
{
    Drawn &d = drawnPictures();
    std::lock_guard<std::mutex> hold(d.lock);
    const auto ahead = d.ahead.find(path);
    if (ahead != d.ahead.end()) {
        // A future gives its result once, so the entry is erased after its pictures are copied
        // into the store.
        const QHash<QString, QImage> ready = ahead->second.get();
        for (auto i = ready.cbegin(); i != ready.cend(); ++i)
            d.images.insert(i.key(), i.value());
        d.ahead.erase(ahead);
    }
    // Indexing adds a null image for a new key, and the reference lets the drawing below fill that
    // same entry.
    QImage &image = d.images[keyOf(path, pixels)];
    if (image.isNull())
        image = draw(*SvgImage::sharedRenderer(path), pixels);
    return image;
}

class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(const QString &resourcePath) : m_path(resourcePath) { }

    QIconEngine *clone() const override { return new SvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuizzanoSvgIcon"); }
    bool isNull() override { return !renderer()->isValid(); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize natural = renderer()->defaultSize();
        // The artwork's proportions are kept: a 200x100 picture asked for at 64x64 comes out
        // 64x32. Artwork without a size of its own fills the whole request.
        return natural.isEmpty() ? size : natural.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize pixels = actualSize(size, mode, state);
        if (pixels.isEmpty())
            return QPixmap();
        const QPixmap normal = QPixmap::fromImage(drawn(m_path, pixels));
        // The style and palette used below need a QApplication; under any other application object
        // each mode gets the normal picture.
        if (mode == QIcon::Normal || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return normal;
        // Disabled, active and selected faces as the style makes them from the normal one.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The picture is drawn in device pixels: a 16x16 rect at ratio 2 asks for 32x32, which
        // keeps it sharp.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        painter->drawPixmap(rect, picture);
    }

private:
    QSvgRenderer *renderer() const { return SvgImage::sharedRenderer(m_path); }

    QString m_path;
};

} // namespace

namespace SvgIcon {

QIcon fromArtwork(const QString &resourcePath)
{
    return QIcon(new SvgIconEngine(resourcePath));
}

void drawAhead(const QString &resourcePath)
{
    Drawn &d = drawnPictures();
    std::lock_guard<std::mutex> hold(d.lock);
    // A second call changes nothing while the first one's pictures wait to be taken.
    if (d.ahead.count(resourcePath))
        return;
    // A renderer of the thread's own: the shared ones belong to the main thread.
    d.ahead[resourcePath] = std::async(std::launch::async, [resourcePath] {
        QHash<QString, QImage> images;
        QSvgRenderer renderer(resourcePath);
        // The empty result leaves drawn() to make the picture itself.
        if (!renderer.isValid())
            return images;
        const QSize natural = renderer.defaultSize();
        for (const int side : WindowIconSizes) {
            const QSize pixels = natural.isEmpty()
                ? QSize(side, side)
                : natural.scaled(QSize(side, side), Qt::KeepAspectRatio);
            if (!pixels.isEmpty())
                images.insert(keyOf(resourcePath, pixels), draw(renderer, pixels));
        }
        return images;
    });
}

} // namespace SvgIcon
