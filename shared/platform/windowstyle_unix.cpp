#include "windowstyle.h"

// On freedesktop desktops the window manager decides how a new window appears; a program
// started hidden is one without a window anyway.
void applyWindowStyle(QProcess &, ProcessStarter::WindowStyle) { }
