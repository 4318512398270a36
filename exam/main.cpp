#include "desktopprogram.h"
#include "dialogtestchooser.h"
#include "examwindow.h"
#include "helpservice.h"
#include "messageboxservice.h"
#include "processstarter.h"
#include "programcommandline.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    // Read before Qt sees the arguments, so that a test named like a Qt option ("-reverse")
    // is still a test; Qt is given the program's name alone.
    // Its texts are translated when they are written (see ProgramCommandLine).
    ProgramCommandLine commandLine(
        QStringLiteral("QuizzanE"), QStringLiteral("[TEST.tst]"),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ProgramCommandLine",
            "Takes a Quizzano test: asks the candidate's name, shows the questions one at a "
            "time\nand the results at the end. Without a test it shows its file dialog.")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ProgramCommandLine",
            "A relative path is taken from the program's folder, or, started as quizzano-exam, "
            "from the folder\nit is typed in. A relative --results FILE is taken from the "
            "folder the exam is started in.\nWithout --results the exam records into "
            "TEST.tst.results.csv when that file lies\nbeside the test (quizzano results init "
            "TEST.tst makes it).")));
    commandLine.setCommandName(QStringLiteral("quizzano-exam"), QString::fromLocal8Bit(argv[0]));
    commandLine.addOption(
        { { QStringLiteral("results") },
          QStringLiteral("FILE"),
          QString::fromUtf8(QT_TRANSLATE_NOOP("ProgramCommandLine",
                                              "records every finished attempt in FILE (CSV)")) });
    int status = 0;
    if (!commandLine.readProgramArguments(argc, argv, &status))
        return status;
    DesktopProgram program(argv,
                           { QStringLiteral("QuizzanE"), QStringLiteral("quizzano-exam"),
                             QStringLiteral(":/artwork/exam-icon.svg"), QStringLiteral("exam") });
    QApplication &app = program.application();

    QtMessageBoxService messages;
    SystemProcessStarter processes;
    HelpWindowService help(QStringLiteral("exam"));
    const Services services{ &messages, &processes, &help };

    // Taken from the folder the exam is started in, before the program folder becomes the
    // working folder.
    const QString results = commandLine.isSet(QStringLiteral("results"))
        ? QFileInfo(commandLine.value(QStringLiteral("results"))).absoluteFilePath()
        : QString();
    const ExamWindow::StartUpArguments arguments{ QCoreApplication::applicationDirPath(),
                                                  commandLine.commandLineText(), results };
    ExamWindow window(services, arguments, [services](ExamWindow *owner) {
        return std::make_unique<DialogTestChooser>(
            services, QStringLiteral(":/artwork/exam-background.svg"), owner);
    });
    // Exit ends the program even while the help window is still open.
    QObject::connect(&window, &ExamWindow::ended, &app, [] { QCoreApplication::exit(0); });
    if (!window.startUp())
        return 0;
    return app.exec();
}
