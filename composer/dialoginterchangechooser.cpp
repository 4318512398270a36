#include "dialoginterchangechooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

struct FileType
{
    const char *filter;
    const char *suffix;
    Interchange::Format format;
};

const FileType ExportTypes[] = {
    { "QTI 2.1 package (*.zip)", "zip", Interchange::Format::Qti },
    { "Moodle XML (*.xml)", "xml", Interchange::Format::MoodleXml },
    { "GIFT (*.gift)", "gift", Interchange::Format::Gift },
    { "Aiken (*.txt)", "txt", Interchange::Format::Aiken },
};

} // namespace

std::optional<QString> DialogInterchangeChooser::chooseImport(QWidget *parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Import Questions"), QString(),
        QStringLiteral(
            "Moodle XML, GIFT, Aiken or QTI 2.1 (*.xml *.gift *.txt *.zip);;All files (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<InterchangeChooser::ExportTarget>
DialogInterchangeChooser::chooseExport(QWidget *parent)
{
    QStringList filters;
    for (const FileType &type : ExportTypes)
        filters.append(QString::fromLatin1(type.filter));
    QString chosenFilter = filters.first();
    const QString path
        = QFileDialog::getSaveFileName(parent, QStringLiteral("Export Test"), QString(),
                                       filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty())
        return std::nullopt;
    return targetFor(path, chosenFilter);
}

InterchangeChooser::ExportTarget DialogInterchangeChooser::targetFor(const QString &path,
                                                                     const QString &chosenFilter)
{
    // A name that ends in one of the formats' extensions is written in that format, whatever
    // type the dialog still shows: "notes.gift" is never a zip.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const FileType *type = &ExportTypes[0];
    for (const FileType &t : ExportTypes) {
        if (chosenFilter == QLatin1String(t.filter))
            type = &t;
    }
    for (const FileType &t : ExportTypes) {
        if (suffix == QLatin1String(t.suffix))
            return ExportTarget{ path, t.format };
    }
    if (suffix.isEmpty())
        return ExportTarget{ path + u'.' + QString::fromLatin1(type->suffix), type->format };
    return ExportTarget{ path, type->format };
}
