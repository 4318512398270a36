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

void SvgImage::paintEvent(QPaintEvent *)
{
    if (!m_renderer || !m_renderer->isValid())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_rendered.size() != pixels || !qFuzzyCompare(m_rendered.devicePixelRatio(), ratio)) {
        m_rendered = QPixmap(pixels);
        m_rendered.setDevicePixelRatio(ratio);
        m_rendered.fill(Qt::transparent);
        QPainter render(&m_rendered);
        render.setRenderHint(QPainter::Antialiasing);
        const QRectF target
            = m_naturalSize ? QRectF(QPointF(0, 0), m_renderer->defaultSize()) : QRectF(rect());
        m_renderer->render(&render, target);
    }
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawPixmap(0, 0, m_rendered);
}
