/*
 * Turns a native scan code into an answer row, for example 12 into 2.
 */
#include "digitkeys.h"

#include <QKeyEvent>

int physicalDigitRow(const QKeyEvent &event)
{
    // The X keycodes 10 to 14.
    const quint32 keycode = event.nativeScanCode();
    return keycode >= 10 && keycode <= 14 ? int(keycode - 10) : -1;
}
