// The real print preview: its caption shows the test's title as it is written, while the name
// the printer offers for a file (printing to a file from the preview) has the characters file
// systems refuse replaced.
#include "scriptedmessageboxes.h"
#include "sheetoutput.h"
#include "testfile.h"
#include "whenmodalshows.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class TestSheetOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewCaptionKeepsTheTitle_data();
    void previewCaptionKeepsTheTitle();
    void printingToAFileNeverReplacesATest_data();
    void printingToAFileNeverReplacesATest();
    void savingAsPdfAsksBeforeReplacing_data();
    void savingAsPdfAsksBeforeReplacing();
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

// Print to a file whose name is a test's (the one printed, chosen by mistake): the test stays
// as it was and the teacher is told; any other file there becomes the PDF.
void TestSheetOutput::printingToAFileNeverReplacesATest_data()
{
    QTest::addColumn<bool>("isTest");
    QTest::newRow("a test file") << true;
    QTest::newRow("a file of another kind") << false;
}

void TestSheetOutput::printingToAFileNeverReplacesATest()
{
    QFETCH(bool, isTest);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("capitals.tst"));
    if (isTest) {
        TestRecord question;
        question.number = 1;
        question.setText(QStringLiteral("Capital of France?"));
        question.slots[0].setText(QStringLiteral("Paris"));
        question.slots[0].points = 10;
        QVERIFY(WriteTestFile(path, 1, QString(), QStringLiteral("pw"), 10,
                              QStringLiteral("Capitals"), { question }));
    } else {
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("notes\n");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Print::Sheet sheet;
    sheet.title = QStringLiteral("Capitals");
    QWidget parent;
    parent.show();
    ScriptedMessageBoxService messages;
    DialogSheetOutput output(&messages);
    // The dialog closes as its Print button leaves it: the printer set to that file.
    WhenModalShows<QPrintDialog> answer([&](QPrintDialog *dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(path);
        dialog->done(QDialog::Accepted);
    });
    output.print(&parent, sheet);
    QVERIFY(answer.answered());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    if (isTest) {
        QCOMPARE(after, before);
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().first().icon, MessageBoxService::Icon::Warning);
        QCOMPARE(messages.messages().first().text,
                 QStringLiteral("%1\r\nis a test file; printing does not write over it.\r\n"
                                "Nothing has been printed.")
                     .arg(QDir::toNativeSeparators(path)));
    } else {
        QVERIFY(after.startsWith("%PDF"));
        QVERIFY(messages.messages().isEmpty());
    }
}

void TestSheetOutput::savingAsPdfAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("earlier"); // a PDF of that name is there
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    const int yes = int(MessageBoxService::Button::Yes);
    const int no = int(MessageBoxService::Button::No);
    QTest::newRow("typed without .pdf, kept") << "Ann" << true << no << false;
    QTest::newRow("typed without .pdf, replaced") << "Ann" << true << yes << true;
    QTest::newRow("a new name, no question") << "Ann" << false << -1 << true;
}

void TestSheetOutput::savingAsPdfAsksBeforeReplacing()
{
    QFETCH(QString, typed);
    QFETCH(bool, earlier);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(typed + QStringLiteral(".pdf"));
    const QByteArray before("%PDF-1.4 the results of an earlier candidate\n");
    if (earlier) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    Print::Sheet sheet;
    sheet.kind = Print::SheetKind::Results;
    sheet.title = QStringLiteral("Capitals");
    sheet.candidate.name = QStringLiteral("Ann");
    QWidget parent;
    parent.show();
    ScriptedMessageBoxService messages;
    if (answer >= 0)
        messages.queueAnswer(MessageBoxService::Button(answer));
    DialogSheetOutput output(&messages);
    // The name typed into the dialog, and Enter.
    WhenModalShows<QFileDialog> save([&](QFileDialog *dialog) {
        dialog->setDirectory(dir.path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->selectAll();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return); // the dialog's Save
    });
    output.saveAsPdf(&parent, sheet);
    QVERIFY(save.answered());

    QCOMPARE(messages.messages().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        const auto question = messages.messages().first();
        QCOMPARE(question.buttons, MessageBoxService::Buttons::YesNo);
        QCOMPARE(question.title, QStringLiteral("Save as PDF"));
        QCOMPARE(question.text,
                 QStringLiteral("%1 already exists.\r\nDo you want to replace it?")
                     .arg(QDir::toNativeSeparators(pdf)));
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    if (replaced)
        QVERIFY(after.startsWith("%PDF") && after != before);
    else
        QCOMPARE(after, before);
}

QTEST_MAIN(TestSheetOutput)
#include "tst_sheetoutput.moc"
