/*
 * Checks the texts that RegistrarTexts builds from an install folder, comparing them byte for byte
 * with literals written out in tables. Each test slot has a _data partner that Qt Test calls
 * first; the slot then runs once per row and fetches the columns by name. The first two pairs take
 * a folder through the prefix, command, icon and script texts, once in the Windows style and once
 * in the Freedesktop style. The third pair covers the further escaping a finished value needs
 * before it is written into a desktop entry. No files or registry are touched.
 */
#include "registrartexts.h"

#include <QTest>

using RegistrarTexts::Style;

namespace {

// Copies the bytes without decoding them, so non-ASCII paths are compared exactly, and gives
// QCOMPARE a type it can print when a row fails.
QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

class TestRegistrarTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsTexts_data();
    void windowsTexts();
    void freedesktopTexts_data();
    void freedesktopTexts();
    void desktopEntryValue_data();
    void desktopEntryValue();
};

void TestRegistrarTexts::windowsTexts_data()
{
    // quotedPrefix holds an opening quote only; the closing one comes after the program name in
    // the commands. The icon and script columns are plain paths without quotes.
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("quotedPrefix");
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QByteArray>("script");

    QTest::newRow("drive root") << QByteArray("C:\\") << QByteArray("\"C:\\")
                                << QByteArray("regedit.exe /s \"C:\\Quizzano.reg\"")
                                << QByteArray("\"C:\\QuizzanE.exe\" \"%1\"")
                                << QByteArray("\"C:\\QuizzanC.exe\" \"%1\"")
                                << QByteArray("C:\\QuizzanE.exe,0")
                                << QByteArray("C:\\Quizzano.reg");
    // A folder without a final backslash gains one before the file name. The blanks are why both
    // commands quote the program path; "%1" has its own quotes so that a test file's path with
    // blanks stays one argument.
    QTest::newRow("blanks") << QByteArray("C:\\Program Files\\Tests")
                            << QByteArray("\"C:\\Program Files\\Tests\\")
                            << QByteArray(
                                   "regedit.exe /s \"C:\\Program Files\\Tests\\Quizzano.reg\"")
                            << QByteArray("\"C:\\Program Files\\Tests\\QuizzanE.exe\" \"%1\"")
                            << QByteArray("\"C:\\Program Files\\Tests\\QuizzanC.exe\" \"%1\"")
                            << QByteArray("C:\\Program Files\\Tests\\QuizzanE.exe,0")
                            << QByteArray("C:\\Program Files\\Tests\\Quizzano.reg");
    // Several levels deep, the separators inside the path stay as they are and a single one is
    // added at the end.
    QTest::newRow("deeper folder")
        << QByteArray("D:\\Schools\\North\\Exams\\2024")
        << QByteArray("\"D:\\Schools\\North\\Exams\\2024\\")
        << QByteArray("regedit.exe /s \"D:\\Schools\\North\\Exams\\2024\\Quizzano.reg\"")
        << QByteArray("\"D:\\Schools\\North\\Exams\\2024\\QuizzanE.exe\" \"%1\"")
        << QByteArray("\"D:\\Schools\\North\\Exams\\2024\\QuizzanC.exe\" \"%1\"")
        << QByteArray("D:\\Schools\\North\\Exams\\2024\\QuizzanE.exe,0")
        << QByteArray("D:\\Schools\\North\\Exams\\2024\\Quizzano.reg");
    // The opening quote of a folder text that has one is kept, not doubled.
    QTest::newRow("folder already quoted")
        << QByteArray("\"C:\\Program Files\\Tests") << QByteArray("\"C:\\Program Files\\Tests\\")
        << QByteArray("regedit.exe /s \"C:\\Program Files\\Tests\\Quizzano.reg\"")
        << QByteArray("\"C:\\Program Files\\Tests\\QuizzanE.exe\" \"%1\"")
        << QByteArray("\"C:\\Program Files\\Tests\\QuizzanC.exe\" \"%1\"")
        << QByteArray("C:\\Program Files\\Tests\\QuizzanE.exe,0")
        << QByteArray("C:\\Program Files\\Tests\\Quizzano.reg");
    // Four characters with the quote, and still a drive root: no doubled backslash.
    QTest::newRow("drive root already quoted")
        << QByteArray("\"C:\\") << QByteArray("\"C:\\")
        << QByteArray("regedit.exe /s \"C:\\Quizzano.reg\"")
        << QByteArray("\"C:\\QuizzanE.exe\" \"%1\"") << QByteArray("\"C:\\QuizzanC.exe\" \"%1\"")
        << QByteArray("C:\\QuizzanE.exe,0") << QByteArray("C:\\Quizzano.reg");
}

void TestRegistrarTexts::windowsTexts()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, quotedPrefix);
    QFETCH(QByteArray, editor);
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, edit);
    QFETCH(QByteArray, icon);
    QFETCH(QByteArray, script);

    const std::string install = folder.toStdString();
    QCOMPARE(bytes(RegistrarTexts::quotedFolderPrefix(install, Style::Windows)), quotedPrefix);
    QCOMPARE(bytes(RegistrarTexts::plainFolderPrefix(install, Style::Windows)),
             quotedPrefix.mid(1));
    // This call takes no Style: the regedit command is checked for Windows only, and the
    // Freedesktop table has no such column.
    QCOMPARE(bytes(RegistrarTexts::editorCommand(install)), editor);
    QCOMPARE(bytes(RegistrarTexts::openCommandValue(install, Style::Windows)), open);
    QCOMPARE(bytes(RegistrarTexts::editCommandValue(install, Style::Windows)), edit);
    QCOMPARE(bytes(RegistrarTexts::defaultIconValue(install, Style::Windows)), icon);
    QCOMPARE(bytes(RegistrarTexts::scriptPath(install, Style::Windows)), script);
}

void TestRegistrarTexts::freedesktopTexts_data()
{
    // The quoted prefix has its opening quote in each row, even where the finished command needs
    // no quotes. Whether open and edit are quoted is therefore a separate decision from the
    // prefix. %f is the Exec field code that a launcher replaces with the file to open.
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("quotedPrefix");
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QByteArray>("script");

    // A program path of letters, digits and / - _ . needs no quotes, which the plain xdg-open
    // cannot read; one other character and the whole path is quoted.
    QTest::newRow("root") << QByteArray("/") << QByteArray("\"/") << QByteArray("/QuizzanE %f")
                          << QByteArray("/QuizzanC %f")
                          << QByteArray("/application-x-quizzano-test.svg")
                          << QByteArray("/quizzano-test.xml");
    // One blank is enough to quote the program path. %f stays outside the quotes, because the
    // desktop entry specification does not allow field codes inside a quoted argument. The icon
    // and script paths keep their blanks unquoted.
    QTest::newRow("blanks") << QByteArray("/opt/Program Files/Tests")
                            << QByteArray("\"/opt/Program Files/Tests/")
                            << QByteArray("\"/opt/Program Files/Tests/QuizzanE\" %f")
                            << QByteArray("\"/opt/Program Files/Tests/QuizzanC\" %f")
                            << QByteArray(
                                   "/opt/Program Files/Tests/application-x-quizzano-test.svg")
                            << QByteArray("/opt/Program Files/Tests/quizzano-test.xml");
    QTest::newRow("deeper folder")
        << QByteArray("/home/ann/school/north/exams/2024")
        << QByteArray("\"/home/ann/school/north/exams/2024/")
        << QByteArray("/home/ann/school/north/exams/2024/QuizzanE %f")
        << QByteArray("/home/ann/school/north/exams/2024/QuizzanC %f")
        << QByteArray("/home/ann/school/north/exams/2024/application-x-quizzano-test.svg")
        << QByteArray("/home/ann/school/north/exams/2024/quizzano-test.xml");
    // Holds both ends of each allowed range (A, Z, a, z, 0, 9) as well as the hyphen, underscore
    // and dot, so a range that stops one character short shows up as unexpected quotes.
    QTest::newRow("every character that needs no quotes")
        << QByteArray("/opt/Quiz-2024_v1.2/AZaz09") << QByteArray("\"/opt/Quiz-2024_v1.2/AZaz09/")
        << QByteArray("/opt/Quiz-2024_v1.2/AZaz09/QuizzanE %f")
        << QByteArray("/opt/Quiz-2024_v1.2/AZaz09/QuizzanC %f")
        << QByteArray("/opt/Quiz-2024_v1.2/AZaz09/application-x-quizzano-test.svg")
        << QByteArray("/opt/Quiz-2024_v1.2/AZaz09/quizzano-test.xml");
    // Each odd character gets its own row, so a failure names the one that was let through. The
    // last is a single accented letter in UTF-8, two bytes that both lie outside ASCII; a letter
    // test that depends on the locale could wrongly accept them.
    for (const char *odd : { "+", "~", "=", ",", "\xC3\xA9" }) {
        // For "+" the folder is /opt/a+b, and the expected open command is "/opt/a+b/QuizzanE" %f
        // with the quotes included.
        const QByteArray folder = QByteArray("/opt/a") + odd + "b";
        QTest::addRow("one character that needs quotes: %s", odd)
            << folder << "\"" + folder + "/"
            << "\"" + folder + "/QuizzanE\" %f"
            << "\"" + folder + "/QuizzanC\" %f" << folder + "/application-x-quizzano-test.svg"
            << folder + "/quizzano-test.xml";
    }
    // Here a double quote is part of a file name: it stays in the path and is escaped in Exec.
    QTest::newRow("folder starting with a double quote")
        << QByteArray("\"quiz") << QByteArray("\"\"quiz/") << QByteArray("\"\\\"quiz/QuizzanE\" %f")
        << QByteArray("\"\\\"quiz/QuizzanC\" %f")
        << QByteArray("\"quiz/application-x-quizzano-test.svg")
        << QByteArray("\"quiz/quizzano-test.xml");
    // Inside the Exec quotes " ` $ \ are escaped and % is doubled; the rest is literal.
    QTest::newRow("shell characters")
        << QByteArray("/srv/it's \"x\" $HOME `id` a\\b 100%; &|*")
        << QByteArray("\"/srv/it's \"x\" $HOME `id` a\\b 100%; &|*/")
        << QByteArray("\"/srv/it's \\\"x\\\" \\$HOME \\`id\\` a\\\\b 100%%; &|*/QuizzanE\" %f")
        << QByteArray("\"/srv/it's \\\"x\\\" \\$HOME \\`id\\` a\\\\b 100%%; &|*/QuizzanC\" %f")
        << QByteArray("/srv/it's \"x\" $HOME `id` a\\b 100%; &|*/application-x-quizzano-test.svg")
        << QByteArray("/srv/it's \"x\" $HOME `id` a\\b 100%; &|*/quizzano-test.xml");
    // A slash that is already there is not doubled: /opt/quizzano/ must give the same texts as
    // /opt/quizzano would.
    QTest::newRow("folder given with its separator")
        << QByteArray("/opt/quizzano/") << QByteArray("\"/opt/quizzano/")
        << QByteArray("/opt/quizzano/QuizzanE %f") << QByteArray("/opt/quizzano/QuizzanC %f")
        << QByteArray("/opt/quizzano/application-x-quizzano-test.svg")
        << QByteArray("/opt/quizzano/quizzano-test.xml");
}

void TestRegistrarTexts::freedesktopTexts()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, quotedPrefix);
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, edit);
    QFETCH(QByteArray, icon);
    QFETCH(QByteArray, script);

    const std::string install = folder.toStdString();
    QCOMPARE(bytes(RegistrarTexts::quotedFolderPrefix(install, Style::Freedesktop)), quotedPrefix);
    // mid(1) takes off only the quote that the prefix added. For the folder "quiz the quoted
    // prefix is ""quiz/ and the plain one must still be "quiz/, since that quote belongs to the
    // name; the Windows style drops it instead.
    QCOMPARE(bytes(RegistrarTexts::plainFolderPrefix(install, Style::Freedesktop)),
             quotedPrefix.mid(1));
    QCOMPARE(bytes(RegistrarTexts::openCommandValue(install, Style::Freedesktop)), open);
    QCOMPARE(bytes(RegistrarTexts::editCommandValue(install, Style::Freedesktop)), edit);
    QCOMPARE(bytes(RegistrarTexts::defaultIconValue(install, Style::Freedesktop)), icon);
    QCOMPARE(bytes(RegistrarTexts::scriptPath(install, Style::Freedesktop)), script);
}

void TestRegistrarTexts::desktopEntryValue_data()
{
    // value is a command as openCommandValue returns it, with the Exec quoting already done;
    // written is the same command as it must stand in the file. The two layers of escaping are
    // kept apart, and this one must be applied last and once.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("written");

    // Quotes, blanks and %f mean nothing to this layer and pass through unchanged.
    QTest::newRow("plain") << QByteArray("\"/opt/a b/QuizzanE\" %f")
                           << QByteArray("\"/opt/a b/QuizzanE\" %f");
    // An escaped backslash inside the Exec quotes is four backslashes in the file.
    QTest::newRow("backslash") << QByteArray("\"/srv/a\\\\b/QuizzanE\" %f")
                               << QByteArray("\"/srv/a\\\\\\\\b/QuizzanE\" %f");
    // The input holds real control characters, and each becomes a backslash and a letter. A raw
    // line break would end the entry's line early and leave the rest of the command as a line of
    // its own.
    QTest::newRow("line break, tab, carriage return")
        << QByteArray("\"/srv/a\nb\tc\rd/QuizzanE\" %f")
        << QByteArray("\"/srv/a\\nb\\tc\\rd/QuizzanE\" %f");
}

void TestRegistrarTexts::desktopEntryValue()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, written);
    QCOMPARE(bytes(RegistrarTexts::desktopEntryValue(value.toStdString())), written);
}

// The appless main creates no application object; these tests only compare strings and need no
// event loop.
QTEST_APPLESS_MAIN(TestRegistrarTexts)
#include "tst_registrartexts.moc"
