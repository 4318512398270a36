#pragma once

#include "twips.h"

#include <QWidget>

// Puts a control at its designed place and size, given in twips.
inline void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}
