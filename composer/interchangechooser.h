#pragma once

#include "quiz.h"

#include <QString>

#include <optional>

class QWidget;

// How the composer asks for a file of another format: one to import, or one to export to
// together with its format. Nothing chosen is a Cancel.
class InterchangeChooser
{
public:
    struct ExportTarget
    {
        QString path;
        Interchange::Format format = Interchange::Format::Unknown;
    };

    virtual ~InterchangeChooser() = default;
    virtual std::optional<QString> chooseImport(QWidget *parent) = 0;
    virtual std::optional<ExportTarget> chooseExport(QWidget *parent) = 0;
};
