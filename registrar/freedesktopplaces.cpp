/*
 * Resolves the user's data and configuration folders from an environment, puts them into a copy of
 * an environment for child processes, and judges by ownership whether a folder is the user's to
 * write in.
 */
#include "freedesktopplaces.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString baseFolder(const QProcessEnvironment &environment, const QString &variable,
                   const QString &underHome)
{
    const QString value = environment.value(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // HOME has to be absolute as well; otherwise the null string returned marks the place as
    // unusable.
    const QString home = environment.value(QStringLiteral("HOME"));
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return QString();
    return QDir::cleanPath(home + QLatin1Char('/') + underHome);
}

} // namespace

FreedesktopPlaces FreedesktopPlaces::fromEnvironment(const QProcessEnvironment &environment)
{
    FreedesktopPlaces places;
    places.dataHome
        = baseFolder(environment, QStringLiteral("XDG_DATA_HOME"), QStringLiteral(".local/share"));
    places.configHome
        = baseFolder(environment, QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(".config"));
    return places;
}

QProcessEnvironment FreedesktopPlaces::applyTo(QProcessEnvironment environment) const
{
    // An empty place leaves its variable just as the environment had it.
    if (!dataHome.isEmpty())
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    if (!configHome.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return environment;
}

bool FreedesktopPlaces::isUsersOwn(const QString &folder)
{
    QString path = QDir::cleanPath(folder);
    // For a missing /tmp/a/b the walk stops at /tmp if that exists, and its owner decides. The
    // root is its own parent, which ends the loop.
    while (!QFileInfo::exists(path)) {
        const QString above = QFileInfo(path).path();
        if (above == path)
            return false;
        path = above;
    }
    const uint owner = QFileInfo(path).ownerId();
    return owner == uint(::geteuid()) || owner == 0;
}
