#include "examlook.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ExamLook {

void dressWindow(QWidget *window, const QColor &background)
{
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setStyleHint(QFont::SansSerif);
    tahoma.setPointSizeF(8.25);
    window->setFont(tahoma);
    window->setAutoFillBackground(true);
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, background);
    window->setPalette(colours);
}

} // namespace ExamLook
