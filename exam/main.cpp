#include "dialogtestchooser.h"
#include "examwindow.h"
#include "helpservice.h"
#include "messageboxservice.h"
#include "processstarter.h"
#include "programpaths.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>

namespace {

// The windows are laid out for Tahoma 8.25 points. A desktop without it may still have the
// metric-compatible Tahoma that Debian's fonts-wine ships outside the font path. It is added
// before anything asks the font database, so that the database is built once. Only the
// regular face is taken: the bold one does not render at small sizes, and Qt emboldens the
// regular face well.
void provideTahoma()
{
    const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFileInfo::exists(wineTahoma))
        QFontDatabase::addApplicationFont(wineTahoma);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    provideTahoma();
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
