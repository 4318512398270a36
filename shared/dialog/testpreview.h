#pragma once

#include <QString>

// What the test file dialog shows of the selected file: the four preview fields as text.
// A file whose header lacks the signature is marked by "-" in the question count; a file that
// cannot be read at all (gone, no access) says why in one line in place of the title.
struct TestPreview
{
    enum class Kind { Empty, Test, NotATest, Unreadable };

    Kind kind = Kind::Empty;
    QString title;
    QString questions;
    QString points;
    QString notes;

    static constexpr const char NotATestTitle[]
        = QT_TRANSLATE_NOOP("TestPreview", "This is not a Test File!");
    static constexpr const char NotATestMark[] = "-";

    static TestPreview ofFile(const QString &path);
    static TestPreview notATest();
    static TestPreview unreadable(const QString &reason);
};
