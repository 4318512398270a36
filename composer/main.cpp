#include "composerwindow.h"
#include "desktopprogram.h"
#include "dialogtestfilechooser.h"
#include "helpservice.h"
#include "messageboxservice.h"
#include "processstarter.h"
#include "programcommandline.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before Qt sees the arguments, so that a test named like a Qt option ("-reverse")
    // is still a test; Qt is given the program's name alone.
    // Its texts are translated when they are written (see ProgramCommandLine).
    ProgramCommandLine commandLine(
        QStringLiteral("QuizzanC"), QStringLiteral("[TEST.tst]"),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramCommandLine",
                                            "Writes and edits Quizzano tests. A test named here "
                                            "is opened once its password is given.")),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ProgramCommandLine",
                              "A relative path is taken from the program's folder, or, started as "
                              "quizzano-composer, from the folder\nit is typed in.")));
    commandLine.setCommandName(QStringLiteral("quizzano-composer"),
                               QString::fromLocal8Bit(argv[0]));
    int status = 0;
    if (!commandLine.readProgramArguments(argc, argv, &status))
        return status;
    DesktopProgram program(argv,
                           { QStringLiteral("QuizzanC"), QStringLiteral("quizzano-write"),
                             QStringLiteral(":/artwork/composer-icon.svg"),
                             QStringLiteral("composer") });
    QApplication &app = program.application();
    // The help window must not keep the program alive once the composer has closed.
    app.setQuitOnLastWindowClosed(false);

    QtMessageBoxService messages;
    SystemProcessStarter processes;
    HelpWindowService help(QStringLiteral("composer"));
    const Services services{ &messages, &processes, &help };
    DialogTestFileChooser chooser(services);

    ComposerWindow window(services, &chooser, QCoreApplication::applicationDirPath(),
                          commandLine.commandLineText());
    QObject::connect(&window, &ComposerWindow::exited, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.startUp();
    window.show();
    return app.exec();
}
