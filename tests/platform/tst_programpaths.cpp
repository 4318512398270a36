/*
 * Checks the ProgramPaths helpers that build folder prefixes, unquote paths, assemble command text
 * and find the documents folder. Each _data function fills a table, and Qt Test runs the slot of
 * the same name once per row, fetching the columns by name. The path style is passed in, so
 * Windows rules are checked on other platforms too. Only the documents folder test touches the
 * environment, which it changes around a single call.
 */
#include "programpaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using ProgramPaths::Style;

class TestProgramPaths : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folderPrefix_data();
    void folderPrefix();
    void stripSurroundingQuotes_data();
    void stripSurroundingQuotes();
    void commandText_data();
    void commandText();
    void documentsFolder_data();
    void documentsFolder();
};

void TestProgramPaths::folderPrefix_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("prefix");

    // The style travels through the table as an int, and folderPrefix() casts it back.
    const int win = int(Style::Windows);
    // A root already ends in its separator and must not gain a second one, while C:\Tests below
    // does gain one.
    QTest::newRow("windows drive root") << "C:\\" << win << "C:\\";
    QTest::newRow("windows folder") << "C:\\Tests" << win << "C:\\Tests\\";
    QTest::newRow("windows folder with blanks")
        << "C:\\Program Files\\Tests" << win << "C:\\Program Files\\Tests\\";
#ifndef Q_OS_WIN
    const int native = int(Style::Native);
    QTest::newRow("root") << "/" << native << "/";
    QTest::newRow("folder") << "/srv/tests" << native << "/srv/tests/";
    QTest::newRow("folder given with separator") << "/srv/tests/" << native << "/srv/tests/";
    // Only the slash separates here, so the trailing backslash does not count and a slash is still
    // added.
    QTest::newRow("backslash is a file name character here") << "/srv/a\\" << native << "/srv/a\\/";
#endif
}

void TestProgramPaths::folderPrefix()
{
    QFETCH(QString, folder);
    QFETCH(int, style);
    QFETCH(QString, prefix);
    QCOMPARE(ProgramPaths::folderPrefix(folder, Style(style)), prefix);
}

void TestProgramPaths::stripSurroundingQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");

    QTest::newRow("quoted") << "\"C:\\Tests\\My test.tst\""
                            << "C:\\Tests\\My test.tst";
    QTest::newRow("unquoted") << "C:\\Tests\\My test.tst"
                              << "C:\\Tests\\My test.tst";
    // A missing closing quote still costs the last character.
    QTest::newRow("opening quote only") << "\"/tmp/a.tst"
                                        << "/tmp/a.ts";
    // The one character is both the first and the last of the text, the shortest input that begins
    // with a quote.
    QTest::newRow("single quote character") << "\""
                                            << "";
    QTest::newRow("empty") << ""
                           << "";
    // The text neither begins nor ends with a quote, so nothing is removed.
    QTest::newRow("quote inside is kept") << "/tmp/say \"hi\".tst"
                                          << "/tmp/say \"hi\".tst";
}

void TestProgramPaths::stripSurroundingQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(ProgramPaths::stripSurroundingQuotes(text), path);
}

void TestProgramPaths::commandText_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("text");

    QTest::newRow("drive root") << "C:\\"
                                << "C:\\a.tst"
                                << "\"C:\\QuizzanE.exe\" \"C:\\a.tst\"";
    QTest::newRow("blanks") << "D:\\My Exams"
                            << "D:\\My Exams\\Unit 1.tst"
                            << "\"D:\\My Exams\\QuizzanE.exe\" \"D:\\My Exams\\Unit 1.tst\"";
}

void TestProgramPaths::commandText()
{
    QFETCH(QString, folder);
    QFETCH(QString, argument);
    QFETCH(QString, text);
    // The program name is given bare; the expected texts show the .exe that the Windows style
    // adds.
    const ProgramPaths::Command command{ ProgramPaths::siblingProgram(
                                             folder, QStringLiteral("QuizzanE"), Style::Windows),
                                         { argument } };
    QCOMPARE(command.text(), text);
}

// A file chooser is never sent to a documents folder that is not there: it would begin in
// the working folder, which in an installed system is the program's, where nobody can write.
void TestProgramPaths::documentsFolder_data()
{
    QTest::addColumn<bool>("documentsExists");
    // Given relative to the temporary home, whose path is known only once the test runs.
    QTest::addColumn<QString>("expected");

    QTest::newRow("documents folder there") << true << "Documents";
    QTest::newRow("no documents folder") << false << "";
}

void TestProgramPaths::documentsFolder()
{
    QFETCH(bool, documentsExists);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    // QSKIP leaves the function, so the environment is not touched on Windows.
    QSKIP("the documents folder of Windows is not taken from HOME");
#endif

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // No user-dirs.dirs in the empty configuration folder: the documents are ~/Documents.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    if (documentsExists)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString folder = ProgramPaths::documentsFolder();
    // Put back before the comparison, because a failing QCOMPARE returns at once and later tests
    // share this environment.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // Cleaning both sides keeps a trailing or doubled separator from counting as a difference.
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(home.filePath(expected)));
}

QTEST_GUILESS_MAIN(TestProgramPaths)
#include "tst_programpaths.moc"
