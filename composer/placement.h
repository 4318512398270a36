#pragma once

#include "twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

// Puts a control at its designed place and size, given in twips.
inline void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}

// Makes a label's one line of text fit its width: the font gets smaller, down to smallest
// points, where the desktop's font is wider than the one the window was drawn for.
inline void shrinkToFit(QLabel *label, qreal smallest = 6.5)
{
    QFont font = label->font();
    const int room = label->width() - 2;
    while (font.pointSizeF() > smallest
           && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}
