#include "testpreview.h"

#include "testfile.h"

#include <QCoreApplication>
#include <QFile>

TestPreview TestPreview::notATest()
{
    TestPreview preview;
    preview.kind = Kind::NotATest;
    preview.title = QCoreApplication::translate("TestPreview", NotATestTitle);
    preview.questions = preview.points = preview.notes = QString::fromLatin1(NotATestMark);
    return preview;
}

TestPreview TestPreview::unreadable(const QString &reason)
{
    TestPreview preview;
    preview.kind = Kind::Unreadable;
    // The title field holds one line.
    preview.title
        = QCoreApplication::translate("TestPreview", "Cannot be read: %1").arg(reason.simplified());
    return preview;
}

TestPreview TestPreview::ofFile(const QString &path)
{
    QFile file(path);
    QString reason;
    if (!OpenTestFileForReading(file, &reason))
        return unreadable(reason);
    bool ok = true;
    const TestRecord header = ReadTestRecord(file, 1, &ok);
    if (!ok)
        return unreadable(file.errorString());
    // A file shorter than a record reads as zero bytes past its end and so fails the
    // signature test like any other file that is not a test.
    if (!HasSignature(header))
        return notATest();

    const TestHeader values = TestHeader::from(header);
    TestPreview preview;
    preview.kind = Kind::Test;
    preview.title = values.title;
    preview.questions = QString::number(values.count);
    preview.points = QString::number(values.totalPoints);
    preview.notes = values.notes;
    return preview;
}
