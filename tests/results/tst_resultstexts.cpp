// Why a result cannot be recorded, in German and French: the reasons the exam shows in its
// message and quizzano prints, each naming what went wrong.
#include "appenderrow.h"
#include "resultsfile.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Provokes three refusals of ResultsFile and compares the error text of each, letter for letter,
// with its German or French wording. A data row gives the language, a key for the situation to set
// up and the expected reason. The test loads the translations, builds that situation in a fresh
// temporary folder and makes one comparison at the end for all three branches.
class TestResultsTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reasons_data();
    void reasons();
};

void TestResultsTexts::reasons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("de, created twice") << "de"
                                       << "exists"
                                       << "die Datei ist bereits vorhanden";
    QTest::newRow("de, no folder") << "de"
                                   << "no folder"
                                   << "der Ordner %1 ist nicht vorhanden";
    QTest::newRow("de, not a results file")
        << "de"
        << "other file"
        << "die Datei ist keine Ergebnisdatei (ihre erste Zeile ist nicht die Kopfzeile einer "
           "solchen)";
    QTest::newRow("fr, created twice") << "fr"
                                       << "exists"
                                       << "il existe déjà";
    QTest::newRow("fr, no folder") << "fr"
                                   << "no folder"
                                   << "le dossier %1 n'existe pas";
    QTest::newRow("fr, not a results file")
        << "fr"
        << "other file"
        << "ce n'est pas un fichier de résultats (sa première ligne n'en est pas l'en-tête)";
}

void TestResultsTexts::reasons()
{
    QFETCH(QString, language);
    QFETCH(QString, what);
    QFETCH(QString, reason);
    // Stays in scope to the end of the function, so the error is both made and compared while the
    // translations exist.
    const Translations translations(language, { QStringLiteral("shared") });
    // Stops here if the texts did not load, instead of failing later with a puzzling difference in
    // wording.
    QVERIFY(!translations.missing().contains(QStringLiteral("shared")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    if (what == QLatin1String("exists")) {
        ResultsFile file(dir.filePath(QStringLiteral("t.tst.results.csv")));
        // This first creation has to succeed, or the refusal of the second would not prove that
        // the existing file caused it.
        QVERIFY2(file.create(3, &error), qPrintable(error));
        QVERIFY(!file.create(3, &error));
    } else if (what == QLatin1String("no folder")) {
        const QString missing = dir.filePath(QStringLiteral("gone"));
        // The reason names the folder, not the file in it, and with the platform's own separators.
        reason = reason.arg(QDir::toNativeSeparators(missing));
        QVERIFY(!ResultsFile(missing + QStringLiteral("/t.tst.results.csv"))
                     .append(helperRow(1, 1), &error));
    } else {
        const QString path = dir.filePath(QStringLiteral("notes.csv"));
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("Dear diary,\n");
        other.close();
        QVERIFY(!ResultsFile(path).append(helperRow(1, 1), &error));
    }
    QCOMPARE(error, reason);
}

QTEST_MAIN(TestResultsTexts)
#include "tst_resultstexts.moc"
