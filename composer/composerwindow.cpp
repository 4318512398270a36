/*
 * Runs the window in which a test is written: one question at a time with five answers and their
 * points, and a report panel laid over the page. What the author types goes into m_doc at each
 * change through the handlers of wireBoxes(), and showDocument() writes the document back into the
 * widgets. The file, exam and exit commands ask m_doc for a Step, and perform() carries it out,
 * feeds the outcome back and goes on until nothing is left to do. Next, Back and Delete work on
 * m_doc.editor() directly and redraw with showPage(). An open points editor has to be closed
 * before the displayed question changes, because closing it may still write to that question.
 */
#include "composerwindow.h"

#include "announcement.h"
#include "captionbuttons.h"
#include "chromeaccessibility.h"
#include "dialoginterchangechooser.h"
#include "dragstate.h"
#include "finalreport.h"
#include "helpservice.h"
#include "labelbutton.h"
#include "labels.h"
#include "linebox.h"
#include "ovalshape.h"
#include "passwordprompt.h"
#include "placement.h"
#include "points.h"
#include "processstarter.h"
#include "ruleline.h"
#include "svgimage.h"
#include "testfilechooser.h"
#include "testsheets.h"
#include "textbox.h"
#include "tryout.h"
#include "windowchrome.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <iterator>
#include <optional>

namespace {

using Icon = MessageBoxService::Icon;
using Buttons = MessageBoxService::Buttons;
using Button = MessageBoxService::Button;

const QString WindowTitle = QStringLiteral("Quizzano Compose");
const QString Background = QStringLiteral(":/artwork/composer-background.svg");
const QString ClearedPoints = QStringLiteral("000");
const QColor StatusWhite = Qt::white;
const QColor StatusYellow = Qt::yellow;

constexpr int WindowWidth = 5880;
constexpr int WindowHeight = 4470;
// An editor parked at this top ends at -500 + 285 = -215, wholly above the window's upper edge.
constexpr int ParkedTop = -500;
constexpr int RowTop = 1500;
constexpr int RowPitch = 540;
constexpr int PointsLeft = 4560;
constexpr int PointsWidth = 315;
// The editor is wider than the points label it covers, but both end at the same right edge: 4500 +
// 375 and 4560 + 315 are both 4875, which is also where the question box ends (600 + 4275).
constexpr int EditorLeft = 4500;
constexpr int EditorWidth = 375;
constexpr int EditorHeight = 285;

// Top of an answer row in twips, for rows 0 to 4. Row 4 gives 1500 + 4 * 540 = 3660; its answer
// box runs from 3585 to 4020 and so stays clear of Line2 at 4080.
int rowTop(int row)
{
    return RowTop + RowPitch * row;
}

// Row 0 gives "a" and row 4 gives "e".
QString answerLetter(int row)
{
    return QString(QChar(char16_t('a' + row)));
}

SvgImage *makeImage(QWidget *parent, const char *name, const QString &picture, int widthTwips,
                    int heightTwips, const QString &accessibleName = QString())
{
    auto *image = new SvgImage(picture, parent);
    image->setObjectName(QLatin1String(name));
    image->resize(Twips::size(widthTwips, heightTwips));
    // The three caption images come without an accessible name: the click areas laid over them
    // carry the names instead, so that each button has one.
    if (!accessibleName.isEmpty())
        image->setAccessibleName(accessibleName);
    return image;
}

} // namespace

using Labels::makeLabel;

ComposerWindow::ComposerWindow(const Services &services, TestFileChooser *chooser,
                               const QString &programFolder, const QString &commandLine,
                               QWidget *parent)
    : QWidget(parent),
      m_services(services),
      m_chooser(chooser),
      m_dialogInterchange(std::make_unique<DialogInterchangeChooser>()),
      m_interchange(m_dialogInterchange.get()),
      m_programFolder(programFolder),
      m_commandLine(commandLine)
{
    setObjectName(QStringLiteral("frmExTest"));
    WindowChrome::makeFrameless(this, WindowTitle, WindowWidth, WindowHeight);
    ChromeAccessibility::markMainWindow(this);
    WindowChrome::useDesignFont(this);
    // Child widgets inherit the window's palette, so this makes white the text colour of the
    // labels that set none of their own. Only lblStatus changes it later, in setStatusColour().
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, StatusWhite);
    setPalette(palette);

    m_background = WindowChrome::addBackgroundPicture(this, Background);
    // Without mouse tracking Qt reports moves only while a button is held. The hint of a button
    // and the yellow status line are both reset by moves over the background, so they would
    // otherwise stay after the pointer has left.
    m_background->setMouseTracking(true);
    auto *drag = new DragHandle(m_background);
    connect(drag, &DragHandle::mouseMoved, this, [this] {
        setStatus(QString());
        setStatusColour(StatusWhite);
    });

    m_sheetOutput = std::make_unique<DialogSheetOutput>(m_services.messages);
    buildQuestionPage();
    buildButtons();
    buildMenu();

    // Built before wireBoxes(), which connects the panel's boxes and puts them into the tab order.
    // The panel covers the background, so its own drag handle has to reset the status line too.
    picReport = new FinalReport(this);
    connect(picReport, &FinalReport::okClicked, this, &ComposerWindow::reportOk);
    connect(picReport, &FinalReport::cancelClicked, this, &ComposerWindow::reportCancel);
    connect(picReport->dragHandle(), &DragHandle::mouseMoved, this, [this] {
        setStatus(QString());
        setStatusColour(StatusWhite);
    });

    // The handlers are connected before the first showDocument(), so even the first filling of the
    // boxes passes through them and writes the shown text back to the document.
    wireBoxes();
    showDocument();
}

ComposerWindow::~ComposerWindow() = default;

void ComposerWindow::buildQuestionPage()
{
    lblQuestion = makeLabel(this, "lblQuestion", tr("Question:"));
    QFont bold = font();
    bold.setBold(true);
    lblQuestion->setFont(bold);
    placeTwips(lblQuestion, 600, 135, 1800, 255);

    lblQuestNum = makeLabel(this, "lblQuestNum", QStringLiteral("1."), Qt::AlignHCenter);
    QFont number = bold;
    number.setPointSizeF(font().pointSizeF() * 1.3);
    lblQuestNum->setFont(number);
    placeTwips(lblQuestNum, 60, 420, 510, 315);
    lblOFF = makeLabel(this, "lblOFF", tr("of"), Qt::AlignHCenter);
    placeTwips(lblOFF, 60, 735, 510, 240);
    lblTotalQu = makeLabel(this, "lblTotalQu", QStringLiteral("1"), Qt::AlignHCenter);
    lblTotalQu->setFont(bold);
    placeTwips(lblTotalQu, 60, 975, 510, 255);

    txtQuest = new TextBox(TestFormat::QuestionWidth, this);
    txtQuest->setObjectName(QStringLiteral("txtQuest"));
    txtQuest->setAccessibleName(tr("Question"));
    placeTwips(txtQuest, 600, 405, 4275, 765);

    lblAnswers = makeLabel(this, "lblAnswers", tr("Possible Answers:"));
    lblAnswers->setFont(bold);
    placeTwips(lblAnswers, 600, 1200, 2400, 255);
    lblScore = makeLabel(this, "lblScore", tr("Points:"), Qt::AlignHCenter);
    lblScore->setFont(bold);
    placeTwips(lblScore, 4350, 1200, 735, 255);

    // "000" has to fit the narrow points column in every font the desktop may give.
    QFont pointsFont = font();
    pointsFont.setPointSizeF(7.5);
    for (int i = 0; i < 5; ++i) {
        const QString letter = answerLetter(i);
        // makeLabel() gets an empty name here because the name carries the row, as in
        // "lblAnsNum(2)"; it is set on the next line.
        lblAnsNum[i] = makeLabel(this, "", letter + QLatin1Char('.'), Qt::AlignRight);
        lblAnsNum[i]->setObjectName(QStringLiteral("lblAnsNum(%1)").arg(i));
        lblAnsNum[i]->setFont(bold);
        placeTwips(lblAnsNum[i], 210, rowTop(i), 330, 285);

        txtAnswer[i] = new TextBox(TestFormat::AnswerWidth, this);
        txtAnswer[i]->setObjectName(QStringLiteral("txtAnswer(%1)").arg(i));
        txtAnswer[i]->setAccessibleName(tr("Answer %1").arg(letter));
        placeTwips(txtAnswer[i], 600, rowTop(i) - 75, 3840, 435);

        // The label shows the points while the editor of its row is parked. It has the text cursor
        // because a left click on it opens that editor.
        lblPoints[i] = makeLabel(this, "", ClearedPoints, Qt::AlignHCenter);
        lblPoints[i]->setObjectName(QStringLiteral("lblPoints(%1)").arg(i));
        lblPoints[i]->setCursor(Qt::IBeamCursor);
        lblPoints[i]->setStyleSheet(QStringLiteral(
            "QLabel { color: white; background: rgba(11,30,76,70); border-radius: 2px; }"));
        lblPoints[i]->setFont(pointsFont);
        placeTwips(lblPoints[i], PointsLeft, rowTop(i), PointsWidth, EditorHeight);

        txtEdit[i] = new QLineEdit(ClearedPoints, this);
        txtEdit[i]->setObjectName(QStringLiteral("txtEdit(%1)").arg(i));
        txtEdit[i]->setAccessibleName(tr("Points of answer %1").arg(letter));
        // Three characters hold values such as "100" or "-20". openPointsEditor() selects three
        // characters to cover the whole text, so the two numbers belong together.
        txtEdit[i]->setMaxLength(3);
        txtEdit[i]->setAlignment(Qt::AlignCenter);
        txtEdit[i]->setTextMargins(0, 0, 0, 0);
        txtEdit[i]->setFont(pointsFont);
        placeTwips(txtEdit[i], EditorLeft, ParkedTop, EditorWidth, EditorHeight);
        // A parked editor is hidden too, so that a screen reader does not list it beside
        // its label; Tab still reaches it (see eventFilter).
        txtEdit[i]->hide();
    }

    Line2 = new RuleLine(Qt::Horizontal, QColor(255, 255, 255, 170), Qt::SolidLine, this);
    Line2->setObjectName(QStringLiteral("Line2"));
    placeTwips(Line2, 60, 4080, 5760, 15);

    lblInfo = makeLabel(this, "lblInfo", tr("Info:"));
    lblInfo->setFont(bold);
    placeTwips(lblInfo, 120, 4155, 420, 255);
    shrinkToFit(lblInfo);
    lblStatus = makeLabel(this, "lblStatus", tr("Ready ..."));
    lblStatus->setAutoFillBackground(false);
    ChromeAccessibility::markStatusLine(lblStatus);
    placeTwips(lblStatus, 570, 4155, 5190, 255);
}

void ComposerWindow::buildButtons()
{
    imgBack = makeImage(this, "imgBack", QStringLiteral(":/artwork/composer-back.svg"), 420, 420,
                        tr("Back"));
    imgNext = makeImage(this, "imgNext", QStringLiteral(":/artwork/composer-next.svg"), 420, 420,
                        tr("Next"));
    imgDel = makeImage(this, "imgDel", QStringLiteral(":/artwork/composer-delete.svg"), 420, 420,
                       tr("Delete"));
    imgSave = makeImage(this, "imgSave", QStringLiteral(":/artwork/composer-save.svg"), 420, 420,
                        tr("Save"));
    auto *back = new LabelButton(imgBack, QPoint(4950, 3570), QPoint(4980, 3540));
    auto *nextButton = new LabelButton(imgNext, QPoint(5430, 3630), QPoint(5400, 3660));
    auto *del = new LabelButton(imgDel, QPoint(5190, 3030), QPoint(5220, 3000));
    m_saveButton = new LabelButton(imgSave, QPoint(5250, 1170), QPoint(5280, 1140));
    // The right button opens the menu instead of pressing the image.
    m_saveButton->setMovingButtons(Qt::LeftButton | Qt::MiddleButton);
    connect(back, &LabelButton::clicked, this, &ComposerWindow::back);
    connect(nextButton, &LabelButton::clicked, this, &ComposerWindow::next);
    connect(del, &LabelButton::clicked, this, &ComposerWindow::deleteQuestion);
    // saveButton() and saveAs() are overloaded, so qOverload<>() has to pick the version without
    // arguments here and in buildMenu().
    connect(m_saveButton, &LabelButton::clicked, this, qOverload<>(&ComposerWindow::saveButton));

    // The ovals mark the keyboard focus. The push buttons that really hold it lie beyond the left
    // edge (-500 + 375 = -125), so eventFilter() shows the oval around the drawn image instead. It
    // leaves 45 twips on each side: imgBack rests from 4980 to 5400, shpBack runs from 4935 to
    // 5445.
    shpBack = new OvalShape(QColor(255, 236, 140), 1.5, this);
    shpBack->setObjectName(QStringLiteral("shpBack"));
    placeTwips(shpBack, 4935, 3495, 510, 510);
    shpBack->hide();
    shpNext = new OvalShape(QColor(255, 236, 140), 1.5, this);
    shpNext->setObjectName(QStringLiteral("shpNext"));
    placeTwips(shpNext, 5355, 3615, 510, 510);
    shpNext->hide();

    cmdSback = new QPushButton(QStringLiteral("<"), this);
    cmdSback->setObjectName(QStringLiteral("cmdSback"));
    cmdSback->setAccessibleName(tr("Back"));
    placeTwips(cmdSback, -500, 3540, 375, 300);
    cmdSNext = new QPushButton(QStringLiteral(">"), this);
    cmdSNext->setObjectName(QStringLiteral("cmdSNext"));
    cmdSNext->setAccessibleName(tr("Next"));
    placeTwips(cmdSNext, -500, 3660, 375, 300);
    connect(cmdSback, &QPushButton::clicked, this, &ComposerWindow::back);
    connect(cmdSNext, &QPushButton::clicked, this, &ComposerWindow::next);
    // The keyboard's Back and Next and the drawn ones are one button each to a screen reader.
    ChromeAccessibility::readAtFace(cmdSback, imgBack);
    ChromeAccessibility::readAtFace(cmdSNext, imgNext);

    imgHelp = makeImage(this, "imgHelp", QStringLiteral(":/artwork/caption-help.svg"), 165, 165);
    imgMin = makeImage(this, "imgMin", QStringLiteral(":/artwork/caption-minimise.svg"), 165, 165);
    imgEnd = makeImage(this, "imgEnd", QStringLiteral(":/artwork/caption-exit.svg"), 165, 165);
    // The faces stand at their rest places before the click areas are laid over them.
    imgHelp->move(Twips::point(4740, 75));
    // These places return as the second point of the LabelButtons below. Change both together, or
    // the click area, which takes its geometry from the image here, no longer lies over the
    // image's rest place.
    imgMin->move(Twips::point(5085, 90));
    imgEnd->move(Twips::point(5610, 90));
    lblHelpM = WindowChrome::makeClickArea(this, "lblHelpM", tr("Help"), imgHelp->geometry());
    lblMinC = WindowChrome::makeClickArea(this, "lblMinC", tr("Minimise"), imgMin->geometry());
    lblEndC = WindowChrome::makeClickArea(this, "lblEndC", tr("Exit"), imgEnd->geometry());
    auto *help = new LabelButton(imgHelp, QPoint(4710, 105), QPoint(4740, 75), lblHelpM);
    auto *minimise = new LabelButton(imgMin, QPoint(5055, 120), QPoint(5085, 90), lblMinC);
    auto *exit = new LabelButton(imgEnd, QPoint(5580, 120), QPoint(5610, 90), lblEndC);
    auto *caption = new CaptionButtons(this, exit, minimise, help);
    // Exit only asks the window to close; closeEvent() decides whether it does, as it does for
    // Alt+F4.
    connect(caption, &CaptionButtons::exitClicked, this, &QWidget::close);

    // eventFilter() gives these widgets their hints. For the caption buttons the click area is
    // watched and not the image, because the area lies on top and receives the mouse.
    for (QWidget *hinted : { static_cast<QWidget *>(imgBack), static_cast<QWidget *>(imgNext),
                             static_cast<QWidget *>(imgDel), static_cast<QWidget *>(imgSave),
                             static_cast<QWidget *>(lblEndC), static_cast<QWidget *>(lblHelpM),
                             static_cast<QWidget *>(lblMinC), static_cast<QWidget *>(lblStatus) }) {
        hinted->setMouseTracking(true);
        hinted->installEventFilter(this);
    }
}

// Makes a command that works from the menu and by its key. A disabled QAction ignores its shortcut
// as well, so the setEnabled() calls in showDocument() switch off both ways at once. Being among
// the window's actions() also lets isCommandKey() find it, without which a text box could keep the
// key for itself.
QAction *ComposerWindow::addCommand(const char *name, const QString &caption,
                                    const QKeySequence &shortcut, void (ComposerWindow::*command)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // A held key runs its command once.
    action->setAutoRepeat(false);
    connect(action, &QAction::triggered, this, command);
    // The window serves the shortcut wherever its focus is; the menu shows it.
    addAction(action);
    return action;
}

void ComposerWindow::buildMenu()
{
    mnuMain = new QMenu(QStringLiteral("myMenu"), this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    mnuNew = addCommand("mnuNew", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                        &ComposerWindow::newTest);
    mnuOpen = addCommand("mnuOpen", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                         &ComposerWindow::openTest);
    mnuSave = addCommand("mnuSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                         &ComposerWindow::save);
    mnuSaveAs = addCommand("mnuSaveAs", tr("Save &As"), QKeySequence(Qt::CTRL | Qt::Key_A),
                           qOverload<>(&ComposerWindow::saveAs));
    mnuTry = addCommand("mnuTry", tr("&Try Out"), QKeySequence(Qt::CTRL | Qt::Key_T),
                        &ComposerWindow::tryOut);
    mnuMain->addAction(mnuNew);
    mnuMain->addAction(mnuOpen);
    mnuMain->addAction(mnuSave);
    mnuMain->addAction(mnuSaveAs);
    mnuLine = mnuMain->addSeparator();
    mnuLine->setObjectName(QStringLiteral("mnuLine"));
    mnuMain->addAction(mnuTry);
    // Below the file commands: the question page's own, so that a question can be deleted
    // from the keyboard.
    mnuQuestionLine = mnuMain->addSeparator();
    mnuQuestionLine->setObjectName(QStringLiteral("mnuQuestionLine"));
    mnuDelete = addCommand("mnuDelete", tr("&Delete Question"), QKeySequence(Qt::CTRL | Qt::Key_D),
                           &ComposerWindow::deleteQuestion);
    mnuMain->addAction(mnuDelete);

    mnuImport = addCommand("mnuImport", tr("&Import…"), QKeySequence(Qt::CTRL | Qt::Key_I),
                           &ComposerWindow::importTest);
    mnuExport = addCommand("mnuExport", tr("&Export…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                           &ComposerWindow::exportTest);
    mnuExtrasLine = mnuMain->addSeparator();
    mnuExtrasLine->setObjectName(QStringLiteral("mnuExtrasLine"));
    mnuMain->addAction(mnuImport);
    mnuMain->addAction(mnuExport);
    // Printing, under the same line.
    mnuPrint = addCommand("mnuPrint", tr("&Print…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                          &ComposerWindow::printTest);
    // The others have no key of their own: the menu alone reaches them.
    const auto menuEntry
        = [this](const char *name, const QString &caption, void (ComposerWindow::*command)()) {
              // These entries are not added to the window's own actions, so isCommandKey() does
              // not see them.
              auto *action = new QAction(caption, this);
              action->setObjectName(QLatin1String(name));
              connect(action, &QAction::triggered, this, command);
              return action;
          };
    mnuPrintKey = menuEntry("mnuPrintKey", tr("Print &Key…"), &ComposerWindow::printKey);
    mnuPreview = menuEntry("mnuPreview", tr("Print Pre&view"), &ComposerWindow::previewTest);
    mnuPreviewKey = menuEntry("mnuPreviewKey", tr("Key Previe&w"), &ComposerWindow::previewKey);
    for (QAction *entry : { mnuPrint, mnuPrintKey, mnuPreview, mnuPreviewKey })
        mnuMain->addAction(entry);

    // Unlike the other commands, Exit is not switched by showDocument(), so it can be used while
    // the report is open.
    actExit = new QAction(tr("Exit"), this);
    actExit->setObjectName(QStringLiteral("actExit"));
    actExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    actExit->setAutoRepeat(false);
    connect(actExit, &QAction::triggered, this, &QWidget::close);
    addAction(actExit);

    actMenu = new QAction(this);
    actMenu->setObjectName(QStringLiteral("actMenu"));
    actMenu->setShortcut(QKeySequence(Qt::Key_F10));
    actMenu->setAutoRepeat(false);
    connect(actMenu, &QAction::triggered, this, &ComposerWindow::showMenu);
    addAction(actMenu);
}

// Connects each box to the document, in that direction only. The signals also fire when the
// program sets a text, so showing a page writes the same text back. The event filter goes on the
// report's boxes as well, so that the window's command keys win there too while their commands are
// enabled.
void ComposerWindow::wireBoxes()
{
    connect(txtQuest, &QPlainTextEdit::textChanged, this,
            [this] { m_doc.editor().setQuestionText(txtQuest->text()); });
    for (int i = 0; i < 5; ++i) {
        connect(txtAnswer[i], &QPlainTextEdit::textChanged, this,
                [this, i] { m_doc.editor().setAnswerText(i, txtAnswer[i]->text()); });
        connect(txtEdit[i], &QLineEdit::textChanged, this, [this, i] { pointsEdited(i); });
        txtEdit[i]->installEventFilter(this);
        lblPoints[i]->installEventFilter(this);
        txtAnswer[i]->installEventFilter(this);
    }
    txtQuest->installEventFilter(this);
    cmdSback->installEventFilter(this);
    cmdSNext->installEventFilter(this);

    FinalReport *report = picReport;
    connect(report->txtQTitle, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_doc.setTitle(text); });
    connect(report->txtPass[0], &QLineEdit::textChanged, this,
            [this](const QString &text) { m_doc.setPassword(text); });
    connect(report->txtPass[1], &QLineEdit::textChanged, this,
            [this](const QString &text) { m_doc.setPasswordAgain(text); });
    connect(report->txtNotes, &QPlainTextEdit::textChanged, this,
            [this] { m_doc.setNotes(picReport->txtNotes->text()); });
    for (QWidget *box :
         { static_cast<QWidget *>(report->txtQTitle), static_cast<QWidget *>(report->txtPass[0]),
           static_cast<QWidget *>(report->txtPass[1]), static_cast<QWidget *>(report->txtNotes) })
        box->installEventFilter(this);

    // pointsRowReachedByTab() repeats part of this order by hand: each editor follows its answer,
    // and cmdSNext follows the last editor. A change here has to be made there as well.
    QWidget *order[] = { txtQuest,
                         txtAnswer[0],
                         txtEdit[0],
                         txtAnswer[1],
                         txtEdit[1],
                         txtAnswer[2],
                         txtEdit[2],
                         txtAnswer[3],
                         txtEdit[3],
                         txtAnswer[4],
                         txtEdit[4],
                         cmdSNext,
                         cmdSback,
                         picReport->txtQTitle,
                         picReport->txtPass[0],
                         picReport->txtPass[1],
                         picReport->txtNotes,
                         picReport->lblOKKO,
                         picReport->lblClickMe };
    // Each call links one pair, and the second box of a pair is the first of the next, so the 19
    // boxes need 18 calls made from front to back.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Opening the startup test comes last because it may wait in message boxes or the password prompt;
// by then the window has its place and title.
void ComposerWindow::startUp()
{
    WindowChrome::centreOnScreen(this);
    setWindowTitle(WindowTitle);
    OpenStartupTest();
}

// Gives the row of the open editor, or -1 when all are parked. It shares its name with
// openPointsEditor(int), which opens one.
int ComposerWindow::openPointsEditor() const
{
    for (int i = 0; i < 5; ++i) {
        if (m_editorOpen[i])
            return i;
    }
    return -1;
}

// Question page ----------------------------------------------------------------------------

void ComposerWindow::showPage()
{
    // Both are references to the live document, and the setText() calls below write into it
    // through the textChanged handlers. Each handler writes only the field that has just been
    // shown, so the fields still to be read are untouched. showPoints() sets only labels and
    // writes nothing back.
    const QuestionEditor &editor = m_doc.editor();
    const QuestionPage &page = editor.page();
    lblQuestNum->setText(QString::number(editor.displayed()) + QLatin1Char('.'));
    lblTotalQu->setText(QString::number(editor.total()));
    // A screen reader reads it when the question box gets the focus, as it does after Next,
    // Back, Delete, New and Open: the author hears which question the box holds.
    txtQuest->setAccessibleDescription(
        tr("Question %1 of %2").arg(editor.displayed()).arg(editor.total()));
    txtQuest->setText(page.question);
    for (int i = 0; i < 5; ++i) {
        txtAnswer[i]->setText(page.answers[i]);
        showPoints(i, page.points[i]);
    }
}

void ComposerWindow::showDocument()
{
    showPage();
    const ComposerDocument::Report &report = m_doc.report();
    FinalReport *panel = picReport;
    // Widened before the title is written and narrowed after, so that the box never cuts
    // the title it is to show.
    const QString title = report.title;
    panel->txtQTitle->setMaxLength(qMax(panel->txtQTitle->maxLength(), m_doc.titleRoom()));
    if (panel->txtQTitle->text() != title)
        panel->txtQTitle->setText(title);
    panel->txtQTitle->setMaxLength(m_doc.titleRoom());
    // Equal text is left alone because QLineEdit::setText() moves the cursor to the end and drops
    // the selection and the undo history, and this method runs in every round of perform().
    if (panel->txtPass[0]->text() != report.password)
        panel->txtPass[0]->setText(report.password);
    if (panel->txtPass[1]->text() != report.passwordAgain)
        panel->txtPass[1]->setText(report.passwordAgain);
    panel->txtNotes->setText(report.notes);
    panel->lblPathName->setText(report.pathName);
    // Totals that have not been counted are shown as blank, which keeps them apart from a counted
    // total of 0.
    panel->lblTotalQ->setText(report.counted ? QString::number(report.count) : QString());
    panel->lblTotalPoints->setText(report.counted ? QString::number(report.totalPoints)
                                                  : QString());
    panel->captionValues();

    // The commands run only while nothing else is under way.
    const bool editing = m_doc.isEditing();
    mnuNew->setEnabled(editing);
    mnuOpen->setEnabled(editing);
    // Save follows a condition of its own; the other menu commands follow isEditing().
    mnuSave->setEnabled(m_doc.isSaveAvailable());
    mnuSaveAs->setEnabled(editing);
    mnuTry->setEnabled(editing);
    for (QAction *entry : { mnuPrint, mnuPrintKey, mnuPreview, mnuPreviewKey })
        entry->setEnabled(editing);
    mnuDelete->setEnabled(editing);
    mnuImport->setEnabled(editing);
    mnuExport->setEnabled(editing);
    actMenu->setEnabled(editing);

    const bool reportOpen = m_doc.isReportOpen();
    // Acts only when the report opens or closes, not in every round. Covering the page a second
    // time would empty m_coveredByReport and find nothing visible to put into it, and the page
    // would stay hidden after the report closes.
    if (reportOpen && !panel->isVisible()) {
        panel->move(0, 0);
        if (panel->backgroundPicture() != m_background->picture())
            panel->setBackgroundPicture(m_background->picture());
        panel->show();
        panel->raise();
        setQuestionPageReachable(false);
    } else if (!reportOpen && panel->isVisible()) {
        panel->hide();
        setQuestionPageReachable(true);
    }
}

// Box::None leaves the focus where it is. showDocument() has to run first, since a box of the
// report takes the focus only once the panel is shown, and a box of the question page only once it
// is enabled again.
void ComposerWindow::putFocus(ComposerDocument::Box box)
{
    switch (box) {
    case ComposerDocument::Box::None:
        break;
    case ComposerDocument::Box::Question:
        txtQuest->setFocus();
        break;
    case ComposerDocument::Box::Title:
        picReport->txtQTitle->setFocus();
        break;
    case ComposerDocument::Box::Password:
        picReport->txtPass[0]->setFocus();
        break;
    case ComposerDocument::Box::PasswordAgain:
        picReport->txtPass[1]->setFocus();
        break;
    }
}

void ComposerWindow::setQuestionPageReachable(bool reachable)
{
    // The keyboard goes to the report before the page under it is disabled: a disabled box
    // hands the focus on to the next one, and a screen reader would read every box of the
    // covered page on the way.
    if (!reachable && !picReport->isAncestorOf(focusWidget()))
        picReport->txtQTitle->setFocus(Qt::OtherFocusReason);
    // Tab from the report's last box would otherwise land in the covered question box, where
    // typing changes a question the author cannot see.
    txtQuest->setEnabled(reachable);
    for (int i = 0; i < 5; ++i) {
        txtAnswer[i]->setEnabled(reachable);
        txtEdit[i]->setEnabled(reachable);
    }
    cmdSNext->setEnabled(reachable);
    cmdSback->setEnabled(reachable);
    // Nor does a screen reader read the covered page: what the report covers is hidden, and
    // shown again as it was.
    if (!reachable) {
        // Parks an editor that is still open before the visible children are listed; otherwise it
        // would be listed too and come back with the page, although m_editorOpen says it is
        // closed.
        closeOpenPointsEditor();
        m_coveredByReport.clear();
        const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            // Passed over are the panel itself, the background, child windows such as dialogs and
            // the menu, and whatever is hidden already. The parked editors and the ovals are
            // therefore not shown by mistake when the page returns.
            if (child == picReport || child == m_background || child->isWindow()
                || !child->isVisible())
                continue;
            m_coveredByReport.append(child);
            child->hide();
        }
        return;
    }
    for (QWidget *child : std::as_const(m_coveredByReport)) {
        if (child)
            child->show();
    }
    m_coveredByReport.clear();
}

// Changes the line for the eye only, which suits hints that come and go with the mouse. Results of
// a command go through tellStatus(), which announces them to a screen reader as well.
void ComposerWindow::setStatus(const QString &text)
{
    lblStatus->setText(text);
}

void ComposerWindow::tellStatus(const QString &text)
{
    setStatus(text);
    Announcement::announce(lblStatus, text);
}

// The background's handler calls this at every mouse move, so an unchanged colour returns early
// and spares the label a new palette and a repaint.
void ComposerWindow::setStatusColour(const QColor &colour)
{
    QPalette palette = lblStatus->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    lblStatus->setPalette(palette);
}

// Hovering the status line itself changes its colour and keeps its text, so that a message can be
// read there. Moving on to the background clears the text and turns the colour back to white.
void ComposerWindow::showHint(QObject *over)
{
    if (over == imgBack)
        setStatus(tr("Go To Previous Question"));
    else if (over == imgNext)
        setStatus(tr("Go To Next Question"));
    else if (over == imgDel)
        setStatus(tr("Delete the Current Question"));
    else if (over == imgSave)
        setStatus(tr("Save File. Right-click for Menu"));
    else if (over == lblEndC)
        setStatus(tr("Exit Program"));
    else if (over == lblHelpM)
        setStatus(tr("Gimme Help"));
    else if (over == lblMinC)
        setStatus(tr("Minimize Window"));
    else if (over == lblStatus)
        setStatusColour(StatusYellow);
}

// Tells whether the key belongs to a command that can run now. A disabled command does not count:
// while mnuSaveAs is disabled, Ctrl+A stays with the text box and selects its text.
bool ComposerWindow::isCommandKey(const QKeyEvent *key) const
{
    const QKeySequence pressed(key->keyCombination());
    const QList<QAction *> commands = actions();
    for (const QAction *command : commands) {
        if (command->isEnabled() && command->shortcut() == pressed)
            return true;
    }
    return false;
}

// Gives the points row that Tab or Shift+Tab would reach from this box, or -1 for any other key or
// box. Tab from txtAnswer[2] gives 2, and so does Shift+Tab from txtAnswer[3]; Shift+Tab from
// cmdSNext gives 4. Shift+Tab from txtAnswer[0] gives -1, since no editor comes before it. Qt may
// report Shift+Tab as Key_Backtab or as Key_Tab with Shift, so both are accepted.
int ComposerWindow::pointsRowReachedByTab(QObject *from, const QKeyEvent *key) const
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool forward = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    const bool backward = key->key() == Qt::Key_Backtab
        || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    for (int i = 0; i < 5; ++i) {
        if (forward && from == txtAnswer[i])
            return i;
        QObject *after = i < 4 ? static_cast<QObject *>(txtAnswer[i + 1]) : cmdSNext;
        if (backward && from == after)
            return i;
    }
    return -1;
}

// Qt passes on a key that the focused child did not accept, so F1 arrives here from the boxes too.
// The mask leaves out the keypad flag, which does not make it a different key.
void ComposerWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mask
        = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_F1 && (event->modifiers() & mask) == Qt::NoModifier) {
        m_services.help->showHelp(QStringLiteral("composer"));
        return;
    }
    QWidget::keyPressEvent(event);
}

// Serves all watched widgets. It returns true only for a key it has dealt with itself; after
// everything else the event still reaches the widget, so clicks, focus changes and typing keep
// their normal effect.
bool ComposerWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The boxes take Ctrl+A and the like for themselves; the window's commands come
        // first.
        if (isCommandKey(static_cast<QKeyEvent *>(event))) {
            // Qt asks the focused widget with this event whether it wants the key before it looks
            // for a shortcut. Returning true keeps the question from the box, and the ignored
            // event answers no, so the command runs.
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseMove:
        showHint(watched);
        break;
    case QEvent::MouseButtonPress:
        if (watched == imgSave) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton && m_doc.isEditing())
                mnuMain->popup(mouse->globalPosition().toPoint());
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        for (int i = 0; i < 5; ++i) {
            // The release goes to the label that was pressed, even if the pointer has left it. The
            // rectangle test lets the author drag off the label to change their mind.
            if (watched == lblPoints[i] && mouse->button() == Qt::LeftButton
                && lblPoints[i]->rect().contains(mouse->position().toPoint()))
                openPointsEditor(i);
        }
        break;
    }
    case QEvent::FocusIn:
        for (int i = 0; i < 5; ++i) {
            if (watched == txtEdit[i])
                openPointsEditor(i);
        }
        if (watched == cmdSNext)
            shpNext->show();
        if (watched == cmdSback)
            shpBack->show();
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        for (int i = 0; i < 5; ++i) {
            // The editor's own context menu takes the focus with the popup reason. Closing the
            // editor then would take it away while the author is choosing Paste.
            if (watched == txtEdit[i] && reason != Qt::PopupFocusReason)
                closePointsEditor(i);
        }
        if (watched == cmdSNext)
            shpNext->hide();
        if (watched == cmdSback)
            shpBack->hide();
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Outside a dialog a QPushButton answers Space but not Enter, so both Enter keys are
        // turned into a click here.
        if (enter && (watched == cmdSNext || watched == cmdSback)) {
            static_cast<QPushButton *>(watched)->click();
            return true;
        }
        // The parked editors are hidden, which the focus chain skips: Tab from an answer and
        // Shift+Tab from the box after an editor open it as the focus arriving there would.
        const int row = pointsRowReachedByTab(watched, key);
        if (row >= 0) {
            openPointsEditor(row);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Points editors ---------------------------------------------------------------------------

void ComposerWindow::openPointsEditor(int row)
{
    if (m_editorOpen[row])
        return;
    // Set before the focus moves: setFocus() sends FocusIn to eventFilter(), which calls this
    // method again, and the check above then ends that second call.
    m_editorOpen[row] = true;
    QLineEdit *edit = txtEdit[row];
    edit->move(Twips::point(EditorLeft, rowTop(row)));
    // Shown before it gets the focus, because a hidden widget cannot take it. The focus leaves an
    // editor open in another row at the same time, and its FocusOut closes that one.
    edit->show();
    edit->raise();
    edit->setText(lblPoints[row]->text());
    edit->setFocus(Qt::OtherFocusReason);
    // The whole text is selected, so the first digit typed replaces the old value.
    edit->setSelection(0, 3);
}

void ComposerWindow::closePointsEditor(int row)
{
    if (!m_editorOpen[row])
        return;
    // Cleared before the editor is hidden: hiding a focused editor sends FocusOut, which leads
    // back here and must find it closed already.
    m_editorOpen[row] = false;
    setStatus(QString());
    txtEdit[row]->setAccessibleDescription(QString());
    // Other text needs no saving here, as pointsEdited() has stored it at each change. Only an
    // emptied editor is left to settle: its row becomes "0" on the label and in the document. The
    // editor itself may stay empty, since opening it again copies the label.
    if (txtEdit[row]->text().isEmpty()) {
        showPoints(row, QStringLiteral("0"));
        m_doc.editor().setPointsCaption(row, QStringLiteral("0"));
    }
    txtEdit[row]->move(Twips::point(EditorLeft, ParkedTop));
    txtEdit[row]->hide();
}

void ComposerWindow::showPoints(int row, const QString &caption)
{
    lblPoints[row]->setText(caption);
    // A screen reader reads the value with the name.
    lblPoints[row]->setAccessibleName(
        tr("Points of answer %1: %2").arg(answerLetter(row), caption));
}

// Call this before the document moves to another question or test. A close after the move would
// write its "0" for an emptied editor into the wrong question.
void ComposerWindow::closeOpenPointsEditor()
{
    const int row = openPointsEditor();
    if (row >= 0)
        closePointsEditor(row);
}

// Runs at each change of an editor's text, and its own corrections are changes too. setText() and
// backspace() therefore call it again from within, and the inner call stores the corrected text.
// The outer call then reads the editor afresh and stores the same text once more, so label and
// document never keep the refused one.
void ComposerWindow::pointsEdited(int row)
{
    QLineEdit *edit = txtEdit[row];
    const Points::EditVerdict verdict = Points::pointsChangeRule(edit->text());
    switch (verdict.action) {
    case Points::EditAction::Keep:
        break;
    case Points::EditAction::ReplaceByMaximum:
        setStatus(verdict.status);
        // The status line is out of a screen reader's way; the editor with the focus says
        // it too, until it closes, as the status line does.
        edit->setAccessibleDescription(verdict.status);
        edit->setText(QLatin1String(Points::MaximumText));
        break;
    case Points::EditAction::RemoveTyped:
        setStatus(verdict.status);
        edit->setAccessibleDescription(verdict.status);
        // Takes away the character to the left of the cursor, which is the one just typed. If the
        // rule refuses "1x", the editor goes back to "1", and "1" is what the lines below store.
        edit->backspace();
        break;
    }
    showPoints(row, edit->text());
    m_doc.editor().setPointsCaption(row, edit->text());
}

// Question commands ------------------------------------------------------------------------

void ComposerWindow::back()
{
    if (!m_doc.isEditing())
        return;
    closeOpenPointsEditor();
    // When the editor does not move, the page and the focus stay as they are.
    if (m_doc.editor().back()) {
        showPage();
        txtQuest->setFocus();
    }
}

void ComposerWindow::next()
{
    if (!m_doc.isEditing())
        return;
    closeOpenPointsEditor();
    const QuestionEditor::NextResult result = m_doc.editor().next();
    // The page is shown whatever the result. On a refusal the message box takes the focus away
    // from the question, so it is set there a second time afterwards.
    showPage();
    txtQuest->setFocus();
    if (result == QuestionEditor::NextResult::Refused) {
        ask(Icon::Information, Buttons::Ok, WindowTitle,
            tr("A test file holds at most %1 questions, and this test has them all."
               "\r\nDelete a question before you add another one.")
                .arg(TestFormat::MaxQuestions));
        txtQuest->setFocus();
    }
}

void ComposerWindow::deleteQuestion()
{
    if (!m_doc.isEditing())
        return;
    const std::optional<ComposerDocument::Message> question = m_doc.deleteQuestion();
    // The check for a missing question comes first, since only then may it be dereferenced. The
    // points editor stays open until the author has said Yes; after that it is closed before the
    // deletion, so that its last write goes to the question being removed and not to the one shown
    // next.
    if (!question || showMessage(*question) != Button::Yes)
        return;
    closeOpenPointsEditor();
    m_doc.editor().deleteDisplayed();
    showPage();
    txtQuest->setFocus();
}

// Messages ---------------------------------------------------------------------------------

MessageBoxService::Button ComposerWindow::ask(Icon icon, Buttons buttons, const QString &title,
                                              const QString &text)
{
    return m_services.messages->show(this, icon, buttons, title, text);
}

// Translates the document's own icon and button values into those of the message service, and
// returns the button pressed. A value added to the document's enums needs a case here, or it
// appears as Information with Ok.
MessageBoxService::Button ComposerWindow::showMessage(const ComposerDocument::Message &message)
{
    using M = ComposerDocument::Message;
    Icon icon = Icon::Information;
    switch (message.icon) {
    case M::Icon::Question:
        icon = Icon::Question;
        break;
    case M::Icon::Warning:
        icon = Icon::Warning;
        break;
    case M::Icon::Error:
        icon = Icon::Error;
        break;
    case M::Icon::Information:
        icon = Icon::Information;
        break;
    }
    Buttons buttons = Buttons::Ok;
    switch (message.buttons) {
    case M::Buttons::Ok:
        buttons = Buttons::Ok;
        break;
    case M::Buttons::YesNo:
        buttons = Buttons::YesNo;
        break;
    case M::Buttons::YesNoCancel:
        buttons = Buttons::YesNoCancel;
        break;
    }
    return ask(icon, buttons, message.title, message.text);
}

bool ComposerWindow::askPassword(const QString &title, const TestRecord &header)
{
    // One prompt serves every open: it is prepared afresh each time and hidden between uses.
    if (!m_prompt)
        m_prompt = new PasswordPrompt(m_services, m_background->picture(), this);
    m_prompt->prepare(title, header);
    // Waits in an event loop of its own, in which the window goes on handling events;
    // closeModalWindows() can end it by rejecting the prompt. That is why m_prompt is tested again
    // below.
    m_prompt->exec();
    regainKeyboard();
    const bool accepted = m_prompt && m_prompt->wasAccepted();
    if (accepted)
        m_prompt->resetResult();
    return accepted;
}

void ComposerWindow::regainKeyboard()
{
    // A prompt or dialog has closed: the keys are the window's again at once, without
    // waiting for the desktop to hand them back.
    if (isVisible())
        activateWindow();
}

// The document's steps ---------------------------------------------------------------------

void ComposerWindow::perform(Step step)
{
    using Do = Step::Do;
    // Each round shows the status, redraws, shows the message, sets the focus and then acts. The
    // outcome of the action goes back to m_doc, whose answer is the step of the next round:
    // StartExam, for example, starts the program and passes success or failure to examStarted().
    // The loop ends at Nothing or Close. The redraw comes before the message so that the author
    // sees the new state behind it.
    for (;;) {
        // A null status leaves the line as it is; an empty one that is not null clears it.
        if (!step.status.isNull())
            tellStatus(step.status);
        showDocument();
        // For Ask the message waits for the switch below, where its answer is needed; shown here
        // as well it would appear twice.
        if (step.message && step.action != Do::Ask)
            showMessage(*step.message);
        putFocus(step.focus);
        switch (step.action) {
        case Do::Nothing:
            return;
        case Do::Ask: {
            ComposerDocument::Answer answer = ComposerDocument::Answer::Ok;
            switch (showMessage(*step.message)) {
            case Button::Yes:
                answer = ComposerDocument::Answer::Yes;
                break;
            case Button::No:
                answer = ComposerDocument::Answer::No;
                break;
            case Button::Cancel:
            case Button::Retry: // the composer asks no Retry question
                answer = ComposerDocument::Answer::Cancel;
                break;
            case Button::Ok:
                break;
            }
            step = m_doc.answer(answer);
            break;
        }
        case Do::ChooseSaveAsName: {
            std::optional<QString> accepted;
            // The callback writes to a local variable, so the chooser has to call it before it
            // returns. If it is never called, accepted stays empty and tells the document that no
            // name was chosen.
            m_chooser->chooseToSaveAs(this, [&accepted](const QString &path) { accepted = path; });
            regainKeyboard();
            step = m_doc.saveAsDialogClosed(accepted);
            break;
        }
        case Do::ChooseTestToOpen:
            // The dialog's OK opens the chosen test while the dialog is still up.
            m_chooser->chooseToOpen(
                this, [this](const QString &path) { perform(m_doc.testChosen(path)); });
            // By now the nested perform() has run through all the steps of the chosen test, its
            // password prompt included. It worked on its own copy of the step, so this loop simply
            // goes on with what the document wants after the dialog.
            regainKeyboard();
            step = m_doc.openDialogClosed();
            break;
        case Do::AskPassword: {
            const bool accepted = askPassword(step.promptTitle, step.promptHeader);
            // The test is replaced: an open points editor belongs to the one left.
            if (accepted)
                closeOpenPointsEditor();
            step = m_doc.passwordAnswered(accepted);
            break;
        }
        case Do::StartExam: {
            const ProgramPaths::Command command
                = TryOut::examCommand(m_programFolder, step.examTest);
            const bool started = m_services.processes->start(
                command, ProcessStarter::WindowStyle::NormalWithFocus);
            step = m_doc.examStarted(started, command.program);
            break;
        }
        case Do::ChooseImportFile: {
            const std::optional<QString> path = m_interchange->chooseImport(this);
            regainKeyboard();
            // The test is replaced: an open points editor belongs to the one left.
            if (path)
                closeOpenPointsEditor();
            // A cancelled dialog is reported as well, as an empty path, so that the document can
            // leave the state in which it waits for a file.
            step = m_doc.importChosen(path);
            break;
        }
        case Do::ChooseExportFile: {
            const std::optional<InterchangeChooser::ExportTarget> target
                = m_interchange->chooseExport(this);
            regainKeyboard();
            // Without a target the format only fills the argument.
            step = target ? m_doc.exportChosen(target->path, target->format)
                          : m_doc.exportChosen(std::nullopt, Interchange::Format::Unknown);
            break;
        }
        case Do::Close:
            // Inside closeEvent the close under way is Exit's last step.
            if (!m_closing)
                close();
            return;
        }
    }
}

// Commands ---------------------------------------------------------------------------------

void ComposerWindow::saveButton()
{
    perform(m_doc.saveButton());
}

void ComposerWindow::save()
{
    perform(m_doc.save());
}

void ComposerWindow::saveAs()
{
    perform(m_doc.saveAs());
}

void ComposerWindow::newTest()
{
    perform(m_doc.newTest());
}

void ComposerWindow::openTest()
{
    perform(m_doc.open());
}

void ComposerWindow::importTest()
{
    perform(m_doc.importTest());
}

void ComposerWindow::exportTest()
{
    // Points typed into an open editor belong to the test that is written.
    closeOpenPointsEditor();
    perform(m_doc.exportTest());
}

void ComposerWindow::showMenu()
{
    if (!m_doc.isEditing())
        return;
    // The menu opens at the lower left corner of the save image, as there may be no mouse position
    // to go by.
    mnuMain->popup(imgSave->mapToGlobal(QPoint(0, imgSave->height())));
    // Opened from the keyboard, the menu shows where its arrows start, and a screen reader
    // reads that entry, as menus opened by a key do.
    const QList<QAction *> entries = mnuMain->actions();
    for (QAction *entry : entries) {
        // Separators and disabled entries cannot be chosen, so the first entry that can be is
        // highlighted.
        if (!entry->isSeparator() && entry->isEnabled() && entry->isVisible()) {
            mnuMain->setActiveAction(entry);
            break;
        }
    }
}

void ComposerWindow::setInterchangeChooser(InterchangeChooser *chooser)
{
    // The window does not own this chooser, which has to outlive its use here and must not be
    // null, as perform() calls it unchecked. The dialog chooser made in the constructor stays
    // alive but is no longer asked.
    m_interchange = chooser;
}

void ComposerWindow::tryOut()
{
    perform(m_doc.tryOut());
}

void ComposerWindow::printTest()
{
    sendSheet(Print::SheetKind::Questions, false);
}

void ComposerWindow::printKey()
{
    sendSheet(Print::SheetKind::Key, false);
}

void ComposerWindow::previewTest()
{
    sendSheet(Print::SheetKind::Questions, true);
}

void ComposerWindow::previewKey()
{
    sendSheet(Print::SheetKind::Key, true);
}

// Printing changes nothing in the document, so it goes past perform() and its steps. The sheet is
// built from the document before the output is called.
void ComposerWindow::sendSheet(Print::SheetKind kind, bool preview)
{
    if (!m_doc.isEditing())
        return;
    const Print::Sheet sheet = PrintableSheet(m_doc, kind);
    if (preview)
        m_sheetOutput->preview(this, sheet);
    else
        m_sheetOutput->print(this, sheet);
}

void ComposerWindow::setSheetOutput(std::unique_ptr<SheetOutput> output)
{
    // The window takes ownership and destroys the previous output. sendSheet() calls through the
    // pointer unchecked, so null is not allowed; Q_ASSERT catches it in debug builds only.
    Q_ASSERT(output);
    m_sheetOutput = std::move(output);
}

void ComposerWindow::reportOk()
{
    Step step = m_doc.reportOk();
    if (step.action == Step::Do::Nothing) {
        perform(step);
        return;
    }
    // What waited for the report goes on once the report's click has been handled.
    showDocument();
    putFocus(step.focus);
    // The step is copied into the lambda, because the local one is gone when the timer fires. With
    // the window as context object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, step] { perform(step); });
}

void ComposerWindow::reportCancel()
{
    perform(m_doc.reportCancel());
}

void ComposerWindow::OpenTestFile(const QString &path)
{
    perform(m_doc.openTestFile(path));
}

void ComposerWindow::OpenStartupTest()
{
    const QString path = ProgramPaths::stripSurroundingQuotes(m_commandLine);
    // Relative file names resolve against the current directory, so it is set before the test is
    // opened. An empty program folder leaves it unchanged.
    if (!m_programFolder.isEmpty())
        QDir::setCurrent(m_programFolder);
    perform(m_doc.openStartupTest(path));
}

// Exit -------------------------------------------------------------------------------------

void ComposerWindow::closeModalWindows()
{
    // The test file dialog and the password prompt, whichever is open.
    const QList<QDialog *> dialogs = findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDialog *dialog : dialogs) {
        // The password prompt stays a child of the window between uses, so hidden dialogs are
        // passed over. Rejecting a visible one ends its exec().
        if (dialog->isVisible())
            dialog->reject();
    }
}

// Every way of closing the window ends here. perform() runs the whole exit, with any question or
// saving it needs, before the state is looked at. If the document is not Closed by then, because
// the author cancelled or a step is still waiting, the event is ignored and the window stays open.
// Only an accepted close emits exited().
void ComposerWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    perform(m_doc.exit());
    // Cleared as soon as the steps have run: a Close step reached later, such as through the timer
    // of reportOk(), is outside this event and has to call close() itself.
    m_closing = false;
    if (m_doc.state() != ComposerDocument::State::Closed) {
        event->ignore();
        return;
    }
    closeModalWindows();
    event->accept();
    Q_EMIT exited();
}
