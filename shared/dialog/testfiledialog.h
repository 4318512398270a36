#pragma once

#include "services.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;

// frmDialog: the one file chooser of both programs. It walks drives and folders, lists the
// ".tst" files of the current folder and previews the header of the selected one. It never
// returns a value through a call: OK runs the caller's handler (the composer's open, the
// exam's start of a test) or hands the accepted Save As path to the caller's handler.
//
// The composer creates one for each use and shows it with exec(); the exam creates one at
// start-up and shows and hides the same dialog for the whole run, so that folder, selection
// and preview survive between uses.
class TestFileDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Flavour { Composer, Exam };

    TestFileDialog(Flavour flavour, const Services &services, const QString &backgroundPicture,
                   QWidget *parent = nullptr);
    ~TestFileDialog() override;

    Flavour flavour() const { return m_flavour; }

    // The mode of the composer's instance: the text of lblCaption, "Open" or "Save As".
    void setCaption(const QString &mode);
    QString caption() const;
    void setFileNameEnabled(bool enabled);
    // Help topic of the composer's modes: 4 (Open) or 5 (Save As).
    void setHelpTopic(int topic);

    // Open mode and the exam: called on OK with the full path of the selected test file.
    // In the exam the dialog hides itself after the handler has returned and then turns a
    // cancel caption of "Exit" into "Cancel"; in the composer it closes itself.
    void setOpenHandler(std::function<void(const QString &path)> handler);
    // Save As mode: called on OK, after the name checks, with the full path of the accepted
    // (completed) name; the caller sets its path label and its Save As marker there.
    void setSaveAsHandler(std::function<void(const QString &path)> handler);

    // The caption of lblCease: the exam writes "Exit" at start-up.
    void setCancelCaption(const QString &caption);
    QString cancelCaption() const;

    // The folder the lists show.
    void setFolder(const QString &folder);
    QString folder() const;
    // The folder text followed by the separator unless it already ends with one.
    QString folderPrefix() const;

Q_SIGNALS:
    // The exam's Cancel while the cancel caption reads "Exit": the program is to end.
    void exitRequested();

private:
    class Private;
    Flavour m_flavour;
    Private *d;
};
