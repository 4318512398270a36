/*
 * Registers the test file type for one user by writing files below the data home and running the
 * desktop's tools on them. registerFileType drives the work: it checks the folders, imports the
 * MIME package, writes the two desktop entries and the icon, and only then refreshes the entry
 * database and sets the default program. The results of the early steps decide which later ones
 * run. RegistrarTexts supplies names and command values as byte strings, so paths are converted on
 * the way in and out.
 */
#include "freedesktopregistrar.h"

#include "desktoptools.h"
#include "registrartexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using RegistrarTexts::Style;

// Uses the file system's encoding, the reverse of fromNative, so that a folder name with non-ASCII
// letters survives the trip through RegistrarTexts.
std::string nativeText(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

QString fromNative(const std::string &text)
{
    return QFile::decodeName(QByteArray::fromStdString(text));
}

// Replaces the file whole, so that a run that fails half-way never leaves a cut entry behind.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The bytes go to a temporary file that takes the target's name only in commit(). Each earlier
    // return drops it and leaves an existing target untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool readFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    // The isFile test turns away folders as well as missing paths. An empty file still reads
    // successfully, with empty bytes.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

// The tools are held by reference and must outlive the registrar.
FreedesktopRegistrar::FreedesktopRegistrar(const QString &installFolder,
                                           const FreedesktopPlaces &places, DesktopTools &tools)
    : m_installFolder(installFolder), m_places(places), m_tools(tools)
{ }

QString FreedesktopRegistrar::packageTarget() const
{
    return m_places.dataHome + QLatin1String("/mime/packages/")
        + fromNative(RegistrarTexts::scriptName(Style::Freedesktop));
}

QString FreedesktopRegistrar::examEntryPath() const
{
    return m_places.dataHome + QLatin1String("/applications/")
        + QLatin1String(RegistrarTexts::ExamEntryName);
}

QString FreedesktopRegistrar::composerEntryPath() const
{
    return m_places.dataHome + QLatin1String("/applications/")
        + QLatin1String(RegistrarTexts::ComposerEntryName);
}

QString FreedesktopRegistrar::iconTarget() const
{
    return m_places.dataHome + QLatin1String("/icons/hicolor/scalable/mimetypes/")
        + QLatin1String(RegistrarTexts::MimeIconName) + QLatin1String(".svg");
}

void FreedesktopRegistrar::registerFileType()
{
    // This comes before the first write, so a run stopped here changes nothing and keeps the
    // delivered package.
    if (m_installFolder.isEmpty() || m_places.dataHome.isEmpty()
        || !FreedesktopPlaces::isUsersOwn(m_places.dataHome))
        return;
    const std::string folder = nativeText(m_installFolder);

    // This is also false on a later run, once the delivered package has been deleted. The entries
    // are written regardless, so they follow the current install folder.
    const bool imported = importPackage();
    const bool examEntry
        = writeEntry(examEntryPath(), QStringLiteral(":/registrar/quizzano-exam.desktop.in"),
                     RegistrarTexts::openCommandValue(folder, Style::Freedesktop));
    const bool composerEntry
        = writeEntry(composerEntryPath(), QStringLiteral(":/registrar/quizzano-write.desktop.in"),
                     RegistrarTexts::editCommandValue(folder, Style::Freedesktop));
    installIcon();

    if (examEntry || composerEntry)
        m_tools.run(QStringLiteral("update-desktop-database"),
                    { QStringLiteral("-q"), m_places.dataHome + QLatin1String("/applications") });
    // The default goes into the config home's mimeapps.list.
    if (examEntry
        && (m_places.configHome.isEmpty() || FreedesktopPlaces::isUsersOwn(m_places.configHome)))
        m_tools.run(QStringLiteral("xdg-mime"),
                    { QStringLiteral("default"), QLatin1String(RegistrarTexts::ExamEntryName),
                      QLatin1String(RegistrarTexts::MimeType) });

    // Only an imported package is deleted: the delivered copy is the only one there is, and
    // keeping it lets the next run try again.
    if (imported)
        QFile::remove(fromNative(RegistrarTexts::scriptPath(folder, Style::Freedesktop)));
}

bool FreedesktopRegistrar::importPackage()
{
    QByteArray package;
    const std::string folder = nativeText(m_installFolder);
    if (!readFile(fromNative(RegistrarTexts::scriptPath(folder, Style::Freedesktop)), &package))
        return false;
    if (!writeFile(packageTarget(), package))
        return false;
    // The result is not used: once the package is copied it counts as imported, even where this
    // tool is not installed.
    m_tools.run(QStringLiteral("update-mime-database"),
                { m_places.dataHome + QLatin1String("/mime") });
    return true;
}

bool FreedesktopRegistrar::writeEntry(const QString &path, const QString &templateName,
                                      const std::string &execValue)
{
    QByteArray entry;
    if (!readFile(templateName, &entry))
        return false;
    // The value is escaped twice, first as an Exec argument by RegistrarTexts and here as an entry
    // string. A program path /opt/a$b/QuizzanE arrives quoted with \$ before the b and is written
    // with \\$.
    entry.replace("@EXEC@",
                  QByteArray::fromStdString(RegistrarTexts::desktopEntryValue(execValue)));
    return writeFile(path, entry);
}

void FreedesktopRegistrar::installIcon()
{
    // A missing or unreadable icon is skipped, and one installed earlier stays in place.
    QByteArray icon;
    const std::string folder = nativeText(m_installFolder);
    if (readFile(fromNative(RegistrarTexts::defaultIconValue(folder, Style::Freedesktop)), &icon))
        writeFile(iconTarget(), icon);
}
