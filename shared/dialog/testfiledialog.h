#pragma once

#include "services.h"
#include "testpreview.h"
#include "volumelister.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class ElidedLabel;
class LabelButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SvgImage;

// frmDialog: the one file chooser of both programs. It walks drives and folders, lists the
// ".tst" files of the current folder and previews the header of the selected one. It never
// returns a value through a call: OK runs the caller's handler (the composer's open, the
// exam's start of a test) or hands the accepted Save As path to the caller's handler.
//
// The composer creates one for each use and shows it with exec(); the exam creates one at
// start-up and shows and hides the same dialog for the whole run, so that folder, selection
// and preview survive between uses.
//
// Its controls carry the objectNames the other windows and the tests find them by
// (lblCaption, FileList, DirList, txtFileName, DriveBox, lblCAcc, lblCCan, lblCHelp, ...).
class TestFileDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Flavour { Composer, Exam };
    // The composer's two uses; the exam's dialog only opens.
    enum class Mode { Open, SaveAs };

    TestFileDialog(Flavour flavour, const Services &services, const QString &backgroundPicture,
                   QWidget *parent = nullptr);
    ~TestFileDialog() override;

    // The mode of the composer's instance, shown by lblCaption as "Open" or "Save As".
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    QString caption() const;
    // The exam's file name box stays disabled whatever is asked here.
    void setFileNameEnabled(bool enabled);
    // Help topic of the composer's modes: 4 (Open) or 5 (Save As).
    void setHelpTopic(int topic);
    int helpTopic() const { return m_helpTopic; }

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

    // The folder the lists show. A folder that does not exist or cannot be read is not
    // entered: the lists stay where they were.
    void setFolder(const QString &folder);
    QString folder() const;
    // The folder text followed by the separator unless it already ends with one.
    QString folderPrefix() const;

    // Where the drive list takes its drives from; the lister is not owned and must outlive the
    // dialog. Without one the system's volumes are listed.
    void setVolumeLister(VolumeLister *lister);

    // Selects a file of the current folder and previews it, as a click in the file list does.
    // False when the folder lists no such file.
    bool selectFile(const QString &fileName);
    // The text of txtFileName.
    QString fileName() const;

public Q_SLOTS:
    // The OK button: what it does depends on the flavour and, in the composer, on the mode.
    void ok();
    // The Cancel button; in the exam while it reads "Exit" it asks for the program to end.
    void cancel();
    // A close request from the desktop is a Cancel.
    void reject() override;

Q_SIGNALS:
    // The exam's Cancel while the cancel caption reads "Exit": the program is to end.
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class FileItem;

    void buildControls(const QString &backgroundPicture);
    void buildButtons();
    void layOutPreview();
    QLabel *makeLabel(const QString &name, const QString &text, const QRect &twips);
    QLabel *makeField(const QString &name, const QRect &twips);

    void fillDriveBox();
    void selectDriveOf(const QString &folder);
    int rootDriveIndex() const;
    void driveChosen(int index);

    bool enterFolder(const QString &folder);
    void fillFolderList();
    void fillFileList();
    void openHighlightedFolder();
    void refreshKeptState();

    void previewSelectedFile();
    void chooseListedFileIfNone();
    void showPreview(const TestPreview &preview);
    // The preview in one line, as the file list's items tell it to a screen reader.
    QString spokenPreview(const TestPreview &preview) const;
    void clearNameAndPreview();
    void setTitleColour(const QColor &colour);
    // A cancel caption as the user reads it: "Exit" and "Cancel" in the user's language.
    static QString shownCaption(const QString &caption);
    void okPressed();
    void okReleased();

    void openOk();
    void saveAsOk();
    void focusFileName(bool selectAll);

    Flavour m_flavour;
    Mode m_mode = Mode::Open;
    Services m_services;
    int m_helpTopic = 0;
    std::function<void(const QString &)> m_openHandler;
    std::function<void(const QString &)> m_saveAsHandler;

    std::unique_ptr<VolumeLister> m_systemVolumes;
    VolumeLister *m_volumes = nullptr;
    QVector<VolumeLister::Volume> m_volumeList;
    // The folder last shown on each volume, so that coming back to a drive returns there.
    QHash<QString, QString> m_folderOnVolume;
    bool m_fallingBack = false;

    // With "/" separators; folder() gives the native form.
    QString m_folder;
    // What the preview shows: a file that is not a test makes OK do nothing.
    TestPreview::Kind m_previewKind = TestPreview::Kind::Empty;
    QString m_cancelCaption;

    QLabel *lblCaption = nullptr;
    // The current folder's whole path, on the caption strip after the mode.
    ElidedLabel *lblFolder = nullptr;
    QListWidget *FileList = nullptr;
    QTreeWidget *DirList = nullptr;
    QLineEdit *txtFileName = nullptr;
    QComboBox *DriveBox = nullptr;
    QFrame *picDrvL = nullptr;
    QFrame *picDrvD = nullptr;
    QLabel *lblSave = nullptr;
    QLabel *lblCAcc = nullptr;
    QLabel *lblCease = nullptr;
    QLabel *lblCCan = nullptr;
    QLabel *lblHelpMe = nullptr;
    QLabel *lblCHelp = nullptr;
    SvgImage *imgDialog = nullptr;
    QLabel *lblNameT = nullptr;
    QLabel *lblTTitle = nullptr;
    QLabel *lblQuesT = nullptr;
    QLabel *lblNumQ = nullptr;
    QLabel *lblMPoint = nullptr;
    QLabel *lblPoints = nullptr;
    QLabel *lblNotL = nullptr;
    QLabel *lblNotes = nullptr;
    QFrame *Border1 = nullptr;
    QFrame *Border2 = nullptr;
    QFrame *Border3 = nullptr;
    QFrame *Border4 = nullptr;

    LabelButton *m_okButton = nullptr;
    LabelButton *m_cancelButton = nullptr;
    LabelButton *m_helpButton = nullptr;
};
