/*
 * Applies the shared font and background colour to a window.
 */
#include "examlook.h"

#include "windowchrome.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ExamLook {

void dressWindow(QWidget *window, const QColor &background)
{
    WindowChrome::useDesignFont(window);
    window->setAutoFillBackground(true);
    // Starting from the window's own palette leaves its other colours as they are.
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, background);
    window->setPalette(colours);
}

} // namespace ExamLook
