#pragma once

#include <QIODevice>

class QSaveFile;

// QSaveFile::open, followed by KeepOwnersOfReplacedFile: how every save here opens its file.
bool OpenSaveFile(QSaveFile &file, QIODevice::OpenMode mode);

// A save writes a new file that then takes the old one's place, and a new file belongs to
// whoever made it. Called on a QSaveFile just opened (before anything is committed), this
// gives the new file the owner and group of the file it is to replace, as far as the system
// lets the saver (root gives both; anybody else a group it is a member of), so that a test
// shared with a class through the folder's group stays readable to the class after a save.
// Where the group cannot be kept, the group's permissions that the old file gave its own
// group are not passed on to the saver's group. Nothing to do for a file that is not there yet.
void KeepOwnersOfReplacedFile(QSaveFile &file);
