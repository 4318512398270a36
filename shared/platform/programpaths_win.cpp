/*
 * Supplies the ".exe" that programFileName() appends in native style.
 */
#include "programpaths.h"

QString ProgramPaths::nativeExecutableSuffix()
{
    return QStringLiteral(".exe");
}
