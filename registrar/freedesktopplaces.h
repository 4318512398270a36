#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where the registrar writes for the user on a freedesktop desktop: the base folders of the
// XDG Base Directory rules, resolved once so that the registrar and the tools it runs agree.
struct FreedesktopPlaces
{
    QString dataHome; // $XDG_DATA_HOME, else ~/.local/share; empty when neither is usable
    QString configHome; // $XDG_CONFIG_HOME, else ~/.config; empty when neither is usable

    // A variable that is unset, empty or not an absolute path is ignored, as the XDG rules ask.
    static FreedesktopPlaces fromEnvironment(const QProcessEnvironment &environment);

    // The environment with both variables set to these places, for the tools run afterwards.
    QProcessEnvironment applyTo(QProcessEnvironment environment) const;

    // Whether the folder is the running user's to write in: the nearest of it and the folders
    // above it that exists belongs to the user, or to root (a folder to be made in /tmp). False
    // for another user's home, as root has it when started with that user's environment
    // (sudo -E): the registrar would leave root's files and associations there.
    static bool isUsersOwn(const QString &folder);
};
