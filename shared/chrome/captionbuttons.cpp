/*
 * Passes the exit button's click on as a signal and leaves the closing to whoever connects to it,
 * while the other two clicks act on the window at once.
 */
#include "captionbuttons.h"

#include "labelbutton.h"
#include "windowchrome.h"

#include <QWidget>

CaptionButtons::CaptionButtons(QWidget *window, LabelButton *exit, LabelButton *minimise,
                               LabelButton *help)
    : QObject(window), m_window(window)
{
    if (exit)
        connect(exit, &LabelButton::clicked, this, &CaptionButtons::exitClicked);
    if (minimise)
        connect(minimise, &LabelButton::clicked, this, [this] { m_window->showMinimized(); });
    if (help)
        connect(help, &LabelButton::clicked, this, [this] { WindowChrome::sendHelpKey(m_window); });
}
