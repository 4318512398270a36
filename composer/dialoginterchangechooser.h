#pragma once

#include "interchangechooser.h"

#include <QCoreApplication>

#include <memory>

class QFileDialog;

// The desktop's own file dialogs for Import and Export: Import shows the files of the four
// formats, Export takes the format from the name's extension (.zip, .xml, .gift, .txt), else
// from the file type chosen, whose extension it adds when the name has none.
class DialogInterchangeChooser : public InterchangeChooser
{
    Q_DECLARE_TR_FUNCTIONS(DialogInterchangeChooser)
public:
    std::optional<QString> chooseImport(QWidget *parent) override;
    std::optional<ExportTarget> chooseExport(QWidget *parent) override;

    // The dialogs as the two commands show them, before they are shown.
    static std::unique_ptr<QFileDialog> importDialog(QWidget *parent);
    static std::unique_ptr<QFileDialog> exportDialog(QWidget *parent);

    // What Export writes for the name typed and the file type chosen in its dialog.
    static ExportTarget targetFor(const QString &path, const QString &chosenFilter);
};
