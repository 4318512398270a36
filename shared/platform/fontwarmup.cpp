#include "fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>

FontWarmUp::FontWarmUp() : m_reading(ReadFontConfiguration) { }

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::applicationMade()
{
    // The configuration is read once: Qt's font list would otherwise read it a second time
    // beside this thread.
    wait();
    m_reading = std::thread([] { QFontDatabase::families(); });
}

void FontWarmUp::wait()
{
    if (m_reading.joinable())
        m_reading.join();
}
