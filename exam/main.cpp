#include "dialogtestchooser.h"
#include "examwindow.h"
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
    QApplication::setApplicationName(QStringLiteral("QuizzanE"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/artwork/exam-icon.svg")));

    QtMessageBoxService messages;
    SystemProcessStarter processes;
    HelpWindowService help(QStringLiteral("exam"));
    const Services services{ &messages, &processes, &help };

    const ExamWindow::StartUpArguments arguments{ QCoreApplication::applicationDirPath(),
                                                  ProgramPaths::commandLineText(
                                                      QCoreApplication::arguments().mid(1)) };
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
