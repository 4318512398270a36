#include "fontwarmup.h"

#include <fontconfig/fontconfig.h>

// Fontconfig may be started from any thread; Qt's font list starts it again later and finds
// the configuration read.
void ReadFontConfiguration()
{
    FcInit();
}
