// The composer's printing: its entries after the menu's own, each reached by its letter, Ctrl+P
// for the test, and the sheet holding what the document holds now, without changing it.
#include "composerfixture.h"
#include "pdftext.h"
#include "recordingoutput.h"
#include "sheetlayout.h"
#include "svgimage.h"
#include "textbox.h"

#include <QMenu>
#include <QTemporaryDir>

namespace {

// Question 1 as an author leaves it, unsaved: answer b left empty, c's points being typed.
void writeQuestion(ComposerWindow *w)
{
    QTest::keyClicks(w->txtQuest, QStringLiteral("Capital of France?"));
    QTest::keyClicks(w->txtAnswer[0], QStringLiteral("Paris"));
    typePoints(w, 0, QStringLiteral("10"));
    QTest::keyClicks(w->txtAnswer[2], QStringLiteral("Lyon"));
    // The last call leaves its points editor open, which sheetIsWhatTheDocumentHolds() relies on.
    typePoints(w, 2, QStringLiteral("-5"));
}

// The composer on the screen, its sheets recorded instead of printed.
struct PrintingComposer : ComposerFixture
{
    // The recorder holds a bare pointer to this list, so the fixture must stay where it was built.
    // The list is also destroyed before the base's window, so nothing may print while that window
    // is going away.
    QList<SentSheet> sent;

    // Tests that print must open the window through this function, since it is what puts the
    // recorder in place of the real output.
    bool show()
    {
        if (!ComposerFixture::show())
            return false;
        window->setSheetOutput(std::make_unique<RecordingOutput>(&sent));
        return true;
    }
};

} // namespace

// Each test builds its own fixture, so typed text, an open editor or an open report never carries
// over to the next one.
class TestComposerPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesAfterTheMenusOwn();
    void reachedByLetterAndKey_data();
    void reachedByLetterAndKey();
    void reachedWithoutTheMouse_data();
    void reachedWithoutTheMouse();
    void sheetIsWhatTheDocumentHolds();
    void notWhileTheFinalReportIsOpen();
};

void TestComposerPrint::entriesAfterTheMenusOwn()
{
    // The plain fixture will do, and it is never shown: only the menu's entries are read and
    // nothing is printed.
    ComposerFixture f;
    ComposerWindow *w = f.window.get();
    QStringList names;
    // Texts and names come back in the same order, so an index found in one also serves for the
    // other.
    const QStringList texts = menuEntries(w->mnuMain, &names);
    // Everything before them as it was; printing last, under the line that Import and Export
    // sit under.
    const qsizetype line = names.indexOf(QStringLiteral("mnuExtrasLine"));
    // Fails both when the line is missing, which gives -1, and when it is the first entry.
    QVERIFY(line > 0);
    QCOMPARE(names.mid(0, 6),
             (QStringList{ "mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuLine", "mnuTry" }));
    QCOMPARE(names.mid(line),
             (QStringList{ "mnuExtrasLine", "mnuImport", "mnuExport", "mnuPrint", "mnuPrintKey",
                           "mnuPreview", "mnuPreviewKey" }));
    // Three past the line skips the line itself, Import and Export, and lands on Print. What
    // follows the tab is the shortcut, empty for the three entries without one.
    QCOMPARE(
        texts.mid(line + 3),
        (QStringList{ "&Print…\tCtrl+P", "Print &Key…\t", "Print Pre&view\t", "Key Previe&w\t" }));
    // Every entry needs an object name, as the lists above identify entries by it.
    QCOMPARE(names.count(QString()), 0);
    // No two entries share an access letter.
    QString letters;
    for (const QString &text : texts) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0)
            continue;
        // Lower case, because access letters are matched without regard to case: &P and &p would
        // collide.
        const QChar letter = text.at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters.append(letter);
    }
}

void TestComposerPrint::reachedByLetterAndKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("throughMenu");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("kind");

    const int questions = int(Print::SheetKind::Questions);
    const int key = int(Print::SheetKind::Key);
    // The same key appears with and without the menu, so the shortcut and the access letter must
    // lead to the same sheet.
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << false << "print" << questions;
    QTest::newRow("menu P") << int(Qt::Key_P) << true << "print" << questions;
    QTest::newRow("menu K") << int(Qt::Key_K) << true << "print" << key;
    QTest::newRow("menu V") << int(Qt::Key_V) << true << "preview" << questions;
    QTest::newRow("menu W") << int(Qt::Key_W) << true << "preview" << key;
}

void TestComposerPrint::reachedByLetterAndKey()
{
    QFETCH(int, key);
    QFETCH(bool, throughMenu);
    QFETCH(QString, how);
    QFETCH(int, kind);

    PrintingComposer f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    const QList<SentSheet> &sent = f.sent;
    QTest::keyClicks(w->txtQuest, QStringLiteral("Only question"));
    if (throughMenu) {
        // The menu comes up on the press, so the release is sent only once it is visible.
        QTest::mousePress(w->imgSave, Qt::RightButton);
        QTRY_VERIFY(w->mnuMain->isVisible());
        QTest::mouseRelease(w->imgSave, Qt::RightButton);
        QTest::keyClick(w->mnuMain, Qt::Key(key));
        // Closed here in any case, so the checks below do not depend on the choice having closed
        // it.
        w->mnuMain->close();
    } else {
        QTest::keyClick(w->txtQuest, Qt::Key(key), Qt::ControlModifier);
    }
    // Exactly one sheet: a key handled by both the menu and the window would give two.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().how, how);
    QCOMPARE(int(sent.first().sheet.kind), kind);
    QCOMPARE(sent.first().sheet.questions.first().text, QStringLiteral("Only question"));
    // The key went to the command, not into the box.
    QCOMPARE(w->txtQuest->text(), QStringLiteral("Only question"));
    QVERIFY(f.messages.messages().isEmpty());
}

// The entries without a key of their own are reached from the keyboard too: F10 opens the
// menu, whose letter then chooses; F10 does nothing while the final report covers the page.
void TestComposerPrint::reachedWithoutTheMouse_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("kind");

    const int questions = int(Print::SheetKind::Questions);
    const int key = int(Print::SheetKind::Key);
    QTest::newRow("F10 K: Print Key") << int(Qt::Key_K) << "print" << key;
    QTest::newRow("F10 V: Print Preview") << int(Qt::Key_V) << "preview" << questions;
    QTest::newRow("F10 W: Key Preview") << int(Qt::Key_W) << "preview" << key;
}

void TestComposerPrint::reachedWithoutTheMouse()
{
    QFETCH(int, letter);
    QFETCH(QString, how);
    QFETCH(int, kind);

    PrintingComposer f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    const QList<SentSheet> &sent = f.sent;
    QTest::keyClicks(w->txtQuest, QStringLiteral("Only question"));
    QTest::keyClick(w->txtQuest, Qt::Key_F10);
    QTRY_VERIFY(w->mnuMain->isVisible());
    QTest::keyClick(w->mnuMain, Qt::Key(letter));
    // Here the menu has to close by itself once the letter has chosen, as the test does not close
    // it.
    QTRY_VERIFY(!w->mnuMain->isVisible());
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().how, how);
    QCOMPARE(int(sent.first().sheet.kind), kind);
    QCOMPARE(w->txtQuest->text(), QStringLiteral("Only question"));

    // The chooser's answer is set first because saveAs() asks for a path; the call is made here to
    // bring up the final report.
    f.chooser.saveAsPath = QDir::temp().filePath(QStringLiteral("never-written.tst"));
    w->saveAs();
    QVERIFY(w->document().isReportOpen());
    // Sent to whatever holds the focus, as a real key press would be, since the question box need
    // not have it while the report is open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QVERIFY(!w->mnuMain->isVisible());
    QVERIFY(f.messages.messages().isEmpty());
}

void TestComposerPrint::sheetIsWhatTheDocumentHolds()
{
    PrintingComposer f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    const QList<SentSheet> &sent = f.sent;
    writeQuestion(w);
    QVERIFY(w->isChanged());
    // Index 2 is answer c, whose points were typed last and are still in their editor.
    const int editorOpen = w->openPointsEditor();
    QCOMPARE(editorOpen, 2);

    // Triggering the action sends no key or click to the window, so the points editor is not
    // closed on the way to the sheet.
    w->mnuPrintKey->trigger();
    QCOMPARE(sent.size(), 1);
    // A reference into the recorded list, good only as long as no further sheet is added to it.
    const Print::Sheet &sheet = sent.first().sheet;
    QCOMPARE(sheet.kind, Print::SheetKind::Key);
    QCOMPARE(sheet.questions.size(), 1);
    // Only positive points count: 10 for a, with the -5 of c left out, gives 10 and not 5.
    QCOMPARE(sheet.totalPoints, 10);
    // The page's boxes as they stand, the empty answer closed up, the points being typed too.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("key.pdf");
    QString error;
    QVERIFY2(Print::writePdf(sheet, pdf, QPageSize::A4, &error), qPrintable(error));
    // The search moves on after each match, so the total listed twice must be printed twice, once
    // before the question and once after its answers. White space is ignored, so line breaks in
    // the PDF do not matter.
    const QString missing = PdfText::missingInOrder(
        PdfText::text(pdf),
        { "Greatest possible points: 10", "1. Capital of France?", "\u2611 a. Paris 10 points",
          "\u2610 b. Lyon -5 points", "Greatest possible points: 10", "Page 1 of 1" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // Printing changed nothing of the test being written.
    QVERIFY(w->isChanged());
    QCOMPARE(w->openPointsEditor(), editorOpen);
    QCOMPARE(w->editor().displayed(), 1);
    QCOMPARE(w->editor().total(), 1);
    // The closing up happens on the sheet only: b is still empty in the window and Lyon is still
    // in c, though printed as b.
    QCOMPARE(w->txtAnswer[1]->text(), QString());
    QCOMPARE(w->txtAnswer[2]->text(), QStringLiteral("Lyon"));
    QVERIFY(f.chooser.calls.isEmpty());
}

void TestComposerPrint::notWhileTheFinalReportIsOpen()
{
    PrintingComposer f;
    QVERIFY(f.show());
    ComposerWindow *w = f.window.get();
    const QList<SentSheet> &sent = f.sent;
    QTest::keyClicks(w->txtQuest, QStringLiteral("Q"));
    f.chooser.saveAsPath = QDir::temp().filePath(QStringLiteral("never-written.tst"));
    w->saveAs();
    QVERIFY(w->document().isReportOpen());
    // All four entries are checked, since each could be enabled separately.
    for (QAction *entry : { w->mnuPrint, w->mnuPrintKey, w->mnuPreview, w->mnuPreviewKey })
        QVERIFY2(!entry->isEnabled(), qPrintable(entry->objectName()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    // Called directly, this does not pass through the disabled entry, so the function itself has
    // to refuse while the report is open.
    w->printTest();
    // One check covers both attempts, the key and the direct call.
    QVERIFY(sent.isEmpty());
}

QTEST_MAIN(TestComposerPrint)
#include "tst_composerprint.moc"
