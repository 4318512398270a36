#pragma once

#include "interchangechooser.h"

// The desktop's own file dialogs for Import and Export: Import shows the files of the four
// formats, Export takes the format from the name's extension (.zip, .xml, .gift, .txt), else
// from the file type chosen, whose extension it adds when the name has none.
class DialogInterchangeChooser : public InterchangeChooser
{
public:
    std::optional<QString> chooseImport(QWidget *parent) override;
    std::optional<ExportTarget> chooseExport(QWidget *parent) override;

    // What Export writes for the name typed and the file type chosen in its dialog.
    static ExportTarget targetFor(const QString &path, const QString &chosenFilter);
};
