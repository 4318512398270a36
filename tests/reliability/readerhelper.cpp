// reliability_reader PATH COUNT [--keep-open]
//
// Reads a versioned test the way the exam does while a candidate takes it: the file held open
// (HeldTestFile, as the exam's attempt holds it), the header read, then one record per
// question shown, following each record's number with Next to the end and with Back to the
// start again. Each opened file is walked three times before it is closed and opened anew, as
// for the next candidate; with --keep-open it is never closed, as for a candidate who takes
// the test while it is rewritten.
//
// Every record handed out must be wholly one version, and every record read through one open
// file the version of that file's header. Once the file reports that it has been written
// since it was opened, the walk ends there, as the exam ends the test. Prints "ready" after
// the first walk. When a line "final" arrives on standard input it opens the file once more
// (unless the file is kept open), walks it, prints "done V RECORDS VERSIONS CHANGES" (the
// version found last, the records read, how many versions it saw, the walks ended by a
// change) and exits 0; a mixed record is printed and ends it with exit code 3.
#include "heldtestfile.h"
#include "testfile.h"
#include "versionedtest.h"

#include <QCoreApplication>
#include <QSet>

#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

struct Walker
{
    QString path;
    int count = 0;
    qint64 records = 0;
    int changes = 0;
    QSet<int> versions;

    [[noreturn]] static void mixed(const QString &what)
    {
        std::printf("mixed: %s\n", qPrintable(what));
        std::fflush(stdout);
        std::exit(3);
    }

    // Record r, or false once the file has been written since it was opened.
    bool read(const HeldTestFile &file, int r, TestRecord *record)
    {
        switch (file.read(r, record)) {
        case HeldTestFile::Read::Failed:
            mixed(QStringLiteral("record %1 cannot be read: %2").arg(r).arg(file.errorString()));
        case HeldTestFile::Read::Changed:
            return false;
        case HeldTestFile::Read::Record:
            break;
        }
        ++records;
        return true;
    }

    // Record r shows question q of version v, and all of it belongs to that version.
    void expect(const TestRecord &record, int r, int q, int v)
    {
        const int own = Versioned::versionOfQuestion(record);
        if (record.number != q)
            mixed(QStringLiteral("record %1 holds the number %2, not %3 (\"%4\")")
                      .arg(r)
                      .arg(record.number)
                      .arg(q)
                      .arg(record.textValue().trimmed()));
        if (own < 0 || record != Versioned::record(own, q))
            mixed(QStringLiteral("record %1 is not wholly one version (\"%2\")")
                      .arg(r)
                      .arg(record.textValue().trimmed()));
        if (own != v)
            mixed(QStringLiteral("record %1 belongs to version %2 in a file opened as version %3")
                      .arg(r)
                      .arg(own)
                      .arg(v));
    }

    // One candidate's way through the open file: Next from question 1 to the end, Back to 1.
    // The version walked, or -1 when the file was written meanwhile and the walk ended there.
    int walk(const HeldTestFile &file)
    {
        const int v = walkRecords(file);
        if (v < 0)
            ++changes;
        return v;
    }

    int walkRecords(const HeldTestFile &file)
    {
        TestRecord header;
        if (!read(file, 1, &header))
            return -1;
        const int v = Versioned::versionOfHeader(header);
        if (v < 0 || header != Versioned::header(v, count))
            mixed(QStringLiteral("the header is not wholly one version (\"%1\")")
                      .arg(header.slots[1].textValue().trimmed()));
        versions.insert(v);
        int r = 2;
        int shown = 0;
        for (;;) {
            TestRecord record;
            if (!read(file, r, &record))
                return -1;
            if (record.number == 0)
                break;
            if (++shown > count)
                mixed(QStringLiteral("Next goes past question %1").arg(count));
            expect(record, r, r - 1, v);
            r = record.number + 2;
        }
        if (shown != count)
            mixed(QStringLiteral("Next ends after %1 of %2 questions").arg(shown).arg(count));
        for (int q = count; q > 1; --q) {
            TestRecord record;
            if (!read(file, q, &record))
                return -1;
            expect(record, q, q - 1, v);
        }
        return v;
    }

    void open(HeldTestFile &file)
    {
        QString error;
        if (!file.open(path, &error))
            mixed(QStringLiteral("the test cannot be opened: %1").arg(error));
    }

    int openAndWalk(int times)
    {
        HeldTestFile file;
        open(file);
        int v = -1;
        for (int i = 0; i < times; ++i) {
            v = walk(file);
            // The candidate is told that the test has changed; the next one opens it anew.
            if (v < 0)
                break;
        }
        return v;
    }
};

// True once a line "final" has come; a closed input ends the reader (its test is gone).
bool finalAsked()
{
    static QByteArray input;
    pollfd in{ STDIN_FILENO, POLLIN, 0 };
    while (poll(&in, 1, 0) > 0) {
        char buffer[64];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0)
            std::exit(4);
        input.append(buffer, int(got));
    }
    return input.contains("final\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool keepOpen = argc == 4 && std::strcmp(argv[3], "--keep-open") == 0;
    if (argc != 3 && !keepOpen) {
        std::fprintf(stderr, "usage: reliability_reader PATH COUNT [--keep-open]\n");
        return 2;
    }
    Walker walker;
    walker.path = QString::fromLocal8Bit(argv[1]);
    walker.count = std::atoi(argv[2]);

    int last = -1;
    if (keepOpen) {
        HeldTestFile file;
        walker.open(file);
        last = walker.walk(file);
        std::printf("ready\n");
        std::fflush(stdout);
        while (!finalAsked())
            last = walker.walk(file);
    } else {
        walker.openAndWalk(1);
        std::printf("ready\n");
        std::fflush(stdout);
        while (!finalAsked())
            walker.openAndWalk(3);
        last = walker.openAndWalk(1);
    }
    std::printf("done %d %lld %d %d\n", last, static_cast<long long>(walker.records),
                int(walker.versions.size()), walker.changes);
    return 0;
}
