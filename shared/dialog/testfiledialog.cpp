#include "testfiledialog.h"

#include "chromeaccessibility.h"
#include "dragstate.h"
#include "elidedlabel.h"
#include "focusmark.h"
#include "helpservice.h"
#include "labelbutton.h"
#include "messageboxservice.h"
#include "programpaths.h"
#include "saveasname.h"
#include "svgimage.h"
#include "testpreview.h"
#include "twips.h"
#include "windowchrome.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <utility>

namespace {

constexpr int WidthTwips = 5535;
constexpr int HeightTwips = 3900;

// The cancel captions are the callers' state (the exam compares them), so they are kept in
// English and only shown in the user's language.
const QString ExitCaption = QStringLiteral("Exit");
const QString CancelCaption = QStringLiteral("Cancel");

// The working folder, the program's own, as always; where it cannot be written (an installed
// system) the user's documents, so that a Save As does not begin where it has to fail.
QString startFolder()
{
    const QString current = QDir::currentPath();
    if (QFileInfo(current).isWritable())
        return current;
    return ProgramPaths::documentsFolder();
}

const QColor WindowColour(0x85, 0xA8, 0xA9);
const QColor CaptionStripColour(0x00, 0x00, 0x80);
const QColor ButtonTextColour(0xFF, 0xFF, 0x80);
const QColor LabelTextColour(0xFF, 0xFF, 0xC0);
const QColor FieldColour(0x1E, 0x3A, 0x5A);
const QColor FieldTextColour(Qt::white);
const QColor NotATestFlashColour(255, 128, 128);
const QColor BorderColour(0xC0, 0xC0, 0xC0);
const QColor EdgeColour(0x30, 0x48, 0x50);

// The label buttons' faces: rest and pressed places from the window's design, and a face size
// that holds its caption.
struct FacePlaces
{
    QPoint pressed;
    QPoint rest;
    QSize size;
};
const FacePlaces OkFace{ { 4710, 690 }, { 4740, 660 }, { 600, 255 } };
const FacePlaces CancelFace{ { 4540, 1470 }, { 4570, 1440 }, { 780, 255 } };
const FacePlaces ComposerHelpFace{ { 4650, 1810 }, { 4680, 1780 }, { 660, 255 } };
const FacePlaces ExamHelpFace{ { 4670, 1810 }, { 4700, 1780 }, { 660, 255 } };

QRect twipsRect(const QPoint &at, const QSize &size)
{
    return Twips::rect(at.x(), at.y(), size.width(), size.height());
}

// The click area covers the face wherever it is, at rest or pressed.
QRect clickAreaRect(const FacePlaces &face)
{
    return twipsRect(face.rest, face.size).united(twipsRect(face.pressed, face.size));
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

bool isEnterKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Qt's lists (6.4) tell a screen reader that the focus is on their new current item even
// while they do not have the keyboard: the folder and the file the dialog takes up as it is made
// and shown were announced before the dialog itself. Set while the list does not have the
// keyboard, the current item is shown but not told; the list is read as it takes the keyboard.
template<typename Set>
void setCurrentUntold(QAbstractItemView *list, Set set)
{
    if (list->hasFocus() || !list->selectionModel()) {
        set();
        return;
    }
    {
        const QSignalBlocker untold(list->selectionModel());
        set();
    }
    list->scrollTo(list->currentIndex());
    list->viewport()->update();
}

// The list's current file, told to a screen reader as the focus, while the list has the
// keyboard.
void tellCurrentFile(QListWidget *list)
{
    if (!list || !list->hasFocus() || !list->currentItem() || !QAccessible::isActive())
        return;
    QAccessibleEvent told(list, QAccessible::Focus);
    told.setChild(list->currentRow());
    QAccessible::updateAccessibility(&told);
}

} // namespace

// A file of the file list. A screen reader reads the selected file by its name alone, while the
// preview beside it says whether it is a test and which: the item tells it too, read from the
// file when the reader asks.
class TestFileDialog::FileItem : public QListWidgetItem
{
public:
    FileItem(const QString &name, const QString &path, const TestFileDialog *dialog)
        : QListWidgetItem(name), m_path(path), m_dialog(dialog)
    { }

    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleDescriptionRole)
            return m_dialog->spokenPreview(TestPreview::ofFile(m_path));
        return QListWidgetItem::data(role);
    }

private:
    QString m_path;
    const TestFileDialog *m_dialog;
};

TestFileDialog::TestFileDialog(Flavour flavour, const Services &services,
                               const QString &backgroundPicture, QWidget *parent)
    : QDialog(parent),
      m_flavour(flavour),
      m_services(services),
      m_systemVolumes(std::make_unique<SystemVolumeLister>()),
      m_volumes(m_systemVolumes.get())
{
    setObjectName(QStringLiteral("frmDialog"));
    WindowChrome::makeFrameless(this, tr("Open"), WidthTwips, HeightTwips);
    // A dialog to the window manager, so that it stays above the window that showed it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    WindowChrome::useDesignFont(this);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColour);
    setPalette(palette);
    setAutoFillBackground(true);

    buildControls(backgroundPicture);
    buildButtons();

    fillDriveBox();
    if (!enterFolder(startFolder()))
        enterFolder(QDir::rootPath());

    WindowChrome::centreOnScreen(this);
}

TestFileDialog::~TestFileDialog() = default;

QLabel *TestFileDialog::makeLabel(const QString &name, const QString &text, const QRect &twips)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return label;
}

QLabel *TestFileDialog::makeField(const QString &name, const QRect &twips)
{
    QLabel *field = makeLabel(name, QString(), twips);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setLineWidth(1);
    field->setAutoFillBackground(true);
    field->setTextFormat(Qt::PlainText);
    field->setMargin(2);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Window, FieldColour);
    palette.setColor(QPalette::WindowText, FieldTextColour);
    field->setPalette(palette);
    return field;
}

void TestFileDialog::buildControls(const QString &backgroundPicture)
{
    WindowChrome::addBackgroundPicture(this, backgroundPicture);

    auto makeLine = [this](const QString &name, const QRect &rect, const QColor &colour) {
        auto *line = new QFrame(this);
        line->setObjectName(name);
        line->setGeometry(rect);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
        ChromeAccessibility::markDecoration(line);
        return line;
    };
    const QSize size = Twips::size(WidthTwips, HeightTwips);
    Border1 = makeLine(QStringLiteral("Border1"), QRect(0, 0, size.width(), 1), BorderColour);
    Border2 = makeLine(QStringLiteral("Border2"), QRect(0, 0, 1, size.height()), BorderColour);
    Border3 = makeLine(QStringLiteral("Border3"), QRect(0, size.height() - 1, size.width(), 1),
                       BorderColour);
    Border4 = makeLine(QStringLiteral("Border4"), QRect(size.width() - 1, 0, 1, size.height()),
                       BorderColour);

    lblCaption = makeLabel(QStringLiteral("lblCaption"), tr("Open"), QRect(15, 15, 5505, 285));
    lblCaption->setAutoFillBackground(true);
    lblCaption->setIndent(Twips::toPixels(90));
    {
        QPalette palette = lblCaption->palette();
        palette.setColor(QPalette::Window, CaptionStripColour);
        palette.setColor(QPalette::WindowText, Qt::white);
        lblCaption->setPalette(palette);
        QFont bold = lblCaption->font();
        bold.setBold(true);
        lblCaption->setFont(bold);
    }
    new DragHandle(lblCaption);

    // Deep folders make long paths: cut in the middle, where the folders the user knows from
    // both ends stay readable; the whole path is a pointer rest away.
    lblFolder = new ElidedLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setGeometry(Twips::rect(1050, 15, 4380, 285));
    lblFolder->setElideMode(Qt::ElideMiddle);
    lblFolder->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(lblFolder, LabelTextColour);
    new DragHandle(lblFolder);

    FileList = new QListWidget(this);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setGeometry(Twips::rect(120, 420, 2070, 1440));
    FileList->setSelectionMode(QAbstractItemView::SingleSelection);
    FileList->setTextElideMode(Qt::ElideMiddle);
    FileList->setAccessibleName(tr("Test files"));
    FileList->installEventFilter(this);
    connect(FileList, &QListWidget::itemClicked, this, [this] { previewSelectedFile(); });
    connect(FileList, &QListWidget::itemDoubleClicked, this, [this] { ok(); });

    DirList = new QTreeWidget(this);
    DirList->setObjectName(QStringLiteral("DirList"));
    DirList->setGeometry(Twips::rect(2310, 420, 2100, 1440));
    DirList->setHeaderHidden(true);
    DirList->setRootIsDecorated(false);
    DirList->setItemsExpandable(false);
    DirList->setIndentation(Twips::toPixels(150));
    // The folders hang open from the root down; there is nothing to fold.
    DirList->setStyleSheet(
        QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    DirList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long name is cut in its middle rather than scrolled to; its tooltip holds it whole.
    DirList->setTextElideMode(Qt::ElideMiddle);
    DirList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DirList->setAccessibleName(tr("Folders"));
    DirList->installEventFilter(this);
    connect(DirList, &QTreeWidget::itemDoubleClicked, this, [this] { openHighlightedFolder(); });
    // The lists draw their highlight the same with and without the keyboard: a mark shows
    // which of them has it.
    FocusMark::follow(FileList);
    FocusMark::follow(DirList);

    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setGeometry(Twips::rect(120, 1950, 2070, 300));
    txtFileName->setAccessibleName(tr("File name"));
    txtFileName->installEventFilter(this);
    if (m_flavour == Flavour::Exam)
        txtFileName->setEnabled(false);

    DriveBox = new QComboBox(this);
    DriveBox->setObjectName(QStringLiteral("DriveBox"));
    DriveBox->setGeometry(Twips::rect(2310, 1950, 2070, 300));
    DriveBox->setAccessibleName(tr("Drive"));
    // On Linux a screen reader takes a combo box's name from the label it belongs to and reads
    // the box itself as its current drive; the design shows no such label.
    auto *driveLabel = new QLabel(tr("Drive"), this);
    driveLabel->setObjectName(QStringLiteral("lblDrive"));
    driveLabel->setBuddy(DriveBox);
    driveLabel->hide();
    DriveBox->installEventFilter(this);
    connect(DriveBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TestFileDialog::driveChosen);

    picDrvL = makeLine(QStringLiteral("picDrvL"), Twips::rect(4380, 1980, 30, 300), EdgeColour);
    picDrvD = makeLine(QStringLiteral("picDrvD"), Twips::rect(2340, 2250, 2070, 30), EdgeColour);

    imgDialog = new SvgImage(QStringLiteral(":/artwork/dialog.svg"), this);
    imgDialog->setObjectName(QStringLiteral("imgDialog"));
    imgDialog->setGeometry(Twips::rect(4665, 945, 450, 450));
    ChromeAccessibility::markDecoration(imgDialog);

    auto caption = [this](const QString &name, const QString &text) {
        QLabel *label = makeLabel(name, text, QRect());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColour(label, LabelTextColour);
        return label;
    };
    lblNameT = caption(QStringLiteral("lblNameT"), tr("Test Title :"));
    lblTTitle = makeField(QStringLiteral("lblTTitle"), QRect());
    lblQuesT = caption(QStringLiteral("lblQuesT"), tr("Total Questions :"));
    lblNumQ = makeField(QStringLiteral("lblNumQ"), QRect());
    lblMPoint = caption(QStringLiteral("lblMPoint"), tr("Total Points :"));
    lblPoints = makeField(QStringLiteral("lblPoints"), QRect());
    lblNotL = caption(QStringLiteral("lblNotL"), tr("Additional Notes :"));
    lblNotes = makeField(QStringLiteral("lblNotes"), QRect());
    lblNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNotes->setWordWrap(true);
    // A screen reader reads each value with its caption (showPreview), so the captions
    // themselves are not read a second time.
    for (QLabel *label : { lblNameT, lblQuesT, lblMPoint, lblNotL })
        ChromeAccessibility::markDecoration(label);
    layOutPreview();
}

// The preview's captions take the width their font needs (the design's Tahoma is narrower than
// most of its stand-ins), and the fields fill the rest of each row.
void TestFileDialog::layOutPreview()
{
    const int left = Twips::toPixels(120);
    const int right = Twips::toPixels(5415);
    const int gap = Twips::toPixels(90);
    const int rowHeight = Twips::toPixels(285);
    const int numberWidth = Twips::toPixels(840);
    const int rowA = Twips::toPixels(2430);
    const int rowB = Twips::toPixels(2790);
    const int rowC = Twips::toPixels(3150);
    const int bottom = Twips::toPixels(3810);

    const QFontMetrics metrics(lblNameT->font());
    int captionWidth = Twips::toPixels(1320);
    for (const QLabel *label : { lblNameT, lblQuesT, lblNotL })
        captionWidth = qMax(captionWidth, metrics.horizontalAdvance(label->text()) + 2);
    const int fieldLeft = left + captionWidth + gap;

    lblNameT->setGeometry(left, rowA, captionWidth, rowHeight);
    lblTTitle->setGeometry(fieldLeft, rowA, right - fieldLeft, rowHeight);
    lblQuesT->setGeometry(left, rowB, captionWidth, rowHeight);
    lblNumQ->setGeometry(fieldLeft, rowB, numberWidth, rowHeight);
    lblPoints->setGeometry(right - numberWidth, rowB, numberWidth, rowHeight);
    const int pointsCaptionLeft = fieldLeft + numberWidth + gap;
    lblMPoint->setGeometry(pointsCaptionLeft, rowB, lblPoints->x() - gap - pointsCaptionLeft,
                           rowHeight);
    lblNotL->setGeometry(left, rowC, captionWidth, rowHeight);
    lblNotes->setGeometry(fieldLeft, rowC, right - fieldLeft, bottom - rowC);
}

void TestFileDialog::buildButtons()
{
    QFont bold = font();
    bold.setBold(true);

    auto face = [&](const QString &name, const QString &text, const FacePlaces &places) {
        QLabel *label = makeLabel(name, text, QRect(places.rest, places.size));
        label->setFont(bold);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColour(label, ButtonTextColour);
        return label;
    };
    auto area = [&](const QString &name, const FacePlaces &places, const QString &accessible) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setGeometry(clickAreaRect(places));
        label->setAccessibleName(accessible);
        label->setCursor(Qt::PointingHandCursor);
        label->raise();
        return label;
    };
    auto place = [](const FacePlaces &places, QLabel *faceLabel, QLabel *areaLabel) {
        return new LabelButton(faceLabel, places.pressed, places.rest, areaLabel);
    };

    const FacePlaces &helpFace = m_flavour == Flavour::Exam ? ExamHelpFace : ComposerHelpFace;
    lblSave = face(QStringLiteral("lblSave"), tr("OK"), OkFace);
    m_cancelCaption = CancelCaption;
    lblCease = face(QStringLiteral("lblCease"), shownCaption(m_cancelCaption), CancelFace);
    lblHelpMe = face(QStringLiteral("lblHelpMe"), tr("Help"), helpFace);
    lblCAcc = area(QStringLiteral("lblCAcc"), OkFace, tr("OK"));
    lblCCan = area(QStringLiteral("lblCCan"), CancelFace, shownCaption(m_cancelCaption));
    lblCHelp = area(QStringLiteral("lblCHelp"), helpFace, tr("Help"));

    m_okButton = place(OkFace, lblSave, lblCAcc);
    m_cancelButton = place(CancelFace, lblCease, lblCCan);
    m_helpButton = place(helpFace, lblHelpMe, lblCHelp);
    // After the lists and boxes in the Tab order, as they are made.
    for (LabelButton *button : { m_okButton, m_cancelButton, m_helpButton })
        button->setKeyboardFocusable(true);

    connect(m_okButton, &LabelButton::pressed, this, [this] { okPressed(); });
    connect(m_okButton, &LabelButton::released, this, [this] { okReleased(); });
    connect(m_okButton, &LabelButton::clicked, this, &TestFileDialog::ok);
    connect(m_cancelButton, &LabelButton::clicked, this, &TestFileDialog::cancel);
    connect(m_helpButton, &LabelButton::clicked, this, [this] { WindowChrome::sendHelpKey(this); });
}

// ---- caller's settings

void TestFileDialog::setMode(Mode mode)
{
    m_mode = mode;
    const QString caption = mode == Mode::Open ? tr("Open") : tr("Save As");
    lblCaption->setText(caption);
    setWindowTitle(caption);
}

QString TestFileDialog::caption() const
{
    return lblCaption->text();
}

void TestFileDialog::setFileNameEnabled(bool enabled)
{
    if (m_flavour == Flavour::Composer)
        txtFileName->setEnabled(enabled);
}

void TestFileDialog::setHelpTopic(int topic)
{
    m_helpTopic = topic;
}

void TestFileDialog::setOpenHandler(std::function<void(const QString &)> handler)
{
    m_openHandler = std::move(handler);
}

void TestFileDialog::setSaveAsHandler(std::function<void(const QString &)> handler)
{
    m_saveAsHandler = std::move(handler);
}

void TestFileDialog::setCancelCaption(const QString &caption)
{
    m_cancelCaption = caption;
    lblCease->setText(shownCaption(caption));
    lblCCan->setAccessibleName(lblCease->text());
}

QString TestFileDialog::shownCaption(const QString &caption)
{
    if (caption == ExitCaption)
        return tr("Exit");
    if (caption == CancelCaption)
        return tr("Cancel");
    return caption;
}

QString TestFileDialog::cancelCaption() const
{
    return m_cancelCaption;
}

QString TestFileDialog::fileName() const
{
    return txtFileName->text();
}

// ---- drives

void TestFileDialog::setVolumeLister(VolumeLister *lister)
{
    m_volumes = lister ? lister : m_systemVolumes.get();
    fillDriveBox();
    selectDriveOf(m_folder);
}

void TestFileDialog::fillDriveBox()
{
    const QSignalBlocker blocker(DriveBox);
    m_volumeList = m_volumes->volumes();
    DriveBox->clear();
    for (const VolumeLister::Volume &volume : std::as_const(m_volumeList)) {
        QString text = QDir::toNativeSeparators(volume.root);
        if (!volume.label.isEmpty())
            text += QLatin1String("  [") + volume.label + QLatin1Char(']');
        DriveBox->addItem(text, volume.root);
    }
}

void TestFileDialog::selectDriveOf(const QString &folder)
{
    int best = -1;
    for (int i = 0; i < m_volumeList.size(); ++i) {
        const QString &root = m_volumeList.at(i).root;
        if (VolumeLister::liesOn(folder, root)
            && (best < 0 || root.size() > m_volumeList.at(best).root.size()))
            best = i;
    }
    const QSignalBlocker blocker(DriveBox);
    DriveBox->setCurrentIndex(best);
}

int TestFileDialog::rootDriveIndex() const
{
    const QString root = QDir::rootPath();
    for (int i = 0; i < m_volumeList.size(); ++i) {
        if (m_volumeList.at(i).root.compare(root, VolumeLister::nameCase()) == 0)
            return i;
    }
    return m_volumeList.isEmpty() ? -1 : 0;
}

void TestFileDialog::driveChosen(int index)
{
    if (index < 0 || index >= m_volumeList.size())
        return;
    const QString root = m_volumeList.at(index).root;
    if (!m_volumes->isReady(root)) {
        if (m_fallingBack) {
            selectDriveOf(m_folder);
            return;
        }
        if (m_services.messages) {
            m_services.messages->show(this, MessageBoxService::Icon::Error,
                                      MessageBoxService::Buttons::Ok, tr("Oh, Sorry"),
                                      tr("Device is not ready to use !"));
        }
        const int fallback = rootDriveIndex();
        if (fallback < 0 || fallback == index) {
            selectDriveOf(m_folder);
            return;
        }
        m_fallingBack = true;
        if (DriveBox->currentIndex() == fallback)
            driveChosen(fallback);
        else
            DriveBox->setCurrentIndex(fallback);
        m_fallingBack = false;
        return;
    }
    const QString folder = m_folderOnVolume.value(root, root);
    if (!enterFolder(folder) && !enterFolder(root))
        selectDriveOf(m_folder);
}

// ---- folders and files

void TestFileDialog::setFolder(const QString &folder)
{
    enterFolder(folder);
}

QString TestFileDialog::folder() const
{
    return QDir::toNativeSeparators(m_folder);
}

QString TestFileDialog::folderPrefix() const
{
    return ProgramPaths::folderPrefix(folder());
}

bool TestFileDialog::enterFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(QDir::fromNativeSeparators(folder));
    if (!VolumeLister::canEnter(info))
        return false;
    m_folder = QDir::cleanPath(info.absoluteFilePath());
    lblFolder->setText(QDir::toNativeSeparators(m_folder));
    lblFolder->setAccessibleName(tr("Folder: %1").arg(lblFolder->text()));
    // Read with the list and the name box as they get the focus: where a file is opened from
    // or saved to.
    FileList->setAccessibleDescription(lblFolder->accessibleName());
    txtFileName->setAccessibleDescription(lblFolder->accessibleName());
    selectDriveOf(m_folder);
    if (DriveBox->currentIndex() >= 0)
        m_folderOnVolume.insert(m_volumeList.at(DriveBox->currentIndex()).root, m_folder);
    fillFolderList();
    fillFileList();
    clearNameAndPreview();
    return true;
}

void TestFileDialog::fillFolderList()
{
    DirList->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The way from the root down to the current folder, each folder inside the one before.
    QStringList chain;
    QDir dir(m_folder);
    chain.prepend(dir.absolutePath());
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());

    QTreeWidgetItem *parent = nullptr;
    for (const QString &path : std::as_const(chain)) {
        const QString name
            = QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(DirList);
        item->setText(0, name);
        item->setToolTip(0, name);
        item->setIcon(0, openIcon);
        item->setData(0, Qt::UserRole, path);
        parent = item;
    }
    const QFileInfoList subfolders = QDir(m_folder).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo &sub : subfolders) {
        auto *item = new QTreeWidgetItem(parent);
        item->setText(0, sub.fileName());
        item->setToolTip(0, sub.fileName());
        item->setIcon(0, closedIcon);
        item->setData(0, Qt::UserRole, sub.absoluteFilePath());
    }
    // Only the folders on the way are open: a screen reader reads each folder's state, and a
    // subfolder not yet opened is not "expanded".
    for (QTreeWidgetItem *open = parent; open; open = open->parent())
        open->setExpanded(true);
    setCurrentUntold(DirList, [this, parent] { DirList->setCurrentItem(parent); });
    DirList->scrollToItem(parent);
}

void TestFileDialog::fillFileList()
{
    FileList->clear();
    const QStringList names
        = QDir(m_folder).entryList({ QStringLiteral("*.tst") }, QDir::Files,
                                   QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString &name : names) {
        auto *item = new FileItem(name, folderPrefix() + name, this);
        FileList->addItem(item);
        item->setToolTip(name);
    }
}

void TestFileDialog::openHighlightedFolder()
{
    QTreeWidgetItem *item = DirList->currentItem();
    if (!item)
        return;
    const QString path = item->data(0, Qt::UserRole).toString();
    if (!enterFolder(path))
        DirList->setCurrentItem(item);
}

bool TestFileDialog::selectFile(const QString &fileName)
{
    const QList<QListWidgetItem *> found = FileList->findItems(fileName, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    setCurrentUntold(FileList, [this, &found] { FileList->setCurrentItem(found.first()); });
    previewSelectedFile();
    return true;
}

// ---- preview

void TestFileDialog::previewSelectedFile()
{
    QListWidgetItem *item = FileList->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString name = item->text();
    const TestPreview preview = TestPreview::ofFile(folderPrefix() + name);
    if (preview.kind == TestPreview::Kind::NotATest)
        clearNameAndPreview();
    txtFileName->setText(name);
    showPreview(preview);
}

void TestFileDialog::showPreview(const TestPreview &preview)
{
    m_previewKind = preview.kind;
    setTitleColour(FieldTextColour);
    lblTTitle->setText(preview.title);
    lblNumQ->setText(preview.questions);
    lblPoints->setText(preview.points);
    lblNotes->setText(preview.notes);
    const std::pair<QLabel *, QLabel *> captionedFields[] = { { lblNameT, lblTTitle },
                                                              { lblQuesT, lblNumQ },
                                                              { lblMPoint, lblPoints },
                                                              { lblNotL, lblNotes } };
    for (const auto &[caption, field] : captionedFields)
        field->setAccessibleName(ChromeAccessibility::captionedName(caption, field->text()));
    // Long notes do not fit the field; the whole text is a pointer rest away.
    lblNotes->setToolTip(preview.notes);
}

QString TestFileDialog::spokenPreview(const TestPreview &preview) const
{
    switch (preview.kind) {
    case TestPreview::Kind::Empty:
        return QString();
    case TestPreview::Kind::Test:
        return QStringList{ ChromeAccessibility::captionedName(lblNameT, preview.title),
                            ChromeAccessibility::captionedName(lblQuesT, preview.questions),
                            ChromeAccessibility::captionedName(lblMPoint, preview.points) }
            .join(QLatin1String(", "));
    case TestPreview::Kind::NotATest:
    case TestPreview::Kind::Unreadable:
        break;
    }
    return preview.title;
}

void TestFileDialog::clearNameAndPreview()
{
    txtFileName->clear();
    showPreview(TestPreview());
}

void TestFileDialog::setTitleColour(const QColor &colour)
{
    QPalette palette = lblTTitle->palette();
    palette.setColor(QPalette::WindowText, colour);
    lblTTitle->setPalette(palette);
}

void TestFileDialog::okPressed()
{
    if (!txtFileName->text().isEmpty() && m_previewKind == TestPreview::Kind::NotATest) {
        setTitleColour(NotATestFlashColour);
        lblTTitle->repaint();
    }
}

void TestFileDialog::okReleased()
{
    if (m_previewKind == TestPreview::Kind::NotATest) {
        setTitleColour(FieldTextColour);
        lblTTitle->repaint();
    }
}

// ---- OK and Cancel

void TestFileDialog::ok()
{
    if (m_flavour == Flavour::Exam) {
        openOk();
        return;
    }
    if (m_mode == Mode::Open)
        openOk();
    else
        saveAsOk();
}

void TestFileDialog::openOk()
{
    if (m_previewKind == TestPreview::Kind::NotATest || txtFileName->text().isEmpty())
        return;
    const QString path = folderPrefix() + txtFileName->text();
    // The handler may show windows of its own, and a caller may drop the dialog from there.
    QPointer<TestFileDialog> self(this);
    if (m_openHandler)
        m_openHandler(path);
    if (!self)
        return;
    done(Accepted);
    if (m_flavour == Flavour::Exam && m_cancelCaption == ExitCaption)
        setCancelCaption(CancelCaption);
}

void TestFileDialog::focusFileName(bool selectAll)
{
    txtFileName->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        txtFileName->selectAll();
}

void TestFileDialog::saveAsOk()
{
    using Icon = MessageBoxService::Icon;
    using Buttons = MessageBoxService::Buttons;
    const QString name = txtFileName->text();
    if (name.isEmpty()) {
        if (m_services.messages)
            m_services.messages->show(this, Icon::Error, Buttons::Ok, tr("Oh, Sorry"),
                                      SaveAsName::emptyNameMessage());
        focusFileName(false);
        return;
    }
    if (SaveAsName::containsForbiddenCharacter(name) || SaveAsName::makesHiddenFile(name)) {
        if (m_services.messages)
            m_services.messages->show(this, Icon::Error, Buttons::Ok, tr("Oh, Sorry"),
                                      SaveAsName::forbiddenCharactersMessage());
        focusFileName(true);
        return;
    }
    const QString completed = SaveAsName::completed(name);
    const QString path = folderPrefix() + completed;
    if (QFileInfo::exists(path)) {
        const MessageBoxService::Button answer = m_services.messages
            ? m_services.messages->show(this, Icon::Warning, Buttons::YesNo, tr("Be Carefull!"),
                                        SaveAsName::replaceQuestion(completed))
            : MessageBoxService::Button::No;
        if (answer != MessageBoxService::Button::Yes) {
            focusFileName(true);
            return;
        }
    }
    txtFileName->setText(completed);
    QPointer<TestFileDialog> self(this);
    if (m_saveAsHandler)
        m_saveAsHandler(path);
    if (self)
        done(Accepted);
}

void TestFileDialog::cancel()
{
    const bool exit = m_flavour == Flavour::Exam && m_cancelCaption == ExitCaption;
    // Hidden first: the program's exit closes every window, this one included.
    QDialog::reject();
    if (exit)
        Q_EMIT exitRequested();
}

void TestFileDialog::reject()
{
    cancel();
}

// ---- keys

bool TestFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Moving through the files with the keyboard previews each one on the way.
    if (event->type() == QEvent::KeyRelease && watched == FileList) {
        previewSelectedFile();
        return false;
    }
    // Reached by the keyboard after another folder was opened, the list would name a file that
    // is not chosen, and Enter would do nothing: the file is chosen as on the first show.
    if (event->type() == QEvent::FocusIn && watched == FileList
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason
        && !(m_flavour == Flavour::Composer && m_mode == Mode::SaveAs))
        chooseListedFileIfNone();
    // Its file was left untold while the dialog was made: a screen reader hears it once the list
    // has been told to have the keyboard, as it hears an item chosen with the arrows.
    if (event->type() == QEvent::FocusIn && watched == FileList)
        QMetaObject::invokeMethod(
            this, [list = QPointer<QListWidget>(FileList)] { tellCurrentFile(list); },
            Qt::QueuedConnection);
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);

    // The composer's dialog sees Esc before any of its controls.
    if (m_flavour == Flavour::Composer && key->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    if (isEnterKey(key)) {
        if (watched == FileList) {
            ok();
            return true;
        }
        if (watched == txtFileName && m_flavour == Flavour::Composer) {
            ok();
            return true;
        }
        if (watched == DirList || watched == DriveBox) {
            openHighlightedFolder();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TestFileDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        if (m_services.help)
            m_services.help->showHelp(HelpTopics::forDialogTopic(m_helpTopic));
        event->accept();
        return;
    case Qt::Key_Escape:
        // The exam's dialog has no Esc; the composer's reaches here only when no control
        // has the focus.
        if (m_flavour == Flavour::Composer)
            cancel();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TestFileDialog::showEvent(QShowEvent *event)
{
    refreshKeptState();
    QDialog::showEvent(event);
    // In Save As the author's first keys are the new name. Elsewhere the keys move through
    // the files at once: Up and Down preview, Enter opens.
    if (m_flavour == Flavour::Composer && m_mode == Mode::SaveAs) {
        txtFileName->setFocus(Qt::OtherFocusReason);
    } else {
        chooseListedFileIfNone();
        FileList->setFocus(Qt::OtherFocusReason);
    }
}

// The exam's dialog is hidden between uses, and volumes, folders and files may have come or
// gone meanwhile. The lists are read again; the folder, the highlighted folder, the selected
// file, the name and the preview of the last use stay as they were while they are still there.
void TestFileDialog::refreshKeptState()
{
    if (m_folder.isEmpty())
        return;
    fillDriveBox();
    if (!VolumeLister::canEnter(QFileInfo(m_folder))) {
        // The folder itself is gone: the nearest one above it that is still there. The path
        // is walked up as text, since the folders on the way may be gone too.
        QString up = QFileInfo(m_folder).absoluteFilePath();
        for (QString above = QFileInfo(up).absolutePath(); above != up;
             above = QFileInfo(up).absolutePath()) {
            up = above;
            if (enterFolder(up))
                return;
        }
        enterFolder(QDir::rootPath());
        return;
    }
    selectDriveOf(m_folder);

    const QString highlighted = DirList->currentItem()
        ? DirList->currentItem()->data(0, Qt::UserRole).toString()
        : QString();
    fillFolderList();
    if (!highlighted.isEmpty()) {
        QTreeWidgetItemIterator it(DirList);
        for (; *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == highlighted) {
                setCurrentUntold(DirList, [this, &it] { DirList->setCurrentItem(*it); });
                break;
            }
        }
    }

    const QString selected = FileList->currentItem() ? FileList->currentItem()->text() : QString();
    fillFileList();
    if (!selected.isEmpty()) {
        const QList<QListWidgetItem *> found = FileList->findItems(selected, Qt::MatchExactly);
        if (!found.isEmpty())
            setCurrentUntold(FileList, [this, &found] { FileList->setCurrentItem(found.first()); });
    }
}

void TestFileDialog::chooseListedFileIfNone()
{
    QListWidgetItem *current = FileList->currentItem();
    if ((current && current->isSelected()) || FileList->count() == 0)
        return;
    // The file the list marks as current is the one a screen reader has just named.
    setCurrentUntold(FileList, [this, current] {
        FileList->setCurrentRow(current ? FileList->row(current) : 0);
    });
    previewSelectedFile();
}
