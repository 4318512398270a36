#pragma once

#include "processstarter.h"

class QProcess;

// Asks the started program's first window to appear as the style says, where the platform
// lets a starter choose.
void applyWindowStyle(QProcess &process, ProcessStarter::WindowStyle style);
