/*
 * Runs Qt's file dialog to pick a file to import, or a path and a format to export. One table of
 * export types supplies the dialog's filters and also settles the format in targetFor, which
 * matches the chosen filter against the same translated texts. A cancelled dialog and an empty
 * selection both come back as nullopt.
 */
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

// The first row is the type the export dialog starts with, and also the fallback when the chosen
// filter matches no row. The texts are only marked for translation here; filterText looks them up
// at run time.
const FileType ExportTypes[] = {
    { QT_TRANSLATE_NOOP("DialogInterchangeChooser", "QTI 2.1 package (*.zip)"), "zip",
      Interchange::Format::Qti },
    { QT_TRANSLATE_NOOP("DialogInterchangeChooser", "Moodle XML (*.xml)"), "xml",
      Interchange::Format::MoodleXml },
    { QT_TRANSLATE_NOOP("DialogInterchangeChooser", "GIFT (*.gift)"), "gift",
      Interchange::Format::Gift },
    { QT_TRANSLATE_NOOP("DialogInterchangeChooser", "Aiken (*.txt)"), "txt",
      Interchange::Format::Aiken },
};

QString filterText(const FileType &type)
{
    return QCoreApplication::translate("DialogInterchangeChooser", type.filter);
}

std::optional<QString> chosenFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}

} // namespace

std::unique_ptr<QFileDialog> DialogInterchangeChooser::importDialog(QWidget *parent)
{
    auto dialog = std::make_unique<QFileDialog>(
        parent, tr("Import Questions"), QString(),
        tr("Moodle XML, GIFT, Aiken or QTI 2.1 (*.xml *.gift *.txt *.zip);;All files (*)"));
    dialog->setObjectName(QStringLiteral("dlgImport"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QFileDialog> DialogInterchangeChooser::exportDialog(QWidget *parent)
{
    QStringList filters;
    for (const FileType &type : ExportTypes)
        filters.append(filterText(type));
    auto dialog = std::make_unique<QFileDialog>(parent, tr("Export Test"), QString(),
                                                filters.join(QStringLiteral(";;")));
    dialog->setObjectName(QStringLiteral("dlgExport"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectNameFilter(filters.first());
    return dialog;
}

std::optional<QString> DialogInterchangeChooser::chooseImport(QWidget *parent)
{
    const std::unique_ptr<QFileDialog> dialog = importDialog(parent);
    return chosenFile(*dialog);
}

std::optional<InterchangeChooser::ExportTarget>
DialogInterchangeChooser::chooseExport(QWidget *parent)
{
    const std::unique_ptr<QFileDialog> dialog = exportDialog(parent);
    const std::optional<QString> path = chosenFile(*dialog);
    if (!path)
        return std::nullopt;
    // The chosen filter is read after exec has returned, so the dialog has to live until this
    // line.
    return targetFor(*path, dialog->selectedNameFilter());
}

InterchangeChooser::ExportTarget DialogInterchangeChooser::targetFor(const QString &path,
                                                                     const QString &chosenFilter)
{
    // A name that ends in one of the formats' extensions is written in that format, whatever
    // type the dialog still shows: "notes.gift" is never a zip.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const FileType *type = &ExportTypes[0];
    for (const FileType &t : ExportTypes) {
        if (chosenFilter == filterText(t))
            type = &t;
    }
    // The suffix is in lower case by now, so "Quiz.XML" is written as Moodle XML even with the
    // Aiken type chosen, and its path stays as typed.
    for (const FileType &t : ExportTypes) {
        if (suffix == QLatin1String(t.suffix))
            return ExportTarget{ path, t.format };
    }
    // With the GIFT type chosen, "quiz" becomes "quiz.gift". "quiz.v2" has a suffix that no row
    // knows, so it keeps its name and is still written as GIFT.
    if (suffix.isEmpty())
        return ExportTarget{ path + u'.' + QString::fromLatin1(type->suffix), type->format };
    return ExportTarget{ path, type->format };
}
