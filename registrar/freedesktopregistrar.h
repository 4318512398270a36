#pragma once

#include "freedesktopplaces.h"

#include <QString>

#include <string>

class DesktopTools;

// The registrar on freedesktop desktops (Linux and the like): the counterpart of the registry
// script and values. It imports the MIME package delivered beside the programs, writes the
// exam's and the composer's desktop entries for the install folder, installs the type's icon,
// makes the exam the type's default and deletes the delivered package once it is imported.
// Nothing is reported: a step that fails is skipped and the next one runs.
class FreedesktopRegistrar
{
public:
    FreedesktopRegistrar(const QString &installFolder, const FreedesktopPlaces &places,
                         DesktopTools &tools);

    void registerFileType();

    // Where the registrar writes, under the data home.
    QString packageTarget() const;
    QString examEntryPath() const;
    QString composerEntryPath() const;
    QString iconTarget() const;

private:
    bool importPackage();
    bool writeEntry(const QString &path, const QString &templateName, const std::string &execValue);
    void installIcon();

    QString m_installFolder;
    FreedesktopPlaces m_places;
    DesktopTools &m_tools;
};
