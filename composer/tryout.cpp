/*
 * Leaves the path's spelling to siblingProgram() and passes the test path on unchanged.
 */
#include "tryout.h"

namespace TryOut {

ProgramPaths::Command examCommand(const QString &programFolder, const QString &testPath,
                                  ProgramPaths::Style style)
{
    return { ProgramPaths::siblingProgram(programFolder, QStringLiteral("QuizzanE"), style),
             { testPath } };
}

} // namespace TryOut
