// reliability_composer PATH COUNT FIRST LAST
//
// Writes versions FIRST to LAST of a versioned test of COUNT questions to PATH through the
// composer's window on the offscreen platform: version FIRST with Save As and the final
// report, each later one with Save. Prints "saved V" once version V is on disk, and exits 1
// with the composer's message when a save fails.
#include "composerdriver.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: reliability_composer PATH COUNT FIRST LAST\n");
        return 2;
    }
    const QString path = arguments.at(1);
    const int count = arguments.at(2).toInt();
    const int first = arguments.at(3).toInt();
    const int last = arguments.at(4).toInt();

    ComposerDriver driver(QDir::tempPath());
    ComposerWindow *w = driver.window.get();
    w->show();
    for (int v = first; v <= last; ++v) {
        driver.writeVersion(v, count);
        if (v == first)
            driver.saveAs(path);
        else
            w->save();
        if (!driver.messages.messages().isEmpty() || w->isChanged()
            || w->document().currentPath() != path) {
            const QString said = driver.messages.last().text;
            std::fprintf(stderr, "version %d was not saved: %s\n", v, qPrintable(said));
            return 1;
        }
        std::printf("saved %d\n", v);
        std::fflush(stdout);
    }
    return 0;
}
