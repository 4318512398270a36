#pragma once

#include "twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

// Puts a control at its designed place and size, given in twips.
inline void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}

// The width a line of text takes in font, as it is laid out at 100 % and at 200 % (where the
// font is twice as large and the room twice as wide); hinting makes the two differ a little.
inline qreal lineWidth(const QFont &font, const QString &text)
{
    QFont twice = font;
    twice.setPointSizeF(font.pointSizeF() * 2);
    const QRectF unbounded(0, 0, 1e6, 1e6);
    const qreal once = QFontMetricsF(font).boundingRect(unbounded, 0, text).width();
    const qreal doubled = QFontMetricsF(twice).boundingRect(unbounded, 0, text).width() / 2;
    return qMax(once, doubled);
}

// Makes a label's one line of text fit its width: the font gets smaller, down to smallest
// points, where the desktop's font is wider than the one the window was drawn for, or the
// desktop's language has longer words.
inline void shrinkToFit(QLabel *label, qreal smallest = 6.5)
{
    QFont font = label->font();
    const int room = label->width() - 2;
    while (font.pointSizeF() > smallest && lineWidth(font, label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}
