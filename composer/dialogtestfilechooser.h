#pragma once

#include "services.h"
#include "testfilechooser.h"

// The composer's test file dialog: one TestFileDialog for each use, in the working folder,
// with the composer's background.
class DialogTestFileChooser : public TestFileChooser
{
public:
    explicit DialogTestFileChooser(const Services &services);

    void chooseToOpen(QWidget *parent, const PathHandler &open) override;
    void chooseToSaveAs(QWidget *parent, const PathHandler &accepted) override;

private:
    Services m_services;
};
