#include "resultsfile.h"

// A new file takes the permissions its folder passes on to the files made in it: nothing to add.
void ShareNewResultsFile(int handle, const QString &folder)
{
    Q_UNUSED(handle);
    Q_UNUSED(folder);
}
