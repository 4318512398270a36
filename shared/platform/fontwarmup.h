#pragma once

#include <thread>

// Reads what the first text of a window needs on threads of its own while the program does
// other work: the desktop's font configuration (on a Linux desktop some fifty XML files)
// while the program connects to the display, then Qt's list of the installed fonts while the
// first window is made. Qt's font functions are safe to call from any thread; a window that
// needs a font before the list is complete waits for it. (A font itself is not loaded ahead:
// Qt keeps loaded fonts per thread, so the window would load it again.) Made at the start of
// main(), before the application object.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Once the application object exists (and after any application fonts have been added).
    void applicationMade();
    // Waits for the thread; before the application object goes.
    void wait();

private:
    std::thread m_reading;
};

// The platform's part: reads the font configuration, where the platform has one.
void ReadFontConfiguration();
