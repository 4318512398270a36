#pragma once

// Running the desktop's own tools against an installed tree, with a home and data folders of
// the test's own, so that nothing of the machine's or the user's settings takes part.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

// A header record whose signature field holds the signature text; the rest is zero bytes.
inline QByteArray signedHeader()
{
    QByteArray record(1170, '\0');
    record.replace(562, 21, "Orbel&Tavin QuizCraft");
    return record;
}

// Every file under folder, by its path relative to folder.
inline QSet<QString> filesUnder(const QString &folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

// The set as sorted lines, for a comparison that shows what differs.
inline QString sorted(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char('\n'));
}

struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output and error together, without the last line break
};

inline ToolRun runTool(const QString &program, const QStringList &arguments,
                       const QProcessEnvironment &environment
                       = QProcessEnvironment::systemEnvironment(),
                       const QString &workingFolder = QString(), int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    ToolRun run;
    run.finished
        = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return run;
}

inline bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// A desktop that reads its data from dataDirs only, with an empty home under scratch.
inline QProcessEnvironment scratchDesktop(const QString &scratch, const QString &dataDirs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch + QLatin1String("/home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch + QLatin1String("/home/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch + QLatin1String("/home/config"));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch + QLatin1String("/etc-xdg"));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    // xdg-mime asks the running desktop's own tool when it knows the desktop.
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    environment.remove(QStringLiteral("DESKTOP_SESSION"));
    environment.remove(QStringLiteral("KDE_FULL_SESSION"));
    environment.remove(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
    QDir().mkpath(scratch + QLatin1String("/home/data"));
    QDir().mkpath(scratch + QLatin1String("/home/config"));
    return environment;
}

// Every desktop entry in applications passes desktop-file-validate without a remark.
inline void checkEntriesValidate(const QString &applications)
{
    const QStringList entries
        = QDir(applications).entryList({ QStringLiteral("*.desktop") }, QDir::Files);
    QCOMPARE(entries, QStringList({ "quizzano-exam.desktop", "quizzano-write.desktop" }));
    for (const QString &entry : entries) {
        const ToolRun run = runTool(QStringLiteral("desktop-file-validate"),
                                    { QDir(applications).filePath(entry) });
        QVERIFY2(run.finished && run.exitCode == 0 && run.output.isEmpty(),
                 qPrintable(entry + QLatin1String(": ") + run.output));
    }
}

// The desktop of environment takes a .tst file, and a test without the extension, for a
// Quizzano test and opens it with the exam.
// What the package manager's triggers do after an install: the MIME and desktop databases
// of share built anew.
inline void runInstallTriggers(const QString &share)
{
    const ToolRun mime
        = runTool(QStringLiteral("update-mime-database"), { share + QLatin1String("/mime") });
    QVERIFY2(mime.finished && mime.exitCode == 0, qPrintable(mime.output));
    const ToolRun entries = runTool(QStringLiteral("update-desktop-database"),
                                    { share + QLatin1String("/applications") });
    QVERIFY2(entries.finished && entries.exitCode == 0, qPrintable(entries.output));
}

inline void checkDesktopKnowsTests(const QProcessEnvironment &environment, const QString &scratch,
                                   const QByteArray &testBytes)
{
    for (const char *name : { "Unit 1.tst", "renamed test" }) {
        const QString path = scratch + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testBytes);
        file.close();
        const ToolRun type
            = runTool(QStringLiteral("xdg-mime"),
                      { QStringLiteral("query"), QStringLiteral("filetype"), path }, environment);
        QVERIFY2(type.finished, name);
        QCOMPARE(type.output, QStringLiteral("application/x-quizzano-test"));
    }
    const ToolRun opener = runTool(QStringLiteral("xdg-mime"),
                                   { QStringLiteral("query"), QStringLiteral("default"),
                                     QStringLiteral("application/x-quizzano-test") },
                                   environment);
    QVERIFY(opener.finished);
    QCOMPARE(opener.output, QStringLiteral("quizzano-exam.desktop"));
}

// The languages the programs speak besides English: those their catalogues are translated
// into, by the names of translations/CATALOGUE_LANGUAGE.ts.
inline QStringList catalogueLanguages()
{
    QStringList languages;
    const QDir translations(qEnvironmentVariable("QUIZZANO_SOURCE_DIR")
                            + QLatin1String("/translations"));
    for (const QString &file : translations.entryList({ QStringLiteral("*_*.ts") }, QDir::Files)) {
        const QString language = file.section(QLatin1Char('_'), 1).chopped(3);
        if (!languages.contains(language))
            languages.append(language);
    }
    languages.sort();
    return languages;
}

namespace DesktopTexts {

// A desktop entry: in every group, GenericName, Comment and Keywords, and an action's Name,
// need a Key[language] with a value; the entry's own Name is the program's name and has none.
inline QStringList entryFaults(const QByteArray &text, const QString &language)
{
    QStringList faults;
    QByteArray group;
    QSet<QByteArray> english;
    QSet<QByteArray> translated;
    bool nameTranslated = false;
    const auto endGroup = [&] {
        const bool entry = group == "Desktop Entry";
        for (const QByteArray &key : english) {
            if ((key != "Name" || !entry) && !translated.contains(key))
                faults.append(QStringLiteral("[%1] %2 has no %2[%3]")
                                  .arg(QString::fromUtf8(group), QString::fromUtf8(key), language));
        }
        if (entry && nameTranslated)
            faults.append(
                QStringLiteral("[Desktop Entry] Name, the program's name, is translated"));
        english.clear();
        translated.clear();
        nameTranslated = false;
    };
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith('[')) {
            endGroup();
            group = line.mid(1, line.indexOf(']') - 1);
            continue;
        }
        const int equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const bool hasValue = !line.mid(equals + 1).trimmed().isEmpty();
        const QByteArray base = key.contains('[') ? key.left(key.indexOf('[')) : key;
        if (base != "Name" && base != "GenericName" && base != "Comment" && base != "Keywords")
            continue;
        if (key == base) {
            if (hasValue)
                english.insert(base);
        } else {
            nameTranslated = nameTranslated || base == "Name";
            if (hasValue && key == base + '[' + language.toUtf8() + ']')
                translated.insert(base);
        }
    }
    endGroup();
    return faults;
}

// A shared-mime-info package or an AppStream file: every comment, summary, paragraph and list
// entry has as many xml:lang="language" siblings of its name as there are English ones, and a
// list of keywords has some in the language; the component's name has none.
inline QStringList xmlFaults(const QByteArray &text, const QString &language)
{
    QStringList faults;
    struct Count
    {
        int english = 0;
        int translated = 0;
    };
    QMap<QString, Count> counts; // by the element's path from the root
    QStringList path;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            path.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        path.append(xml.name().toString());
        const QString where = path.join(QLatin1Char('/'));
        static const QStringList Translated{ "comment", "summary", "p", "li", "keyword" };
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (where == QLatin1String("component/name") && !lang.isEmpty())
            faults.append(
                QStringLiteral("%1, the program's name, is translated (%2)").arg(where, lang));
        if (!Translated.contains(path.last()))
            continue;
        if (lang.isEmpty())
            ++counts[where].english;
        else if (lang == language)
            ++counts[where].translated;
    }
    if (xml.hasError())
        faults.append(QStringLiteral("not well-formed: %1").arg(xml.errorString()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const bool keywords = it.key().endsWith(QLatin1String("/keyword"));
        if (keywords ? it->english > 0 && it->translated == 0 : it->english != it->translated)
            faults.append(QStringLiteral("%1: %2 in English, %3 in %4")
                              .arg(it.key())
                              .arg(it->english)
                              .arg(it->translated)
                              .arg(language));
    }
    return faults;
}

} // namespace DesktopTexts

// What of the texts a person reads in the desktop entry, MIME package or AppStream file at
// path lacks its translation into language, each fault named with the file.
inline QStringList translationFaults(const QString &path, const QString &language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { path + QLatin1String(": cannot be read") };
    const QByteArray text = file.readAll();
    const QStringList faults = path.endsWith(QLatin1String(".desktop"))
        ? DesktopTexts::entryFaults(text, language)
        : DesktopTexts::xmlFaults(text, language);
    QStringList named;
    for (const QString &fault : faults)
        named.append(QFileInfo(path).fileName() + QLatin1String(": ") + fault);
    return named;
}
