#include "examwindow.h"

#include "captionbuttons.h"
#include "chromeaccessibility.h"
#include "digitkeys.h"
#include "dragstate.h"
#include "elidedlabel.h"
#include "examaccessibility.h"
#include "examlook.h"
#include "examreading.h"
#include "examtexts.h"
#include "handoffcommands.h"
#include "helpservice.h"
#include "keypreview.h"
#include "labelbutton.h"
#include "labels.h"
#include "messageboxservice.h"
#include "nameprompt.h"
#include "ovalshape.h"
#include "processstarter.h"
#include "resultspanel.h"
#include "resultssheet.h"
#include "ruleline.h"
#include "scrollinglabel.h"
#include "svgicon.h"
#include "svgimage.h"
#include "testchooser.h"
#include "twips.h"
#include "windowchrome.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int WindowWidth = 6945;
constexpr int WindowHeight = 6030;
constexpr int RowStep = 780;
constexpr int ProperMarkSize = 480;
constexpr int WrongMarkSize = 420;
constexpr int CaptionBarWidth = 6045;
// A little left of the help button's pressed place (5790).
constexpr int CaptionTextEnd = 5745;

const QString Artwork = QStringLiteral(":/artwork/%1.svg");

QString artwork(const char *name)
{
    return Artwork.arg(QLatin1String(name));
}

QString indexedName(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Colours through the palette: a style sheet on every label would cost the start-up the style
// sheet machinery.
void setTextColour(QWidget *label, const QColor &colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  const QString &colour)
{
    QLabel *label = Labels::makeLabel(parent, name, text);
    label->setGeometry(place);
    setTextColour(label, QColor(colour));
    return label;
}

SvgImage *makeImage(QWidget *parent, const QString &name, const QString &picture,
                    const QRect &place)
{
    auto *image = new SvgImage(picture, parent);
    image->setObjectName(name);
    image->setGeometry(place);
    return image;
}

} // namespace

ExamWindow::ExamWindow(const Services &services, const StartUpArguments &arguments,
                       ChooserFactory chooserFactory, QWidget *parent)
    : QWidget(parent),
      m_services(services),
      m_arguments(arguments),
      m_chooserFactory(std::move(chooserFactory)),
      m_recording(arguments.resultsFile)
{
    Q_ASSERT(m_services.messages && m_services.processes && m_services.help);
    m_reclaim.setInterval(50);
    connect(&m_reclaim, &QTimer::timeout, this, [this] {
        if (--m_reclaimTicksLeft <= 0 || QApplication::activeModalWidget())
            m_reclaim.stop();
        else if (!isActiveWindow())
            activateWindow();
    });
    setObjectName(QStringLiteral("frmTakeTest"));
    WindowChrome::makeFrameless(this, tr("Quizzano Exam"), WindowWidth, WindowHeight);
    ChromeAccessibility::markMainWindow(this);
    setWindowIcon(SvgIcon::fromArtwork(artwork("exam-icon")));
    ExamLook::dressWindow(this, QColor(0x85, 0xA8, 0xA9));
    m_background = WindowChrome::addBackgroundPicture(this, artwork("exam-background"));
    // The controls are made once the name prompt has been answered: the prompt is the first
    // thing a candidate sees, and it comes up sooner without them.
    new KeyPreview(this, [this](QKeyEvent *key) { return m_built && !m_ended && handleKey(*key); });
    m_sheetOutput = std::make_unique<DialogSheetOutput>(m_services.messages);
}

ExamWindow::~ExamWindow() = default;

void ExamWindow::buildControls()
{
    if (m_built)
        return;
    m_built = true;

    // The thin fixed border of the window.
    const QColor edge(0x3C, 0x55, 0x56);
    (new RuleLine(Qt::Horizontal, edge, Qt::SolidLine, this))->setGeometry(0, 0, width(), 1);
    (new RuleLine(Qt::Horizontal, edge, Qt::SolidLine, this))
        ->setGeometry(0, height() - 1, width(), 1);
    (new RuleLine(Qt::Vertical, edge, Qt::SolidLine, this))->setGeometry(0, 0, 1, height());
    (new RuleLine(Qt::Vertical, edge, Qt::SolidLine, this))
        ->setGeometry(width() - 1, 0, 1, height());

    // What the results page covers (the caption, the question and its answers) lies on a page
    // of its own, hidden with its controls while the results are shown, so that a screen
    // reader does not read them through the results. Next, Back and the mascot lie below the
    // results page and stay.
    questionView = new QWidget(this);
    questionView->setObjectName(QStringLiteral("questionView"));
    questionView->setGeometry(rect());
    QWidget *view = questionView;

    lblBackG = new QLabel(view);
    lblBackG->setObjectName(QStringLiteral("lblBackG"));
    lblBackG->setGeometry(Twips::rect(30, 30, 6885, 255));
    // The frame of a plain box is drawn in the text colour; the bar has no text of its own.
    lblBackG->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBackG->setAutoFillBackground(true);
    QPalette bar = lblBackG->palette();
    bar.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    bar.setColor(QPalette::WindowText, QColor(0x5A, 0x6A, 0xA8));
    lblBackG->setPalette(bar);
    lblCapBar = new ElidedLabel(view);
    lblCapBar->setObjectName(QStringLiteral("lblCapBar"));
    lblCapBar->setGeometry(Twips::rect(30, 40, CaptionBarWidth, 255));
    QPalette white = lblCapBar->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblCapBar->setPalette(white);
    lblCapBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The bar reaches under the caption buttons; its text stops short of the help button's
    // pressed place.
    lblCapBar->setContentsMargins(0, 0, Twips::toPixels(30 + CaptionBarWidth - CaptionTextEnd), 0);
    new DragHandle(lblCapBar);

    imgHelpMe = makeImage(view, QStringLiteral("imgHelpMe"), artwork("caption-help"),
                          Twips::rect(5820, 60, 130, 160));
    imgMinF = makeImage(view, QStringLiteral("imgMinF"), artwork("caption-minimise"),
                        Twips::rect(6180, 75, 160, 160));
    imgClose = makeImage(view, QStringLiteral("imgClose"), artwork("caption-exit"),
                         Twips::rect(6690, 80, 160, 160));
    // Each click area lies over its own picture.
    lblCHelp = WindowChrome::makeClickArea(view, "lblCHelp", tr("Help"),
                                           Twips::rect(5820, 60, 130, 160));
    lblCMin = WindowChrome::makeClickArea(view, "lblCMin", tr("Minimise"),
                                          Twips::rect(6180, 60, 160, 160));
    lblCExit = WindowChrome::makeClickArea(view, "lblCExit", tr("Exit"),
                                           Twips::rect(6685, 60, 160, 160));
    auto *help = new LabelButton(imgHelpMe, QPoint(5790, 90), QPoint(5820, 60), lblCHelp);
    auto *minimise = new LabelButton(imgMinF, QPoint(6165, 90), QPoint(6180, 75), lblCMin);
    auto *exit = new LabelButton(imgClose, QPoint(6675, 95), QPoint(6690, 80), lblCExit);
    auto *caption = new CaptionButtons(this, exit, minimise, help);
    connect(caption, &CaptionButtons::exitClicked, this, [this] { close(); });

    const QString pale = QStringLiteral("#FFFFC0");
    QFont numberFont = font();
    numberFont.setPointSizeF(font().pointSizeF() * 1.5);
    numberFont.setBold(true);
    QFont smallFont = font();
    smallFont.setPointSizeF(font().pointSizeF() * 0.85);
    lblQuLab = makeLabel(view, QStringLiteral("lblQuLab"), tr("Question No"),
                         Twips::rect(120, 360, 945, 255), pale);
    lblQuNum = makeLabel(view, QStringLiteral("lblQuNum"), QString(),
                         Twips::rect(1080, 330, 585, 300), pale);
    lblQuNum->setFont(numberFont);
    lblQuNum->setAlignment(Qt::AlignCenter);
    lblOf = makeLabel(view, QStringLiteral("lblOf"), tr("of"), Twips::rect(1680, 390, 180, 225),
                      pale);
    lblOf->setFont(smallFont);
    lblTotalQ = makeLabel(view, QStringLiteral("lblTotalQ"), QString(),
                          Twips::rect(1860, 360, 900, 255), pale);
    for (QLabel *label : { lblQuLab, lblOf, lblTotalQ })
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The question's own name says its number and count; these would only say them again.
    for (QLabel *label : { lblQuLab, lblQuNum, lblOf, lblTotalQ })
        ChromeAccessibility::markDecoration(label);

    lblQuestion = new ScrollingLabel(view);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setGeometry(Twips::rect(360, 600, 6435, 795));
    setTextColour(lblQuestion, Qt::white);
    WindowChrome::leaveRoomForAccents(lblQuestion);
    // The question holds the keyboard focus, which none of the window's keys needs (they are
    // all seen first by the key preview): a screen reader speaks what the focused control
    // says, so it reads each question as it comes, with its number. Tab reaches it, a click
    // does not.
    lblQuestion->setFocusPolicy(Qt::TabFocus);

    const QString letters = QStringLiteral("abcde");
    QFont pointsFont = font();
    pointsFont.setPointSizeF(6.75);
    for (int i = 0; i < 5; ++i) {
        const int shift = RowStep * i;
        imgProper[i] = makeImage(view, indexedName("imgProper", i), QString(),
                                 Twips::rect(60, 1260 + shift, ProperMarkSize, ProperMarkSize));
        imgWrong[i] = makeImage(view, indexedName("imgWrong", i), QString(),
                                Twips::rect(120, 1380 + shift, WrongMarkSize, WrongMarkSize));
        lblLetter[i]
            = makeLabel(view, indexedName("lblLetter", i), letters.at(i) + QStringLiteral("."),
                        Twips::rect(660, 1440 + shift, 195, 255), pale);
        lblLetter[i]->setAlignment(Qt::AlignCenter);
        lblLetter[i]->setCursor(Qt::PointingHandCursor);
        lblLetter[i]->installEventFilter(this);
        // The letter is the row's check box to a screen reader: its name the answer, its
        // checked state the circle, toggled as a click toggles it.
        const QString letter = letters.at(i);
        ExamAccessibility::makeControl(
            lblLetter[i], QAccessible::CheckBox,
            [this, i] {
                const ExamReading::AnswerRow row = ExamReading::answerRow(m_attempt, i);
                return ExamAccessibility::Reading{ row.name, row.description, row.checked };
            },
            { { QAccessibleActionInterface::toggleAction(), letter, [this, i] { toggleRow(i); } },
              { QAccessibleActionInterface::pressAction(), letter, [this, i] { toggleRow(i); } } });
        lblAnswers[i] = new ScrollingLabel(view);
        lblAnswers[i]->setObjectName(indexedName("lblAnswers", i));
        lblAnswers[i]->setGeometry(Twips::rect(960, 1455 + shift, 5835, 750));
        setTextColour(lblAnswers[i], QColor(0xE0, 0xE0, 0xE0));
        WindowChrome::leaveRoomForAccents(lblAnswers[i]);
        oCircle[i] = new OvalShape(QColor(0x00, 0x63, 0xC3), 2.0, view);
        oCircle[i]->setObjectName(indexedName("oCircle", i));
        oCircle[i]->setGeometry(Twips::rect(570, 1380 + shift, 315, 435));
        lblPoint[i]
            = makeLabel(view, indexedName("lblPoint", i), QString(),
                        Twips::rect(600, 1800 + shift, 195, 135), QStringLiteral("#C0FFC0"));
        lblPoint[i]->setFont(pointsFont);
        lblPoint[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QWidget *w :
             { static_cast<QWidget *>(lblLetter[i]), static_cast<QWidget *>(lblAnswers[i]),
               static_cast<QWidget *>(oCircle[i]) })
            w->hide();
    }
    imgProper[0]->setPicture(artwork("proper"));
    imgWrong[0]->setPicture(artwork("wrong"));
    for (int i = 1; i < 5; ++i) {
        imgProper[i]->setPicture(imgProper[0]->picture());
        imgWrong[i]->setPicture(imgWrong[0]->picture());
    }
    for (int i = 0; i < 5; ++i) {
        imgProper[i]->hide();
        imgWrong[i]->hide();
        lblPoint[i]->hide();
        // The row's check box reads its answer, its circle, its marks and its points.
        for (QWidget *w :
             { static_cast<QWidget *>(lblAnswers[i]), static_cast<QWidget *>(oCircle[i]),
               static_cast<QWidget *>(imgProper[i]), static_cast<QWidget *>(imgWrong[i]),
               static_cast<QWidget *>(lblPoint[i]) })
            ChromeAccessibility::markDecoration(w);
    }

    imgBackB = makeImage(this, QStringLiteral("imgBackB"), artwork("exam-back"),
                         Twips::rect(5820, 5340, 390, 390));
    imgNextB = makeImage(this, QStringLiteral("imgNextB"), artwork("exam-next"),
                         Twips::rect(6240, 5460, 345, 345));
    imgBackB->setAccessibleName(tr("Back"));
    imgNextB->setAccessibleName(tr("Next"));
    imgBackB->setCursor(Qt::PointingHandCursor);
    imgNextB->setCursor(Qt::PointingHandCursor);
    auto *backButton = new LabelButton(imgBackB, QPoint(5790, 5370), QPoint(5820, 5340));
    auto *nextButton = new LabelButton(imgNextB, QPoint(6270, 5430), QPoint(6240, 5460));
    connect(backButton, &LabelButton::clicked, this, &ExamWindow::back);
    connect(nextButton, &LabelButton::clicked, this, &ExamWindow::next);

    lblEndR = makeLabel(this, QStringLiteral("lblEndR"), tr("End"),
                        Twips::rect(6600, 5430, 300, 225), QStringLiteral("#C0FFC0"));
    lblEndR->setFont(smallFont);
    lblEndR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEndR->hide();

    imgMascot = makeImage(this, QStringLiteral("imgMascot"), artwork("mascot"),
                          Twips::rect(180, 5400, 600, 600));
    imgMascot->setToolTip(tr("Dbl-click to open another test file or right-click to edit the "
                             "current one."));
    imgMascot->installEventFilter(this);
    // A button to a screen reader: its press opens another test as a double-click does, its
    // edit action hands the test to the composer as a right-click does.
    ExamAccessibility::makeControl(
        imgMascot, QAccessible::Button,
        [] {
            return ExamAccessibility::Reading{ tr("Open another test or edit this one"),
                                               {},
                                               false };
        },
        { { QAccessibleActionInterface::pressAction(), QStringLiteral("Ctrl+N"),
            [this] { openAnotherHandOff(); } },
          { tr("Edit this test"), QStringLiteral("Ctrl+O"), [this] { editHandOff(); } } });

    picResults = new ResultsPanel(m_background->picture(), this);
    picResults->setCaptionPictures(imgHelpMe->picture(), imgMinF->picture(), imgClose->picture());
    picResults->setMarkPictures(imgProper[0]->picture(), imgWrong[0]->picture());
    auto *panelCaption
        = new CaptionButtons(this, picResults->exitButton(), picResults->minimiseButton(), nullptr);
    connect(panelCaption, &CaptionButtons::exitClicked, this, [this] { close(); });
    connect(picResults, &ResultsPanel::printRequested, this, &ExamWindow::printResults);
    connect(picResults, &ResultsPanel::savePdfRequested, this, &ExamWindow::saveResultsAsPdf);
    picResults->raise();
}

bool ExamWindow::startUp()
{
    WindowChrome::centreOnScreen(this);
    // Until a test has been begun, cancelling the chooser ends the program ("Exit"); the
    // chooser takes that caption when it is made.
    m_startFolder = QDir::currentPath();

    if (!OpenCommandLineTest()) {
        for (;;) {
            m_chooserRefused = false;
            ensureChooser()->showModal();
            if (m_ended)
                return false;
            if (m_attempt.hasTest())
                break;
            if (!m_chooserRefused) {
                // The chooser went away without a test and without "Exit" (a close request
                // from the desktop): there is nothing to take, so the program ends as on Exit.
                exitExam();
                return false;
            }
            // The chosen file could not be taken; until a test is begun, cancelling still
            // means leaving the program.
            m_chooser->setCancelCaption(QStringLiteral("Exit"));
        }
    }
    buildControls();
    showAttempt();
    launchRegistrar();
    show();
    // The candidate's keys work at once, without a click into the window first.
    activateWindow();
    return true;
}

TestChooser *ExamWindow::ensureChooser()
{
    if (m_chooser)
        return m_chooser.get();
    m_chooser = m_chooserFactory(this);
    m_chooser->setOpenHandler([this](const QString &path) {
        if (!beginExam(path, ExamAttempt::Entry::Chooser))
            m_chooserRefused = true;
    });
    m_chooser->setExitHandler([this] { exitExam(); });
    m_chooser->setFolder(m_startFolder);
    m_chooser->setCancelCaption(m_attempt.hasTest() ? QStringLiteral("Cancel")
                                                    : QStringLiteral("Exit"));
    return m_chooser.get();
}

bool ExamWindow::OpenCommandLineTest()
{
    const QString text = ProgramPaths::stripSurroundingQuotes(m_arguments.commandLine);
    m_programFolder = m_arguments.programFolder;
    QDir::setCurrent(m_programFolder);
    if (text.isEmpty())
        return false;
    if (!beginExam(text, ExamAttempt::Entry::CommandLine))
        return false;
    if (m_chooser && m_chooser->cancelCaption() == QLatin1String("Exit"))
        m_chooser->setCancelCaption(QStringLiteral("Cancel"));
    return true;
}

bool ExamWindow::beginExam(const QString &path, ExamAttempt::Entry entry)
{
    // The file is checked before anything of the test on display is given up, so a file that
    // cannot be taken leaves the exam as it was.
    const QString fullPath = QDir(m_programFolder).filePath(path);
    const QString refusal = m_attempt.open(path, fullPath, entry);
    if (!refusal.isEmpty()) {
        warn(refusal);
        return false;
    }
    m_recording.testOpened(fullPath);
    showAttempt();

    if (!m_prompt) {
        m_prompt = new NamePrompt(m_background->picture(), this);
        connect(m_prompt, &NamePrompt::okChosen, this, [this] {
            m_attempt.hideResults();
            showAttempt();
        });
        connect(m_prompt, &NamePrompt::helpRequested, this, &ExamWindow::showHelp);
    }
    m_prompt->ask();
    buildControls();
    // A file written while the name was given is recorded as it is now taken.
    if (m_attempt.begin(m_prompt->boxText()))
        m_recording.testOpened(fullPath);
    m_prompt->setBoxText(m_attempt.nameBoxText());
    showAttempt();
    return true;
}

void ExamWindow::showAttempt()
{
    if (m_built) {
        const ExamAttempt &a = m_attempt;
        if (a.hasTest()) {
            lblTotalQ->setText(QString::number(a.questionCount()));
            lblCapBar->setText(a.captionText());
            lblCapBar->setKeptEnd(ExamTexts::captionBarEnd(a.userName()));
            lblCapBar->setAccessibleName(ExamReading::caption(a));
        }
        lblQuNum->setText(a.currentQuestion() == 0 ? QString()
                                                   : QString::number(a.currentQuestion()));
        lblEndR->setVisible(a.endMarkerShown());
        const QuestionLayout &question = a.question();
        lblQuestion->setWrappedText(question.question);
        // A new question is told by the question's name changing.
        const QString questionRead = ExamReading::question(a);
        const bool sameQuestion = questionRead == lblQuestion->accessibleName();
        lblQuestion->setAccessibleName(questionRead);
        const auto marks = a.reviewMarks();
        for (int i = 0; i < 5; ++i) {
            const bool shown = a.rowShown(i);
            lblAnswers[i]->setWrappedText(question.answers[size_t(i)]);
            lblAnswers[i]->setVisible(shown);
            lblLetter[i]->setVisible(shown);
            oCircle[i]->setVisible(a.rowCircled(i));
            // A circle drawn or taken away on the same question is told as the check box's
            // state changing.
            const bool circled = shown && a.rowCircled(i);
            if (sameQuestion && circled != m_toldCircled[size_t(i)]) {
                QAccessible::State changed;
                changed.checked = true;
                QAccessibleStateChangeEvent told(lblLetter[i], changed);
                QAccessible::updateAccessibility(&told);
            }
            m_toldCircled[size_t(i)] = circled;
            const RowMarks &row = marks[size_t(i)];
            imgProper[i]->setVisible(row.proper);
            imgWrong[i]->setVisible(row.wrong);
            if (row.showPoints)
                lblPoint[i]->setText(QString::number(row.points));
            lblPoint[i]->setVisible(row.showPoints);
        }
        if (a.resultsShowing()) {
            picResults->fill(a.results());
            if (!m_recording.isOn())
                picResults->setRecordingLine(QString());
            questionView->hide();
            picResults->show();
            picResults->raise();
            picResults->plblTBar->setFocus(Qt::OtherFocusReason);
            if (m_recording.due(a))
                recordResult();
        } else {
            picResults->hide();
            questionView->show();
            // Back from the results page: the question takes the focus again.
            if (!lblQuestion->hasFocus() && (!focusWidget() || !focusWidget()->isVisible()))
                lblQuestion->setFocus(Qt::OtherFocusReason);
        }
    }
    for (const QString &notice : m_attempt.takeNotices())
        warn(notice);
}

int ExamWindow::ShowQuestion(int recordNumber)
{
    const int result = m_attempt.ShowQuestion(recordNumber);
    showAttempt();
    return result;
}

void ExamWindow::next()
{
    m_attempt.next();
    showAttempt();
}

void ExamWindow::back()
{
    m_attempt.back();
    showAttempt();
}

void ExamWindow::toggleRow(int row)
{
    m_attempt.toggle(row);
    showAttempt();
}

void ExamWindow::editHandOff()
{
    const ProgramPaths::Command command
        = HandOffCommands::editCommand(m_programFolder, m_attempt.examTestPath());
    if (!m_services.processes->start(command, ProcessStarter::WindowStyle::NormalWithFocus))
        warn(tr("The composer could not be started:\n%1").arg(command.program));
}

void ExamWindow::openAnotherHandOff()
{
    ensureChooser()->showModal();
    if (m_ended)
        return;
    reclaimKeyboard();
    m_attempt.closeResults();
    showAttempt();
}

void ExamWindow::reclaimKeyboard()
{
    // A window manager may answer the request before it has dealt with the dialog and the
    // name prompt going away, and then leave the keyboard with no window at all (openbox
    // does, nearly every time): for two seconds the request is repeated whenever the window is
    // not the active one.
    m_reclaimTicksLeft = 40;
    activateWindow();
    m_reclaim.start();
}

void ExamWindow::recordResult()
{
    const QString file = QDir::toNativeSeparators(m_recording.file());
    QString reason;
    while (!m_recording.record(m_attempt, QDateTime::currentDateTime(), &reason)) {
        // The file's reasons are phrases ("the folder ... does not exist"); here one stands
        // alone.
        if (!reason.isEmpty())
            reason[0] = reason.at(0).toUpper();
        if (!reason.endsWith(QLatin1Char('.')))
            reason += QLatin1Char('.');
        const auto answer = m_services.messages->show(
            this, MessageBoxService::Icon::Warning, MessageBoxService::Buttons::RetryCancel,
            tr("Result not recorded"),
            tr("Your result could not be written to the results file\n%1\n\n%2\n\nRetry "
               "writes it again; Cancel goes on without recording it.")
                .arg(file, reason));
        if (answer != MessageBoxService::Button::Retry) {
            m_recording.giveUp();
            picResults->setRecordingLine(tr("Your result was not recorded in %1.").arg(file));
            return;
        }
    }
    picResults->setRecordingLine(tr("Your result was added to %1.").arg(file));
}

void ExamWindow::launchRegistrar()
{
    if (!HandOffCommands::registrarPresent(m_programFolder))
        return;
    const ProgramPaths::Command command = HandOffCommands::registrarCommand(m_programFolder);
    // A registrar that could not be started is kept, so that a later run registers the type.
    if (m_services.processes->start(command, ProcessStarter::WindowStyle::Hidden))
        m_registrarPath = HandOffCommands::registrarPath(command);
}

void ExamWindow::exitExam()
{
    if (m_ended)
        return;
    m_ended = true;
    m_attempt.close();
    if (!m_registrarPath.isEmpty())
        QFile::remove(m_registrarPath);
    if (m_prompt)
        m_prompt->hide();
    if (m_chooser)
        m_chooser->close();
    hide();
    Q_EMIT ended();
}

void ExamWindow::closeEvent(QCloseEvent *event)
{
    exitExam();
    event->accept();
}

void ExamWindow::warn(const QString &text)
{
    m_services.messages->show(isVisible() ? this : nullptr, MessageBoxService::Icon::Warning,
                              MessageBoxService::Buttons::Ok, tr("Oh, Sorry"), text);
}

void ExamWindow::showHelp()
{
    m_services.help->showHelp(QStringLiteral("exam"));
}

namespace {

// The row a digit key of the main keyboard or the keypad stands for, -1 for any other key.
int digitRow(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_5)
        return key - Qt::Key_1;
    if (event.modifiers() & Qt::KeypadModifier)
        return -1;
    return physicalDigitRow(event);
}

} // namespace

bool ExamWindow::handleKey(const QKeyEvent &event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const int shift = (modifiers & Qt::ShiftModifier ? 1 : 0)
        + (modifiers & Qt::ControlModifier ? 2 : 0) + (modifiers & Qt::AltModifier ? 4 : 0);
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_Up:
    case Qt::Key_Right:
        next();
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Down:
        back();
        return true;
    default:
        break;
    }
    // The letters, and the main keyboard's and the keypad's digits alike; a key for a hidden
    // row does nothing.
    const int row = key >= Qt::Key_A && key <= Qt::Key_E ? key - Qt::Key_A : digitRow(event);
    if (row >= 0) {
        toggleRow(row);
        return true;
    }
    if (key == Qt::Key_F4 && shift == 4) {
        close();
        return true;
    }
    if (key == Qt::Key_O && shift == 2) {
        editHandOff();
        return true;
    }
    if (key == Qt::Key_N && shift == 2) {
        openAnotherHandOff();
        return true;
    }
    if (key == Qt::Key_F1) {
        showHelp();
        return true;
    }
    // Space and Shift+Space bring the rest of a question or an answer taller than its place
    // into view, which otherwise only the mouse reaches; they do nothing where all is shown.
    if (key == Qt::Key_Space && (shift == 0 || shift == 1) && !m_attempt.resultsShowing()) {
        bool moved = lblQuestion->scrollPage(shift == 0);
        for (int i = 0; i < 5; ++i) {
            if (m_attempt.rowShown(i))
                moved = lblAnswers[i]->scrollPage(shift == 0) || moved;
        }
        return moved;
    }
    // Printing the results: a key the exam has no other use for, on the results page only.
    if (key == Qt::Key_P && shift == 2 && m_attempt.resultsShowing()) {
        picResults->popUpPrintMenu();
        return true;
    }
    return false;
}

void ExamWindow::printResults()
{
    if (m_attempt.resultsShowing())
        m_sheetOutput->print(this, ResultsSheet(m_attempt, QDateTime::currentDateTime()));
}

void ExamWindow::saveResultsAsPdf()
{
    if (m_attempt.resultsShowing())
        m_sheetOutput->saveAsPdf(this, ResultsSheet(m_attempt, QDateTime::currentDateTime()));
}

void ExamWindow::setSheetOutput(std::unique_ptr<SheetOutput> output)
{
    Q_ASSERT(output);
    m_sheetOutput = std::move(output);
}

bool ExamWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }

    auto *mouse = static_cast<QMouseEvent *>(event);
    if (watched == imgMascot) {
        if (mouse->button() == Qt::RightButton && event->type() != QEvent::MouseButtonRelease)
            editHandOff();
        else if (mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonDblClick)
            openAnotherHandOff();
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (watched != lblLetter[i] || mouse->button() != Qt::LeftButton)
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            if (m_pressedLetter == i && lblLetter[i]->rect().contains(mouse->position().toPoint()))
                toggleRow(i);
            m_pressedLetter = -1;
        } else {
            // Like a click, a double-click toggles once: its second press starts no new click.
            m_pressedLetter = event->type() == QEvent::MouseButtonPress ? i : -1;
        }
        return false;
    }
    return false;
}
