// Both install layouts, installed from this build into scratch folders as `cmake --install`
// lays them out, and looked at the way the desktop and a person at a terminal use them.
#include "desktopchecks.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <unistd.h>

namespace {

// The line of a desktop entry that sets key.
QByteArray lineOf(const QString &path, const QByteArray &key)
{
    // A file that cannot be opened gives the same empty result as a missing key, and the caller's
    // comparison with the expected line then fails.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : file.readAll().split('\n')) {
        // With the "=" joined to it, "Comment" does not match "Comment[de]=...". The first match
        // wins, so a key of the main group is found before the same key in an action's group
        // further down.
        if (line.startsWith(key + '='))
            return line;
    }
    return QByteArray();
}

// Used both for the list of files the layout must hold and for the check of the pictures' real
// sizes, so a size added here is asked for in both.
const QList<int> IconSizes = { 16, 22, 24, 32, 48, 64, 128, 256 };

// Every text of the files at paths that lacks its translation into a language of the
// programs' catalogues, and every translated program name.
QStringList faultsInEveryLanguage(const QStringList &paths)
{
    // Without this check an empty list would let the loops below run no check at all, and the
    // empty result would read as "no faults".
    const QStringList languages = catalogueLanguages();
    if (languages.isEmpty())
        return { QStringLiteral("no catalogue names a language") };
    QStringList faults;
    for (const QString &language : languages) {
        for (const QString &path : paths)
            faults += translationFaults(path, language);
    }
    return faults;
}

} // namespace

// Both layouts are installed once and shared by the tests, which Qt Test runs in the order
// declared. The order matters: registering from the folder layout takes a file out of it, and the
// install triggers work inside the system layout, so the tests that compare complete file lists
// come before those.
class TestInstallLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void folderLayoutIsTheBuildsFolder();
    void folderLayoutRegistersFromWhereItLies();
    void systemLayoutFiles();
    void systemIconsHaveTheirSizes();
    void systemEntriesAndMetadata();
    void translationFaultsAreFound_data();
    void translationFaultsAreFound();
    void systemTextsInEveryLanguage();
    void systemDesktopSpeaksTheLanguage_data();
    void systemDesktopSpeaksTheLanguage();
    void systemDesktopKnowsTests();
    void systemInstallUpdatesTheDesktopsDatabases_data();
    void systemInstallUpdatesTheDesktopsDatabases();
    void manualPages();
    void commandsOnThePath();
    void commandsAreLinksToThePrograms();
    void commandTakesTestsFromWhereItIsTyped();

private:
    QString install(const QString &component);

    QTemporaryDir m_scratch;
    QString m_build;
    QString m_folder; // prefix of the folder layout
    QString m_system; // prefix of the system layout
    // Bare names of the *.tst files in the build's examples folder. Both layouts are expected to
    // hold each of them.
    QStringList m_examples;
};

// Installs one component into a folder of its own name and returns that prefix, or an empty string
// on failure. QVERIFY cannot be used in a function that returns a value, so the output goes out as
// a warning and initTestCase() does the failing.
QString TestInstallLayouts::install(const QString &component)
{
    const QString prefix = m_scratch.filePath(component);
    const ToolRun run = runTool(qEnvironmentVariable("QUIZZANO_CMAKE"),
                                { QStringLiteral("--install"), m_build, QStringLiteral("--prefix"),
                                  prefix, QStringLiteral("--component"), component });
    if (!run.finished || run.exitCode != 0)
        qWarning("%s", qPrintable(run.output));
    return run.finished && run.exitCode == 0 ? prefix : QString();
}

// Fills the members the tests share. A failure here stops the class, so the tests do not check the
// two prefixes again.
void TestInstallLayouts::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_build = qEnvironmentVariable("QUIZZANO_BUILD_DIR");
    // A folder without CMake's cache is not a build folder, and "cmake --install" would have
    // nothing to install from.
    QVERIFY(QFileInfo(m_build + QLatin1String("/CMakeCache.txt")).isFile());
    m_folder = install(QStringLiteral("folder"));
    m_system = install(QStringLiteral("system"));
    QVERIFY(!m_folder.isEmpty() && !m_system.isEmpty());
    m_examples = QDir(qEnvironmentVariable("QUIZZANO_BIN_DIR") + QLatin1String("/examples"))
                     .entryList({ QStringLiteral("*.tst") }, QDir::Files);
    // Guards against an empty list, with which the file comparisons would expect no examples.
    // commandsOnThePath() also reads this very test.
    QVERIFY(m_examples.contains(QStringLiteral("geography.tst")));
}

void TestInstallLayouts::folderLayoutIsTheBuildsFolder()
{
    // The complete contents, compared as a set: a file too many fails the test just as a missing
    // one does.
    QSet<QString> expected{
        "bin/QuizzanE", "bin/QuizzanC",          "bin/Modify",
        "bin/quizzano", "bin/quizzano-test.xml", "bin/application-x-quizzano-test.svg"
    };
    for (const QString &example : m_examples)
        expected.insert(QLatin1String("bin/examples/") + example);
    // Has to be compared before Modify runs in this folder, since that removes
    // bin/quizzano-test.xml.
    QCOMPARE(sorted(filesUnder(m_folder)), sorted(expected));
    for (const char *program : { "QuizzanE", "QuizzanC", "Modify", "quizzano" })
        QVERIFY2(QFileInfo(m_folder + QLatin1String("/bin/") + program).isExecutable(), program);
}

void TestInstallLayouts::folderLayoutRegistersFromWhereItLies()
{
    // update-desktop-database is not asked for, unlike in the system layout's tests:
    // runInstallTriggers() is not called here, as Modify does the registering.
    if (!haveTool("update-mime-database") || !haveTool("xdg-mime")
        || !haveTool("desktop-file-validate"))
        QSKIP("Skipped: shared-mime-info, xdg-utils or desktop-file-utils is not installed "
              "(scripts/install-deps.sh installs them).");
    // The registrar started as the exam starts it: in the installed folder, for this user.
    const QString scratch = m_scratch.filePath(QStringLiteral("folder-desktop"));
    // The user's data folder lies under scratch, at home/data, so what Modify writes there does
    // not reach the account that runs the tests.
    const QProcessEnvironment desktop
        = scratchDesktop(scratch, QStringLiteral("/usr/local/share:/usr/share"));
    const QString bin = m_folder + QLatin1String("/bin");
    // The bin folder is given twice: as the place of the program and as the folder it is started
    // in.
    const ToolRun modify = runTool(bin + QLatin1String("/Modify"), {}, desktop, bin);
    QVERIFY2(modify.finished && modify.exitCode == 0, qPrintable(modify.output));
    // Modify takes the type's description away from the folder once it has registered it.
    QVERIFY(!QFileInfo::exists(bin + QLatin1String("/quizzano-test.xml")));

    const QString applications = scratch + QLatin1String("/home/data/applications");
    checkEntriesValidate(applications);
    if (QTest::currentTestFailed())
        return;
    // What it wrote for the user speaks every language of the programs, as the package does.
    const QStringList faults = faultsInEveryLanguage(
        { applications + QLatin1String("/quizzano-exam.desktop"),
          applications + QLatin1String("/quizzano-write.desktop"),
          scratch + QLatin1String("/home/data/mime/packages/quizzano-test.xml") });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // In quotes only when the path holds more than letters, digits and / - _ .
    const QByteArray exam = QFile::encodeName(bin) + "/QuizzanE";
    // For "/tmp/t1/folder/bin" the line is Exec=/tmp/t1/folder/bin/QuizzanE %f; for "/tmp/my
    // dir/folder/bin" the program's path stands in double quotes, with %f outside them. Testing
    // bin alone is enough, since "/QuizzanE" adds only plain characters.
    const bool plain
        = QRegularExpression(QStringLiteral("^[A-Za-z0-9/_.-]+$")).match(bin).hasMatch();
    QCOMPARE(lineOf(applications + QLatin1String("/quizzano-exam.desktop"), "Exec"),
             "Exec=" + (plain ? exam : '"' + exam + '"') + " %f");
    checkDesktopKnowsTests(desktop, scratch, signedHeader());
}

// Builds the complete list in steps: the fixed files, the examples from the build, their sources
// from the source tree, and the icons. Then it compares the list with what was installed, so a new
// installed file has to be entered here too.
void TestInstallLayouts::systemLayoutFiles()
{
    QSet<QString> expected{
        "bin/quizzano",
        "bin/quizzano-exam",
        "bin/quizzano-composer",
        "lib/quizzano/QuizzanE",
        "lib/quizzano/QuizzanC",
        "share/applications/quizzano-exam.desktop",
        "share/applications/quizzano-write.desktop",
        "share/mime/packages/quizzano-test.xml",
        "share/metainfo/org.quizzano.exam.metainfo.xml",
        "share/metainfo/org.quizzano.composer.metainfo.xml",
        "share/man/man1/quizzano.1.gz",
        "share/man/man1/quizzano-exam.1.gz",
        "share/man/man1/quizzano-composer.1.gz",
        "share/doc/quizzano/copyright",
        "share/doc/quizzano/changelog.gz",
        "share/doc/quizzano/README.md",
        "share/doc/quizzano/examples/README.md",
    };
    for (const QString &example : m_examples)
        expected.insert(QLatin1String("share/doc/quizzano/examples/") + example);
    // The README there speaks of the sources: they lie beside it.
    const QStringList sources
        = QDir(qEnvironmentVariable("QUIZZANO_SOURCE_DIR") + QLatin1String("/examples"))
              .entryList({ QStringLiteral("*.json") }, QDir::Files);
    // As with the built examples, a wrong or unset source folder would give an empty list, which
    // must not pass for "no sources expected".
    QVERIFY(sources.contains(QStringLiteral("geography.json")));
    for (const QString &source : sources)
        expected.insert(QLatin1String("share/doc/quizzano/examples/") + source);
    const QStringList icons{ "apps/quizzano-exam", "apps/quizzano-composer",
                             "mimetypes/application-x-quizzano-test" };
    // Each of the three icons comes as one SVG and in eight PNG sizes, which makes 27 files.
    for (const QString &icon : icons) {
        expected.insert(QStringLiteral("share/icons/hicolor/scalable/%1.svg").arg(icon));
        // "%1" stands twice in the pattern and is replaced in both places: size 48 gives
        // "48x48/apps/quizzano-exam.png".
        for (int size : IconSizes)
            expected.insert(QStringLiteral("share/icons/hicolor/%1x%1/%2.png").arg(size).arg(icon));
    }
    // No registrar, nor anything it would register from: the package has done that.
    QCOMPARE(sorted(filesUnder(m_system)), sorted(expected));
    // QFileInfo follows links, so for the two commands in bin that are links this asks about the
    // program they lead to.
    for (const char *program : { "bin/quizzano", "bin/quizzano-exam", "bin/quizzano-composer",
                                 "lib/quizzano/QuizzanE", "lib/quizzano/QuizzanC" })
        QVERIFY2(QFileInfo(m_system + QLatin1Char('/') + program).isExecutable(), program);
}

void TestInstallLayouts::systemIconsHaveTheirSizes()
{
    for (const char *icon : { "apps/quizzano-exam", "apps/quizzano-composer",
                              "mimetypes/application-x-quizzano-test" }) {
        for (int size : IconSizes) {
            const QString path = QStringLiteral("%1/share/icons/hicolor/%2x%2/%3.png")
                                     .arg(m_system)
                                     .arg(size)
                                     .arg(QLatin1String(icon));
            // A missing or unreadable file gives a null image of size 0 x 0, so the size
            // comparison fails and returns before a pixel is asked for.
            const QImage image(path);
            QCOMPARE(image.size(), QSize(size, size));
            // The picture is drawn, not left transparent: its middle is opaque.
            QVERIFY2(qAlpha(image.pixel(size / 2, size / 2)) == 255, qPrintable(path));
        }
    }
}

// Checks the entries' own lines first, then hands the entries, the MIME package and the metadata
// to the validators that are installed. Only appstreamcli, the last, skips when it is missing; the
// others leave a note in the log.
void TestInstallLayouts::systemEntriesAndMetadata()
{
    const QString applications = m_system + QLatin1String("/share/applications/");
    // These entries name the bare command, where the folder layout's entry carries the full path
    // of the program. They work only when the layout's bin folder is on the path.
    const struct
    {
        const char *entry;
        QByteArray exec;
        QByteArray icon;
    } entries[]
        = { { "quizzano-exam.desktop", "Exec=quizzano-exam %f", "Icon=quizzano-exam" },
            { "quizzano-write.desktop", "Exec=quizzano-composer %f", "Icon=quizzano-composer" } };
    for (const auto &entry : entries) {
        const QString path = applications + QLatin1String(entry.entry);
        QCOMPARE(lineOf(path, "Exec"), entry.exec);
        QCOMPARE(lineOf(path, "Icon"), entry.icon);
        QCOMPARE(lineOf(path, "Categories"), QByteArray("Categories=Education;"));
        QCOMPARE(lineOf(path, "MimeType"), QByteArray("MimeType=application/x-quizzano-test;"));
        // The words themselves are not compared, only that there are some: "Keywords=" is 9
        // characters, so the line needs at least 10. A missing line has size 0 and fails as well.
        QVERIFY(lineOf(path, "Keywords").size() > int(qstrlen("Keywords=")));
    }
    // Logged instead of skipped, since a skip would leave the function and drop the checks that
    // follow.
    if (haveTool("desktop-file-validate"))
        checkEntriesValidate(applications);
    else
        qInfo("desktop-file-validate is not installed: the entries are not validated");
    if (QTest::currentTestFailed())
        return;

    // The MIME package against shared-mime-info's own rules: the document type that heads
    // its package of the standard types (a comment in every language first, then the rest).
    QFile standard(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"));
    // The document type stands at the head of the file, so its beginning is enough. If the file
    // cannot be opened the text is empty, the search gives -1 and the validation is passed over
    // below.
    const QByteArray standardTypes = standard.open(QIODevice::ReadOnly) ? standard.read(16384) : "";
    const qsizetype rules = standardTypes.indexOf("<!DOCTYPE mime-info [");
    if (rules >= 0 && haveTool("xmllint")) {
        // Only what stands between "[" and "]>" is copied, because a DTD in a file of its own must
        // not hold the DOCTYPE wrapper. In "<!DOCTYPE mime-info [X]>" the rules begin at 21, "]>"
        // is found at 22, and one character is taken.
        const qsizetype begin = rules + qstrlen("<!DOCTYPE mime-info [");
        QFile dtd(m_scratch.filePath(QStringLiteral("shared-mime-info.dtd")));
        QVERIFY(dtd.open(QIODevice::WriteOnly));
        dtd.write(standardTypes.mid(begin, standardTypes.indexOf("]>", begin) - begin));
        // Closing writes the buffered bytes out; xmllint reads the file by its name and must find
        // it complete.
        dtd.close();
        // "--dtdvalid" checks against the DTD named here, whatever the document says of its own
        // type, and "--noout" keeps the document itself out of the output.
        const ToolRun run
            = runTool(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), QStringLiteral("--dtdvalid"), dtd.fileName(),
                        m_system + QLatin1String("/share/mime/packages/quizzano-test.xml") });
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    } else {
        qInfo("xmllint or shared-mime-info's rules are missing: the MIME package is not validated");
    }

    if (!haveTool("appstreamcli"))
        QSKIP("Skipped: appstreamcli is not installed (scripts/install-deps.sh installs "
              "appstream).");
    // "--no-net" keeps the validator from looking up the metadata's links, so the result does not
    // depend on a connection.
    for (const char *metainfo : { "org.quizzano.exam", "org.quizzano.composer" }) {
        const ToolRun run = runTool(
            QStringLiteral("appstreamcli"),
            { QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
              QStringLiteral("%1/share/metainfo/%2.metainfo.xml").arg(m_system, metainfo) });
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    }
}

// Small files, each with the exact faults translationFaults() must report for German. They fix the
// rules that the tests of the real files lean on: without them, a checker that found nothing would
// make those tests pass.
void TestInstallLayouts::translationFaultsAreFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("faults"); // for language "de"
    // Name stands without a German form and is still no fault, since in the main group it is the
    // program's own name. The French comment is ignored when German is asked for.
    QTest::newRow("an entry in both languages")
        << "a.desktop"
        << QByteArray("[Desktop Entry]\nName=Quizzano Exam\nComment=Take a test\n"
                      "Comment[de]=Einen Test ablegen\nComment[fr]=Passer un test\n")
        << QStringList();
    // Keywords has its German form, so Comment is the one fault. The French comment does not stand
    // in for the German one.
    QTest::newRow("an entry lacking a comment in German")
        << "a.desktop"
        << QByteArray("[Desktop Entry]\nName=Quizzano Exam\nComment=Take a test\n"
                      "Comment[fr]=Passer un test\nKeywords=test;\nKeywords[de]=Test;\n")
        << QStringList{ "a.desktop: [Desktop Entry] Comment has no Comment[de]" };
    QTest::newRow("an empty German value counts as none")
        << "a.desktop" << QByteArray("[Desktop Entry]\nGenericName=Test editor\nGenericName[de]=\n")
        << QStringList{ "a.desktop: [Desktop Entry] GenericName has no GenericName[de]" };
    // German is asked for, yet the French name is reported: a translated program name is a fault
    // whatever its language.
    QTest::newRow("an entry with its program's name translated")
        << "a.desktop" << QByteArray("[Desktop Entry]\nName=Quizzano Exam\nName[fr]=Examen\n")
        << QStringList{ "a.desktop: [Desktop Entry] Name, the program's name, is translated" };
    // The group decides what Name means. In [Desktop Entry] it is the program's name and stays as
    // it is; in an action's group it is a text like others and needs Name[de].
    QTest::newRow("an action's name needs its translation")
        << "a.desktop"
        << QByteArray("[Desktop Entry]\nName=Quizzano Exam\n[Desktop Action new]\nName=New\n")
        << QStringList{ "a.desktop: [Desktop Action new] Name has no Name[de]" };
    QTest::newRow("a MIME type without its German comment")
        << "t.xml"
        << QByteArray("<mime-info><mime-type type=\"a/b\"><comment>Quizzano test</comment>"
                      "<comment xml:lang=\"fr\">Test Quizzano</comment></mime-type></mime-info>")
        << QStringList{ "t.xml: mime-info/mime-type/comment: 1 in English, 0 in de" };
    // Elements are counted by their path and language. "One" and "Two" make 2 English paragraphs
    // against "Eins" as 1 German; the keywords count 1 to 0, as the French one does not count. The
    // summary has one of each and is not reported.
    QTest::newRow("metadata with one of two paragraphs in German, and no German keyword")
        << "m.xml"
        << QByteArray("<component><name>Quizzano Exam</name><summary>Take</summary>"
                      "<summary xml:lang=\"de\">Ablegen</summary><description><p>One</p>"
                      "<p xml:lang=\"de\">Eins</p><p>Two</p></description><keywords>"
                      "<keyword>test</keyword><keyword xml:lang=\"fr\">test</keyword>"
                      "</keywords></component>")
        << QStringList{ "m.xml: component/description/p: 2 in English, 1 in de",
                        "m.xml: component/keywords/keyword: 1 in English, 0 in de" };
    // The summary is complete, so the name alone is reported, with the language it was translated
    // into in brackets.
    QTest::newRow("metadata with its program's name translated")
        << "m.xml"
        << QByteArray("<component><name>Quizzano Exam</name><name xml:lang=\"de\">Prüfung</name>"
                      "<summary>Take</summary><summary xml:lang=\"de\">Ablegen</summary>"
                      "</component>")
        << QStringList{ "m.xml: component/name, the program's name, is translated (de)" };
}

void TestInstallLayouts::translationFaultsAreFound()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, faults);
    const QString path = m_scratch.filePath(name);
    QFile file(path);
    // Several rows use the same file name in the same folder, so the text of the row before has to
    // be cut off.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // The checker opens the file by its path, so the text must be written out before it is called.
    file.close();
    // The whole list is compared, so a surplus fault or another order fails too. The messages
    // begin with the file's name alone, not its path, which keeps the scratch folder's name out of
    // the expected texts.
    QCOMPARE(translationFaults(path, QStringLiteral("de")), faults);
}

// Covers the installed files in two ways: each text must have its translation, and the languages
// the metadata claims must be exactly those of the catalogues.
void TestInstallLayouts::systemTextsInEveryLanguage()
{
    // The menus' entries, the file type's name and the software centre's texts speak every
    // language the programs' catalogues speak.
    const QString share = m_system + QLatin1String("/share/");
    const QStringList faults = faultsInEveryLanguage(
        { share + QLatin1String("applications/quizzano-exam.desktop"),
          share + QLatin1String("applications/quizzano-write.desktop"),
          share + QLatin1String("mime/packages/quizzano-test.xml"),
          share + QLatin1String("metainfo/org.quizzano.exam.metainfo.xml"),
          share + QLatin1String("metainfo/org.quizzano.composer.metainfo.xml") });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // A software centre lists the languages the metadata names: those of the catalogues.
    for (const char *metainfo : { "org.quizzano.exam", "org.quizzano.composer" }) {
        QFile file(share + QStringLiteral("metainfo/%1.metainfo.xml").arg(metainfo));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList named;
        // Goes through the document and stops only at the start of lang elements. A parse error
        // also makes atEnd() true, so the loop ends on broken XML and hasError() has to be asked
        // afterwards.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement
                || xml.name() != QLatin1String("lang"))
                continue;
            QCOMPARE(xml.attributes().value(QLatin1String("percentage")).toString(),
                     QStringLiteral("100"));
            // Reads on to the closing tag, so the loop goes on after the element. The attribute
            // has to be taken before this, while the reader still stands on the opening tag.
            named.append(xml.readElementText());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The metadata may name the languages in an order of its own. A language named twice still
        // fails, because the list is then longer.
        named.sort();
        QCOMPARE(named, catalogueLanguages());
    }
}

// One row for each way of choosing a language, with the texts expected in that language. The
// programs' names are not among the columns, since they are the same in each row.
void TestInstallLayouts::systemDesktopSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("locale"); // LANG
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("exam"); // GenericName | Comment
    QTest::addColumn<QString>("composer"); // GenericName | Comment
    QTest::addColumn<QString>("examSummary");
    QTest::addColumn<QString>("examDescription"); // how it begins
    QTest::addColumn<QString>("composerSummary");

    // Six texts in the order of the columns from fileType on. The three lists must keep the same
    // order, as they are handed over by index below.
    const QStringList english{ "Quizzano test",
                               "Multiple-choice test | Take a Quizzano test",
                               "Test editor | Write and edit Quizzano tests",
                               "Take multiple-choice tests written with Quizzano",
                               "Quizzano Exam lets a candidate take",
                               "Write multiple-choice tests for Quizzano Exam" };
    const QStringList german{ "Quizzano-Test",
                              "Multiple-Choice-Test | Einen Quizzano-Test ablegen",
                              "Test-Editor | Quizzano-Tests schreiben und bearbeiten",
                              "Mit Quizzano geschriebene Multiple-Choice-Tests ablegen",
                              "Mit Quizzano Exam legt ein Prüfling",
                              "Multiple-Choice-Tests für Quizzano Exam schreiben" };
    const QStringList french{ "Test Quizzano",
                              "Test à choix multiples | Passer un test Quizzano",
                              "Éditeur de tests | Écrire et modifier des tests Quizzano",
                              "Passer des tests à choix multiples écrits avec Quizzano",
                              "Quizzano Exam permet à un candidat",
                              "Écrire des tests à choix multiples pour Quizzano Exam" };
    // An empty language leaves the choice to LANG. "de_AT" has no texts of its own and is expected
    // to fall back to "de", while "es" has none at all and is expected to give the English ones.
    // The texts are references, so the three lists above must outlive this table.
    const struct
    {
        const char *row;
        const char *language;
        const char *locale;
        const QStringList &texts;
    } rows[] = {
        { "C locale: English as it always was", "", "C.UTF-8", english },
        { "LANGUAGE=de", "de", "de_DE.UTF-8", german },
        { "LANG=de_DE.UTF-8 alone", "", "de_DE.UTF-8", german },
        { "LANG=de_AT.UTF-8 finds de", "", "de_AT.UTF-8", german },
        { "LANGUAGE=fr", "fr", "fr_FR.UTF-8", french },
        { "LANGUAGE=es: a language there is not", "es", "es_ES.UTF-8", english },
    };
    for (const auto &row : rows)
        QTest::newRow(row.row) << row.language << row.locale << row.texts[0] << row.texts[1]
                               << row.texts[2] << row.texts[3] << row.texts[4] << row.texts[5];
}

// Asks two readers for the installed texts in the row's language: GLib, through a small Python
// script, for the file type and the menu entries, then AppStream for the metadata. A missing tool
// for the second part skips only after the first has been checked.
void TestInstallLayouts::systemDesktopSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, fileType);
    QFETCH(QString, exam);
    QFETCH(QString, composer);
    QFETCH(QString, examSummary);
    QFETCH(QString, examDescription);
    QFETCH(QString, composerSummary);
    if (!haveTool("update-mime-database") || !haveTool("update-desktop-database"))
        QSKIP("Skipped: shared-mime-info or desktop-file-utils is not installed "
              "(scripts/install-deps.sh installs them).");
    const QString share = m_system + QLatin1String("/share");
    runInstallTriggers(share);
    if (QTest::currentTestFailed())
        return;
    // The row's name is part of the folder's name, as in "speaks-LANGUAGE=de", so no row finds
    // files or a cache left by another.
    const QString scratch = m_scratch.filePath(QStringLiteral("speaks-") + QTest::currentDataTag());
    QProcessEnvironment desktop = scratchDesktop(scratch, share);
    desktop.insert(QStringLiteral("LANGUAGE"), language);
    desktop.insert(QStringLiteral("LANG"), locale);
    // Both variables outrank LANG when the language of messages is chosen. Left over from the
    // caller's environment, they would override the rows that set LANG alone.
    desktop.remove(QStringLiteral("LC_ALL"));
    desktop.remove(QStringLiteral("LC_MESSAGES"));
    // The entries name their commands, which a desktop finds on the path.
    desktop.insert(QStringLiteral("PATH"),
                   m_system + QLatin1String("/bin:") + desktop.value(QStringLiteral("PATH")));

    // What GLib shows: the file manager's type column, the menu's entries.
    const QString test = scratch + QLatin1String("/Unit 1.tst");
    QFile file(test);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(signedHeader());
    file.close();
    const QString applications = share + QLatin1String("/applications/");
    // Named by its full path, so the system's Python is run even when another python3 comes first
    // on the path.
    const ToolRun glib = runTool(QStringLiteral("/usr/bin/python3"),
                                 { QFINDTESTDATA("desktopshows.py"), test,
                                   applications + QLatin1String("quizzano-exam.desktop"),
                                   applications + QLatin1String("quizzano-write.desktop") },
                                 desktop);
    // With 77 the script says that it cannot do its work here, and its output is the reason shown.
    // This has to be asked before the check for 0, which would make a failure of it.
    if (glib.exitCode == 77)
        QSKIP(qPrintable(glib.output));
    QVERIFY2(glib.finished && glib.exitCode == 0, qPrintable(glib.output));
    const QStringList shown = glib.output.split(QLatin1Char('\n'));
    // One line for the test's type and one for each of the two entries. The count is checked first
    // because the lines are then taken by index.
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0], QLatin1String("type: ") + fileType);
    // The keywords follow, in the language of the rest.
    QVERIFY2(shown[1].startsWith(
                 QStringLiteral("quizzano-exam.desktop: Quizzano Exam | %1 | ").arg(exam)),
             qPrintable(shown[1]));
    QVERIFY2(shown[2].startsWith(
                 QStringLiteral("quizzano-write.desktop: Quizzano Composer | %1 | ").arg(composer)),
             qPrintable(shown[2]));

    // What a software centre shows: AppStream reads metadata only from /usr/share/metainfo,
    // so the package's is put there in a mount namespace of the test's own.
    if (!haveTool("appstreamcli") || !haveTool("unshare"))
        QSKIP("Skipped: appstreamcli or unshare is not installed.");
    // appstreamcli writes in the locale's character set, and a locale that is not installed
    // (de_DE.UTF-8 on a machine with C.UTF-8 alone) is ASCII: the C.UTF-8 locale, with the
    // row's language as LANGUAGE (LANG's language where the row sets LANG alone).
    QProcessEnvironment speaking = desktop;
    speaking.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // "de_AT.UTF-8" is cut at the dot to "de_AT", and "C.UTF-8" to "C". The language must be
    // carried over like this because LC_ALL now hides the row's LANG.
    speaking.insert(QStringLiteral("LANGUAGE"),
                    language.isEmpty() ? locale.section(QLatin1Char('.'), 0, 0) : language);
    // The composer's description is left empty, which makes the loop check its summary alone.
    const struct
    {
        const char *id;
        QString summary;
        QString description;
    } components[] = { { "org.quizzano.exam", examSummary, examDescription },
                       { "org.quizzano.composer", composerSummary, QString() } };
    for (const auto &component : components) {
        // In a user namespace the caller counts as root and may mount, and the mount is seen only
        // by this process and ends with it, so the machine's own folder stays as it is. The words
        // after the script become $0, $1, $2 and $3, which spares quoting the paths inside it.
        // "exec" makes the exit status appstreamcli's own.
        const ToolRun appstream = runTool(
            QStringLiteral("unshare"),
            { QStringLiteral("--map-root-user"), QStringLiteral("--mount"), QStringLiteral("sh"),
              QStringLiteral("-c"),
              QStringLiteral("mount --bind \"$1\" /usr/share/metainfo || exit 77; exec "
                             "appstreamcli get --no-cache --cachepath \"$2\" --details \"$3\""),
              QStringLiteral("sh"), share + QLatin1String("/metainfo"),
              scratch + QLatin1String("/appstream-cache"), QLatin1String(component.id) },
            speaking);
        // 77 means that the mount was refused. When unshare itself is refused the script never
        // starts, so that case is known by unshare's name at the head of its message.
        if (appstream.exitCode == 77 || appstream.output.contains(QLatin1String("unshare: ")))
            QSKIP(qPrintable(QLatin1String("Skipped: no mount namespace of our own: ")
                             + appstream.output));
        QVERIFY2(appstream.finished && appstream.exitCode == 0, qPrintable(appstream.output));
        const QStringList lines = appstream.output.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 5, qPrintable(appstream.output));
        // Identifier, internal id, name, summary, then the description, each after a label
        // in appstreamcli's own language ("Summary: ").
        QCOMPARE(lines[3].section(QLatin1String(": "), 1), component.summary);
        if (!component.description.isEmpty())
            QVERIFY2(lines[5].trimmed().startsWith(component.description),
                     qPrintable(appstream.output));
    }
}

// The system layout has no registrar, so the triggers are run on its share folder first. After
// that the same check is made as for the folder layout.
void TestInstallLayouts::systemDesktopKnowsTests()
{
    if (!haveTool("update-mime-database") || !haveTool("update-desktop-database")
        || !haveTool("xdg-mime"))
        QSKIP("Skipped: shared-mime-info, desktop-file-utils or xdg-utils is not installed "
              "(scripts/install-deps.sh installs them).");
    const QString share = m_system + QLatin1String("/share");
    runInstallTriggers(share);
    if (QTest::currentTestFailed())
        return;

    const QString scratch = m_scratch.filePath(QStringLiteral("system-desktop"));
    checkDesktopKnowsTests(scratchDesktop(scratch, share), scratch, signedHeader());
}

// Names the variable through which the desktop is told of the freshly installed share folder.
void TestInstallLayouts::systemInstallUpdatesTheDesktopsDatabases_data()
{
    QTest::addColumn<QString>("dataVariable");
    QTest::newRow("a folder of XDG_DATA_DIRS, as /usr/local/share") << "XDG_DATA_DIRS";
    QTest::newRow("the user's own, as ~/.local/share") << "XDG_DATA_HOME";
}

// Here the install itself has to bring the databases up to date, so runInstallTriggers() is
// deliberately not called: it would hide an install that does not.
void TestInstallLayouts::systemInstallUpdatesTheDesktopsDatabases()
{
    QFETCH(QString, dataVariable);
    if (!haveTool("update-mime-database") || !haveTool("update-desktop-database")
        || !haveTool("xdg-mime"))
        QSKIP("Skipped: shared-mime-info, desktop-file-utils or xdg-utils is not installed "
              "(scripts/install-deps.sh installs them).");
    // Installed without a package manager into a data folder the desktop reads, the layout
    // is known to the desktop with no trigger run after it.
    const QString scratch = m_scratch.filePath(QLatin1String("read-") + dataVariable);
    const QString prefix = scratch + QLatin1String("/prefix");
    // The data folder handed over does not exist; the row's variable is then pointed at the new
    // prefix, so what the desktop learns of the type comes from this install.
    QProcessEnvironment desktop = scratchDesktop(scratch, scratch + QLatin1String("/none"));
    desktop.insert(dataVariable, prefix + QLatin1String("/share"));
    // Written out instead of calling install(), which passes no environment. The install step has
    // to see the same variables as the desktop in order to find its prefix among the folders the
    // desktop reads.
    const ToolRun run = runTool(qEnvironmentVariable("QUIZZANO_CMAKE"),
                                { QStringLiteral("--install"), m_build, QStringLiteral("--prefix"),
                                  prefix, QStringLiteral("--component"), QStringLiteral("system") },
                                desktop);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    // A warning from a CMake install script leaves the exit status at 0, so the output has to be
    // searched for it.
    QVERIFY2(!run.output.contains(QLatin1String("Warning")), qPrintable(run.output));
    checkDesktopKnowsTests(desktop, scratch, signedHeader());
}

// Formats each installed page, demands that the formatter stays silent, and then compares the page
// with the "--help" text of the installed command.
void TestInstallLayouts::manualPages()
{
    if (!haveTool("man"))
        QSKIP("Skipped: man is not installed.");
    for (const char *page : { "quizzano", "quizzano-exam", "quizzano-composer" }) {
        const QString path = QStringLiteral("%1/share/man/man1/%2.1.gz").arg(m_system, page);
        // As lintian reads them: every warning of the formatter counts.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // A fixed width makes the formatted text the same whatever terminal the test is started
        // from.
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        // Run directly instead of through runTool(), because the page and the formatter's warnings
        // have to be kept apart, and ToolRun holds a single output.
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("man"),
                      { QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                        QStringLiteral("-l"), path });
        QVERIFY(process.waitForFinished(60000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        const QString warnings = QString::fromUtf8(process.readAllStandardError());
        // Any text on the error channel fails the page, even when man itself ends with 0.
        QVERIFY2(process.exitCode() == 0 && warnings.isEmpty(), qPrintable(warnings));
        // The formatter indents the text under a heading by seven spaces, and the searches for
        // entries below count on the same indent.
        QVERIFY2(text.contains(QStringLiteral("NAME\n       %1 - ").arg(page)), qPrintable(text));

        // Every command and option the program's own usage lists has its entry, so that the
        // page does not fall behind the program.
        QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
        noDisplay.remove(QStringLiteral("DISPLAY"));
        noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const ToolRun usage = runTool(m_system + QLatin1String("/bin/") + QLatin1String(page),
                                      { QStringLiteral("--help") }, noDisplay);
        QVERIFY2(usage.finished && usage.exitCode == 0, qPrintable(usage.output));
        // "  info FILE   ..." under Commands:, "  -h, --help   ..." and "  --results FILE"
        // under Options:.
        static const QRegularExpression listed(
            QStringLiteral("^  (?:-[a-z], )?(--?[a-z-]*|[a-z]+)(?= |$)"),
            QRegularExpression::MultilineOption);
        QStringList missing;
        for (auto it = listed.globalMatch(usage.output); it.hasNext();) {
            const QString entry = it.next().captured(1);
            // An entry may open a line and be followed by a space or the line's end, or close a
            // line after its short form, as in "-h, --help". The character asked for behind it
            // keeps "info" from being found in a longer word such as "information".
            if (!text.contains(QStringLiteral("\n       ") + entry + QLatin1Char(' '))
                && !text.contains(QStringLiteral("\n       ") + entry + QLatin1Char('\n'))
                && !text.contains(QStringLiteral(", ") + entry + QLatin1Char('\n')))
                missing.append(entry);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1(1) lacks %2").arg(page, missing.join(", "))));
    }
}

// Starts the commands by their installed names in bin, which shows that each finds its program and
// that this answers without a display.
void TestInstallLayouts::commandsOnThePath()
{
    // No display: the answers come from the programs in lib/quizzano before any window.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString bin = m_system + QLatin1String("/bin/");
    // The outputs are only beginnings, since "--help" and "info" print more after the line given
    // here.
    const struct
    {
        const char *command;
        QStringList arguments;
        QString output;
    } runs[] = {
        { "quizzano-exam", { "--version" }, "QuizzanE 1.0" },
        { "quizzano-composer", { "--version" }, "QuizzanC 1.0" },
        { "quizzano-exam", { "--help" }, "Usage: QuizzanE [TEST.tst]" },
        { "quizzano",
          { "info", m_system + QLatin1String("/share/doc/quizzano/examples/geography.tst") },
          "Title: World Geography" },
    };
    for (const auto &run : runs) {
        // Started from the scratch folder, outside the installed tree, so a command that looked
        // for its program relative to the current folder would fail.
        const ToolRun result = runTool(bin + QLatin1String(run.command), run.arguments, environment,
                                       m_scratch.path());
        QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.output));
        QVERIFY2(result.output.startsWith(run.output), qPrintable(result.output));
    }
}

void TestInstallLayouts::commandsAreLinksToThePrograms()
{
    for (const char *command : { "quizzano-exam", "quizzano-composer" }) {
        const QFileInfo link(m_system + QLatin1String("/bin/") + QLatin1String(command));
        QVERIFY2(link.isSymLink(), command);
        // Relative, so that the tree can be moved.
        char target[4096] = {};
        // The link is read directly because QFileInfo gives a link's target as an absolute path,
        // which would hide whether the stored one is relative.
        QVERIFY(readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target - 1)
                > 0);
        QVERIFY2(target[0] != '/', target);
    }
    // Both sides are resolved to their canonical paths, since the temporary folder may itself be
    // reached through a link.
    QCOMPARE(QFileInfo(m_system + QLatin1String("/bin/quizzano-exam")).canonicalFilePath(),
             QFileInfo(m_system + QLatin1String("/lib/quizzano/QuizzanE")).canonicalFilePath());
    QCOMPARE(QFileInfo(m_system + QLatin1String("/bin/quizzano-composer")).canonicalFilePath(),
             QFileInfo(m_system + QLatin1String("/lib/quizzano/QuizzanC")).canonicalFilePath());
}

void TestInstallLayouts::commandTakesTestsFromWhereItIsTyped()
{
    // A test named like an option lies in the folder the command is typed in, not in the
    // program's: taken as a test, the exam goes on to open its window, which fails here for
    // want of a display; taken as an option, it would be refused as unknown.
    const QString here = m_scratch.filePath(QStringLiteral("typed in here"));
    QVERIFY(QDir().mkpath(here));
    QFile test(here + QLatin1String("/-odd"));
    QVERIFY(test.open(QIODevice::WriteOnly));
    // An empty file is enough, as the exam is stopped by the missing display.
    test.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString exam = m_system + QLatin1String("/bin/quizzano-exam");

    // Neither the end nor the exit status is checked here, since Qt aborts a program that cannot
    // load its platform. The message tells how far the exam came.
    const ToolRun taken = runTool(exam, { QStringLiteral("-odd") }, environment, here);
    QVERIFY2(taken.output.contains(QLatin1String("connect to display"))
                 && !taken.output.contains(QLatin1String("unknown option")),
             qPrintable(taken.output));
    // The same word typed where no such file lies: only the current folder differs from the run
    // above, so it alone decides between test and option. This time the exam ends by itself with
    // status 2.
    const ToolRun refused = runTool(exam, { QStringLiteral("-odd") }, environment, m_system);
    QVERIFY(refused.finished);
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.output.startsWith("QuizzanE: unknown option \"-odd\""),
             qPrintable(refused.output));
}

// QImage works without a GUI application, so the icon checks do not need a display either.
QTEST_GUILESS_MAIN(TestInstallLayouts)
#include "tst_installlayouts.moc"
