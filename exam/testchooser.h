#pragma once

#include <QString>

#include <functional>

// The exam's side of the test file dialog frmDialog: one chooser for the whole run, shown
// modally and hidden between uses. Its OK hands the chosen path to the open handler and then
// hides the chooser, turning a cancel caption of "Exit" into "Cancel"; its cancel while the
// caption reads "Exit" calls the exit handler instead of only hiding.
class TestChooser
{
public:
    virtual ~TestChooser() = default;

    virtual void setOpenHandler(std::function<void(const QString &path)> handler) = 0;
    virtual void setExitHandler(std::function<void()> handler) = 0;
    virtual void setCancelCaption(const QString &caption) = 0;
    // The folder the chooser's lists show.
    virtual void setFolder(const QString &folder) = 0;
    virtual QString cancelCaption() const = 0;
    // Returns when the chooser has been hidden or closed.
    virtual void showModal() = 0;
    virtual void close() = 0;
};
