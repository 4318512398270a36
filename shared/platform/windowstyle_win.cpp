/*
 * Sets how a Windows program's first window shows, by a modifier that QProcess runs on the startup
 * data as it creates the process.
 */
#include "windowstyle.h"

#include <QProcess>

#include <windows.h>

void applyWindowStyle(QProcess &process, ProcessStarter::WindowStyle style)
{
    // The style is captured by value: the modifier runs after this function has returned.
    process.setCreateProcessArgumentsModifier([style](QProcess::CreateProcessArguments *args) {
        // Windows ignores wShowWindow unless this flag is set.
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        switch (style) {
        case ProcessStarter::WindowStyle::Hidden:
            args->startupInfo->wShowWindow = SW_HIDE;
            break;
        case ProcessStarter::WindowStyle::MinimisedWithFocus:
            args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
            break;
        case ProcessStarter::WindowStyle::NormalWithFocus:
            args->startupInfo->wShowWindow = SW_SHOWNORMAL;
            break;
        }
    });
}
