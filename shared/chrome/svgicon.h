#pragma once

#include <QIcon>
#include <QString>

// A program's or a window's icon from SVG artwork, drawn as Qt's own SVG icon engine draws it
// but each size once for the whole program: the X11 window system takes four sizes of a
// window's icon from every window as it is made, and Qt's engine parses the file again and
// draws anew for each of them, for each window.
namespace SvgIcon {
QIcon fromArtwork(const QString &resourcePath);
// Starts drawing the sizes a window system takes on a thread of its own, so that they are
// ready when the first window is made. Call it once the application object exists.
void drawAhead(const QString &resourcePath);
} // namespace SvgIcon
