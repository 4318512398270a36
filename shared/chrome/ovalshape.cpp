#include "ovalshape.h"

#include <QPainter>

OvalShape::OvalShape(const QColor &colour, qreal penWidth, QWidget *parent)
    : QWidget(parent), m_colour(colour), m_penWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OvalShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_colour);
    pen.setWidthF(m_penWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inset so that the pen is not cut off at the widget's edges.
    painter.drawEllipse(QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0));
}
