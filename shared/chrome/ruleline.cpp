/*
 * Paints the line along the widget's top edge when horizontal, or its left edge when vertical.
 */
#include "ruleline.h"

#include <QPainter>

RuleLine::RuleLine(Qt::Orientation orientation, const QColor &colour, Qt::PenStyle style,
                   QWidget *parent)
    : QWidget(parent), m_orientation(orientation), m_colour(colour), m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RuleLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_colour, 1, m_style);
    painter.setPen(pen);
    // Pixels count from 0, so a rule 100 wide ends at x = 99.
    if (m_orientation == Qt::Horizontal)
        painter.drawLine(0, 0, width() - 1, 0);
    else
        painter.drawLine(0, 0, 0, height() - 1);
}
