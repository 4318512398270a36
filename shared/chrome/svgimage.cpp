#include "svgimage.h"

#include "chromeaccessibility.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

// One parsed picture per resource, shared by every control that shows it: a window shows the
// same marks and buttons many times over, and parsing is the dear part of making a picture.
QSvgRenderer *SvgImage::sharedRenderer(const QString &resourcePath)
{
    static QHash<QString, QPointer<QSvgRenderer>> renderers;
    QPointer<QSvgRenderer> &renderer = renderers[resourcePath];
    if (!renderer)
        renderer = new QSvgRenderer(resourcePath, QCoreApplication::instance());
    return renderer;
}

SvgImage::SvgImage(QWidget *parent) : QWidget(parent), m_renderer(nullptr)
{
    ChromeAccessibility::install();
}

SvgImage::SvgImage(const QString &picture, QWidget *parent) : SvgImage(parent)
{
    setPicture(picture);
}

void SvgImage::setPicture(const QString &resourcePath)
{
    if (resourcePath == m_picture)
        return;
    m_picture = resourcePath;
    m_renderer = resourcePath.isEmpty() ? nullptr : sharedRenderer(resourcePath);
    m_rendered = QPixmap();
    update();
}

void SvgImage::setNaturalSize(bool natural)
{
    m_naturalSize = natural;
    m_rendered = QPixmap();
    update();
}

void SvgImage::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

namespace {

// A background's whole picture at its own size, drawn once for every window that shows part of
// it (the exam's window, its results page and its name prompt show one picture).
QPixmap naturalPicture(QSvgRenderer *renderer, const QString &picture, qreal ratio)
{
    static QHash<QString, QPixmap> drawn;
    QPixmap &pixmap = drawn[picture + QLatin1Char(' ') + QString::number(ratio)];
    if (pixmap.isNull()) {
        pixmap = QPixmap((QSizeF(renderer->defaultSize()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter render(&pixmap);
        render.setRenderHint(QPainter::Antialiasing);
        renderer->render(&render, QRectF(QPointF(0, 0), renderer->defaultSize()));
    }
    return pixmap;
}

} // namespace

void SvgImage::paintEvent(QPaintEvent *)
{
    if (!m_renderer || !m_renderer->isValid())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_naturalSize) {
        if (!qFuzzyCompare(m_rendered.devicePixelRatio(), ratio) || m_rendered.isNull())
            m_rendered = naturalPicture(m_renderer, m_picture, ratio);
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        // The part the widget covers, from the top left corner.
        painter.drawPixmap(QPointF(0, 0), m_rendered,
                           QRectF(QPointF(0, 0), QSizeF(pixels)) & QRectF(m_rendered.rect()));
        return;
    }
    if (m_rendered.size() != pixels || !qFuzzyCompare(m_rendered.devicePixelRatio(), ratio)) {
        m_rendered = QPixmap(pixels);
        m_rendered.setDevicePixelRatio(ratio);
        m_rendered.fill(Qt::transparent);
        QPainter render(&m_rendered);
        render.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&render, QRectF(rect()));
    }
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawPixmap(0, 0, m_rendered);
}
