/*
 * Checks the choice of an interface language, the translation of help pages and the set of
 * compiled languages. The page tests all work on one constant HTML page. A table-backed translator
 * is installed on the application just around the call under test, so its German texts do not
 * reach the later tests, which expect the source text back. The last test compares the build with
 * the source tree and needs QUIZZANO_SOURCE_DIR in the environment.
 */
#include "helppages.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

namespace {

// Translates the messages of one context from a table.
class TableTranslator : public QTranslator
{
public:
    // The context is kept as a pointer, not copied, so it has to outlive the translator; a string
    // literal does.
    TableTranslator(const char *context, QHash<QString, QString> table)
        : m_context(context), m_table(std::move(table))
    { }
    // No .qm data is loaded, so the base class would report an empty translator, and
    // installTranslator does not count such a one as installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that nothing was found here; the lookup then goes on and ends
        // with the source text.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        // The whole source text is the key, so it must match to the last blank. A missing key
        // gives a null string, the same "not found" as above.
        return m_table.value(QString::fromUtf8(source));
    }

private:
    const char *m_context;
    QHash<QString, QString> m_table;
};

// Holds the cases that matter to the page functions: runs of blanks and a line break inside a
// block, an attribute, inline markup, a paragraph nested in a list item, an empty paragraph and
// preformatted text.
const QString Page
    = QStringLiteral("<html><head><title>Taking a test</title></head>\n<body>\n"
                     "<h1>Taking   a test</h1>\n"
                     "<p class=\"x\">Click the <b>letter</b> of an\n   answer.</p>\n"
                     "<table><tr><td>Ctrl+N</td><td>Open another test</td></tr></table>\n"
                     "<ul><li><p>An item with a paragraph</p></li></ul>\n"
                     "<p></p><pre>kept\n  as is</pre>\n</body></html>\n");

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void chooseLanguage_data();
    void chooseLanguage();
    void pageTexts();
    void pageTranslated();
    void pageWithoutTranslationsIsUnchanged();
    void englishInstallsNothing();
    void compiledLanguagesAreThoseWritten();
};

// An empty result stands for English, which needs no translation.
void TestTranslations::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German desktop") << QStringList{ "de-DE" } << "de";
    QTest::newRow("Austrian German") << QStringList{ "de-AT", "de" } << "de";
    QTest::newRow("French, as LANG spells it") << QStringList{ "fr_FR.UTF-8" } << "fr";
    QTest::newRow("with a modifier") << QStringList{ "fr_BE@euro" } << "fr";
    // English in first place ends the search, although German is available and comes next.
    QTest::newRow("English") << QStringList{ "en-GB", "de-DE" } << "";
    QTest::newRow("C locale") << QStringList{ "C" } << "";
    QTest::newRow("POSIX") << QStringList{ "POSIX" } << "";
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("untranslated first, then French") << QStringList{ "es-ES", "fr-FR" } << "fr";
    // Spanish is not available and is passed over; en-US then ends the search before "de" is
    // reached.
    QTest::newRow("untranslated first, then English")
        << QStringList{ "es-ES", "en-US", "de" } << "";
    QTest::newRow("untranslated only") << QStringList{ "es-ES", "it" } << "";
    QTest::newRow("upper case") << QStringList{ "DE" } << "de";
}

void TestTranslations::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    const QStringList available{ "de", "fr" };
    QCOMPARE(Translations::chooseLanguage(uiLanguages, available), chosen);
}

// Texts come in page order with white space folded and inline tags kept. Title and heading give
// the same text twice, so repeats are not merged; the empty paragraph and the pre block give none.
void TestTranslations::pageTexts()
{
    QCOMPARE(
        HelpPages::texts(Page),
        (QStringList{ "Taking a test", "Taking a test", "Click the <b>letter</b> of an answer.",
                      "Ctrl+N", "Open another test", "<p>An item with a paragraph</p>" }));
}

void TestTranslations::pageTranslated()
{
    TableTranslator german("exam.html",
                           { { "Taking a test", "Einen Test ablegen" },
                             { "Click the <b>letter</b> of an answer.",
                               "Klicken Sie auf den <b>Buchstaben</b> einer Antwort." },
                             { "Open another test", "Einen anderen Test öffnen" } });
    QCoreApplication::installTranslator(&german);
    // The table lacks "Ctrl+N" and the list item on purpose, to show that single texts may stay
    // untranslated.
    const QString page = HelpPages::translated(Page, QStringLiteral("exam.html"));
    QCoreApplication::removeTranslator(&german);

    QVERIFY2(page.contains("<title>Einen Test ablegen</title>"), qPrintable(page));
    QVERIFY(page.contains("<h1>Einen Test ablegen</h1>"));
    QVERIFY(
        page.contains("<p class=\"x\">Klicken Sie auf den <b>Buchstaben</b> einer Antwort.</p>"));
    QVERIFY(page.contains("<td>Einen anderen Test öffnen</td>"));
    // What has no translation, and what is no block, stands as written.
    QVERIFY(page.contains("<td>Ctrl+N</td>"));
    QVERIFY(page.contains("<pre>kept\n  as is</pre>"));
    QVERIFY(page.endsWith("</body></html>\n"));
    // Another page's context translates nothing here.
    QCoreApplication::installTranslator(&german);
    const QString other = HelpPages::translated(Page, QStringLiteral("composer.html"));
    QCoreApplication::removeTranslator(&german);
    // The comparison is exact: even the three blanks in "Taking   a test" survive, so an
    // untranslated block is left as written and not replaced by its folded text.
    QCOMPARE(other, Page);
}

void TestTranslations::pageWithoutTranslationsIsUnchanged()
{
    QCOMPARE(HelpPages::translated(Page, QStringLiteral("exam.html")), Page);
}

void TestTranslations::englishInstallsNothing()
{
    // The empty language is what chooseLanguage returns for English. No catalogue may be reported
    // missing for it.
    const Translations english(QString(), { QStringLiteral("shared") });
    QVERIFY(english.language().isEmpty());
    QVERIFY(english.missing().isEmpty());
    QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"), QStringLiteral("Cancel"));
}

// The window tests run through the compiled languages: a language written in translations/
// but missing from the build would go untested.
void TestTranslations::compiledLanguagesAreThoseWritten()
{
    const QDir folder(qEnvironmentVariable("QUIZZANO_SOURCE_DIR")
                      + QStringLiteral("/translations"));
    QStringList written;
    for (const QString &file : folder.entryList({ QStringLiteral("shared_*.ts") }))
        written.append(file.section(QLatin1Char('_'), -1).chopped(3));
    written.sort();
    // Without this, a wrong folder and a build without languages would compare as two equal empty
    // lists.
    QVERIFY(!written.isEmpty());
    QCOMPARE(Translations::availableLanguages(), written);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
