#include "svgimage.h"

#include <QPainter>
#include <QSvgRenderer>

SvgImage::SvgImage(QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(this))
{
}

SvgImage::SvgImage(const QString &picture, QWidget *parent)
    : SvgImage(parent)
{
    setPicture(picture);
}

void SvgImage::setPicture(const QString &resourcePath)
{
    if (resourcePath == m_picture)
        return;
    m_picture = resourcePath;
    m_renderer->load(resourcePath);
    update();
}

void SvgImage::setNaturalSize(bool natural)
{
    m_naturalSize = natural;
    update();
}

void SvgImage::paintEvent(QPaintEvent *)
{
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target = m_naturalSize ? QRectF(QPointF(0, 0), m_renderer->defaultSize())
                                        : QRectF(rect());
    m_renderer->render(&painter, target);
}
