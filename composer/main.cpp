#include "composerwindow.h"
#include "dialogtestfilechooser.h"
#include "helpservice.h"
#include "messageboxservice.h"
#include "processstarter.h"
#include "programpaths.h"
#include "windowchrome.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowChrome::provideTahoma();
    app.setApplicationName(QStringLiteral("QuizzanC"));
    app.setWindowIcon(QIcon(QStringLiteral(":/artwork/composer-icon.svg")));
    // The help window must not keep the program alive once the composer has closed.
    app.setQuitOnLastWindowClosed(false);

    QtMessageBoxService messages;
    SystemProcessStarter processes;
    HelpWindowService help(QStringLiteral("composer"));
    const Services services{ &messages, &processes, &help };
    DialogTestFileChooser chooser(services);

    const QString commandLine = ProgramPaths::commandLineText(app.arguments().mid(1));
    ComposerWindow window(services, &chooser, QCoreApplication::applicationDirPath(), commandLine);
    QObject::connect(&window, &ComposerWindow::exited, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.startUp();
    window.show();
    return app.exec();
}
