#include "composerwindow.h"

#include "captionbuttons.h"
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
#include "reportcheck.h"
#include "svgimage.h"
#include "testfile.h"
#include "testfilechooser.h"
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
#include <utility>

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
constexpr int ParkedTop = -500;
constexpr int RowTop = 1500;
constexpr int RowPitch = 540;
constexpr int PointsLeft = 4560;
constexpr int PointsWidth = 315;
constexpr int EditorLeft = 4500;
constexpr int EditorWidth = 375;
constexpr int EditorHeight = 285;

int rowTop(int row)
{
    return RowTop + RowPitch * row;
}

QString answerLetter(int row)
{
    return QString(QChar(char16_t('a' + row)));
}

// Sees every key of the window before the focused control does.
class KeyPreview : public QObject
{
public:
    KeyPreview(QWidget *window, std::function<bool(QKeyEvent *)> handler)
        : QObject(window), m_window(window), m_handler(std::move(handler))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget *>(watched)->window() != m_window)
            return false;
        return m_handler(static_cast<QKeyEvent *>(event));
    }

private:
    QWidget *m_window;
    std::function<bool(QKeyEvent *)> m_handler;
};

SvgImage *makeImage(QWidget *parent, const char *name, const QString &picture, int widthTwips,
                    int heightTwips, const QString &accessibleName = QString())
{
    auto *image = new SvgImage(picture, parent);
    image->setObjectName(QLatin1String(name));
    image->resize(Twips::size(widthTwips, heightTwips));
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
      m_programFolder(programFolder),
      m_commandLine(commandLine)
{
    setObjectName(QStringLiteral("frmExTest"));
    WindowChrome::makeFrameless(this, WindowTitle, WindowWidth, WindowHeight);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, StatusWhite);
    setPalette(palette);

    m_background = WindowChrome::addBackgroundPicture(this, Background);
    m_background->setMouseTracking(true);
    auto *drag = new DragHandle(m_background);
    connect(drag, &DragHandle::mouseMoved, this, [this] {
        setStatus(QString());
        setStatusColour(StatusWhite);
    });

    buildQuestionPage();
    buildButtons();
    buildMenu();

    picReport = new FinalReport(this);
    connect(picReport, &FinalReport::okClicked, this, &ComposerWindow::reportOk);
    connect(picReport, &FinalReport::cancelClicked, this, &ComposerWindow::reportCancel);
    connect(picReport->dragHandle(), &DragHandle::mouseMoved, this, [this] {
        setStatus(QString());
        setStatusColour(StatusWhite);
    });

    wireBoxes();
    new KeyPreview(this, [this](QKeyEvent *key) { return handleKey(key); });
    showPage();
    m_editor.setChanged(false);
}

ComposerWindow::~ComposerWindow() = default;

void ComposerWindow::buildQuestionPage()
{
    lblQuestion = makeLabel(this, "lblQuestion", QStringLiteral("Question:"));
    QFont bold = font();
    bold.setBold(true);
    lblQuestion->setFont(bold);
    placeTwips(lblQuestion, 600, 135, 1800, 255);

    lblQuestNum = makeLabel(this, "lblQuestNum", QStringLiteral("1."), Qt::AlignHCenter);
    QFont number = bold;
    number.setPointSizeF(font().pointSizeF() * 1.3);
    lblQuestNum->setFont(number);
    placeTwips(lblQuestNum, 60, 420, 510, 315);
    lblOFF = makeLabel(this, "lblOFF", QStringLiteral("of"), Qt::AlignHCenter);
    placeTwips(lblOFF, 60, 735, 510, 240);
    lblTotalQu = makeLabel(this, "lblTotalQu", QStringLiteral("1"), Qt::AlignHCenter);
    lblTotalQu->setFont(bold);
    placeTwips(lblTotalQu, 60, 975, 510, 255);

    txtQuest = new TextBox(TestFormat::QuestionWidth, this);
    txtQuest->setObjectName(QStringLiteral("txtQuest"));
    txtQuest->setAccessibleName(QStringLiteral("Question"));
    placeTwips(txtQuest, 600, 405, 4275, 765);

    lblAnswers = makeLabel(this, "lblAnswers", QStringLiteral("Possible Answers:"));
    lblAnswers->setFont(bold);
    placeTwips(lblAnswers, 600, 1200, 2400, 255);
    lblScore = makeLabel(this, "lblScore", QStringLiteral("Points:"), Qt::AlignHCenter);
    lblScore->setFont(bold);
    placeTwips(lblScore, 4350, 1200, 735, 255);

    // "000" has to fit the narrow points column in every font the desktop may give.
    QFont pointsFont = font();
    pointsFont.setPointSizeF(7.5);
    for (int i = 0; i < 5; ++i) {
        const QString letter = answerLetter(i);
        lblAnsNum[i] = makeLabel(this, "", letter + QLatin1Char('.'), Qt::AlignRight);
        lblAnsNum[i]->setObjectName(QStringLiteral("lblAnsNum(%1)").arg(i));
        lblAnsNum[i]->setFont(bold);
        placeTwips(lblAnsNum[i], 210, rowTop(i), 330, 285);

        txtAnswer[i] = new TextBox(TestFormat::AnswerWidth, this);
        txtAnswer[i]->setObjectName(QStringLiteral("txtAnswer(%1)").arg(i));
        txtAnswer[i]->setAccessibleName(QStringLiteral("Answer %1").arg(letter));
        placeTwips(txtAnswer[i], 600, rowTop(i) - 75, 3840, 435);

        lblPoints[i] = makeLabel(this, "", ClearedPoints, Qt::AlignHCenter);
        lblPoints[i]->setObjectName(QStringLiteral("lblPoints(%1)").arg(i));
        lblPoints[i]->setCursor(Qt::IBeamCursor);
        lblPoints[i]->setAccessibleName(QStringLiteral("Points of answer %1").arg(letter));
        lblPoints[i]->setStyleSheet(QStringLiteral(
            "QLabel { color: white; background: rgba(11,30,76,70); border-radius: 2px; }"));
        lblPoints[i]->setFont(pointsFont);
        placeTwips(lblPoints[i], PointsLeft, rowTop(i), PointsWidth, EditorHeight);

        txtEdit[i] = new QLineEdit(ClearedPoints, this);
        txtEdit[i]->setObjectName(QStringLiteral("txtEdit(%1)").arg(i));
        txtEdit[i]->setAccessibleName(QStringLiteral("Points of answer %1").arg(letter));
        txtEdit[i]->setMaxLength(3);
        txtEdit[i]->setAlignment(Qt::AlignCenter);
        txtEdit[i]->setTextMargins(0, 0, 0, 0);
        txtEdit[i]->setFont(pointsFont);
        placeTwips(txtEdit[i], EditorLeft, ParkedTop, EditorWidth, EditorHeight);
    }

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setStyleSheet(QStringLiteral("QFrame { background: rgba(255,255,255,170); }"));
    placeTwips(Line2, 60, 4080, 5760, 15);

    lblInfo = makeLabel(this, "lblInfo", QStringLiteral("Info:"));
    lblInfo->setFont(bold);
    placeTwips(lblInfo, 120, 4155, 420, 255);
    lblStatus = makeLabel(this, "lblStatus", QStringLiteral("Ready ..."));
    lblStatus->setAutoFillBackground(false);
    placeTwips(lblStatus, 570, 4155, 5190, 255);
}

void ComposerWindow::buildButtons()
{
    imgBack = makeImage(this, "imgBack", QStringLiteral(":/artwork/composer-back.svg"), 420, 420,
                        QStringLiteral("Back"));
    imgNext = makeImage(this, "imgNext", QStringLiteral(":/artwork/composer-next.svg"), 420, 420,
                        QStringLiteral("Next"));
    imgDel = makeImage(this, "imgDel", QStringLiteral(":/artwork/composer-delete.svg"), 420, 420,
                       QStringLiteral("Delete"));
    imgSave = makeImage(this, "imgSave", QStringLiteral(":/artwork/composer-save.svg"), 420, 420,
                        QStringLiteral("Save"));
    auto *back = new LabelButton(imgBack, QPoint(4950, 3570), QPoint(4980, 3540));
    auto *nextButton = new LabelButton(imgNext, QPoint(5430, 3630), QPoint(5400, 3660));
    auto *del = new LabelButton(imgDel, QPoint(5190, 3030), QPoint(5220, 3000));
    m_saveButton = new LabelButton(imgSave, QPoint(5250, 1170), QPoint(5280, 1140));
    // The right button opens the menu instead of pressing the image.
    m_saveButton->setMovingButtons(Qt::LeftButton | Qt::MiddleButton);
    connect(back, &LabelButton::clicked, this, &ComposerWindow::back);
    connect(nextButton, &LabelButton::clicked, this, &ComposerWindow::next);
    connect(del, &LabelButton::clicked, this, &ComposerWindow::deleteQuestion);
    connect(m_saveButton, &LabelButton::clicked, this, qOverload<>(&ComposerWindow::saveButton));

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
    cmdSback->setAccessibleName(QStringLiteral("Back"));
    placeTwips(cmdSback, -500, 3540, 375, 300);
    cmdSNext = new QPushButton(QStringLiteral(">"), this);
    cmdSNext->setObjectName(QStringLiteral("cmdSNext"));
    cmdSNext->setAccessibleName(QStringLiteral("Next"));
    placeTwips(cmdSNext, -500, 3660, 375, 300);
    connect(cmdSback, &QPushButton::clicked, this, &ComposerWindow::back);
    connect(cmdSNext, &QPushButton::clicked, this, &ComposerWindow::next);

    imgHelp = makeImage(this, "imgHelp", QStringLiteral(":/artwork/caption-help.svg"), 165, 165);
    imgMin = makeImage(this, "imgMin", QStringLiteral(":/artwork/caption-minimise.svg"), 165, 165);
    imgEnd = makeImage(this, "imgEnd", QStringLiteral(":/artwork/caption-exit.svg"), 165, 165);
    // The faces stand at their rest places before the click areas are laid over them.
    imgHelp->move(Twips::point(4740, 75));
    imgMin->move(Twips::point(5085, 90));
    imgEnd->move(Twips::point(5610, 90));
    lblHelpM = WindowChrome::makeClickArea(this, "lblHelpM", QStringLiteral("Help"),
                                           imgHelp->geometry());
    lblMinC = WindowChrome::makeClickArea(this, "lblMinC", QStringLiteral("Minimise"),
                                          imgMin->geometry());
    lblEndC
        = WindowChrome::makeClickArea(this, "lblEndC", QStringLiteral("Exit"), imgEnd->geometry());
    auto *help = new LabelButton(imgHelp, QPoint(4710, 105), QPoint(4740, 75), lblHelpM);
    auto *minimise = new LabelButton(imgMin, QPoint(5055, 120), QPoint(5085, 90), lblMinC);
    auto *exit = new LabelButton(imgEnd, QPoint(5580, 120), QPoint(5610, 90), lblEndC);
    auto *caption = new CaptionButtons(this, exit, minimise, help);
    connect(caption, &CaptionButtons::exitClicked, this, &QWidget::close);

    for (QWidget *hinted : { static_cast<QWidget *>(imgBack), static_cast<QWidget *>(imgNext),
                             static_cast<QWidget *>(imgDel), static_cast<QWidget *>(imgSave),
                             static_cast<QWidget *>(lblEndC), static_cast<QWidget *>(lblHelpM),
                             static_cast<QWidget *>(lblMinC), static_cast<QWidget *>(lblStatus) }) {
        hinted->setMouseTracking(true);
        hinted->installEventFilter(this);
    }
}

void ComposerWindow::buildMenu()
{
    mnuMain = new QMenu(QStringLiteral("myMenu"), this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    // The shortcut texts are shown only: the window's key handler serves the keys, one
    // command per key press.
    auto add = [this](const char *name, const QString &caption, const QString &shortcut,
                      void (ComposerWindow::*command)()) {
        QAction *action = mnuMain->addAction(caption + QLatin1Char('\t') + shortcut);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    mnuNew
        = add("mnuNew", QStringLiteral("&New"), QStringLiteral("Ctrl+N"), &ComposerWindow::newTest);
    mnuOpen = add("mnuOpen", QStringLiteral("&Open"), QStringLiteral("Ctrl+O"),
                  &ComposerWindow::openTest);
    mnuSave
        = add("mnuSave", QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), &ComposerWindow::save);
    mnuSaveAs = add("mnuSaveAs", QStringLiteral("Save &As"), QStringLiteral("Ctrl+A"),
                    qOverload<>(&ComposerWindow::saveAs));
    mnuLine = mnuMain->addSeparator();
    mnuLine->setObjectName(QStringLiteral("mnuLine"));
    mnuTry = add("mnuTry", QStringLiteral("&Try Out"), QStringLiteral("Ctrl+T"),
                 &ComposerWindow::tryOut);
    mnuSave->setEnabled(false);
}

void ComposerWindow::wireBoxes()
{
    connect(txtQuest, &QPlainTextEdit::textChanged, this,
            [this] { m_editor.setQuestionText(txtQuest->text()); });
    for (int i = 0; i < 5; ++i) {
        connect(txtAnswer[i], &QPlainTextEdit::textChanged, this,
                [this, i] { m_editor.setAnswerText(i, txtAnswer[i]->text()); });
        connect(txtEdit[i], &QLineEdit::textChanged, this, [this, i] { pointsEdited(i); });
        txtEdit[i]->installEventFilter(this);
        lblPoints[i]->installEventFilter(this);
    }
    cmdSback->installEventFilter(this);
    cmdSNext->installEventFilter(this);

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
                         picReport->txtNotes };
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void ComposerWindow::startUp()
{
    WindowChrome::centreOnScreen(this);
    setWindowTitle(WindowTitle);
    OpenStartupTest();
}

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
    const QuestionPage &page = m_editor.page();
    lblQuestNum->setText(QString::number(m_editor.displayed()) + QLatin1Char('.'));
    lblTotalQu->setText(QString::number(m_editor.total()));
    txtQuest->setText(page.question);
    for (int i = 0; i < 5; ++i) {
        txtAnswer[i]->setText(page.answers[i]);
        lblPoints[i]->setText(page.points[i]);
    }
}

void ComposerWindow::setQuestionPageReachable(bool reachable)
{
    // Tab from the report's last box would otherwise land in the covered question box, where
    // typing changes a question the author cannot see.
    txtQuest->setEnabled(reachable);
    for (int i = 0; i < 5; ++i) {
        txtAnswer[i]->setEnabled(reachable);
        txtEdit[i]->setEnabled(reachable);
    }
    cmdSNext->setEnabled(reachable);
    cmdSback->setEnabled(reachable);
}

void ComposerWindow::setStatus(const QString &text)
{
    lblStatus->setText(text);
}

void ComposerWindow::setStatusColour(const QColor &colour)
{
    QPalette palette = lblStatus->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    lblStatus->setPalette(palette);
}

void ComposerWindow::showHint(QObject *over)
{
    if (over == imgBack)
        setStatus(QStringLiteral("Go To Previous Question"));
    else if (over == imgNext)
        setStatus(QStringLiteral("Go To Next Question"));
    else if (over == imgDel)
        setStatus(QStringLiteral("Delete the Current Question"));
    else if (over == imgSave)
        setStatus(QStringLiteral("Save File. Right-click for Menu"));
    else if (over == lblEndC)
        setStatus(QStringLiteral("Exit Program"));
    else if (over == lblHelpM)
        setStatus(QStringLiteral("Gimme Help"));
    else if (over == lblMinC)
        setStatus(QStringLiteral("Minimize Window"));
    else if (over == lblStatus)
        setStatusColour(StatusYellow);
}

bool ComposerWindow::handleKey(QKeyEvent *key)
{
    const Qt::KeyboardModifiers mask
        = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & mask;
    if (key->key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        if (m_services.help)
            m_services.help->showHelp(QStringLiteral("composer"));
        return true;
    }
    if (modifiers == Qt::AltModifier && key->key() == Qt::Key_F4) {
        if (!key->isAutoRepeat())
            close();
        return true;
    }
    if (modifiers != Qt::ControlModifier)
        return false;
    void (ComposerWindow::*command)() = nullptr;
    switch (key->key()) {
    case Qt::Key_S:
        if (!mnuSave->isEnabled())
            return true;
        command = &ComposerWindow::save;
        break;
    case Qt::Key_O:
        command = &ComposerWindow::openTest;
        break;
    case Qt::Key_N:
        command = &ComposerWindow::newTest;
        break;
    case Qt::Key_A:
        command = qOverload<>(&ComposerWindow::saveAs);
        break;
    case Qt::Key_T:
        command = &ComposerWindow::tryOut;
        break;
    default:
        return false;
    }
    // A held key runs its command once.
    if (!key->isAutoRepeat())
        (this->*command)();
    return true;
}

bool ComposerWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        showHint(watched);
        break;
    case QEvent::MouseButtonPress:
        if (watched == imgSave) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton && !picReport->isVisible())
                mnuMain->popup(mouse->globalPosition().toPoint());
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        for (int i = 0; i < 5; ++i) {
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
        if (enter && (watched == cmdSNext || watched == cmdSback)) {
            static_cast<QPushButton *>(watched)->click();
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
    m_editorOpen[row] = true;
    QLineEdit *edit = txtEdit[row];
    edit->move(Twips::point(EditorLeft, rowTop(row)));
    edit->raise();
    edit->setText(lblPoints[row]->text());
    edit->setFocus(Qt::OtherFocusReason);
    edit->setSelection(0, 3);
}

void ComposerWindow::closePointsEditor(int row)
{
    if (!m_editorOpen[row])
        return;
    m_editorOpen[row] = false;
    setStatus(QString());
    if (txtEdit[row]->text().isEmpty()) {
        lblPoints[row]->setText(QStringLiteral("0"));
        m_editor.setPointsCaption(row, QStringLiteral("0"));
    }
    txtEdit[row]->move(Twips::point(EditorLeft, ParkedTop));
}

void ComposerWindow::closeOpenPointsEditor()
{
    const int row = openPointsEditor();
    if (row >= 0)
        closePointsEditor(row);
}

void ComposerWindow::pointsEdited(int row)
{
    QLineEdit *edit = txtEdit[row];
    const Points::EditVerdict verdict = Points::pointsChangeRule(edit->text());
    switch (verdict.action) {
    case Points::EditAction::Keep:
        break;
    case Points::EditAction::ReplaceByMaximum:
        setStatus(verdict.status);
        edit->setText(QLatin1String(Points::MaximumText));
        break;
    case Points::EditAction::RemoveTyped:
        setStatus(verdict.status);
        edit->backspace();
        break;
    }
    lblPoints[row]->setText(edit->text());
    m_editor.setPointsCaption(row, edit->text());
}

// Question commands ------------------------------------------------------------------------

void ComposerWindow::back()
{
    closeOpenPointsEditor();
    if (m_editor.back()) {
        showPage();
        txtQuest->setFocus();
    }
}

void ComposerWindow::next()
{
    closeOpenPointsEditor();
    const QuestionEditor::NextResult result = m_editor.next();
    showPage();
    txtQuest->setFocus();
    if (result == QuestionEditor::NextResult::Refused) {
        ask(Icon::Information, Buttons::Ok, WindowTitle,
            QStringLiteral("A test file holds at most %1 questions, and this test has them all."
                           "\r\nDelete a question before you add another one.")
                .arg(TestFormat::MaxQuestions));
        txtQuest->setFocus();
    }
}

void ComposerWindow::deleteQuestion()
{
    if (!m_editor.canDelete())
        return;
    const Button answer
        = ask(Icon::Question, Buttons::YesNo, WindowTitle,
              QStringLiteral("Do you want to delete Question No %1 ?").arg(m_editor.displayed()));
    if (answer != Button::Yes)
        return;
    closeOpenPointsEditor();
    m_editor.deleteDisplayed();
    showPage();
    txtQuest->setFocus();
}

// Messages ---------------------------------------------------------------------------------

MessageBoxService::Button ComposerWindow::ask(Icon icon, Buttons buttons, const QString &title,
                                              const QString &text)
{
    return m_services.messages->show(this, icon, buttons, title, text);
}

void ComposerWindow::warn(const QString &text)
{
    ask(Icon::Warning, Buttons::Ok, WindowTitle, text);
}

void ComposerWindow::maybeSave(const std::function<void()> &goOn)
{
    if (!m_editor.isChanged()) {
        goOn();
        return;
    }
    const Button answer = ask(Icon::Question, Buttons::YesNoCancel, WindowTitle,
                              QStringLiteral("The test you are working on has changed.\r\n"
                                             "    Do you want to save the changes?"));
    if (answer == Button::Cancel)
        return;
    if (answer == Button::No) {
        goOn();
        return;
    }
    saveButton([goOn](bool saved) {
        if (saved)
            goOn();
    });
}

// Saving -----------------------------------------------------------------------------------

void ComposerWindow::saveButton()
{
    saveButton(AfterSave());
}

void ComposerWindow::saveButton(const AfterSave &then)
{
    // A save under a new name is under way: what waits for a save waits for that one.
    if (then && picReport->isVisible()) {
        m_afterReport = then;
        return;
    }
    if (m_save.isSaveAvailable()) {
        const bool saved = saveNow();
        if (then)
            then(saved);
        return;
    }
    saveAs(then);
}

void ComposerWindow::save()
{
    if (!mnuSave->isEnabled())
        return;
    saveNow();
}

bool ComposerWindow::saveNow()
{
    const QString limits = countQuestionsAndPoints();
    if (!limits.isEmpty()) {
        warn(limits + QStringLiteral("\r\nNothing has been saved."));
        return false;
    }
    if (!SaveToDisk(m_save.currentPath()))
        return false;
    setStatus(QStringLiteral("File saved successfully."));
    return true;
}

void ComposerWindow::saveAs()
{
    saveAs(AfterSave());
}

void ComposerWindow::saveAs(const AfterSave &then)
{
    // A test the file cannot hold is refused before the author names a file for it.
    const QString limits = countQuestionsAndPoints();
    if (!limits.isEmpty()) {
        warn(limits + QStringLiteral("\r\nNothing has been saved."));
        if (then)
            then(false);
        return;
    }
    if (m_chooser) {
        m_chooser->chooseToSaveAs(this, [this](const QString &path) {
            picReport->lblPathName->setText(path);
            picReport->lblPathName->setToolTip(path);
            m_save.acceptName();
        });
    }
    if (!m_save.nameAccepted()) {
        if (then)
            then(false);
        return;
    }
    countQuestionsAndPoints();
    picReport->move(0, 0);
    if (picReport->backgroundPicture() != m_background->picture())
        picReport->setBackgroundPicture(m_background->picture());
    picReport->show();
    picReport->raise();
    // The dialog has just closed: the author goes on typing here.
    activateWindow();
    picReport->txtQTitle->setFocus();
    setQuestionPageReachable(false);
    m_save.reportOpened();
    if (then)
        m_afterReport = then;
}

QString ComposerWindow::countQuestionsAndPoints()
{
    const QVector<TestRecord> questions = m_editor.commitForSave();
    const int count = int(questions.size());
    const int total = SumOfPositivePoints(questions, count);
    picReport->lblTotalQ->setText(QString::number(count));
    picReport->lblTotalPoints->setText(QString::number(total));
    return CheckTestLimits(count, total);
}

bool ComposerWindow::SaveToDisk(const QString &path)
{
    const int count = picReport->lblTotalQ->text().toInt();
    const int total = picReport->lblTotalPoints->text().toInt();
    const QVector<TestRecord> questions = m_editor.table().questions();
    const QString limits = CheckTestLimits(count, total);
    if (!limits.isEmpty() || count > questions.size()) {
        warn((limits.isEmpty() ? QStringLiteral("The question count does not match the test.")
                               : limits)
             + QStringLiteral("\r\nNothing has been saved."));
        return false;
    }
    QString error;
    if (!WriteTestFile(path, qint16(count), picReport->txtNotes->text(),
                       picReport->txtPass[0]->text(), qint16(total), picReport->txtQTitle->text(),
                       questions, &error)) {
        ask(Icon::Error, Buttons::Ok, WindowTitle,
            QStringLiteral("The test could not be saved to\r\n%1\r\n%2\r\n"
                           "A file that was there before is unchanged.")
                .arg(path, error));
        return false;
    }
    m_editor.setChanged(false);
    return true;
}

void ComposerWindow::reportOk()
{
    const ReportCheck::Verdict verdict = ReportCheck::checkFinalReport(
        picReport->txtPass[0]->text(), picReport->txtPass[1]->text(), picReport->txtQTitle->text());
    if (verdict.problem != ReportCheck::Problem::None) {
        ask(Icon::Warning, Buttons::Ok, QLatin1String(ReportCheck::MessageTitle), verdict.message);
        switch (verdict.focus) {
        case ReportCheck::Box::Password:
            picReport->txtPass[0]->setFocus();
            break;
        case ReportCheck::Box::PasswordAgain:
            picReport->txtPass[1]->setFocus();
            break;
        case ReportCheck::Box::Title:
            picReport->txtQTitle->setFocus();
            break;
        case ReportCheck::Box::None:
            break;
        }
        return;
    }
    // The path and Save are taken only once the file is written, so that a failed write
    // leaves the author where they were, with the report still open.
    const QString path = trimBlanks(picReport->lblPathName->text());
    if (!SaveToDisk(path))
        return;
    m_save.reportConfirmed(path);
    updateSaveAvailable();
    finishReport(true);
}

void ComposerWindow::reportCancel()
{
    m_save.reportCancelled();
    updateSaveAvailable();
    finishReport(false);
}

void ComposerWindow::finishReport(bool saved)
{
    picReport->hide();
    setQuestionPageReachable(true);
    txtQuest->setFocus();
    const AfterSave then = std::exchange(m_afterReport, AfterSave());
    if (!then)
        return;
    if (!saved) {
        then(false);
        return;
    }
    // What waited goes on once the report's click has been handled.
    QTimer::singleShot(0, this, [then] { then(true); });
}

void ComposerWindow::updateSaveAvailable()
{
    mnuSave->setEnabled(m_save.isSaveAvailable());
}

// Try Out ----------------------------------------------------------------------------------

void ComposerWindow::tryOut()
{
    if (m_editor.isChanged()) {
        const Button answer = ask(Icon::Information, Buttons::YesNo, WindowTitle,
                                  QStringLiteral("You must save the test before previewing it.\r"
                                                 "        Do you want to save it now?"));
        if (answer != Button::Yes)
            return;
        if (picReport->isVisible()) {
            m_afterReport = [this](bool saved) {
                if (saved)
                    startTryOut();
            };
            return;
        }
        if (m_save.isSaveAvailable()) {
            if (saveNow())
                startTryOut();
            return;
        }
        saveAs([this](bool saved) {
            if (saved)
                startTryOut();
        });
        return;
    }
    startTryOut();
}

void ComposerWindow::startTryOut()
{
    if (!m_editor.isChanged() && m_save.currentPath().isEmpty()) {
        setStatus(QStringLiteral("Noting to Preview"));
        return;
    }
    const ProgramPaths::Command command
        = TryOut::examCommand(m_programFolder, m_save.currentPath());
    if (!m_services.processes
        || !m_services.processes->start(command, ProcessStarter::WindowStyle::NormalWithFocus)) {
        ask(Icon::Error, Buttons::Ok, WindowTitle,
            QStringLiteral("The exam could not be started:\r\n%1").arg(command.program));
    }
}

// New and open -----------------------------------------------------------------------------

void ComposerWindow::newTest()
{
    maybeSave([this] { doNew(); });
}

void ComposerWindow::doNew()
{
    m_editor.reset();
    showPage();
    picReport->txtQTitle->clear();
    picReport->txtPass[0]->clear();
    picReport->txtPass[1]->clear();
    picReport->txtNotes->setText(QString());
    picReport->lblPathName->clear();
    picReport->lblPathName->setToolTip(QString());
    txtQuest->setFocus();
    m_save.cleared();
    updateSaveAvailable();
    m_editor.setChanged(false);
}

void ComposerWindow::openTest()
{
    maybeSave([this] { doOpen(); });
}

void ComposerWindow::doOpen()
{
    if (!m_chooser)
        return;
    bool chosen = false;
    m_chooser->chooseToOpen(this, [this, &chosen](const QString &path) {
        OpenTestFile(path);
        chosen = true;
    });
    if (chosen)
        m_editor.setChanged(false);
}

void ComposerWindow::refuseOpen(const QString &text)
{
    warn(text);
    m_save.openRefused();
    updateSaveAvailable();
}

void ComposerWindow::OpenTestFile(const QString &path)
{
    // The whole file is read and checked before the password is asked for, so that a file
    // that cannot be loaded is refused at once and the editor keeps its test.
    TestFileContents contents;
    QString reason;
    if (!ReadTestFile(path, &contents, &reason)) {
        refuseOpen(path + QStringLiteral("\r\n") + reason);
        return;
    }
    const TestRecord &header = contents.header;
    const QString title = trimBlanks(header.slots[1].textValue());
    const QString notes = trimBlanks(header.textValue());
    // One prompt serves every open: it is prepared afresh each time and hidden between uses.
    if (!m_prompt)
        m_prompt = new PasswordPrompt(m_services, m_background->picture(), this);
    m_prompt->prepare(title, header);
    m_prompt->exec();
    if (!m_prompt || !m_prompt->wasAccepted())
        return;

    closeOpenPointsEditor();
    m_editor.load(std::move(contents.questions));
    showPage();
    picReport->txtNotes->setText(notes);
    picReport->txtQTitle->setText(title);
    const QString password = StoredPassword(header);
    picReport->txtPass[0]->setText(password);
    picReport->txtPass[1]->setText(password);
    m_editor.setChanged(false);
    m_save.opened(path);
    updateSaveAvailable();
    m_prompt->resetResult();
}

void ComposerWindow::OpenStartupTest()
{
    const QString path = ProgramPaths::stripSurroundingQuotes(m_commandLine);
    if (!m_programFolder.isEmpty())
        QDir::setCurrent(m_programFolder);
    if (path.isEmpty())
        return;
    bool isTest = false;
    {
        QFile file(path);
        QString error;
        if (OpenTestFileForReading(file, &error)) {
            bool ok = true;
            const TestRecord header = ReadTestRecord(file, 1, &ok);
            isTest = ok && HasSignature(header);
        }
    }
    if (isTest) {
        OpenTestFile(path);
        return;
    }
    ask(Icon::Warning, Buttons::Ok, QStringLiteral("Oh, Sorry"),
        path + QStringLiteral(" is not a Test File!"));
}

// Exit -------------------------------------------------------------------------------------

void ComposerWindow::closeModalWindows()
{
    // The test file dialog and the password prompt, whichever is open.
    const QList<QDialog *> dialogs = findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDialog *dialog : dialogs) {
        if (dialog->isVisible())
            dialog->reject();
    }
}

void ComposerWindow::closeEvent(QCloseEvent *event)
{
    if (m_exitConfirmed || !m_editor.isChanged()) {
        closeModalWindows();
        event->accept();
        Q_EMIT exited();
        return;
    }
    const Button answer = ask(Icon::Question, Buttons::YesNoCancel, WindowTitle,
                              QStringLiteral("The test you are working on has changed.\r\n"
                                             "    Do you want to save the changes?"));
    if (answer == Button::Cancel) {
        event->ignore();
        return;
    }
    if (answer == Button::Yes) {
        // The window closes only once the save has been written; a cancelled or failed save
        // keeps it open with the test.
        if (picReport->isVisible() || !m_save.isSaveAvailable()) {
            event->ignore();
            saveButton([this](bool saved) {
                if (!saved)
                    return;
                m_exitConfirmed = true;
                close();
            });
            return;
        }
        if (!saveNow()) {
            event->ignore();
            return;
        }
    }
    closeModalWindows();
    event->accept();
    Q_EMIT exited();
}
