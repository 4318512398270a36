#include "digitkeys.h"

#include <QKeyEvent>

int physicalDigitRow(const QKeyEvent &event)
{
    // The virtual key codes 0x31 to 0x35.
    const quint32 virtualKey = event.nativeVirtualKey();
    return virtualKey >= 0x31 && virtualKey <= 0x35 ? int(virtualKey - 0x31) : -1;
}
