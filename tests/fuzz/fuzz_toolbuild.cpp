// `quizzano build` on any JSON: the command itself, reading the JSON from a file and writing
// the test into this process's scratch folder. What it accepts must be a sound test file that
// the tool's own check passes, that the composer can open and that its password opens; what
// it refuses must leave nothing behind.
#include "fuzzscratch.h"
#include "testfile.h"
#include "testjson.h"
#include "toolcommands.h"

#include <QFile>
#include <QTextStream>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString json = FuzzScratch::put("test.json", data, size);
    const QString out = FuzzScratch::path("built.tst");
    QFile::remove(out);

    QString outText;
    QString errText;
    QTextStream outStream(&outText);
    QTextStream errStream(&errText);
    const int code = ToolCommands::build(json, out, outStream, errStream);
    errStream.flush();
    if (code != ToolCommands::Success) {
        if (QFile::exists(out) || code != ToolCommands::Refused || errText.isEmpty())
            __builtin_trap();
        return 0;
    }

    QString checkOut;
    QString checkErr;
    QTextStream checkOutStream(&checkOut);
    QTextStream checkErrStream(&checkErr);
    if (ToolCommands::check(out, checkOutStream, checkErrStream) != ToolCommands::Success)
        __builtin_trap();

    TestFileContents contents;
    QString reason;
    if (!ReadTestFile(out, &contents, &reason))
        __builtin_trap();
    QStringList problems;
    const TestJson::BuiltTest test = TestJson::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), &problems);
    if (!problems.isEmpty() || !PasswordMatches(contents.header, test.password)
        || contents.questions.size() != test.questions.size())
        __builtin_trap();
    return 0;
}
