#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

// Places and sizes are given in twips; 15 twips make one logical pixel, and Qt's own scaling
// takes care of high-density screens.
namespace Twips {
constexpr int PerPixel = 15;
inline int toPixels(int twips)
{
    return qRound(twips / double(PerPixel));
}
inline QPoint point(int left, int top)
{
    return QPoint(toPixels(left), toPixels(top));
}
inline QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(point(left, top), size(width, height));
}
} // namespace Twips
