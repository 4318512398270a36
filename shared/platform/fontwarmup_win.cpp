#include "fontwarmup.h"

// Windows keeps its fonts registered with the system: there is no configuration to read.
void ReadFontConfiguration() { }
