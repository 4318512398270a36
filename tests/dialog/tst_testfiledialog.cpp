/*
 * Drives the test file dialog as a user would, by mouse, keyboard, window close and screen reader,
 * in both its flavours. Before each data row init fills a temporary folder with known files;
 * makeDialog then builds the dialog on it with recording services and handlers, and showDialog
 * waits until it is active, which the keyboard and focus checks need. A test acts on controls
 * looked up by object name and reads back labels, the recorded messages, help topics and the paths
 * given to the open and save handlers. Message boxes are answered by the scripted service, so no
 * box waits for a person.
 */
#include "accessibilitywalker.h"
#include "elidedlabel.h"
#include "helpservice.h"
#include "messageboxservice.h"
#include "readonlyfolder.h"
#include "testfile.h"
#include "testfiledialog.h"
#include "testservices.h"
#include "twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using Flavour = TestFileDialog::Flavour;
using Icon = MessageBoxService::Icon;
using Buttons = MessageBoxService::Buttons;
using Button = MessageBoxService::Button;

// Data columns store their values by meta type, so the enums used in them are declared here, at
// global scope.
Q_DECLARE_METATYPE(TestFileDialog::Flavour)
Q_DECLARE_METATYPE(MessageBoxService::Icon)
Q_DECLARE_METATYPE(MessageBoxService::Button)

namespace {

const QString Background = QStringLiteral(":/artwork/exam-background.svg");
// The carriage return and the run of blanks belong to the message and are compared exactly.
const QString Forbidden
    = QStringLiteral("A filename cannot contain any of the following characters:\r"
                     "                          \\ / : * ? \" < > |");

// Drives of a pretend machine: each listed root with whether it can be entered.
class FakeVolumes : public VolumeLister
{
public:
    // Both members are public so that a test can change the drives while the dialog is hidden;
    // volumes() hands out the list as it is at the moment of the call.
    QVector<Volume> list;
    QStringList notReady;

    QVector<Volume> volumes() const override { return list; }
    // A root counts as ready unless it is named in notReady. The strings are compared as they
    // stand, so a root needs the same trailing slash in both lists.
    bool isReady(const QString &root) const override { return !notReady.contains(root); }
};

} // namespace

class TestTestFileDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void controlsAndWindow();
    void labelButtonPlaces_data();
    void labelButtonPlaces();
    void listsShowTestFilesAndFolders();
    void preview_data();
    void preview();
    void keyboardInFileListPreviews();
    void okThatDoesNothing_data();
    void okThatDoesNothing();
    void openOk();
    void fileListDoubleClickOrEnterIsOk_data();
    void fileListDoubleClickOrEnterIsOk();
    void folderPrefix_data();
    void folderPrefix();
    void startFolder_data();
    void startFolder();
    void folderChangeClearsNameAndPreview();
    void enterInFolderListOpensHighlightedFolder();
    void examExitTurnsIntoCancel();
    void examEscIsNotHandled();
    void closeRequestIsCancel_data();
    void closeRequestIsCancel();
    void saveAsNames_data();
    void saveAsNames();
    void saveAsCancelTouchesNothing_data();
    void saveAsCancelTouchesNothing();
    void enterInNameBoxIsOk();
    void saveAsTypingGoesToNameBox();
    void deviceNotReadyFallsBackToRoot();
    void driveChangeReturnsToItsFolder();
    void examShownAgainReadsFoldersAnew_data();
    void examShownAgainReadsFoldersAnew();
    void examShownAgainReadsVolumesAnew();
    void examShownAgainAfterTwoFoldersWent();
    void okFlash_data();
    void okFlash();
    void help_data();
    void help();
    void captionDragsTheDialog();
    void openingSelectsTheFirstFile_data();
    void openingSelectsTheFirstFile();
    void fileListReachedByKeyboardChoosesItsFile_data();
    void fileListReachedByKeyboardChoosesItsFile();
    void filesTellTheirPreviewToAScreenReader_data();
    void filesTellTheirPreviewToAScreenReader();
    void listsShowWhichHasTheKeyboard();
    void screenReaderHearsWhereItIs();
    void currentFolderPathIsShown();
    void longFolderNamesAreCutInTheMiddle();
    void unreadableFileSaysWhy();
    void helpWindowWorksWhileDialogIsModal();
    void screenReaderReadsEveryControl_data();
    void screenReaderReadsEveryControl();
    void buttonsArePressedByAssistiveTechnology_data();
    void buttonsArePressedByAssistiveTechnology();
    void keyboardReachesTheButtons();
    void helpPages_data();
    void helpPages();

private:
    // The mode matters to the composer flavour only; for the exam it is ignored. The pointer stays
    // owned by m_dialog and ends with the next call.
    TestFileDialog *makeDialog(Flavour flavour, const QString &mode = QStringLiteral("Open"));
    void showDialog();
    void clickFile(const QString &name);
    static void doubleClick(QWidget *widget, const QPoint &at);
    void click(const char *control, Qt::MouseButton button = Qt::LeftButton);
    // Finds a child at any depth by object name and type. The result is null when there is no
    // dialog yet, no child of that name, or one of another type.
    template<typename T>
    T *control(const char *name) const
    {
        return m_dialog ? m_dialog->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // Follows the pointer without a check, so the name must be that of an existing QLabel;
    // controlsAndWindow goes through the expected names one by one.
    QString text(const char *label) const { return control<QLabel>(label)->text(); }
    void writeTest(const QString &name, const QString &title, qint16 count, qint16 points,
                   const QString &notes);
    void writeBytes(const QString &name, const QByteArray &bytes);
    QStringList listedSubfolders() const;

    // The members are destroyed in reverse order, so m_dialog, the last of those that refer to
    // others, goes before the services it was given.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedMessageBoxService m_messages;
    std::unique_ptr<RecordingHelpService> m_help;
    std::unique_ptr<TestFileDialog> m_dialog;
    // The paths handed to the open and save handlers, in the order of the calls. A second
    // makeDialog within one test does not clear them; only init does.
    QStringList m_opened;
    QStringList m_savedAs;
};

// The name is taken relative to the temporary folder and may contain a subfolder, which has to
// exist already. A failure ends only this helper, not the test that called it.
void TestTestFileDialog::writeTest(const QString &name, const QString &title, qint16 count,
                                   qint16 points, const QString &notes)
{
    QVector<TestRecord> questions(count);
    for (int i = 0; i < count; ++i)
        questions[i].number = qint16(i + 1);
    QString error;
    QVERIFY2(WriteTestFile(m_dir->filePath(name), count, notes, QStringLiteral("secret"), points,
                           title, questions, &error),
             qPrintable(error));
}

// For files that are not proper tests. The written length is compared as well, so a short write
// shows up here and not later as a puzzling preview.
void TestTestFileDialog::writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The folders the folder list shows inside the current folder.
QStringList TestTestFileDialog::listedSubfolders() const
{
    // Walks the whole tree for the item whose stored path is the current folder and collects the
    // names of its direct children. The dialog's path is turned to forward slashes first, because
    // that is how the items store theirs. No match gives an empty list.
    QStringList names;
    const QString current = QDir::fromNativeSeparators(m_dialog->folder());
    for (QTreeWidgetItemIterator it(control<QTreeWidget>("DirList")); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() != current)
            continue;
        for (int i = 0; i < (*it)->childCount(); ++i)
            names << (*it)->child(i)->text(0);
    }
    return names;
}

void TestTestFileDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The blanks around the title and the notes are deliberate: the preview tests expect both
    // without them, as "World Capitals" and "Take your time."
    writeTest(QStringLiteral("geography.tst"), QStringLiteral("  World Capitals  "), 12, 30,
              QStringLiteral(" Take your time. "));
    writeBytes(QStringLiteral("broken.tst"), QByteArray(1170, 'x'));
    // The wrong suffix keeps this file out of the list, and SHOUTING.TST next shows that the
    // suffix is matched without regard to case.
    writeBytes(QStringLiteral("readme.txt"), "not listed");
    writeTest(QStringLiteral("SHOUTING.TST"), QStringLiteral("Upper"), 1, 1, QString());
    // The folders must be there before inner.tst is written into Sub. Deeper stays empty and
    // serves the tests that need a folder without any test file.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Sub/Deeper")));
    writeTest(QStringLiteral("Sub/inner.tst"), QStringLiteral("Inner"), 2, 4, QString());
    m_messages.clear();
    // A new recorder for each row, so the list of help topics starts empty.
    m_help = std::make_unique<RecordingHelpService>();
    m_opened.clear();
    m_savedAs.clear();
}

void TestTestFileDialog::cleanup()
{
    // The dialog is dropped while the folder it shows still exists.
    m_dialog.reset();
    m_dir.reset();
}

// Sets up the dialog the way its two callers do, then attaches the recorders and opens the
// temporary folder. It does not show the dialog, so a test can still change the folder, caption or
// drives before showDialog.
TestFileDialog *TestTestFileDialog::makeDialog(Flavour flavour, const QString &mode)
{
    Services services;
    services.messages = &m_messages;
    services.help = m_help.get();
    m_dialog = std::make_unique<TestFileDialog>(flavour, services, Background);
    if (flavour == Flavour::Composer) {
        const bool saveAs = mode == QLatin1String("Save As");
        m_dialog->setMode(saveAs ? TestFileDialog::Mode::SaveAs : TestFileDialog::Mode::Open);
        m_dialog->setFileNameEnabled(saveAs);
        // The two numbers lead to different help pages: 4 is recorded as "open" and 5 as "saveas"
        // in the help test. The exam sets no topic.
        m_dialog->setHelpTopic(saveAs ? 5 : 4);
    } else {
        m_dialog->setCancelCaption(QStringLiteral("Exit"));
    }
    // The handlers only note the path. That keeps the tests to what the dialog decides; nothing is
    // really opened or saved.
    m_dialog->setOpenHandler([this](const QString &path) { m_opened.append(path); });
    m_dialog->setSaveAsHandler([this](const QString &path) { m_savedAs.append(path); });
    m_dialog->setFolder(m_dir->path());
    return m_dialog.get();
}

void TestTestFileDialog::showDialog()
{
    m_dialog->show();
    m_dialog->activateWindow();
    // Focus and key events depend on the window being active, which the window system grants some
    // time after the show. Sending keys without the wait would make the tests depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

// The name must match exactly one entry, so a missing file fails with its name. The click goes to
// the viewport because visualItemRect is given in the viewport's coordinates, not those of the
// list around it.
void TestTestFileDialog::clickFile(const QString &name)
{
    auto *list = control<QListWidget>("FileList");
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(name));
    const QPoint at = list->visualItemRect(items.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// What a person's double-click delivers: a click, then the double-click and its release.
void TestTestFileDialog::doubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    // The double-click may already have hidden the dialog. Its widgets live on until m_dialog is
    // replaced or reset, so the release still has a receiver.
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Clicks the middle of the control. The lookup accepts any widget type, and a name that is not
// found is reported instead of being followed as a null pointer.
void TestTestFileDialog::click(const char *name, Qt::MouseButton button)
{
    QWidget *widget = control<QWidget>(name);
    QVERIFY2(widget, name);
    QTest::mouseClick(widget, button);
}

void TestTestFileDialog::controlsAndWindow()
{
    // The dialog is examined without being shown: its size, texts and place on the screen must be
    // right from the construction on.
    makeDialog(Flavour::Composer);
    // These object names are what the other tests look controls up by, so renaming a control in
    // the dialog shows up here first.
    const char *names[]
        = { "lblCaption", "FileList",  "DirList",  "txtFileName", "DriveBox", "picDrvL",
            "picDrvD",    "lblSave",   "lblCAcc",  "lblCease",    "lblCCan",  "lblHelpMe",
            "lblCHelp",   "imgDialog", "lblNameT", "lblTTitle",   "lblQuesT", "lblNumQ",
            "lblMPoint",  "lblPoints", "lblNotL",  "lblNotes",    "Border1",  "Border2",
            "Border3",    "Border4" };
    for (const char *name : names)
        QVERIFY2(control<QWidget>(name), name);
    QCOMPARE(m_dialog->size(), Twips::size(5535, 3900));
    QVERIFY(m_dialog->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(text("lblCaption"), QStringLiteral("Open"));
    QCOMPARE(text("lblSave"), QStringLiteral("OK"));
    QCOMPARE(text("lblCease"), QStringLiteral("Cancel"));
    QCOMPARE(text("lblHelpMe"), QStringLiteral("Help"));
    QCOMPARE(text("lblNameT"), QStringLiteral("Test Title :"));
    QCOMPARE(text("lblQuesT"), QStringLiteral("Total Questions :"));
    QCOMPARE(text("lblMPoint"), QStringLiteral("Total Points :"));
    QCOMPARE(text("lblNotL"), QStringLiteral("Additional Notes :"));

    // Centred on the screen it loads on.
    const QRect screen = m_dialog->screen()->geometry();
    // Integer division, as in the dialog: a dialog 369 wide on a screen 1920 wide that begins at 0
    // leaves 1551 pixels and stands at 775.
    QCOMPARE(m_dialog->x(), screen.x() + (screen.width() - m_dialog->width()) / 2);
    QCOMPARE(m_dialog->y(), screen.y() + (screen.height() - m_dialog->height()) / 2);
}

void TestTestFileDialog::labelButtonPlaces_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("face");
    // Positions in twips. A pressed face moves 30 to the left and 30 down: OK rests at (4740, 660)
    // and goes to (4710, 690).
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("rest");

    // OK and Cancel stand at the same place in both flavours, so one loop makes their rows. Help
    // differs and gets a row for each.
    for (Flavour flavour : { Flavour::Composer, Flavour::Exam }) {
        const char *prefix = flavour == Flavour::Composer ? "composer " : "exam ";
        QTest::addRow("%sOK", prefix) << flavour << "lblCAcc"
                                      << "lblSave" << QPoint(4710, 690) << QPoint(4740, 660);
        QTest::addRow("%sCancel", prefix) << flavour << "lblCCan"
                                          << "lblCease" << QPoint(4540, 1470) << QPoint(4570, 1440);
    }
    QTest::newRow("composer Help") << Flavour::Composer << "lblCHelp"
                                   << "lblHelpMe" << QPoint(4650, 1810) << QPoint(4680, 1780);
    QTest::newRow("exam Help, 20 twips further right")
        << Flavour::Exam << "lblCHelp"
        << "lblHelpMe" << QPoint(4670, 1810) << QPoint(4700, 1780);
}

void TestTestFileDialog::labelButtonPlaces()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, area);
    QFETCH(QString, face);
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, rest);

    makeDialog(flavour);
    showDialog();
    // Nothing is to happen on the release: the right button presses the face and clicks nothing.
    auto *areaLabel = control<QLabel>(area.toLatin1().constData());
    auto *faceLabel = control<QLabel>(face.toLatin1().constData());
    QCOMPARE(faceLabel->pos(), Twips::point(rest.x(), rest.y()));
    QTest::mousePress(areaLabel, Qt::RightButton);
    QCOMPARE(faceLabel->pos(), Twips::point(pressed.x(), pressed.y()));
    QTest::mouseRelease(areaLabel, Qt::RightButton);
    QCOMPARE(faceLabel->pos(), Twips::point(rest.x(), rest.y()));
    // The dialog is still up and no help was asked for, so neither OK, Cancel nor Help acted on
    // the right button.
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_help->topics().isEmpty());
}

void TestTestFileDialog::listsShowTestFilesAndFolders()
{
    makeDialog(Flavour::Exam);
    auto *files = control<QListWidget>("FileList");
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    // Shows filter and order at once. readme.txt is missing, and SHOUTING.TST comes last because
    // case is ignored in sorting; ordered by character codes, the capital S would put it first.
    QCOMPARE(names, QStringList({ "broken.tst", "geography.tst", "SHOUTING.TST" }));

    auto *folders = control<QTreeWidget>("DirList");
    QTreeWidgetItem *current = folders->currentItem();
    QVERIFY(current);
    QCOMPARE(current->text(0), QDir(m_dir->path()).dirName());
    // Only Sub is a direct child; Deeper belongs to Sub and must not be counted here.
    QCOMPARE(current->childCount(), 1);
    QCOMPARE(current->child(0)->text(0), QStringLiteral("Sub"));
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->path()));
}

void TestTestFileDialog::preview_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("notes");

    for (Flavour flavour : { Flavour::Composer, Flavour::Exam }) {
        const char *prefix = flavour == Flavour::Composer ? "composer" : "exam";
        QTest::addRow("%s, a test", prefix) << flavour << "geography.tst"
                                            << "World Capitals"
                                            << "12"
                                            << "30"
                                            << "Take your time.";
        // A file that can be read but is no test gets dashes in the number and notes fields. A
        // file that cannot be read leaves them empty, as unreadableFileSaysWhy checks.
        QTest::addRow("%s, not a test", prefix) << flavour << "broken.tst"
                                                << "This is not a Test File!"
                                                << "-"
                                                << "-"
                                                << "-";
    }
}

void TestTestFileDialog::preview()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, questions);
    QFETCH(QString, points);
    QFETCH(QString, notes);

    makeDialog(flavour);
    showDialog();
    // A preview before replaces nothing of the one after.
    clickFile(file == QLatin1String("broken.tst") ? QStringLiteral("geography.tst")
                                                  : QStringLiteral("broken.tst"));
    clickFile(file);
    // The name box follows the click although it is disabled in these modes: disabling stops the
    // typing, not the dialog's own changes.
    QCOMPARE(control<QLineEdit>("txtFileName")->text(), file);
    QCOMPARE(text("lblTTitle"), title);
    QCOMPARE(text("lblNumQ"), questions);
    QCOMPARE(text("lblPoints"), points);
    QCOMPARE(text("lblNotes"), notes);
    // One click previews and does no more; opening takes OK, Enter or a double-click.
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_messages.messages().isEmpty());
}

void TestTestFileDialog::keyboardInFileListPreviews()
{
    makeDialog(Flavour::Exam);
    showDialog();
    // broken.tst is the first entry and geography.tst the second, so a single Down moves from
    // dashes to a real preview.
    clickFile(QStringLiteral("broken.tst"));
    QCOMPARE(text("lblNumQ"), QStringLiteral("-"));
    QTest::keyClick(control<QListWidget>("FileList"), Qt::Key_Down);
    QCOMPARE(control<QLineEdit>("txtFileName")->text(), QStringLiteral("geography.tst"));
    QCOMPARE(text("lblTTitle"), QStringLiteral("World Capitals"));
    QCOMPARE(text("lblNumQ"), QStringLiteral("12"));
    QVERIFY(m_opened.isEmpty());
}

void TestTestFileDialog::okThatDoesNothing_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");

    QTest::newRow("composer, no file to select") << Flavour::Composer << "Open"
                                                 << "";
    QTest::newRow("composer, not a test") << Flavour::Composer << "Open"
                                          << "broken.tst";
    QTest::newRow("exam, no file to select") << Flavour::Exam << ""
                                             << "";
    QTest::newRow("exam, not a test") << Flavour::Exam << ""
                                      << "broken.tst";
}

void TestTestFileDialog::okThatDoesNothing()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, mode);
    QFETCH(QString, file);

    makeDialog(flavour, mode);
    // The dialog chooses the first file by itself when shown, so leaving the selection alone would
    // not give an empty one. The empty folder Deeper does, and it has to be set before the show.
    if (file.isEmpty())
        m_dialog->setFolder(m_dir->filePath(QStringLiteral("Sub/Deeper")));
    showDialog();
    if (!file.isEmpty())
        clickFile(file);
    // OK is tried both by mouse and by Enter in the file list, and neither may open, close or
    // complain.
    click("lblCAcc");
    QTest::keyClick(control<QListWidget>("FileList"), Qt::Key_Return);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_savedAs.isEmpty());
    QVERIFY(m_messages.messages().isEmpty());
    // The caption changes only after a test was really opened. A refused OK must leave "Exit" as
    // it is, or the user could no longer end the program from here.
    if (flavour == Flavour::Exam)
        QCOMPARE(m_dialog->cancelCaption(), QStringLiteral("Exit"));
}

void TestTestFileDialog::openOk()
{
    makeDialog(Flavour::Composer);
    showDialog();
    // When opening, the name comes from the list, so the box cannot be typed into.
    QVERIFY(!control<QLineEdit>("txtFileName")->isEnabled());
    clickFile(QStringLiteral("geography.tst"));
    click("lblCAcc");
    QCOMPARE(m_opened, QStringList(m_dir->path() + QStringLiteral("/geography.tst")));
    QVERIFY(!m_dialog->isVisible());
    // Callers that run the dialog with exec() see this value, so hiding alone would not be enough.
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_messages.messages().isEmpty());
}

void TestTestFileDialog::fileListDoubleClickOrEnterIsOk_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<bool>("byDoubleClick");

    QTest::newRow("composer, double-click") << Flavour::Composer << true;
    QTest::newRow("composer, Enter") << Flavour::Composer << false;
    QTest::newRow("exam, double-click") << Flavour::Exam << true;
    QTest::newRow("exam, Enter") << Flavour::Exam << false;
}

void TestTestFileDialog::fileListDoubleClickOrEnterIsOk()
{
    QFETCH(Flavour, flavour);
    QFETCH(bool, byDoubleClick);

    makeDialog(flavour);
    showDialog();
    auto *list = control<QListWidget>("FileList");
    // The item is fetched after the show, when the list has been laid out. first() relies on init
    // having written geography.tst.
    QListWidgetItem *item
        = list->findItems(QStringLiteral("geography.tst"), Qt::MatchExactly).first();
    if (byDoubleClick) {
        doubleClick(list->viewport(), list->visualItemRect(item).center());
    } else {
        // With Enter the file has to be chosen beforehand, since broken.tst is the one selected on
        // opening. The double-click brings its own first click.
        clickFile(item->text());
        QTest::keyClick(list, Qt::Key_Return);
    }
    QCOMPARE(m_opened, QStringList(m_dir->path() + QStringLiteral("/geography.tst")));
    QVERIFY(!m_dialog->isVisible());
}

void TestTestFileDialog::folderPrefix_data()
{
    QTest::addColumn<QString>("folder"); // inside the fixture; empty for the root

    QTest::newRow("root") << "";
    QTest::newRow("folder") << "Sub";
    // A separator at the end of the given folder must not be doubled: "Sub" and "Sub/" both have
    // to give the prefix that ends in "Sub" and one separator.
    QTest::newRow("folder given with a separator") << "Sub/";
}

void TestTestFileDialog::folderPrefix()
{
    QFETCH(QString, folder);

    makeDialog(Flavour::Composer);
    if (folder.isEmpty()) {
        // The root already ends in its separator, so its prefix is the root itself. The row stops
        // here because the real root has no known test file to click.
        m_dialog->setFolder(QDir::rootPath());
        QCOMPARE(m_dialog->folderPrefix(), QDir::toNativeSeparators(QDir::rootPath()));
        return;
    }
    m_dialog->setFolder(m_dir->filePath(folder));
    const QString expected
        = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub"))) + QDir::separator();
    QCOMPARE(m_dialog->folderPrefix(), expected);

    // Every path the dialog builds is the prefix and the file name.
    showDialog();
    clickFile(QStringLiteral("inner.tst"));
    click("lblCAcc");
    // Compares with the same expected prefix, so a doubled or missing separator between folder and
    // name fails here as well.
    QCOMPARE(m_opened, QStringList(expected + QStringLiteral("inner.tst")));
}

void TestTestFileDialog::startFolder_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("documents"); // whether the user has a documents folder
    QTest::addColumn<QString>("start"); // relative to the temporary folder

    // The rows go down the order of choice: the program's folder if it can be written, otherwise
    // the documents folder, and the home folder when there are no documents.
    QTest::newRow("program folder that can be written") << true << true << "program";
    QTest::newRow("read-only program folder") << false << true << "home/Documents";
    QTest::newRow("read-only, no documents folder") << false << false << "home";
}

void TestTestFileDialog::startFolder()
{
    QFETCH(bool, writable);
    QFETCH(bool, documents);
    QFETCH(QString, start);

    const QString program = m_dir->filePath(QStringLiteral("program"));
    const QString home = m_dir->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(home + QLatin1String("/.config")));
    if (documents)
        QVERIFY(QDir().mkpath(home + QLatin1String("/Documents")));
    // qgetenv gives a null array for a variable that is not set, which differs from an empty one.
    // The guard below uses that to unset XDG_CONFIG_HOME again where it did not exist before.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldCurrent = QDir::currentPath();
    // Runs on every way out, including a failed check or the skip below. Otherwise the changed
    // home and current folder would leak into the tests that follow.
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(oldCurrent);
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    // A home of the test's own, without a user-dirs.dirs: the documents are ~/Documents.
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QLatin1String("/.config")));

    // Held until the end of the test, since the folder has to be read-only while the dialog is
    // constructed.
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (!writable) {
        readOnly = std::make_unique<ReadOnlyFolder>(program);
        if (!readOnly->isReadOnly())
            QSKIP("Skipped: the folder cannot be made read-only here (root needs a mount "
                  "namespace of its own, which this system does not allow).");
    }
    // The dialog takes its first candidate from the current folder, so this is what makes
    // "program" the program folder.
    QVERIFY(QDir::setCurrent(program));

    // As the composer makes it: no folder is set before the show.
    Services services;
    services.messages = &m_messages;
    // Built directly and not by makeDialog, which would set a folder and so hide the choice under
    // test. It is not shown either: the start folder is settled in the constructor.
    const TestFileDialog dialog(Flavour::Composer, services, Background);
    QCOMPARE(dialog.folder(), QDir::toNativeSeparators(m_dir->filePath(start)));
}

void TestTestFileDialog::folderChangeClearsNameAndPreview()
{
    makeDialog(Flavour::Exam);
    showDialog();
    clickFile(QStringLiteral("geography.tst"));
    QCOMPARE(text("lblNumQ"), QStringLiteral("12"));

    auto *folders = control<QTreeWidget>("DirList");
    QTreeWidgetItem *sub = folders->currentItem()->child(0);
    // The first click of the pair highlights Sub and the double-click opens it.
    doubleClick(folders->viewport(), folders->visualItemRect(sub).center());
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub"))));
    auto *files = control<QListWidget>("FileList");
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("inner.tst"));
    // Nothing is chosen after a change of folder while the dialog is up, although Sub has a test
    // file. This differs from a fresh show, where the first file is selected at once.
    QVERIFY(control<QLineEdit>("txtFileName")->text().isEmpty());
    for (const char *field : { "lblTTitle", "lblNumQ", "lblPoints", "lblNotes" })
        QVERIFY2(text(field).isEmpty(), field);

    // Just after a folder change OK does nothing.
    click("lblCAcc");
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_dialog->isVisible());
}

void TestTestFileDialog::enterInFolderListOpensHighlightedFolder()
{
    makeDialog(Flavour::Composer);
    showDialog();
    auto *folders = control<QTreeWidget>("DirList");
    // The folder list opens with the current folder highlighted, so one Down lands on its only
    // child, Sub.
    folders->setFocus();
    // The arrow moves the highlight onto Sub without opening it.
    QTest::keyClick(folders, Qt::Key_Down);
    QCOMPARE(folders->currentItem()->text(0), QStringLiteral("Sub"));
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->path()));
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub"))));
    // Opening Sub fills in its own subfolder, and Sub stays the highlighted item. The next Down
    // relies on that.
    QCOMPARE(folders->currentItem()->child(0)->text(0), QStringLiteral("Deeper"));

    // Enter in the drive list opens the folder highlighted in the folder list.
    QTest::keyClick(folders, Qt::Key_Down);
    // The key is sent straight to the drive box while the highlight in the folder list rests on
    // Deeper. The box's own drive does not change.
    QTest::keyClick(control<QComboBox>("DriveBox"), Qt::Key_Return);
    QCOMPARE(m_dialog->folder(),
             QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub/Deeper"))));

    // Up the chain again: the parent is an item above the current folder.
    QTest::keyClick(folders, Qt::Key_Up);
    // From Deeper the first Up reaches Sub and the second the temporary folder. Nothing opens
    // until Enter.
    QTest::keyClick(folders, Qt::Key_Up);
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->path()));
    // Enter in the folder list must not count as OK: the dialog is still up and no file was
    // opened.
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_opened.isEmpty());
}

void TestTestFileDialog::examExitTurnsIntoCancel()
{
    makeDialog(Flavour::Exam);
    QSignalSpy exits(m_dialog.get(), &TestFileDialog::exitRequested);
    QVERIFY(!control<QLineEdit>("txtFileName")->isEnabled());
    // The exam never lets a name be typed, so this request has to be without effect.
    m_dialog->setFileNameEnabled(true);
    QVERIFY(!control<QLineEdit>("txtFileName")->isEnabled());

    // "Exit" ends the program.
    showDialog();
    QCOMPARE(text("lblCease"), QStringLiteral("Exit"));
    click("lblCCan");
    QCOMPARE(exits.count(), 1);
    QVERIFY(!m_dialog->isVisible());

    // The test is begun while the dialog is still up, and the caption changes after the hide.
    exits.clear();
    bool visibleInHandler = false;
    QString captionInHandler;
    // Replaces the recorder from makeDialog by one that also notes the dialog's state during the
    // call. It refers to local variables, so it must not be called once this test has returned.
    m_dialog->setOpenHandler([&](const QString &path) {
        m_opened.append(path);
        visibleInHandler = m_dialog->isVisible();
        captionInHandler = m_dialog->cancelCaption();
    });
    showDialog();
    clickFile(QStringLiteral("geography.tst"));
    click("lblCAcc");
    const QString path = m_dir->path() + QStringLiteral("/geography.tst");
    QCOMPARE(m_opened, QStringList(path));
    // Fixes the order of a successful OK: the handler runs first, with the dialog visible and the
    // caption still "Exit"; the dialog then hides, and the caption is "Cancel" afterwards.
    QVERIFY(visibleInHandler);
    QCOMPARE(captionInHandler, QStringLiteral("Exit"));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(text("lblCease"), QStringLiteral("Cancel"));

    // From now on Cancel only hides, and the dialog comes back as it was left.
    showDialog();
    // Hiding and showing again keeps folder, name, preview and selection. Were the first file
    // chosen anew, broken.tst would stand here.
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->path()));
    QCOMPARE(control<QLineEdit>("txtFileName")->text(), QStringLiteral("geography.tst"));
    QCOMPARE(text("lblTTitle"), QStringLiteral("World Capitals"));
    QCOMPARE(control<QListWidget>("FileList")->currentItem()->text(),
             QStringLiteral("geography.tst"));
    click("lblCCan");
    QCOMPARE(exits.count(), 0);
    QVERIFY(!m_dialog->isVisible());

    // OK at once begins the same test again.
    showDialog();
    click("lblCAcc");
    // Two equal entries: the second OK hands over the same path without any new choice.
    QCOMPARE(m_opened, QStringList({ path, path }));
    QCOMPARE(exits.count(), 0);
}

void TestTestFileDialog::examEscIsNotHandled()
{
    makeDialog(Flavour::Exam);
    QSignalSpy exits(m_dialog.get(), &TestFileDialog::exitRequested);
    showDialog();
    // A QDialog closes on Esc by default, so the exam flavour has to hold the key back. It is
    // tried in the list and on the dialog itself, because both can receive it.
    QTest::keyClick(control<QListWidget>("FileList"), Qt::Key_Escape);
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(exits.count(), 0);
}

void TestTestFileDialog::closeRequestIsCancel_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("cancelCaption");
    QTest::addColumn<int>("exits");

    QTest::newRow("composer") << Flavour::Composer << "Cancel" << 0;
    QTest::newRow("exam, Exit") << Flavour::Exam << "Exit" << 1;
    QTest::newRow("exam, Cancel") << Flavour::Exam << "Cancel" << 0;
}

// The desktop's close (Alt+F4, the task bar) is the dialog's Cancel.
void TestTestFileDialog::closeRequestIsCancel()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, cancelCaption);
    QFETCH(int, exits);

    makeDialog(flavour);
    // Replaces the caption makeDialog gave, so one flavour can be tested with both words. The
    // caption alone decides whether an exam's close asks for the exit.
    m_dialog->setCancelCaption(cancelCaption);
    QSignalSpy exitSpy(m_dialog.get(), &TestFileDialog::exitRequested);
    showDialog();
    // A valid test is selected before the close, so a close mistaken for OK would show up in
    // m_opened.
    clickFile(QStringLiteral("geography.tst"));
    QVERIFY(m_dialog->close());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(exitSpy.count(), exits);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_savedAs.isEmpty());
}

void TestTestFileDialog::saveAsNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Button>("answer");
    QTest::addColumn<QString>("accepted"); // the name given back, or empty when refused
    QTest::addColumn<QString>("title"); // of the message shown, or empty
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<QString>("message");

    // A filler for rows that expect no message; with an empty title the icon is not compared.
    const Icon none = Icon::Information;
    QTest::newRow("completed") << "exam1" << Button::Ok << "exam1.tst"
                               << "" << none << "";
    QTest::newRow("upper case extension kept") << "exam1.TST" << Button::Ok << "exam1.TST"
                                               << "" << none << "";
    QTest::newRow("mixed case extension kept") << "exam1.Tst" << Button::Ok << "exam1.Tst"
                                               << "" << none << "";
    QTest::newRow("short name") << "ab" << Button::Ok << "ab.tst"
                                << "" << none << "";
    // Only a suffix at the very end counts. Here .tst stands in the middle, so another one is
    // added and "a.tst.old" becomes "a.tst.old.tst".
    QTest::newRow("extension not last") << "a.tst.old" << Button::Ok << "a.tst.old.tst"
                                        << "" << none << "";
    QTest::newRow("blanks are taken as typed") << " x " << Button::Ok << " x .tst"
                                               << "" << none << "";
    QTest::newRow("empty") << "" << Button::Ok << ""
                           << "Oh, Sorry" << Icon::Error << "You must type a filename!";
    // One row for each of nine characters, placed in the middle of a name, as in "my:test". All of
    // them lead to the same message, which lists the whole set.
    for (const char c : QByteArray("\"/\\<>?*:|")) {
        const QString name = QStringLiteral("my") + QLatin1Char(c) + QStringLiteral("test");
        QTest::addRow("forbidden %c", c) << name << Button::Ok << ""
                                         << "Oh, Sorry" << Icon::Error << Forbidden;
    }
    // Open lists no hidden file, so a name that would make one is a bad name.
    QTest::newRow("hidden file") << ".exam1" << Button::Ok << ""
                                 << "Oh, Sorry" << Icon::Error << Forbidden;
    QTest::newRow("nothing but the extension") << ".tst" << Button::Ok << ""
                                               << "Oh, Sorry" << Icon::Error << Forbidden;
    QTest::newRow("dot inside is fine") << "unit.1" << Button::Ok << "unit.1.tst"
                                        << "" << none << "";
    QTest::newRow("existing, answered No")
        << "geography" << Button::No << ""
        << "Be Carefull!" << Icon::Warning
        << "geography.tst already exists.\rDo you want to replace this file?";
    QTest::newRow("existing, answered Yes")
        << "geography" << Button::Yes << "geography.tst"
        << "Be Carefull!" << Icon::Warning
        << "geography.tst already exists.\rDo you want to replace this file?";
    // The suffix is already there, so the name in the question must be broken.tst and not
    // broken.tst.tst.
    QTest::newRow("existing with its extension typed")
        << "broken.tst" << Button::No << ""
        << "Be Carefull!" << Icon::Warning
        << "broken.tst already exists.\rDo you want to replace this file?";
}

void TestTestFileDialog::saveAsNames()
{
    QFETCH(QString, typed);
    QFETCH(Button, answer);
    QFETCH(QString, accepted);
    QFETCH(QString, title);
    QFETCH(Icon, icon);
    QFETCH(QString, message);

    // Keeps the bytes of the file that some rows offer to replace, to show at the end that even a
    // Yes leaves it unchanged.
    QFile marker(m_dir->filePath(QStringLiteral("geography.tst")));
    QVERIFY(marker.open(QIODevice::ReadOnly));
    const QByteArray before = marker.readAll();
    marker.close();

    makeDialog(Flavour::Composer, QStringLiteral("Save As"));
    showDialog();
    QCOMPARE(text("lblCaption"), QStringLiteral("Save As"));
    auto *name = control<QLineEdit>("txtFileName");
    QVERIFY(name->isEnabled());
    QTest::keyClicks(name, typed);
    // Forbidden characters do get into the box; the name is judged on OK and not while it is
    // typed.
    QCOMPARE(name->text(), typed);
    // The answer has to be queued before the click, because the box is asked and answered inside
    // it. Rows without a message leave it unused.
    m_messages.queueAnswer(answer);
    click("lblCAcc");

    if (title.isEmpty()) {
        QVERIFY(m_messages.messages().isEmpty());
    } else {
        QCOMPARE(m_messages.messages().size(), 1);
        const auto shown = m_messages.last();
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.icon, icon);
        QCOMPARE(shown.text, message);
        // A question to the user has Yes and No, an error just OK. The icon tells the two kinds
        // apart in these rows.
        QCOMPARE(shown.buttons, icon == Icon::Warning ? Buttons::YesNo : Buttons::Ok);
    }

    // A refused name leaves the dialog up with the text unchanged, focused and fully selected, so
    // that typing replaces it. An empty box has no selection to compare.
    if (accepted.isEmpty()) {
        QVERIFY(m_savedAs.isEmpty());
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(name->text(), typed);
        QCOMPARE(QApplication::focusWidget(), name);
        if (!typed.isEmpty())
            QCOMPARE(name->selectedText(), typed);
    } else {
        QCOMPARE(m_savedAs, QStringList(m_dir->path() + QLatin1Char('/') + accepted));
        // The box takes over the completed name: after typing "exam1" it reads "exam1.tst".
        QCOMPARE(name->text(), accepted);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    }
    // The dialog writes nothing; replacing is the final report's business.
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QCOMPARE(marker.readAll(), before);
    QVERIFY(m_opened.isEmpty());
}

void TestTestFileDialog::saveAsCancelTouchesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc in the name box") << "escName";
    QTest::newRow("Esc in the file list") << "escList";
    QTest::newRow("Esc in the folder list") << "escFolders";
    QTest::newRow("Cancel") << "cancel";
}

void TestTestFileDialog::saveAsCancelTouchesNothing()
{
    QFETCH(QString, how);

    makeDialog(Flavour::Composer, QStringLiteral("Save As"));
    showDialog();
    auto *name = control<QLineEdit>("txtFileName");
    // A name that could be saved is typed first, so that a cancel mistaken for OK would be
    // noticed.
    QTest::keyClicks(name, QStringLiteral("exam1"));
    if (how == QLatin1String("escName"))
        QTest::keyClick(name, Qt::Key_Escape);
    else if (how == QLatin1String("escList"))
        QTest::keyClick(control<QListWidget>("FileList"), Qt::Key_Escape);
    else if (how == QLatin1String("escFolders"))
        QTest::keyClick(control<QTreeWidget>("DirList"), Qt::Key_Escape);
    else
        click("lblCCan");
    // Esc works from the name box and both lists in this flavour, and its result must be the same
    // as that of Cancel. The exam flavour ignores the key instead.
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(m_savedAs.isEmpty());
    QVERIFY(m_messages.messages().isEmpty());
    // Looks on the disk too, since an empty list of saved paths says only that the handler was not
    // called.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("exam1.tst"))));
}

void TestTestFileDialog::enterInNameBoxIsOk()
{
    makeDialog(Flavour::Composer, QStringLiteral("Save As"));
    showDialog();
    auto *name = control<QLineEdit>("txtFileName");
    QTest::keyClicks(name, QStringLiteral("exam1"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(m_savedAs, QStringList(m_dir->path() + QStringLiteral("/exam1.tst")));
    // Enter takes the same path as OK, including the completion of the name.
    QCOMPARE(name->text(), QStringLiteral("exam1.tst"));
    QVERIFY(!m_dialog->isVisible());
}

void TestTestFileDialog::saveAsTypingGoesToNameBox()
{
    // Someone who opens Save As types the name at once; the keys go to whatever has the focus.
    makeDialog(Flavour::Composer, QStringLiteral("Save As"));
    showDialog();
    // The keys are sent to whatever holds the focus, not to the name box by name. If the dialog
    // opened with the focus in a list, the name would be lost and the last check would fail.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClicks(focused, QStringLiteral("exam1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_savedAs, QStringList(m_dir->path() + QStringLiteral("/exam1.tst")));
}

void TestTestFileDialog::deviceNotReadyFallsBackToRoot()
{
    FakeVolumes volumes;
    // The real root is ready and holds the temporary folder, so the dialog starts on entry 0. The
    // second root only exists in this list and refuses to be entered.
    volumes.list = { { QDir::rootPath(), QString() },
                     { QStringLiteral("/media/cdrom/"), QStringLiteral("CD") } };
    volumes.notReady = QStringList{ QStringLiteral("/media/cdrom/") };
    makeDialog(Flavour::Composer);
    m_dialog->setVolumeLister(&volumes);
    showDialog();
    // Chooses a file so that there is a name and a preview to be cleared by the failed change.
    clickFile(QStringLiteral("geography.tst"));

    auto *drives = control<QComboBox>("DriveBox");
    QCOMPARE(drives->count(), 2);
    QCOMPARE(drives->currentIndex(), 0);
    QTest::keyClick(drives, Qt::Key_Down);

    QCOMPARE(m_messages.messages().size(), 1);
    QCOMPARE(m_messages.last().text, QStringLiteral("Device is not ready to use !"));
    QCOMPARE(m_messages.last().title, QStringLiteral("Oh, Sorry"));
    QCOMPARE(m_messages.last().icon, Icon::Error);
    QCOMPARE(m_messages.last().buttons, Buttons::Ok);
    // The drive box must go back as well; left on the second entry, it would name a drive whose
    // folders are not shown.
    QCOMPARE(drives->currentIndex(), 0);
    // The root drive's own folder, reached as any drive change is: the name and preview go.
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->path()));
    QVERIFY(control<QLineEdit>("txtFileName")->text().isEmpty());
    QVERIFY(text("lblTTitle").isEmpty());
    QVERIFY(m_dialog->isVisible());
}

void TestTestFileDialog::examShownAgainReadsFoldersAnew_data()
{
    // The paths are relative to the temporary folder. An empty "made" or "removed" means that
    // nothing is done, while an empty "folderAfter" or "highlightedAfter" means the temporary
    // folder itself.
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("folderAfter");
    QTest::addColumn<QStringList>("subfoldersAfter");
    QTest::addColumn<QString>("highlightedAfter");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QString>("titleAfter");

    // The exam shows the dialog in Sub with inner.tst chosen and Deeper highlighted, hides it,
    // and shows it again after the folders have changed.
    QTest::newRow("a folder made meanwhile") << "Sub/Made"
                                             << ""
                                             << "Sub" << QStringList{ "Deeper", "Made" } << "Deeper"
                                             << "inner.tst"
                                             << "Inner";
    // The new folder lies one level below the highlighted one, so the list of Sub's own children
    // stays the same: still just Deeper.
    QTest::newRow("a folder made inside the highlighted one")
        << "Sub/Deeper/Inside"
        << ""
        << "Sub" << QStringList{ "Deeper" } << "Deeper"
        << "inner.tst"
        << "Inner";
    // With its folder gone, the highlight falls back to the current folder Sub. The chosen file
    // lives in Sub and is not affected.
    QTest::newRow("the highlighted folder removed") << ""
                                                    << "Sub/Deeper"
                                                    << "Sub" << QStringList() << "Sub"
                                                    << "inner.tst"
                                                    << "Inner";
    // Opened anew there, as on any show of another folder: its first file is chosen.
    QTest::newRow("the current folder removed: the one above it") << ""
                                                                  << "Sub"
                                                                  << "" << QStringList() << ""
                                                                  << "broken.tst"
                                                                  << "This is not a Test File!";
}

void TestTestFileDialog::examShownAgainReadsFoldersAnew()
{
    QFETCH(QString, made);
    QFETCH(QString, removed);
    QFETCH(QString, folderAfter);
    QFETCH(QStringList, subfoldersAfter);
    QFETCH(QString, highlightedAfter);
    QFETCH(QString, nameAfter);
    QFETCH(QString, titleAfter);

    makeDialog(Flavour::Exam);
    // With "Cancel" the button only hides the dialog, as in an exam under way; "Exit" would ask
    // for the end of the program.
    m_dialog->setCancelCaption(QStringLiteral("Cancel"));
    m_dialog->setFolder(m_dir->filePath(QStringLiteral("Sub")));
    showDialog();
    clickFile(QStringLiteral("inner.tst"));
    auto *folders = control<QTreeWidget>("DirList");
    // Down moves the highlight onto Deeper without opening it, so highlighted and current folder
    // differ when the dialog is hidden.
    QTest::keyClick(folders, Qt::Key_Down);
    QCOMPARE(folders->currentItem()->text(0), QStringLiteral("Deeper"));
    click("lblCCan");
    QVERIFY(!m_dialog->isVisible());

    if (!made.isEmpty())
        QVERIFY(QDir(m_dir->path()).mkpath(made));
    // The check for an empty name is essential: the path of an empty name is the temporary folder
    // itself, and the whole fixture would be removed.
    if (!removed.isEmpty())
        QVERIFY(QDir(m_dir->filePath(removed)).removeRecursively());
    showDialog();

    const QString folder = m_dir->filePath(folderAfter);
    // cleanPath drops the slash that is left at the end when folderAfter is empty, so the path can
    // be compared with what the dialog reports.
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(QDir::cleanPath(folder)));
    QCOMPARE(listedSubfolders(), subfoldersAfter);
    const QString highlighted
        = highlightedAfter.isEmpty() ? QFileInfo(m_dir->path()).fileName() : highlightedAfter;
    QCOMPARE(folders->currentItem()->text(0), highlighted);
    // What was chosen stays chosen while its folder is there.
    QCOMPARE(control<QLineEdit>("txtFileName")->text(), nameAfter);
    QCOMPARE(text("lblTTitle"), titleAfter);
    QCOMPARE(control<QListWidget>("FileList")->currentItem()->text(), nameAfter);
}

void TestTestFileDialog::examShownAgainAfterTwoFoldersWent()
{
    // The folder shown last and the one above it are both gone: the dialog opens in the
    // nearest folder that is still there, not at the root.
    makeDialog(Flavour::Exam);
    m_dialog->setCancelCaption(QStringLiteral("Cancel"));
    m_dialog->setFolder(m_dir->filePath(QStringLiteral("Sub/Deeper")));
    showDialog();
    click("lblCCan");
    // Removing Sub takes Deeper with it, so the first two candidates on the way up no longer exist
    // and the temporary folder is the third.
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("Sub"))).removeRecursively());
    showDialog();
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(QDir::cleanPath(m_dir->path())));
}

void TestTestFileDialog::examShownAgainReadsVolumesAnew()
{
    // Sub plays the root of the stick. The trailing slash matches the form of the other roots.
    const QString stick = m_dir->filePath(QStringLiteral("Sub")) + QLatin1Char('/');
    FakeVolumes volumes;
    volumes.list = { { QDir::rootPath(), QString() } };
    makeDialog(Flavour::Exam);
    m_dialog->setCancelCaption(QStringLiteral("Cancel"));
    m_dialog->setVolumeLister(&volumes);
    showDialog();
    auto *drives = control<QComboBox>("DriveBox");
    QCOMPARE(drives->count(), 1);
    click("lblCCan");

    // A stick put in while the dialog was hidden, and the dialog stays where it was.
    volumes.list.append({ stick, QStringLiteral("STICK") });
    showDialog();
    QCOMPARE(drives->count(), 2);
    QCOMPARE(drives->currentIndex(), 0);
    // A new entry in the list must not move the dialog, even though its root lies inside the
    // folder shown.
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->path()));
    QTest::keyClick(drives, Qt::Key_Down);
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub"))));
    click("lblCCan");

    // Taken out again: gone from the list.
    volumes.list.removeLast();
    // The dialog is moved off the stick before the next show, so this part tests the list of
    // drives alone and not the loss of the current folder.
    m_dialog->setFolder(m_dir->path());
    showDialog();
    QCOMPARE(drives->count(), 1);
}

void TestTestFileDialog::driveChangeReturnsToItsFolder()
{
    // Sub plays a second drive.
    const QString second = m_dir->filePath(QStringLiteral("Sub")) + QLatin1Char('/');
    FakeVolumes volumes;
    volumes.list = { { QDir::rootPath(), QString() }, { second, QString() } };
    makeDialog(Flavour::Exam);
    m_dialog->setVolumeLister(&volumes);
    showDialog();

    auto *drives = control<QComboBox>("DriveBox");
    QCOMPARE(drives->currentIndex(), 0);
    QTest::keyClick(drives, Qt::Key_Down);
    // A drive not visited before opens at its root.
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub"))));
    m_dialog->setFolder(m_dir->filePath(QStringLiteral("Sub/Deeper")));
    // Sub/Deeper lies under both roots, "/" and Sub. The drive box has to show the closer one,
    // entry 1, and follow a folder set from the code too.
    QCOMPARE(drives->currentIndex(), 1);

    QTest::keyClick(drives, Qt::Key_Up);
    // Each drive remembers its last folder: going back gives the temporary folder and not "/", and
    // returning to the second drive gives Sub/Deeper and not Sub.
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->path()));
    QTest::keyClick(drives, Qt::Key_Down);
    QCOMPARE(m_dialog->folder(),
             QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub/Deeper"))));
    QVERIFY(m_messages.messages().isEmpty());
}

void TestTestFileDialog::okFlash_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("flash");

    QTest::newRow("composer, not a test") << Flavour::Composer << "broken.tst" << true;
    // With a real test there is nothing to warn about, so the title stays white while OK is held,
    // and the release opens the file.
    QTest::newRow("composer, a test") << Flavour::Composer << "geography.tst" << false;
    QTest::newRow("composer, no file to select") << Flavour::Composer << "" << false;
    QTest::newRow("exam, not a test") << Flavour::Exam << "broken.tst" << true;
}

void TestTestFileDialog::okFlash()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, file);
    QFETCH(bool, flash);

    makeDialog(flavour);
    // As in okThatDoesNothing, the empty folder is needed because a show would otherwise select
    // the first file.
    if (file.isEmpty())
        m_dialog->setFolder(m_dir->filePath(QStringLiteral("Sub/Deeper")));
    showDialog();
    if (!file.isEmpty())
        clickFile(file);
    auto *title = control<QLabel>("lblTTitle");
    auto *area = control<QLabel>("lblCAcc");
    const QColor white(Qt::white);
    // The starting colour is checked first, so that the later comparison really shows a change.
    QCOMPARE(title->palette().color(title->foregroundRole()), white);

    QTest::mousePress(area, Qt::LeftButton);
    // Press and release are sent separately because the light red lasts only while the button is
    // down; a whole click would be over before the colour could be read.
    QCOMPARE(title->palette().color(title->foregroundRole()),
             flash ? QColor(255, 128, 128) : white);
    QTest::mouseRelease(area, Qt::LeftButton);
    QCOMPARE(title->palette().color(title->foregroundRole()), white);
    // A row that flashes must not have opened anything. The other rows may: geography.tst is
    // opened by this very release.
    QVERIFY(m_opened.isEmpty() || !flash);
}

void TestTestFileDialog::help_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("topic");

    QTest::newRow("composer, Open") << Flavour::Composer << "Open"
                                    << "open";
    QTest::newRow("composer, Save As") << Flavour::Composer << "Save As"
                                       << "saveas";
    // The exam has no topic of its own, so an empty string is recorded, which still proves that
    // help was asked for.
    QTest::newRow("exam") << Flavour::Exam << ""
                          << "";
}

void TestTestFileDialog::help()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, mode);
    QFETCH(QString, topic);

    makeDialog(flavour, mode);
    showDialog();
    click("lblCHelp");
    QTest::keyClick(control<QListWidget>("FileList"), Qt::Key_F1);
    // Two entries, one from the Help button and one from F1 in the file list. Both must lead to
    // the same topic.
    QCOMPARE(m_help->topics(), QStringList({ topic, topic }));
    QVERIFY(m_dialog->isVisible());
}

void TestTestFileDialog::captionDragsTheDialog()
{
    makeDialog(Flavour::Composer);
    showDialog();
    auto *caption = control<QLabel>("lblCaption");
    const QPoint start = m_dialog->pos();
    // The drag is measured from the pressed spot: from (20, 8) to (50, 18) makes a move of 30 to
    // the right and 10 down.
    QTest::mousePress(caption, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    QTest::mouseMove(caption, QPoint(50, 18));
    // Tries again for a while, because the window system may carry out the move with a delay.
    QTRY_COMPARE(m_dialog->pos(), start + QPoint(30, 10));
    // The caption came along: the pointer rests on the pressed spot, and nothing moves more.
    QTest::mouseMove(caption, QPoint(20, 8));
    QTest::mouseRelease(caption, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    QCOMPARE(m_dialog->pos(), start + QPoint(30, 10));
}

void TestTestFileDialog::openingSelectsTheFirstFile_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::newRow("composer, Open") << Flavour::Composer;
    QTest::newRow("exam") << Flavour::Exam;
}

// The keys work as soon as the dialog shows: the first file is selected and previewed, Down
// moves on, Enter opens.
void TestTestFileDialog::openingSelectsTheFirstFile()
{
    QFETCH(Flavour, flavour);

    makeDialog(flavour);
    showDialog();
    auto *files = control<QListWidget>("FileList");
    // The file list has the focus without a click; the key presses below go to the focused widget
    // and depend on it.
    QCOMPARE(QApplication::focusWidget(), files);
    QVERIFY(files->currentItem() && files->currentItem()->isSelected());
    QCOMPARE(files->currentItem()->text(), QStringLiteral("broken.tst"));
    QCOMPARE(control<QLineEdit>("txtFileName")->text(), QStringLiteral("broken.tst"));
    QCOMPARE(text("lblTTitle"), QStringLiteral("This is not a Test File!"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(text("lblTTitle"), QStringLiteral("World Capitals"));
    // Enter opens geography.tst, the file reached by Down, and not the one selected on opening.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_opened, QStringList(m_dir->path() + QStringLiteral("/geography.tst")));
}

void TestTestFileDialog::fileListReachedByKeyboardChoosesItsFile_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("composer, Open") << Flavour::Composer << "Open"
                                    << "inner.tst";
    QTest::newRow("exam") << Flavour::Exam << "Open"
                          << "inner.tst";
    // A name typed for Save As is not put over by a file of the list.
    QTest::newRow("composer, Save As") << Flavour::Composer << "Save As"
                                       << "typed";
}

// Another folder opened from the folder list, then Shift+Tab back to the files: the file the
// list names is the one chosen, and Enter takes it.
void TestTestFileDialog::fileListReachedByKeyboardChoosesItsFile()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, mode);
    QFETCH(QString, name);

    makeDialog(flavour, mode);
    showDialog();
    auto *files = control<QListWidget>("FileList");
    auto *folders = control<QTreeWidget>("DirList");
    folders->setFocus(Qt::TabFocusReason);
    QTest::keyClick(folders, Qt::Key_Down);
    QCOMPARE(folders->currentItem()->text(0), QStringLiteral("Sub"));
    QTest::keyClick(folders, Qt::Key_Return);
    QCOMPARE(m_dialog->folder(), QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub"))));
    // Typed after the change of folder, since that change clears the name box.
    if (mode == QLatin1String("Save As"))
        control<QLineEdit>("txtFileName")->setText(QStringLiteral("typed"));

    // One step back from the folder list is the file list. The key is Backtab together with Shift,
    // which is how Qt reports Shift+Tab.
    QTest::keyClick(folders, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), files);
    QCOMPARE(control<QLineEdit>("txtFileName")->text(), name);
    if (mode == QLatin1String("Save As")) {
        // When saving, the list may have a current entry but must not show it as selected, for the
        // name in the box is the typed one and not that file.
        QVERIFY(!files->currentItem() || !files->currentItem()->isSelected());
        return;
    }
    QVERIFY(files->currentItem() && files->currentItem()->isSelected());
    QCOMPARE(files->currentItem()->text(), name);
    QCOMPARE(text("lblTTitle"), QStringLiteral("Inner"));
    QTest::keyClick(files, Qt::Key_Return);
    QCOMPARE(m_opened, QStringList(m_dir->filePath(QStringLiteral("Sub/inner.tst"))));
}

void TestTestFileDialog::filesTellTheirPreviewToAScreenReader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("description");
    // The description is made from the trimmed title and the captions without the blank before the
    // colon, so it reads "Test Title:" where the label shows "Test Title :".
    QTest::newRow("a test") << "geography.tst"
                            << "Test Title: World Capitals, Total Questions: 12, Total Points: 30";
    QTest::newRow("not a test") << "broken.tst"
                                << "This is not a Test File!";
}

// Moving through the files, a screen reader speaks each one as it gets the focus, before the
// preview has followed: each file says itself what the preview will say.
void TestTestFileDialog::filesTellTheirPreviewToAScreenReader()
{
    QFETCH(QString, file);
    QFETCH(QString, description);

    makeDialog(Flavour::Exam);
    showDialog();
    // Looks the entry up by role and name. Should it be missing, the failure prints all that a
    // screen reader would hear, which helps to see what the entry was called instead.
    QAccessibleInterface *item
        = AccessibilityWalker::find(m_dialog.get(), QAccessible::ListItem, file);
    QVERIFY2(item, qPrintable(AccessibilityWalker::readout(m_dialog.get()).join('\n')));
    QCOMPARE(item->text(QAccessible::Description), description);
}

// A list draws its highlighted entry alike with and without the keyboard; a mark around the
// list that has it shows where the keys go.
void TestTestFileDialog::listsShowWhichHasTheKeyboard()
{
    makeDialog(Flavour::Composer);
    showDialog();
    // Returns the names of the controls with a visible mark around them. There can be several
    // widgets called focusMark, so the hidden ones are skipped and the rest matched by position.
    auto marked = [this] {
        QStringList around;
        for (QWidget *mark : m_dialog->findChildren<QWidget *>(QStringLiteral("focusMark"))) {
            if (!mark->isVisible())
                continue;
            for (const char *name : { "FileList", "DirList", "DriveBox" }) {
                // The local variable has the name of the member template, which is why the call
                // needs "this->" in front.
                const QRect control = this->control<QWidget>(name)->geometry();
                // A rectangle also contains itself, so the second condition asks for a mark that
                // is really larger than the control and visible around it.
                if (mark->geometry().contains(control) && mark->geometry() != control)
                    around << QLatin1String(name);
            }
        }
        return around;
    };
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("FileList"));
    QCOMPARE(marked(), QStringList{ "FileList" });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("DirList"));
    QCOMPARE(marked(), QStringList{ "DirList" });
    // The drive box draws its own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("DriveBox"));
    // No mark of the dialog's own is expected here; a second one around the drive box would be one
    // too many.
    QCOMPARE(marked(), QStringList());
}

// The folder is shown on the title strip, which a screen reader does not read as the focus
// moves: the file list and the name box tell it. Only the folders on the way are open.
void TestTestFileDialog::screenReaderHearsWhereItIs()
{
    makeDialog(Flavour::Composer, QStringLiteral("Save As"));
    // Sub has a folder above and one below, which the three checks on the state at the end need.
    m_dialog->setFolder(m_dir->filePath(QStringLiteral("Sub")));
    showDialog();
    const QString where
        = QStringLiteral("Folder: ") + QDir::toNativeSeparators(m_dir->filePath("Sub"));
    for (const char *name : { "FileList", "txtFileName" }) {
        // Reads the accessible description as a screen reader would, and not the widget's
        // property.
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control<QWidget>(name));
        QCOMPARE(node->text(QAccessible::Description), where);
    }

    QAccessibleInterface *current
        = AccessibilityWalker::find(m_dialog.get(), QAccessible::TreeItem, "Sub");
    QAccessibleInterface *above = AccessibilityWalker::find(m_dialog.get(), QAccessible::TreeItem,
                                                            QFileInfo(m_dir->path()).fileName());
    QAccessibleInterface *below
        = AccessibilityWalker::find(m_dialog.get(), QAccessible::TreeItem, "Deeper");
    QVERIFY(current && above && below);
    QVERIFY(current->state().expanded);
    QVERIFY(above->state().expanded);
    // Deeper has not been opened, so announcing it as expanded would suggest entries that the user
    // cannot reach.
    QVERIFY2(!below->state().expanded, "a folder not opened is read as expanded");
}

void TestTestFileDialog::currentFolderPathIsShown()
{
    makeDialog(Flavour::Exam);
    auto *path = control<ElidedLabel>("lblFolder");
    QVERIFY(path);
    // The label holds the full path from the start, before the dialog is shown.
    QCOMPARE(path->text(), m_dialog->folder());
    m_dialog->setFolder(m_dir->filePath(QStringLiteral("Sub/Deeper")));
    QCOMPARE(path->text(), QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Sub/Deeper"))));
    // It sits on the caption strip, right of the mode, and is no less a handle to drag by.
    const QRect strip = control<QLabel>("lblCaption")->geometry();
    QVERIFY(strip.contains(path->geometry()));

    // A path too long for the strip keeps both its ends and is whole in the tooltip.
    const QString longName = QStringLiteral("Terms%1End").arg(QString(90, QLatin1Char('x')));
    QVERIFY(QDir(m_dir->path()).mkpath(longName));
    m_dialog->setFolder(m_dir->filePath(longName));
    QVERIFY(path->isElided());
    // shownText is what is drawn and text() is the whole path. The checks need both: the first
    // must be cut in the middle, the second must stay complete.
    const QString shown = path->shownText();
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith(QDir::toNativeSeparators(QDir::rootPath())), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("End")), qPrintable(shown));
    QCOMPARE(path->text(), QDir::toNativeSeparators(m_dir->filePath(longName)));
}

void TestTestFileDialog::longFolderNamesAreCutInTheMiddle()
{
    const QString longName = QStringLiteral("Spring%1Autumn").arg(QString(90, QLatin1Char('y')));
    // Made before the dialog, so that it is there when the folder list is read.
    QVERIFY(QDir(m_dir->path()).mkpath(longName));
    makeDialog(Flavour::Composer);
    showDialog();
    auto *folders = control<QTreeWidget>("DirList");
    QTreeWidgetItem *item = nullptr;
    // Sub is a child here as well, so the long folder is searched by its full name instead of by
    // position.
    for (int i = 0; i < folders->currentItem()->childCount(); ++i) {
        if (folders->currentItem()->child(i)->text(0) == longName)
            item = folders->currentItem()->child(i);
    }
    QVERIFY(item);
    QCOMPARE(item->toolTip(0), longName);
    // The name cannot be scrolled to: it is drawn cut in the width there is, with both its ends.
    QCOMPARE(folders->textElideMode(), Qt::ElideMiddle);
    QCOMPARE(folders->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(folders->visualItemRect(item).right() <= folders->viewport()->width());
    // Makes sure that the row proves something: the whole name is wider than the list, so it has
    // to be cut to fit.
    QVERIFY(folders->fontMetrics().horizontalAdvance(longName) > folders->viewport()->width());
}

void TestTestFileDialog::unreadableFileSaysWhy()
{
    makeDialog(Flavour::Composer);
    showDialog();
    // Gone since the list was made.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("geography.tst"))));
    clickFile(QStringLiteral("geography.tst"));
    QCOMPARE(text("lblTTitle"), QStringLiteral("Cannot be read: The file does not exist."));
    // Empty and not dashes: nothing is known about this file, whereas dashes stand for one that
    // was read and found not to be a test.
    for (const char *field : { "lblNumQ", "lblPoints", "lblNotes" })
        QVERIFY2(text(field).isEmpty(), field);
    QCOMPARE(control<QLineEdit>("txtFileName")->text(), QStringLiteral("geography.tst"));
    // The reason appears in the preview alone. A message box would interrupt someone moving
    // through the list with the arrow keys.
    QVERIFY(m_messages.messages().isEmpty());
}

// Shown with exec() the dialog blocks every other window; the help it opens must not be one
// of them. Keys and the close request go the way the window system delivers them.
void TestTestFileDialog::helpWindowWorksWhileDialogIsModal()
{
    // This test needs a real help window, so it does without makeDialog and its recorder. The
    // service is a separate object and outlives the dialog, which the last lines depend on.
    HelpWindowService helpWindows(QStringLiteral("open"));
    Services services;
    services.messages = &m_messages;
    services.help = &helpWindows;
    m_dialog = std::make_unique<TestFileDialog>(Flavour::Composer, services, Background);
    m_dialog->setHelpTopic(4);
    // Gives the dialog the modality it has under exec() while the test keeps control; exec()
    // itself would not return until the dialog was closed.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    showDialog();
    QCOMPARE(QApplication::activeModalWidget(), m_dialog.get());

    click("lblCHelp");
    QWidget *help = helpWindows.window();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(help));
    // Small enough for the page to need scrolling, so that Page Down has a visible effect.
    help->resize(240, 120);
    QScrollBar *scroll = helpWindows.page()->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), 0);
    // Sent to the window and not to a widget, so the key passes the check for modal windows. A
    // widget would receive it directly even if the dialog blocked the help.
    QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
    QVERIFY(scroll->value() > 0);
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    // Esc closes the help only; the dialog behind it must not take the same key as its Cancel.
    QTRY_VERIFY(!help->isVisible());
    QVERIFY(m_dialog->isVisible());

    // Opened again, it outlives the dialog that showed it.
    QTest::keyClick(m_dialog->windowHandle(), Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    // Destroys the dialog with the help open. Had the window been a child of the dialog, it would
    // be gone too.
    m_dialog.reset();
    QVERIFY(helpWindows.window());
    QVERIFY(helpWindows.window()->isVisible());
}

void TestTestFileDialog::screenReaderReadsEveryControl_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("mode");
    // The word expected on the cancel button, which is read as "Exit" for a fresh exam dialog.
    QTest::addColumn<QString>("cancel");
    QTest::newRow("composer, Open") << Flavour::Composer << "Open"
                                    << "Cancel";
    QTest::newRow("composer, Save As") << Flavour::Composer << "Save As"
                                       << "Cancel";
    QTest::newRow("exam") << Flavour::Exam << ""
                          << "Exit";
}

void TestTestFileDialog::screenReaderReadsEveryControl()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, mode);
    QFETCH(QString, cancel);

    makeDialog(flavour, mode);
    showDialog();
    clickFile(QStringLiteral("geography.tst"));
    // General rules come first, listed one to a line on failure; the exact wording follows below.
    const QStringList problems = AccessibilityWalker::problems(m_dialog.get());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    const QStringList read = AccessibilityWalker::readout(m_dialog.get());
    const QString folder = QDir::toNativeSeparators(m_dir->path());
    // Each once: the faces under the click areas and the preview's captions are not read on
    // their own.
    for (const QString &line :
         { QStringLiteral("list: Test files"), QStringLiteral("tree: Folders"),
           QStringLiteral("combo box: Drive, ") + QDir::toNativeSeparators(QDir::rootPath()),
           QStringLiteral("push button: OK"), QStringLiteral("push button: ") + cancel,
           QStringLiteral("push button: Help"), QStringLiteral("label: Test Title: World Capitals"),
           QStringLiteral("label: Total Questions: 12"), QStringLiteral("label: Total Points: 30"),
           QStringLiteral("label: Additional Notes: Take your time."),
           QStringLiteral("label: Folder: ") + folder })
        QVERIFY2(read.count(line) == 1, qPrintable(line + QLatin1String("\n") + read.join('\n')));
    // The visible captions have a blank before the colon. None of them may be read, because the
    // value's own line already starts with the caption.
    QVERIFY2(read.filter(QStringLiteral("Test Title :")).isEmpty(), qPrintable(read.join('\n')));
    QCOMPARE(read.filter(QStringLiteral("text: File name")),
             QStringList(QStringLiteral("text: File name, geography.tst")));
}

void TestTestFileDialog::buttonsArePressedByAssistiveTechnology_data()
{
    QTest::addColumn<Flavour>("flavour");
    QTest::addColumn<QString>("button");
    QTest::newRow("composer OK") << Flavour::Composer << "OK";
    QTest::newRow("composer Cancel") << Flavour::Composer << "Cancel";
    QTest::newRow("composer Help") << Flavour::Composer << "Help";
    QTest::newRow("exam OK") << Flavour::Exam << "OK";
    QTest::newRow("exam Exit") << Flavour::Exam << "Exit";
    QTest::newRow("exam Help") << Flavour::Exam << "Help";
}

// The press action does what a click does.
void TestTestFileDialog::buttonsArePressedByAssistiveTechnology()
{
    QFETCH(Flavour, flavour);
    QFETCH(QString, button);

    makeDialog(flavour);
    QSignalSpy exits(m_dialog.get(), &TestFileDialog::exitRequested);
    showDialog();
    // A valid test is chosen in each row, so that OK has something to open and the other buttons
    // have something they must leave alone.
    clickFile(QStringLiteral("geography.tst"));
    QAccessibleInterface *node
        = AccessibilityWalker::find(m_dialog.get(), QAccessible::Button, button);
    QVERIFY(node);
    QVERIFY(AccessibilityWalker::press(node));
    const QString geography = m_dir->path() + QStringLiteral("/geography.tst");
    // The four checks run for all the buttons, so each row also shows what did not happen. After
    // the composer's Cancel, for example, nothing was opened, no help or exit was asked for, and
    // the dialog is hidden.
    QCOMPARE(m_opened, button == QLatin1String("OK") ? QStringList(geography) : QStringList());
    QCOMPARE(m_help->topics().size(), button == QLatin1String("Help") ? 1 : 0);
    QCOMPARE(m_dialog->isVisible(), button == QLatin1String("Help"));
    QCOMPARE(exits.count(), button == QLatin1String("Exit") ? 1 : 0);
}

// OK, Cancel and Help come after the lists and boxes in the Tab order, show a focus mark, and
// Space or Enter presses them; the mouse gives them no focus.
void TestTestFileDialog::keyboardReachesTheButtons()
{
    makeDialog(Flavour::Composer);
    showDialog();
    auto *help = control<QLabel>("lblCHelp");
    // The mouse press works, yet the focus must stay where it was and no mark appear around the
    // button.
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(m_help->topics().size(), 1);
    QVERIFY(QApplication::focusWidget() != help);
    auto *mark = m_dialog->findChild<QWidget *>(QStringLiteral("focusMark"));
    QVERIFY(!mark || !mark->isVisible());

    QStringList order;
    // Six steps go once around and end where they began, at the file list. The name box is missing
    // because it is disabled when opening.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order,
             QStringList({ "DirList", "DriveBox", "lblCAcc", "lblCCan", "lblCHelp", "FileList" }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // geography.tst
    // Three steps from the file list: folders, drives, OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QLabel>("lblCAcc"));
    // The marks are searched again, as the one for a button may not exist before the button first
    // has the focus.
    QList<QWidget *> marks = m_dialog->findChildren<QWidget *>(QStringLiteral("focusMark"));
    QWidget *okMark = nullptr;
    for (QWidget *candidate : marks) {
        if (candidate->isVisible())
            okMark = candidate;
    }
    QVERIFY(okMark);
    // The mark is measured against the visible face and not the click area, since the face is what
    // the user sees.
    QVERIFY(okMark->geometry().contains(control<QLabel>("lblSave")->geometry()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_opened, QStringList(m_dir->path() + QStringLiteral("/geography.tst")));
    QVERIFY(!m_dialog->isVisible());

    // Enter on Cancel.
    makeDialog(Flavour::Composer);
    showDialog();
    // Set directly, with the reason a Tab would give, to spare the way through the lists.
    control<QLabel>("lblCCan")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // Still the one entry from the first dialog, since a new dialog does not clear the record:
    // Enter on Cancel opened nothing.
    QCOMPARE(m_opened.size(), 1);
}

void TestTestFileDialog::helpPages_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("Open") << 4;
    QTest::newRow("Save As") << 5;
}

// The pages the dialog's help topics lead to are part of the programs.
void TestTestFileDialog::helpPages()
{
    QFETCH(int, topic);
    // Takes the way a help request takes, from the number the dialog was given to the page's name
    // and from there to the resource built into the program.
    QFile page(QStringLiteral(":/help/%1.html").arg(HelpTopics::forDialogTopic(topic)));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY(html.contains(QLatin1String("<title>")));
    // Looks for the name of the mode in the page, so two pages that were swapped would be noticed.
    QVERIFY(html.contains(topic == 4 ? QLatin1String("Open") : QLatin1String("Save As")));
}

// Provides main with the application object the widgets need; the moc output included after it
// belongs to the test class defined above.
QTEST_MAIN(TestTestFileDialog)
#include "tst_testfiledialog.moc"
