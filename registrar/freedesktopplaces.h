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
};
