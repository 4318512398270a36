// The real print preview: its caption shows the test's title as it is written, while the name
// the printer offers for a file (printing to a file from the preview) has the characters file
// systems refuse replaced.
#include "scriptedmessageboxes.h"
#include "sheetoutput.h"
#include "whenmodalshows.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>

class TestSheetOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewCaptionKeepsTheTitle_data();
    void previewCaptionKeepsTheTitle();
};

void TestSheetOutput::previewCaptionKeepsTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("markup and quotes")
        << QStringLiteral("Trial & <Test> \"quotes\"") << int(Print::SheetKind::Questions)
        << QStringLiteral("Print Preview: Trial & <Test> \"quotes\"")
        << QStringLiteral("Trial & _Test_ _quotes_");
    QTest::newRow("the key of a title with a slash")
        << QStringLiteral("Rivers/Seas: 1?") << int(Print::SheetKind::Key)
        << QStringLiteral("Print Preview: Rivers/Seas: 1? \u2013 Answer key")
        << QStringLiteral("Rivers_Seas_ 1_ \u2013 Answer key");
    QTest::newRow("no title") << QString() << int(Print::SheetKind::Questions)
                              << QStringLiteral("Print Preview") << QStringLiteral("Quizzano");
}

void TestSheetOutput::previewCaptionKeepsTheTitle()
{
    QFETCH(QString, title);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    Print::Sheet sheet;
    sheet.kind = Print::SheetKind(kind);
    sheet.title = title;
    QWidget parent;
    parent.show();
    ScriptedMessageBoxService messages;
    DialogSheetOutput output(&messages);
    QString shownCaption;
    QString offeredName;
    WhenModalShows<QPrintPreviewDialog> answer([&](QPrintPreviewDialog *dialog) {
        shownCaption = dialog->windowTitle();
        offeredName = dialog->printer()->docName();
        dialog->reject();
    });
    output.preview(&parent, sheet);
    QVERIFY(answer.answered());
    QCOMPARE(shownCaption, caption);
    QCOMPARE(offeredName, fileName);
    QVERIFY(messages.messages().isEmpty());
}

QTEST_MAIN(TestSheetOutput)
#include "tst_sheetoutput.moc"
