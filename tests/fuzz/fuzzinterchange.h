#pragma once

// What every interchange reader's fuzz target checks: the reader takes any bytes without
// crashing; what it reads, converted with lossy as the import command does, is written as a
// test file that `quizzano check` passes and that opens whole; a conversion that needs no
// change gives the same questions without lossy; and the questions written out again in the
// same format read back without crashing.
#include "fuzzscratch.h"
#include "quiz.h"
#include "testexport.h"
#include "testfile.h"
#include "testimport.h"
#include "toolcommands.h"

#include <QTextStream>

#include <cstdint>

namespace FuzzInterchange {

inline int check(Interchange::ReadResult (*read)(const QByteArray &), Interchange::Format format,
                 const uint8_t *data, size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Interchange::ReadResult result = read(bytes);
    if (!result.ok())
        return 0;

    TestImport::Options options;
    options.fallbackTitle = QStringLiteral("fuzz");
    options.lossy = true;
    const TestImport::Result lossy = TestImport::fromQuiz(result.quiz, options);
    options.lossy = false;
    const TestImport::Result strict = TestImport::fromQuiz(result.quiz, options);
    if (strict.ok() && (strict.questions != lossy.questions || strict.title != lossy.title))
        __builtin_trap();
    if (!lossy.ok()) {
        // Only what no cut can mend stays refused: no question, or too many points.
        if (lossy.refusals.isEmpty())
            __builtin_trap();
        return 0;
    }

    const QString out = FuzzScratch::path("imported.tst");
    QString error;
    if (!WriteTestFile(out, int(lossy.questions.size()), lossy.notes, QStringLiteral("pw"),
                       lossy.totalPoints, lossy.title, lossy.questions, &error))
        __builtin_trap();
    QString checkOut;
    QString checkErr;
    QTextStream outStream(&checkOut);
    QTextStream errStream(&checkErr);
    if (ToolCommands::check(out, outStream, errStream) != ToolCommands::Success)
        __builtin_trap();
    TestFileContents contents;
    if (!ReadTestFile(out, &contents, &error) || contents.questions != lossy.questions
        || !PasswordMatches(contents.header, QStringLiteral("pw")))
        __builtin_trap();

    const Interchange::Quiz again = TestExport::toQuiz(lossy.title, lossy.notes, lossy.questions);
    const TestExport::Result written = TestExport::write(again, format);
    if (written.ok())
        read(written.bytes);
    return 0;
}

} // namespace FuzzInterchange
