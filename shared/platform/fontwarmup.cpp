#include "fontwarmup.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

FontWarmUp::FontWarmUp() : m_reading(ReadFontConfiguration) { }

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::applicationMade(const QFont &windowFont)
{
    // The configuration is read once: Qt's font list would otherwise read it a second time
    // beside this thread.
    wait();
    m_reading = std::thread([windowFont] {
        QFontDatabase::families();
        QFontMetricsF(windowFont).height();
    });
}

void FontWarmUp::wait()
{
    if (m_reading.joinable())
        m_reading.join();
}
