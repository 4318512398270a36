#pragma once

#include "fontwarmup.h"
#include "translations.h"

#include <QApplication>
#include <QString>

#include <optional>

// What the exam and the composer do alike to start: the desktop's fonts read on a thread
// while the application is made, the program's icon drawn ahead, its texts in the desktop's
// language, its names for the desktop and its window icon. Made in main() after the command
// line has been read, and kept there for the whole run.
class DesktopProgram
{
public:
    struct Identity
    {
        QString applicationName; // "QuizzanE"
        QString desktopFileName; // the desktop entry, without ".desktop"
        QString icon; // the artwork of the window icon, ":/artwork/exam-icon.svg"
        QString catalogue; // the program's own translation catalogue beside the shared ones
    };

    // Qt is given the program's name alone (argv[0]).
    DesktopProgram(char *argv[], const Identity &identity);
    // Waits for the font thread while the application still exists.
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram &) = delete;
    DesktopProgram &operator=(const DesktopProgram &) = delete;

    QApplication &application() { return m_application; }

private:
    FontWarmUp m_fonts; // first: it starts before the application is made
    int m_argc = 1;
    QApplication m_application;
    std::optional<Translations> m_translations;
};
