// A test file opened in the composer's document, as its Open does it: the file read and
// checked, the password prompt answered with the password the file holds, the author's walk
// through every question and back, then Save over the opened file and the file opened again.
#include "composerdocument.h"
#include "fuzzscratch.h"
#include "testfile.h"

#include <cstdint>

namespace {

using Step = ComposerDocument::Step;

// Opens path in document with the password its header holds; false when the open was refused.
bool openWithItsPassword(ComposerDocument &document, const QString &path, QString *password)
{
    const Step asked = document.openTestFile(path);
    if (asked.action != Step::Do::AskPassword) {
        // The composer shows the reason to the author: a refusal without one says nothing.
        if (asked.action != Step::Do::Nothing || !asked.message
            || asked.message->text.trimmed() == path.trimmed()
            || document.state() != ComposerDocument::State::Editing)
            __builtin_trap();
        return false;
    }
    if (document.state() != ComposerDocument::State::PasswordPrompt)
        __builtin_trap();
    *password = StoredPassword(asked.promptHeader);
    // The password the author was let in with must let them in again.
    if (!PasswordMatches(asked.promptHeader, *password))
        __builtin_trap();
    const Step loaded = document.passwordAnswered(true);
    if (loaded.action != Step::Do::Nothing || document.state() != ComposerDocument::State::Editing
        || document.currentPath() != path || !document.isSaveAvailable() || document.isChanged())
        __builtin_trap();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzScratch::put("open.tst", data, size);
    ComposerDocument document;
    QString password;
    if (!openWithItsPassword(document, path, &password))
        return 0;

    TestFileContents contents;
    QString reason;
    if (!ReadTestFile(path, &contents, &reason))
        __builtin_trap(); // the document has just opened it
    const int count = contents.header.number;
    if (count < 0 || count > TestFormat::MaxQuestions || contents.questions.size() != count)
        __builtin_trap();

    QuestionEditor &editor = document.editor();
    if (editor.displayed() != 1 || editor.total() != count)
        __builtin_trap();
    for (int q = 2; q <= count; ++q) {
        if (editor.next() != QuestionEditor::NextResult::Shown || editor.displayed() != q)
            __builtin_trap();
    }
    while (editor.back()) { }
    if (editor.displayed() != 1)
        __builtin_trap();

    const Step saved = document.save();
    if (saved.message) {
        // Refused (the test does not fit a file), and said why: nothing was written.
        QFile file(path);
        if (saved.message->text.isEmpty() || !file.open(QIODevice::ReadOnly)
            || file.readAll() != QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))
            __builtin_trap();
        return 0;
    }
    if (saved.status != QStringLiteral("File saved successfully.") || document.isChanged())
        __builtin_trap();

    ComposerDocument again;
    QString passwordAgain;
    if (!openWithItsPassword(again, path, &passwordAgain) || passwordAgain != password)
        __builtin_trap();
    if (!ReadTestFile(path, &contents, &reason))
        __builtin_trap();
    // Every question has been on display, so every one was committed with its own number:
    // the exam, which follows the numbers, finds them all in order.
    if (contents.questions.size() != qMax(count, 1))
        __builtin_trap();
    for (int k = 0; k < contents.questions.size(); ++k) {
        if (contents.questions[k].number != k + 1)
            __builtin_trap();
    }
    return 0;
}
