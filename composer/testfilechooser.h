#pragma once

#include <QString>

#include <functional>

class QWidget;

// How the composer asks for a test file: the test file dialog in its Open or Save As mode,
// shown modally. Neither returns a value: Open's OK runs the handler on the chosen file;
// Save As's OK hands the accepted, completed path to the handler.
class TestFileChooser
{
public:
    using PathHandler = std::function<void(const QString &path)>;

    virtual ~TestFileChooser() = default;
    virtual void chooseToOpen(QWidget *parent, const PathHandler &open) = 0;
    virtual void chooseToSaveAs(QWidget *parent, const PathHandler &accepted) = 0;
};
