// A program that appends to a results file the way the exam does, so that tests can run many
// at once, or hold the lock and be killed while holding it.
//
//   results_appender append FILE ID START_MS ROWS   waits until START_MS (milliseconds since
//                                                    the epoch), then appends ROWS rows
//   results_appender hold FILE                      takes the lock, says "locked" and waits
//   results_appender append-once-there FILE ID ROWS waits until FILE exists, as an exam
//                                                    records only into a results file that
//                                                    lies beside its test, then appends
#include "appenderrow.h"
#include "resultsfile.h"
#include "resultsfilelock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool once = args.size() == 5 && args.at(1) == QLatin1String("append-once-there");
    if ((args.size() == 6 && args.at(1) == QLatin1String("append")) || once) {
        const int id = args.at(3).toInt();
        const int rows = args.at(once ? 4 : 5).toInt();
        if (once) {
            const QDeadlineTimer deadline(60000);
            while (!QFileInfo::exists(args.at(2)) && !deadline.hasExpired())
                QThread::usleep(100);
        } else {
            const qint64 wait = args.at(4).toLongLong() - QDateTime::currentMSecsSinceEpoch();
            if (wait > 0)
                QThread::msleep(quint64(wait));
        }
        ResultsFile file(args.at(2));
        file.setLockTimeout(60000);
        for (int n = 0; n < rows; ++n) {
            QString error;
            if (!file.append(helperRow(id, n), &error)) {
                std::fprintf(stderr, "writer %d: %s\n", id, qPrintable(error));
                return 1;
            }
        }
        return 0;
    }
    if (args.size() == 3 && args.at(1) == QLatin1String("hold")) {
        ResultsFileLock lock;
        QString error;
        if (!lock.acquire(args.at(2), 10000, &error)) {
            std::fprintf(stderr, "holder: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("locked\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    }
    std::fprintf(stderr,
                 "usage: results_appender append FILE ID START_MS ROWS | hold FILE"
                 " | append-once-there FILE ID ROWS\n");
    return 2;
}
