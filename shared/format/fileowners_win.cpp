#include "fileowners.h"

// A file takes the permissions its folder passes on to the files made in it, and a save keeps
// the folder: nothing to carry over.
void KeepOwnersOfReplacedFile(QSaveFile &) { }
