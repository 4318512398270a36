/*
 * Gives an empty suffix, so native program names stay bare.
 */
#include "programpaths.h"

QString ProgramPaths::nativeExecutableSuffix()
{
    return QString();
}
