// The real print preview: its caption shows the test's title as it is written, while the name
// the printer offers for a file (printing to a file from the preview) has the characters file
// systems refuse replaced; a screen reader hears which sheet it shows and the page shown. The
// print dialog and the save dialog: the margins of the pages, and names of files that the file
// system takes.
#include "accessibilitywalker.h"
#include "pdftext.h"
#include "scriptedmessageboxes.h"
#include "sheetlayout.h"
#include "sheetoutput.h"
#include "testfile.h"
#include "translations.h"
#include "whenmodalshows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class TestSheetOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewCaptionKeepsTheTitle_data();
    void previewCaptionKeepsTheTitle();
    void previewReadsAsPages_data();
    void previewReadsAsPages();
    void printingToAFileNeverReplacesATest_data();
    void printingToAFileNeverReplacesATest();
    void savingAsPdfAsksBeforeReplacing_data();
    void savingAsPdfAsksBeforeReplacing();
    void printedInsideTheMargins_data();
    void printedInsideTheMargins();
    void offeredNameIsOneTheFileSystemTakes_data();
    void offeredNameIsOneTheFileSystemTakes();
    void pagesChosenInTheDialog_data();
    void pagesChosenInTheDialog();
};

namespace {

Print::Sheet answeredSheet(Print::SheetKind kind, const QString &title, const QString &name)
{
    Print::Sheet sheet;
    sheet.kind = kind;
    sheet.title = title;
    sheet.totalPoints = 10;
    sheet.candidate.name = name;
    sheet.candidate.date = QDateTime(QDate(2026, 12, 22), QTime(9, 0));
    Print::PrintedQuestion question;
    question.number = 1;
    question.text = QStringLiteral("Capital of France?");
    Print::PrintedAnswer paris;
    paris.text = QStringLiteral("Paris");
    paris.points = 10;
    question.answers = { paris };
    sheet.questions = { question };
    return sheet;
}

// Prints sheet through the print dialog that output's Print opens, or through the one the
// Print button of its preview opens (the preview closes once the pages are printed).
void printThrough(DialogSheetOutput &output, QWidget *parent, const Print::Sheet &sheet,
                  bool fromPreview)
{
    if (!fromPreview) {
        output.print(parent, sheet);
        return;
    }
    WhenModalShows<QPrintPreviewDialog> preview([&](QPrintPreviewDialog *dialog) {
        const QList<QAction *> actions = dialog->findChildren<QAction *>();
        const auto print = std::find_if(actions.cbegin(), actions.cend(), [](QAction *a) {
            return a->text() == QLatin1String("Print");
        });
        QVERIFY(print != actions.cend());
        (*print)->trigger();
    });
    output.preview(parent, sheet);
    QVERIFY(preview.answered());
}

} // namespace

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

// A sheet of so many questions that it takes more than one page.
static Print::Sheet longSheet(Print::SheetKind kind)
{
    Print::Sheet sheet;
    sheet.kind = kind;
    sheet.title = QStringLiteral("Rivers");
    for (int n = 1; n <= 40; ++n) {
        Print::PrintedQuestion question;
        question.number = n;
        question.text = QStringLiteral("Which river flows through city %1?").arg(n);
        for (const char *answer : { "The Rhine", "The Danube", "The Thames", "The Seine" })
            question.answers.append({ QString::fromLatin1(answer), 5 });
        sheet.questions.append(question);
    }
    return sheet;
}

void TestSheetOutput::previewReadsAsPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("arrival"); // %1: the number of pages
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("pageCount");
    QTest::addColumn<QString>("turned"); // after Next page; Qt names the button in English only
    const int questions = int(Print::SheetKind::Questions);
    const int key = int(Print::SheetKind::Key);
    QTest::newRow("question sheet") << "" << questions << "Question sheet, page 1 of %1"
                                    << "Rivers"
                                    << "1 %1 pages"
                                    << "Question sheet, page 2 of %1";
    QTest::newRow("answer key") << "" << key << "Answer key, page 1 of %1"
                                << "Rivers \u2013 Answer key"
                                << "1 %1 pages"
                                << "Answer key, page 2 of %1";
    QTest::newRow("German") << "de" << questions << "Fragebogen, Seite 1 von %1"
                            << "Rivers"
                            << "1 %1 Seiten"
                            << "";
    QTest::newRow("French key") << "fr" << key << "Corrig\u00e9, page 1 sur %1"
                                << "Rivers \u2013 Corrig\u00e9"
                                << "1 %1 pages"
                                << "";
}

// What a screen reader finds in the preview: every control named, the page area (which has
// the keyboard as the preview comes) naming the sheet, the page shown and how many there are,
// with the title as its description, the page box its count; turning a page is told by the
// page area's new name.
void TestSheetOutput::previewReadsAsPages()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    QFETCH(QString, arrival);
    QFETCH(QString, description);
    QFETCH(QString, pageCount);
    QFETCH(QString, turned);
    const Translations translations(language, { QStringLiteral("shared") });
    QWidget parent;
    parent.show();
    ScriptedMessageBoxService messages;
    DialogSheetOutput output(&messages);
    QStringList problems;
    QString heard;
    QString heardDescription;
    QString pageBox;
    QString heardTurned;
    int pages = 0;
    WhenModalShows<QPrintPreviewDialog> answer([&](QPrintPreviewDialog *dialog) {
        auto *area = dialog->findChild<QPrintPreviewWidget *>();
        if (!area || !QTest::qWaitFor([area] { return area->pageCount() > 1; })) {
            dialog->reject();
            return;
        }
        pages = area->pageCount();
        problems = AccessibilityWalker::problems(dialog);
        if (QAccessibleInterface *focus
            = QAccessible::queryAccessibleInterface(QApplication::focusWidget())) {
            heard = focus->text(QAccessible::Name);
            heardDescription = focus->text(QAccessible::Description);
        }
        const QString pageName = QCoreApplication::translate("PreviewReading", "Page");
        if (QAccessibleInterface *box
            = AccessibilityWalker::find(dialog, QAccessible::EditableText, pageName))
            pageBox = box->text(QAccessible::Value) + QLatin1Char(' ')
                + box->text(QAccessible::Description);
        QAccessibleInterface *next
            = AccessibilityWalker::find(dialog, QAccessible::Button, QStringLiteral("Next page"));
        if (!turned.isEmpty() && next && AccessibilityWalker::press(next))
            heardTurned = QAccessible::queryAccessibleInterface(area)->text(QAccessible::Name);
        dialog->reject();
    });
    output.preview(&parent, longSheet(Print::SheetKind(kind)));
    QVERIFY(answer.answered());
    QVERIFY2(pages > 1, "the preview does not show the sheet's pages");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QCOMPARE(heard, arrival.arg(pages));
    QCOMPARE(heardDescription, description);
    QCOMPARE(pageBox, pageCount.arg(pages));
    if (!turned.isEmpty())
        QCOMPARE(heardTurned, turned.arg(pages));
}

// Print to a file whose name is a test's (the one printed, chosen by mistake): the test stays
// as it was and the teacher is told; any other file there becomes the PDF. The same from the
// print preview, whose Print button exports to a file where there is no printer.
void TestSheetOutput::printingToAFileNeverReplacesATest_data()
{
    QTest::addColumn<bool>("isTest");
    QTest::addColumn<bool>("fromPreview");
    QTest::newRow("a test file") << true << false;
    QTest::newRow("a file of another kind") << false << false;
    QTest::newRow("a test file, from the preview") << true << true;
    QTest::newRow("a file of another kind, from the preview") << false << true;
}

void TestSheetOutput::printingToAFileNeverReplacesATest()
{
    QFETCH(bool, isTest);
    QFETCH(bool, fromPreview);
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
    // The print dialog closes as its Print button leaves it: the printer set to that file.
    WhenModalShows<QPrintDialog> answer([&](QPrintDialog *dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(path);
        dialog->done(QDialog::Accepted);
    });
    printThrough(output, &parent, sheet, fromPreview);
    if (QTest::currentTestFailed())
        return;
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

// Printed through the print dialog (to a PDF file, as to a printer) and shown in the preview,
// the pages have the margins of a saved PDF, not the printer's few millimetres where a printer
// may print nothing.
void TestSheetOutput::printedInsideTheMargins_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QSizeF>("paper"); // in points
    QTest::newRow("A4 in Germany") << "de_DE.UTF-8" << QSizeF(595, 842);
    QTest::newRow("Letter in the United States") << "en_US.UTF-8" << QSizeF(612, 792);
}

void TestSheetOutput::printedInsideTheMargins()
{
    QFETCH(QString, lang);
    QFETCH(QSizeF, paper);
    const QByteArray before = qgetenv("LANG");
    qputenv("LANG", lang.toLatin1());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    const Print::Sheet sheet
        = answeredSheet(Print::SheetKind::Results, QStringLiteral("Capitals"), "Ann");
    QWidget parent;
    parent.show();
    ScriptedMessageBoxService messages;
    DialogSheetOutput output(&messages);

    QMarginsF previewMargins;
    WhenModalShows<QPrintPreviewDialog> preview([&](QPrintPreviewDialog *dialog) {
        previewMargins = dialog->printer()->pageLayout().margins(QPageLayout::Millimeter);
        dialog->reject();
    });
    output.preview(&parent, sheet);
    QVERIFY(preview.answered());

    WhenModalShows<QPrintDialog> print([&](QPrintDialog *dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);
    });
    output.print(&parent, sheet);
    qputenv("LANG", before);
    QVERIFY(print.answered());
    QVERIFY(messages.messages().isEmpty());

    const QMarginsF sheetMargins
        = Print::sheetPageLayout(QPageSize::A4).margins(QPageLayout::Millimeter);
    QCOMPARE(previewMargins, sheetMargins);
    const QVector<PdfText::Page> pages = PdfText::words(pdf);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().size.toSize(), paper.toSize());
    const QString placed = PdfText::clearOfEdgesAndFooter(pdf, 10);
    QVERIFY2(placed.isEmpty(), qPrintable(placed));
    const QRectF first = pages.first().words.first().box;
    QVERIFY2(qAbs(first.left() - sheetMargins.left() / 25.4 * 72) < 1,
             qPrintable(QString::number(first.left())));
}

// The name the save dialog offers, and the print dialog for printing to a file, is one the
// file system takes, even for a title of 150 characters that take three bytes each: the
// title is cut, the candidate's name or "Answer key" stays.
void TestSheetOutput::offeredNameIsOneTheFileSystemTakes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("end");
    const QString quotes = QString(75, QChar(0x201E)) + QString(75, QChar(0x20AC));
    QTest::newRow("results, a title of quotes and euros")
        << int(Print::SheetKind::Results) << quotes
        << QStringLiteral("\u2026 \u2013 Großmüller-Çœur.pdf");
    QTest::newRow("key, a title of umlauts")
        << int(Print::SheetKind::Key) << QString(150, QChar(0xE4))
        << QStringLiteral("\u2026 \u2013 Answer key.pdf");
    QTest::newRow("a title that fits stays whole")
        << int(Print::SheetKind::Results) << QStringLiteral("Capitals")
        << QStringLiteral("Capitals \u2013 Großmüller-Çœur.pdf");
}

void TestSheetOutput::offeredNameIsOneTheFileSystemTakes()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, end);
    const Print::Sheet sheet
        = answeredSheet(Print::SheetKind(kind), title, QStringLiteral("Großmüller-Çœur"));
    QTemporaryDir dir;
    QWidget parent;
    parent.show();
    ScriptedMessageBoxService messages;
    DialogSheetOutput output(&messages);

    QString printName;
    WhenModalShows<QPrintDialog> print([&](QPrintDialog *dialog) {
        printName = dialog->printer()->docName() + QStringLiteral(".pdf");
        dialog->reject();
    });
    output.print(&parent, sheet);
    QVERIFY(print.answered());
    QVERIFY2(printName.endsWith(end), qPrintable(printName));

    // The offered name as it stands, in another folder, and Enter.
    QString offered;
    WhenModalShows<QFileDialog> save([&](QFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        offered = name->text();
        dialog->setDirectory(dir.path());
        name->setText(QFileInfo(offered).fileName());
        QTest::keyClick(name, Qt::Key_Return);
    });
    output.saveAsPdf(&parent, sheet);
    QVERIFY(save.answered());
    QVERIFY2(
        messages.messages().isEmpty(),
        qPrintable(messages.messages().isEmpty() ? QString() : messages.messages().first().text));
    QCOMPARE(QFileInfo(offered).fileName(), QFileInfo(printName).fileName());
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(written, QStringList{ QFileInfo(offered).fileName() });
}

// "Pages from ... to ..." in the print dialog prints those pages alone, as the teacher chose
// them; pages the sheet does not have are told, and nothing is printed.
void TestSheetOutput::pagesChosenInTheDialog_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("printed"); // the footer of the one page printed, or the message
    QTest::addColumn<bool>("fromPreview"); // the print dialog opened by the preview's Print
    const QString pastTheLast = "The pages could not be printed: the sheet has no page 20.";
    QTest::newRow("the second") << 2 << 2 << "Page 2 of 7" << false;
    QTest::newRow("past the last") << 20 << 22 << pastTheLast << false;
    QTest::newRow("the second, from the preview") << 2 << 2 << "Page 2 of 7" << true;
    QTest::newRow("past the last, from the preview") << 20 << 22 << pastTheLast << true;
}

void TestSheetOutput::pagesChosenInTheDialog()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, printed);
    QFETCH(bool, fromPreview);
    Print::Sheet sheet = answeredSheet(Print::SheetKind::Key, QStringLiteral("Capitals"), {});
    // Seven pages of A4: the heading and 40 questions of five answers.
    const Print::PrintedQuestion question = sheet.questions.first();
    for (int k = 1; k <= 40; ++k) {
        Print::PrintedQuestion next = question;
        next.number = k;
        next.answers = QVector<Print::PrintedAnswer>(5, question.answers.first());
        sheet.questions.append(next);
    }
    sheet.questions.removeFirst();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    QWidget parent;
    parent.show();
    ScriptedMessageBoxService messages;
    DialogSheetOutput output(&messages);
    WhenModalShows<QPrintDialog> print([&](QPrintDialog *dialog) {
        // Printing to a file, as the dialog offers it where no printer is installed.
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(file);
        file->setText(pdf);
        auto *range = dialog->findChild<QRadioButton *>(QStringLiteral("printRange"));
        auto *first = dialog->findChild<QSpinBox *>(QStringLiteral("from"));
        auto *last = dialog->findChild<QSpinBox *>(QStringLiteral("to"));
        QVERIFY(range && first && last);
        range->click();
        last->setValue(to);
        first->setValue(from);
        dialog->accept(); // its Print button
    });
    printThrough(output, &parent, sheet, fromPreview);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(print.answered());
    if (printed.startsWith(QLatin1String("Page"))) {
        QVERIFY(messages.messages().isEmpty());
        QCOMPARE(PdfText::pageCount(pdf), 1);
        QVERIFY2(PdfText::text(pdf).contains(printed), qPrintable(PdfText::text(pdf)));
    } else {
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages().first().text, printed);
        QVERIFY(!QFileInfo::exists(pdf));
    }
}

QTEST_MAIN(TestSheetOutput)
#include "tst_sheetoutput.moc"
