#include "examwindow.h"

#include "captionbuttons.h"
#include "dragstate.h"
#include "elidedlabel.h"
#include "examlook.h"
#include "examtexts.h"
#include "handoffcommands.h"
#include "helpservice.h"
#include "keypreview.h"
#include "labelbutton.h"
#include "messageboxservice.h"
#include "nameprompt.h"
#include "ovalshape.h"
#include "processstarter.h"
#include "questionlayout.h"
#include "resultspanel.h"
#include "reviewmarks.h"
#include "ruleline.h"
#include "scoring.h"
#include "svgimage.h"
#include "testchooser.h"
#include "testfile.h"
#include "twips.h"
#include "windowchrome.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int WindowWidth = 6945;
constexpr int WindowHeight = 6030;
constexpr int RowStep = 780;
constexpr int ProperMarkSize = 480;
constexpr int WrongMarkSize = 420;
constexpr int NoQuestion = 100;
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

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                  const QString &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    // Colours through the palette: a style sheet on every label would cost the start-up the
    // style sheet machinery.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(colours);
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
      m_chooserFactory(std::move(chooserFactory))
{
    setObjectName(QStringLiteral("frmTakeTest"));
    WindowChrome::makeFrameless(this, tr("Quizzano Exam"), WindowWidth, WindowHeight);
    setWindowIcon(QIcon(artwork("exam-icon")));
    ExamLook::dressWindow(this, QColor(0x85, 0xA8, 0xA9));
    m_background = WindowChrome::addBackgroundPicture(this, artwork("exam-background"));
    // The controls are made once the name prompt has been answered: the prompt is the first
    // thing a candidate sees, and it comes up sooner without them.
    new KeyPreview(this, [this](QKeyEvent *key) { return m_built && !m_ended && handleKey(*key); });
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

    lblBackG = new QLabel(this);
    lblBackG->setObjectName(QStringLiteral("lblBackG"));
    lblBackG->setGeometry(Twips::rect(30, 30, 6885, 255));
    // The frame of a plain box is drawn in the text colour; the bar has no text of its own.
    lblBackG->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblBackG->setAutoFillBackground(true);
    QPalette bar = lblBackG->palette();
    bar.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    bar.setColor(QPalette::WindowText, QColor(0x5A, 0x6A, 0xA8));
    lblBackG->setPalette(bar);
    lblCapBar = new ElidedLabel(this);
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

    imgHelpMe = makeImage(this, QStringLiteral("imgHelpMe"), artwork("caption-help"),
                          Twips::rect(5820, 60, 130, 160));
    imgMinF = makeImage(this, QStringLiteral("imgMinF"), artwork("caption-minimise"),
                        Twips::rect(6180, 75, 160, 160));
    imgClose = makeImage(this, QStringLiteral("imgClose"), artwork("caption-exit"),
                         Twips::rect(6690, 80, 160, 160));
    // Each click area lies over its own picture.
    lblCHelp = WindowChrome::makeClickArea(this, "lblCHelp", tr("Help"),
                                           Twips::rect(5820, 60, 130, 160));
    lblCMin = WindowChrome::makeClickArea(this, "lblCMin", tr("Minimise"),
                                          Twips::rect(6180, 60, 160, 160));
    lblCExit = WindowChrome::makeClickArea(this, "lblCExit", tr("Exit"),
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
    lblQuLab = makeLabel(this, QStringLiteral("lblQuLab"), tr("Question No"),
                         Twips::rect(120, 360, 945, 255), pale);
    lblQuNum = makeLabel(this, QStringLiteral("lblQuNum"), QString(),
                         Twips::rect(1080, 330, 585, 300), pale);
    lblQuNum->setFont(numberFont);
    lblQuNum->setAlignment(Qt::AlignCenter);
    lblOf = makeLabel(this, QStringLiteral("lblOf"), tr("of"), Twips::rect(1680, 390, 180, 225),
                      pale);
    lblOf->setFont(smallFont);
    lblTotalQ = makeLabel(this, QStringLiteral("lblTotalQ"), QString(),
                          Twips::rect(1860, 360, 900, 255), pale);
    for (QLabel *label : { lblQuLab, lblOf, lblTotalQ })
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    lblQuestion = makeLabel(this, QStringLiteral("lblQuestion"), QString(),
                            Twips::rect(360, 600, 6435, 795), QStringLiteral("white"));
    lblQuestion->setWordWrap(true);
    lblQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQuestion->setTextFormat(Qt::PlainText);

    const QString letters = QStringLiteral("abcde");
    QFont pointsFont = font();
    pointsFont.setPointSizeF(6.75);
    for (int i = 0; i < 5; ++i) {
        const int shift = RowStep * i;
        imgProper[i] = makeImage(this, indexedName("imgProper", i), QString(),
                                 Twips::rect(60, 1260 + shift, ProperMarkSize, ProperMarkSize));
        imgWrong[i] = makeImage(this, indexedName("imgWrong", i), QString(),
                                Twips::rect(120, 1380 + shift, WrongMarkSize, WrongMarkSize));
        lblLetter[i]
            = makeLabel(this, indexedName("lblLetter", i), letters.at(i) + QStringLiteral("."),
                        Twips::rect(660, 1440 + shift, 195, 255), pale);
        lblLetter[i]->setAlignment(Qt::AlignCenter);
        lblLetter[i]->setCursor(Qt::PointingHandCursor);
        lblLetter[i]->setAccessibleName(tr("Choose answer %1").arg(letters.at(i)));
        lblLetter[i]->installEventFilter(this);
        lblAnswers[i]
            = makeLabel(this, indexedName("lblAnswers", i), QString(),
                        Twips::rect(960, 1455 + shift, 5835, 750), QStringLiteral("#E0E0E0"));
        lblAnswers[i]->setWordWrap(true);
        lblAnswers[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lblAnswers[i]->setTextFormat(Qt::PlainText);
        oCircle[i] = new OvalShape(QColor(0x00, 0x63, 0xC3), 2.0, this);
        oCircle[i]->setObjectName(indexedName("oCircle", i));
        oCircle[i]->setGeometry(Twips::rect(570, 1380 + shift, 315, 435));
        lblPoint[i]
            = makeLabel(this, indexedName("lblPoint", i), QString(),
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
    hideReviewMarks();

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
    imgMascot->setAccessibleName(tr("Open another test or edit this one"));
    imgMascot->installEventFilter(this);

    picResults = new ResultsPanel(m_background->picture(), this);
    picResults->setCaptionPictures(imgHelpMe->picture(), imgMinF->picture(), imgClose->picture());
    picResults->setMarkPictures(imgProper[0]->picture(), imgWrong[0]->picture());
    auto *panelCaption
        = new CaptionButtons(this, picResults->exitButton(), picResults->minimiseButton(), nullptr);
    connect(panelCaption, &CaptionButtons::exitClicked, this, [this] { close(); });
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
            if (m_testBegun)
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
        if (!beginExam(path, Entry::Chooser))
            m_chooserRefused = true;
    });
    m_chooser->setExitHandler([this] { exitExam(); });
    m_chooser->setFolder(m_startFolder);
    m_chooser->setCancelCaption(m_testBegun ? QStringLiteral("Cancel") : QStringLiteral("Exit"));
    return m_chooser.get();
}

bool ExamWindow::OpenCommandLineTest()
{
    const QString text = ProgramPaths::stripSurroundingQuotes(m_arguments.commandLine);
    m_programFolder = m_arguments.programFolder;
    QDir::setCurrent(m_programFolder);
    if (text.isEmpty())
        return false;
    if (!beginExam(text, Entry::CommandLine))
        return false;
    if (m_chooser && m_chooser->cancelCaption() == QLatin1String("Exit"))
        m_chooser->setCancelCaption(QStringLiteral("Cancel"));
    return true;
}

QString ExamWindow::refusalOf(const QString &givenPath, QFile &file, Entry entry, qint16 *count)
{
    const QString notATest = givenPath + tr(" is not a Test File!");
    if (!QFile::exists(file.fileName()) && entry == Entry::CommandLine)
        return notATest;
    QString reason;
    if (!OpenTestFileForReading(file, &reason))
        return tr("%1 cannot be opened as a test.\n%2").arg(givenPath, reason);
    bool ok = true;
    const TestRecord header = ReadTestRecord(file, 1, &ok);
    if (!ok)
        return tr("%1 cannot be read.\n%2").arg(givenPath, file.errorString());
    // The chooser has made the signature test when the file was selected.
    if (entry == Entry::CommandLine && !HasSignature(header))
        return notATest;
    if (header.number < 0 || header.number > TestFormat::MaxQuestions)
        return tr("%1 cannot be taken: its header counts %2 questions, and a test holds 0 to %3.")
            .arg(givenPath)
            .arg(header.number)
            .arg(TestFormat::MaxQuestions);
    *count = header.number;
    return QString();
}

bool ExamWindow::beginExam(const QString &path, Entry entry)
{
    // The file is checked before anything of the test on display is given up, so a file that
    // cannot be taken leaves the exam as it was.
    const QString fullPath = QDir(m_programFolder).filePath(path);
    auto file = std::make_unique<QFile>(fullPath);
    qint16 count = 0;
    const QString refusal = refusalOf(path, *file, entry, &count);
    if (!refusal.isEmpty()) {
        warn(refusal);
        return false;
    }

    m_file.reset();
    m_finished = false;
    if (m_built)
        hideReviewMarks();
    m_examTestPath = QLatin1Char('"') + fullPath + QLatin1Char('"');
    m_file = std::move(file);

    if (!m_prompt) {
        m_prompt = new NamePrompt(m_background->picture(), this);
        connect(m_prompt, &NamePrompt::okChosen, this, [this] {
            if (resultsShowing())
                picResults->hide();
        });
    }
    m_prompt->ask();
    buildControls();
    const ExamTexts::UserName name = ExamTexts::userNameFromBox(m_prompt->boxText());
    m_prompt->setBoxText(name.boxText);
    m_userName = name.name;

    const TestRecord header = ReadTestRecord(*m_file, 1);
    const TestHeader values = TestHeader::from(header);
    m_questionCount = count;
    lblTotalQ->setText(QString::number(m_questionCount));
    m_greatestPoints = values.totalPoints;
    m_title = values.title;
    lblCapBar->setText(ExamTexts::captionBarText(m_title, m_userName));
    m_table.reset();
    m_damageReported = false;
    m_testBegun = true;
    // A test whose first record holds no question would otherwise leave the previous test's
    // question on display, numbered beyond the new table.
    clearQuestionView();
    ShowQuestion(2);
    return true;
}

int ExamWindow::ShowQuestion(int recordNumber, int mustFollow)
{
    if (!m_file)
        return NoQuestion;
    bool ok = true;
    const TestRecord record = ReadTestRecord(*m_file, recordNumber, &ok);
    if (!ok) {
        reportDamage(tr("The test file cannot be read any more.\n%1").arg(m_file->errorString()));
        return NoQuestion;
    }
    const int n = record.number;
    if (n < 0 || n > m_questionCount) {
        reportDamage(tr("This test file is damaged: its record %1 holds question number %2, but "
                        "the test counts %3 questions. The test ends here.")
                         .arg(recordNumber)
                         .arg(n)
                         .arg(m_questionCount));
        return NoQuestion;
    }
    if (n != 0 && n <= mustFollow) {
        reportDamage(tr("This test file is damaged: its record %1 holds question number %2, "
                        "which does not follow question %3. The test ends here.")
                         .arg(recordNumber)
                         .arg(n)
                         .arg(mustFollow));
        return NoQuestion;
    }
    m_table.growTo(n);
    if (n == 0)
        return NoQuestion;

    setCurrentQuestion(n);
    lblEndR->setVisible(lblQuNum->text() == lblTotalQ->text());
    lblQuestion->setText(record.textValue());
    const QuestionLayout layout = CloseAnswerGaps(record);
    for (int i = 0; i < 5; ++i) {
        lblAnswers[i]->setText(layout.answers[size_t(i)]);
        lblAnswers[i]->setVisible(layout.shown[size_t(i)]);
        lblLetter[i]->setVisible(layout.shown[size_t(i)]);
        oCircle[i]->hide();
    }
    m_table.element(n - 1)->rowPoints = layout.rowPoints;
    return 0;
}

void ExamWindow::clearQuestionView()
{
    m_current = 0;
    lblQuNum->clear();
    lblQuestion->clear();
    lblEndR->hide();
    for (int i = 0; i < 5; ++i) {
        lblAnswers[i]->clear();
        lblAnswers[i]->hide();
        lblLetter[i]->hide();
        oCircle[i]->hide();
    }
}

void ExamWindow::setCurrentQuestion(int number)
{
    m_current = number;
    lblQuNum->setText(QString::number(number));
}

void ExamWindow::next()
{
    if (resultsShowing())
        return;
    if (!m_finished)
        storeChoices();
    hideReviewMarks();
    if (ShowQuestion(m_current + 2, m_current) == NoQuestion) {
        m_finished = true;
        setCurrentQuestion(m_current + 1);
        showResults();
    }
    if (m_current - 1 < m_table.highestIndex())
        drawStoredChoices();
    if (m_finished)
        showReviewMarks();
}

void ExamWindow::back()
{
    if (m_current == 1)
        return;
    if (resultsShowing())
        picResults->hide();
    if (!m_finished)
        storeChoices();
    hideReviewMarks();
    ShowQuestion(m_current);
    drawStoredChoices();
    if (m_finished)
        showReviewMarks();
}

void ExamWindow::toggleRow(int row)
{
    if (m_finished || row < 0 || row >= 5 || lblLetter[row]->isHidden())
        return;
    oCircle[row]->setVisible(oCircle[row]->isHidden());
}

void ExamWindow::storeChoices()
{
    AnswerState *state = m_table.element(m_current - 1);
    if (!state)
        return;
    for (int i = 0; i < 5; ++i)
        state->rowChosen[size_t(i)] = oCircle[i]->isHidden() ? 0 : AnswerState::Chosen;
}

void ExamWindow::drawStoredChoices()
{
    const AnswerState *state = m_table.element(m_current - 1);
    for (int i = 0; i < 5; ++i)
        oCircle[i]->setVisible(state && state->rowChosen[size_t(i)] != 0);
}

void ExamWindow::hideReviewMarks()
{
    for (int i = 0; i < 5; ++i) {
        imgProper[i]->hide();
        imgWrong[i]->hide();
        lblPoint[i]->hide();
    }
}

void ExamWindow::showReviewMarks()
{
    const AnswerState *state = m_table.element(m_current - 1);
    if (!state)
        return;
    std::array<bool, AnswerState::Rows> shown{};
    for (int i = 0; i < 5; ++i)
        shown[size_t(i)] = !lblAnswers[i]->isHidden();
    const auto marks = ReviewMarksOf(*state, shown);
    for (int i = 0; i < 5; ++i) {
        const RowMarks &row = marks[size_t(i)];
        imgProper[i]->setVisible(row.proper);
        imgWrong[i]->setVisible(row.wrong);
        lblPoint[i]->setText(QString::number(row.points));
        lblPoint[i]->setVisible(row.showPoints);
    }
}

void ExamWindow::showResults()
{
    ResultsPanel::Figures figures;
    figures.userName = m_prompt ? trimBlanks(m_prompt->boxText()) : m_userName;
    figures.title = m_title;
    figures.questionCount = m_questionCount;
    figures.greatestPoints = m_greatestPoints;
    figures.result = ScoreAnswers(m_table);
    picResults->fill(figures);
    picResults->show();
    picResults->raise();
}

bool ExamWindow::resultsShowing() const
{
    return picResults && !picResults->isHidden();
}

void ExamWindow::editHandOff()
{
    const ProgramPaths::Command command
        = HandOffCommands::editCommand(m_programFolder, m_examTestPath);
    if (!m_services.processes->start(command, ProcessStarter::WindowStyle::NormalWithFocus))
        warn(tr("The composer could not be started:\n%1").arg(command.program));
}

void ExamWindow::openAnotherHandOff()
{
    ensureChooser()->showModal();
    if (m_ended)
        return;
    // The keyboard comes back to the window with the dialog and the name prompt gone, on
    // desktops that do not hand it back by themselves too.
    activateWindow();
    if (!resultsShowing())
        return;
    picResults->hide();
    // The panel of a finished test was put away with no question under it (the current number
    // is one past the last question): the candidate is taken to the last question with its
    // review marks, as Back from the panel does, rather than to "Question No N + 1 of N".
    if (m_finished && m_current - 1 >= m_table.highestIndex())
        back();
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
    m_file.reset();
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

void ExamWindow::reportDamage(const QString &text)
{
    if (m_damageReported)
        return;
    m_damageReported = true;
    warn(text);
}

void ExamWindow::showHelp()
{
    if (m_services.help)
        m_services.help->showHelp(QStringLiteral("exam"));
}

namespace {

// The row a digit key of the main keyboard or the keypad stands for, -1 for any other key.
// With Shift held the main keyboard's digit keys report the character above the digit ("!"
// for 1 on many layouts), so those keys are known by the physical key instead: its virtual
// key code on Windows, its keycode elsewhere (10 to 14 for the digits 1 to 5).
int digitRow(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_5)
        return key - Qt::Key_1;
    if (event.modifiers() & Qt::KeypadModifier)
        return -1;
#ifdef Q_OS_WIN
    const quint32 virtualKey = event.nativeVirtualKey();
    if (virtualKey >= 0x31 && virtualKey <= 0x35)
        return int(virtualKey - 0x31);
#else
    const quint32 keycode = event.nativeScanCode();
    if (keycode >= 10 && keycode <= 14)
        return int(keycode - 10);
#endif
    return -1;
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
    if (key >= Qt::Key_A && key <= Qt::Key_E) {
        if (!lblAnswers[key - Qt::Key_A]->isHidden())
            toggleRow(key - Qt::Key_A);
        return true;
    }
    // The main keyboard's and the keypad's digits alike.
    const int row = digitRow(event);
    if (row >= 0) {
        if (!lblAnswers[row]->isHidden())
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
    return false;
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
