#include "desktoptools.h"
#include "freedesktopplaces.h"
#include "freedesktopregistrar.h"

#include <QCoreApplication>
#include <QDir>

// Modify: no window and no command line. The exam starts it in its own program folder, which
// is the install folder registered here.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const FreedesktopPlaces places = FreedesktopPlaces::fromEnvironment(environment);
    SystemDesktopTools tools(places.applyTo(environment));
    FreedesktopRegistrar(QDir::currentPath(), places, tools).registerFileType();
    return 0;
}
