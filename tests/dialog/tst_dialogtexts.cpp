/*
 * Checks the test file dialog with translation catalogues loaded: that its texts fit their
 * controls, read as expected in German and French, and leave the logic behind the captions alone.
 * Before each data row a temporary folder is filled with one good and one broken test file. The
 * test then creates its Translations object and only afterwards calls makeDialog, so the dialog is
 * built and shown in the row's language. makeDialog drives the dialog into the wanted state, and
 * the test reads labels, signals or recorded message boxes. The message service outlives the rows,
 * so it is cleared between them.
 */
#include "scriptedmessageboxes.h"
#include "testedlanguages.h"
#include "testfile.h"
#include "testfiledialog.h"
#include "textfit.h"
#include "translations.h"
#include "windowchrome.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Flavour = TestFileDialog::Flavour;
using Mode = TestFileDialog::Mode;
using Icon = MessageBoxService::Icon;

// The test file dialog in German and French: every text in the user's language, the callers'
// logic untouched by it, and every text of every state fitting its control at 100 % and 200 %.
class TestDialogTexts : public QObject
{
    Q_OBJECT
public:
    // Each value is a recipe that makeDialog carries out. ExamExit and ExamCancel build the exam
    // flavour and differ only in the cancel caption; the other values build the composer flavour.
    enum class State {
        Open,
        Selected,
        NotATest,
        Unreadable,
        SaveAs,
        ExamExit,
        ExamCancel,
        LongFolders
    };

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyStateFits_data();
    void everyStateFits();
    void textsAreTranslated_data();
    void textsAreTranslated();
    void examExitWorksInEveryLanguage_data();
    void examExitWorksInEveryLanguage();
    void saveAsMessagesAreTranslated_data();
    void saveAsMessagesAreTranslated();

private:
    // The returned pointer is borrowed: m_dialog owns the dialog, and the next call to makeDialog
    // destroys it. Fetch the pointer again after a second call.
    TestFileDialog *makeDialog(State state);
    void writeTest(const QString &path, const QString &title, qint16 count, qint16 points,
                   const QString &notes);

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedMessageBoxService m_messages;
    // Declared after the message service it points to, so it is destroyed first should cleanup not
    // have done so already.
    std::unique_ptr<TestFileDialog> m_dialog;
};

// Lets State travel through the test data columns, which store their values by meta type. It has
// to stand at global scope and after the class, because the enum is nested in it.
Q_DECLARE_METATYPE(TestDialogTexts::State)

namespace {

const QString Background = QStringLiteral(":/artwork/exam-background.svg");

QString labelText(const QWidget *dialog, const char *name)
{
    const auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

} // namespace

// Writes a test whose questions are numbered from 1 to count, so a count of 253 gives the numbers
// 1 to 253. A failing QVERIFY2 leaves only this helper: the failure is recorded, but the caller
// carries on with its next line.
void TestDialogTexts::writeTest(const QString &path, const QString &title, qint16 count,
                                qint16 points, const QString &notes)
{
    QVector<TestRecord> questions(count);
    for (int i = 0; i < count; ++i)
        questions[i].number = qint16(i + 1);
    QString error;
    QVERIFY2(WriteTestFile(path, count, notes, QStringLiteral("secret"), points, title, questions,
                           &error),
             qPrintable(error));
}

void TestDialogTexts::initTestCase()
{
    // Measured in the face the programs draw with.
    WindowChrome::provideTahoma();
}

// Runs before each data row, so a state that deletes or adds files cannot disturb the next one.
void TestDialogTexts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The widest a preview's figures get: 253 questions worth 32767 points.
    writeTest(m_dir->filePath(QStringLiteral("geography.tst")), QStringLiteral("Capitals"), 253,
              32767, QStringLiteral("Short notes."));
    // The suffix gets this file into the dialog's list, while its content, 1170 times the letter
    // x, is refused as a test. The NotATest state depends on both.
    QFile broken(m_dir->filePath(QStringLiteral("broken.tst")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(1170, 'x'));
    broken.close();
    // The service is a member and keeps its record from row to row. Without this, the check for
    // exactly one message would count those of earlier rows.
    m_messages.clear();
}

void TestDialogTexts::cleanup()
{
    // The dialog goes before the folder it is showing is deleted from the disk.
    m_dialog.reset();
    m_dir.reset();
}

// Builds the dialog in a fixed order: flavour and captions or mode first, then the folder, then
// the show, and the selection last, since a file can be selected only once its folder is listed.
// Services other than the message boxes are left as Services sets them by default.
TestFileDialog *TestDialogTexts::makeDialog(State state)
{
    Services services;
    services.messages = &m_messages;
    const bool exam = state == State::ExamExit || state == State::ExamCancel;
    m_dialog = std::make_unique<TestFileDialog>(exam ? Flavour::Exam : Flavour::Composer, services,
                                                Background);
    if (exam) {
        // The captions are handed over in English whatever the language, just as the callers do.
        // Passing translated ones would defeat examExitWorksInEveryLanguage, which compares them
        // with the English words.
        m_dialog->setCancelCaption(state == State::ExamExit ? QStringLiteral("Exit")
                                                            : QStringLiteral("Cancel"));
    } else {
        m_dialog->setMode(state == State::SaveAs ? Mode::SaveAs : Mode::Open);
        m_dialog->setFileNameEnabled(state == State::SaveAs);
    }
    QString folder = m_dir->path();
    if (state == State::LongFolders) {
        // The same long name is used on three levels: the current folder is the second, with the
        // first above it and the third inside it. The folder list thus has long names at several
        // indents, and the path on the title strip is long too.
        const QString longName = QStringLiteral("Prüfungen des Wintersemesters 2026 für die "
                                                "Oberstufe und die Abschlussklassen");
        folder = m_dir->filePath(longName + QLatin1Char('/') + longName);
        QDir().mkpath(folder + QStringLiteral("/") + longName);
        writeTest(folder + QStringLiteral("/inner.tst"), QStringLiteral("Inner"), 2, 4, QString());
    }
    m_dialog->setFolder(folder);
    m_dialog->show();
    switch (state) {
    case State::Selected:
    case State::ExamExit:
    case State::ExamCancel:
        m_dialog->selectFile(QStringLiteral("geography.tst"));
        break;
    case State::NotATest:
        m_dialog->selectFile(QStringLiteral("broken.tst"));
        break;
    case State::Unreadable:
        // Gone since the list was made.
        QFile::remove(m_dir->filePath(QStringLiteral("geography.tst")));
        m_dialog->selectFile(QStringLiteral("geography.tst"));
        break;
    case State::LongFolders:
        m_dialog->selectFile(QStringLiteral("inner.tst"));
        break;
    // Open and SaveAs ask for no file here; whatever the dialog chooses by itself on being shown
    // stays.
    default:
        break;
    }
    return m_dialog.get();
}

void TestDialogTexts::everyStateFits_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("scale");
    const std::pair<const char *, State> states[] = {
        { "open, nothing selected", State::Open },
        { "open, a test previewed", State::Selected },
        { "open, not a test", State::NotATest },
        { "open, a file that cannot be read", State::Unreadable },
        { "save as", State::SaveAs },
        { "exam, Exit", State::ExamExit },
        { "exam, Cancel", State::ExamCancel },
        { "long folder names", State::LongFolders },
    };
    // Crosses eight states with the tested languages and two scales, which makes 16 rows for each
    // language. The row name carries all three values, so a failure tells which combination to
    // look at.
    for (const auto &[name, state] : states) {
        for (const QString &language : testedLanguages()) {
            for (const qreal scale : { 1.0, 2.0 }) {
                QTest::addRow("%s, %s, scale %g", name, qPrintable(language), scale)
                    << state << language << scale;
            }
        }
    }
}

void TestDialogTexts::everyStateFits()
{
    QFETCH(State, state);
    QFETCH(QString, language);
    QFETCH(qreal, scale);
    const Translations translations(language, { QStringLiteral("shared") });
    // Without the catalogue the dialog would stay in English, and the fit would be measured on the
    // wrong texts without anyone noticing.
    QVERIFY(!translations.missing().contains(QStringLiteral("shared")));
    TestFileDialog *dialog = makeDialog(state);
    const QStringList misfits = TextFit::misfits(dialog, scale);
    // The misfits are joined one to a line, so a single failure lists all the controls found too
    // small and not just the first.
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

// What a person reads in each state, in each language: nothing is left in English.
void TestDialogTexts::textsAreTranslated_data()
{
    // The rows stream plain string literals into QString columns; Qt Test converts them from
    // UTF-8, so the umlauts and accents in them arrive intact.
    QTest::addColumn<QString>("language");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("de caption, open") << "de" << State::Open << "lblCaption"
                                      << "Öffnen";
    QTest::newRow("de caption, save as") << "de" << State::SaveAs << "lblCaption"
                                         << "Speichern unter";
    QTest::newRow("de title caption") << "de" << State::Open << "lblNameT"
                                      << "Titel:";
    QTest::newRow("de questions caption") << "de" << State::Open << "lblQuesT"
                                          << "Fragen:";
    QTest::newRow("de points caption") << "de" << State::Open << "lblMPoint"
                                       << "Punkte:";
    QTest::newRow("de notes caption") << "de" << State::Open << "lblNotL"
                                      << "Anmerkungen:";
    QTest::newRow("de OK") << "de" << State::Open << "lblSave"
                           << "OK";
    QTest::newRow("de Cancel") << "de" << State::Open << "lblCease"
                               << "Abbruch";
    QTest::newRow("de Exit") << "de" << State::ExamExit << "lblCease"
                             << "Beenden";
    QTest::newRow("de Help") << "de" << State::Open << "lblHelpMe"
                             << "Hilfe";
    QTest::newRow("de not a test") << "de" << State::NotATest << "lblTTitle"
                                   << "Dies ist keine Testdatei!";
    QTest::newRow("de unreadable") << "de" << State::Unreadable << "lblTTitle"
                                   << "Nicht lesbar: Die Datei ist nicht vorhanden.";
    QTest::newRow("fr caption, open") << "fr" << State::Open << "lblCaption"
                                      << "Ouvrir";
    QTest::newRow("fr caption, save as") << "fr" << State::SaveAs << "lblCaption"
                                         << "Enregistrer sous";
    // French puts a space before the colon, here a no-break one so that the colon cannot wrap onto
    // a line of its own. The comparison is exact: an ordinary space in the translation fails this
    // row.
    QTest::newRow("fr title caption") << "fr" << State::Open << "lblNameT"
                                      << "Titre\u00a0:";
    QTest::newRow("fr Cancel") << "fr" << State::ExamCancel << "lblCease"
                               << "Annuler";
    QTest::newRow("fr Exit") << "fr" << State::ExamExit << "lblCease"
                             << "Quitter";
    QTest::newRow("fr Help") << "fr" << State::Open << "lblHelpMe"
                             << "Aide";
    QTest::newRow("fr not a test") << "fr" << State::NotATest << "lblTTitle"
                                   << "Ce n'est pas un fichier de test\u00a0!";
    QTest::newRow("fr unreadable") << "fr" << State::Unreadable << "lblTTitle"
                                   << "Illisible\u00a0: Le fichier n'existe pas.";
}

void TestDialogTexts::textsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(State, state);
    QFETCH(QString, label);
    QFETCH(QString, text);
    const Translations translations(language, { QStringLiteral("shared") });
    TestFileDialog *dialog = makeDialog(state);
    QCOMPARE(labelText(dialog, qPrintable(label)), text);
}

// The exam hands the dialog "Exit" and "Cancel" in English and reads them back to decide: the
// caption shown in another language must not change what Cancel does.
void TestDialogTexts::examExitWorksInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

void TestDialogTexts::examExitWorksInEveryLanguage()
{
    QFETCH(QString, language);
    const Translations translations(language, { QStringLiteral("shared") });
    TestFileDialog *dialog = makeDialog(State::ExamExit);
    // cancelCaption gives back the English word that was set, while the label lblCease shows its
    // translation. The test keeps the two apart: logic is checked on the first, display on the
    // second.
    QCOMPARE(dialog->cancelCaption(), QStringLiteral("Exit"));
    QSignalSpy exits(dialog, &TestFileDialog::exitRequested);
    // makeDialog has selected geography.tst, so this OK succeeds, hides the dialog and turns
    // "Exit" into "Cancel".
    dialog->ok();
    QCOMPARE(dialog->cancelCaption(), QStringLiteral("Cancel"));
    // The expected text is translated at run time, so one line serves all three rows; in the
    // German row it is "Abbruch".
    QCOMPARE(labelText(dialog, "lblCease"), TestFileDialog::tr("Cancel"));
    dialog->show();
    dialog->cancel();
    QCOMPARE(exits.size(), 0);

    // This call destroys the first dialog, so the local pointer must not be used from here on; the
    // lines below go through m_dialog. The fresh dialog still says "Exit", and its Cancel must ask
    // for the exit exactly once.
    makeDialog(State::ExamExit);
    QSignalSpy exitsNow(m_dialog.get(), &TestFileDialog::exitRequested);
    m_dialog->cancel();
    QCOMPARE(exitsNow.size(), 1);
}

void TestDialogTexts::saveAsMessagesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The list of characters is the same in all languages, so only the sentence in front of it is
    // translated. The padding of 26 blanks is part of the expected text and must match to the
    // blank.
    const QString characters
        = QString(26, QLatin1Char(' ')) + QStringLiteral("\\ / : * ? \" < > |");
    QTest::newRow("de, empty") << "de"
                               << ""
                               << "Oh, tut mir leid"
                               << "Bitte geben Sie einen Dateinamen ein!";
    QTest::newRow("de, forbidden")
        << "de"
        << "a:b"
        << "Oh, tut mir leid"
        << "Ein Dateiname darf keines der folgenden Zeichen enthalten:\r" + characters;
    // "geography" is typed without a suffix. The dialog completes it to geography.tst, which init
    // has written, and so asks before replacing it.
    QTest::newRow("de, replace") << "de"
                                 << "geography"
                                 << "Vorsicht!"
                                 << "geography.tst ist bereits vorhanden.\r"
                                    "Möchten Sie diese Datei ersetzen?";
    QTest::newRow("fr, empty") << "fr"
                               << ""
                               << "Oh, désolé"
                               << "Veuillez saisir un nom de fichier\u00a0!";
    QTest::newRow("fr, forbidden")
        << "fr"
        << "a?b"
        << "Oh, désolé"
        << "Un nom de fichier ne peut contenir aucun des caractères suivants\u00a0:\r" + characters;
    QTest::newRow("fr, replace") << "fr"
                                 << "geography"
                                 << "Attention\u00a0!"
                                 << "geography.tst existe déjà.\r"
                                    "Voulez-vous remplacer ce fichier\u00a0?";
}

void TestDialogTexts::saveAsMessagesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const Translations translations(language, { QStringLiteral("shared") });
    TestFileDialog *dialog = makeDialog(State::SaveAs);
    dialog->findChild<QLineEdit *>(QStringLiteral("txtFileName"))->setText(typed);
    dialog->ok();
    // Exactly one box per OK. A second one would mean that the dialog had gone on checking after
    // it had already refused the name.
    QCOMPARE(m_messages.messages().size(), 1);
    QCOMPARE(m_messages.last().title, title);
    QCOMPARE(m_messages.last().text, text);
}

// Makes the main function together with the application object that widgets need. The moc output
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestDialogTexts)
#include "tst_dialogtexts.moc"
