#include "svgimage.h"

#include <QPainter>
#include <QSvgRenderer>

SvgImage::SvgImage(QWidget *parent) : QWidget(parent), m_renderer(new QSvgRenderer(this)) { }

SvgImage::SvgImage(const QString &picture, QWidget *parent) : SvgImage(parent)
{
    setPicture(picture);
}

void SvgImage::setPicture(const QString &resourcePath)
{
    if (resourcePath == m_picture)
        return;
    m_picture = resourcePath;
    m_renderer->load(resourcePath);
    m_rendered = QPixmap();
    update();
}

void SvgImage::setNaturalSize(bool natural)
{
    m_naturalSize = natural;
    m_rendered = QPixmap();
    update();
}

void SvgImage::paintEvent(QPaintEvent *)
{
    if (!m_renderer->isValid())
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
    painter.drawPixmap(0, 0, m_rendered);
}
