#pragma once

#include "interchangechooser.h"

// The desktop's own file dialogs for Import and Export: Import shows the files of the four
// formats, Export takes the format from the file type chosen and adds its extension when the
// name has none.
class DialogInterchangeChooser : public InterchangeChooser
{
public:
    std::optional<QString> chooseImport(QWidget *parent) override;
    std::optional<ExportTarget> chooseExport(QWidget *parent) override;
};
