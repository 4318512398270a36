/*
 * Builds a small frameless modal dialog that asks for a name, and runs it. ask() blocks while the
 * prompt is up; a click on a caption button or a key in the name box ends in chooseOk() or
 * chooseCancel(), and hiding the window is what lets ask() return. The outcome is left in the name
 * box and the okChosen signal, not in a return value.
 */
#include "nameprompt.h"

#include "chromeaccessibility.h"
#include "dragstate.h"
#include "examlook.h"
#include "labelbutton.h"
#include "labels.h"
#include "ruleline.h"
#include "svgimage.h"
#include "twips.h"
#include "windowchrome.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// In the unit Twips::rect takes, like the positions below. The click area of OK ends at 2100 + 420
// = 2520, so it fits within the 2580.
constexpr int PromptWidth = 2580;
constexpr int PromptHeight = 1395;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int left, int top,
                  int width, int height)
{
    QLabel *label = Labels::makeLabel(parent, QLatin1String(name), text);
    label->setGeometry(Twips::rect(left, top, width, height));
    return label;
}

} // namespace

NamePrompt::NamePrompt(const QString &backgroundPicture, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEnterName"));
    WindowChrome::makeFrameless(this, tr("Quizzano Exam"), PromptWidth, PromptHeight);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    ExamLook::dressWindow(this, QColor(0x70, 0x99, 0x9A));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    SvgImage *background = WindowChrome::addBackgroundPicture(this, backgroundPicture);
    new DragHandle(background);

    // The dotted grey frame along the four edges.
    const int w = width();
    const int h = height();
    const QColor grey(0x80, 0x80, 0x80);
    (new RuleLine(Qt::Horizontal, grey, Qt::DotLine, this))->setGeometry(0, 0, w, 1);
    (new RuleLine(Qt::Horizontal, grey, Qt::DotLine, this))->setGeometry(0, h - 1, w, 1);
    (new RuleLine(Qt::Vertical, grey, Qt::DotLine, this))->setGeometry(0, 0, 1, h);
    (new RuleLine(Qt::Vertical, grey, Qt::DotLine, this))->setGeometry(w - 1, 0, 1, h);

    lblEnterT
        = makeLabel(this, "lblEnterT", tr("Please, enter simple user name :"), 120, 60, 2400, 255);
    auto *line1 = new RuleLine(Qt::Horizontal, Qt::white, Qt::SolidLine, this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(Twips::rect(120, 360, 2350, 15));
    lblUname = makeLabel(this, "lblUname", tr("User name :"), 120, 480, 900, 225);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setAccessibleName(tr("User name"));
    txtUserName->setGeometry(Twips::rect(1020, 480, 1455, 225));
    // QLineEdit cuts text at this limit however it arrives: a name of 20 characters given to
    // setBoxText() keeps its first 15.
    txtUserName->setMaxLength(15);
    QPalette box = txtUserName->palette();
    box.setColor(QPalette::Base, QColor(0xB5, 0xCA, 0xCA));
    box.setColor(QPalette::Text, Qt::black);
    txtUserName->setPalette(box);
    txtUserName->installEventFilter(this);

    auto *cool = new SvgImage(QStringLiteral(":/artwork/cool.svg"), this);
    cool->setObjectName(QStringLiteral("imgCool"));
    cool->setGeometry(Twips::rect(1680, 840, 480, 480));
    ChromeAccessibility::markDecoration(cool);

    QFont bold = font();
    bold.setBold(true);
    lblCancel = makeLabel(this, "lblCancel", tr("Cancel"), 1020, 1020, 600, 255);
    lblAccept = makeLabel(this, "lblAccept", tr("OK"), 2160, 1020, 330, 255);
    for (QLabel *caption : { lblCancel, lblAccept }) {
        caption->setFont(bold);
        QPalette yellow = caption->palette();
        yellow.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x80));
        caption->setPalette(yellow);
    }
    lblCC
        = WindowChrome::makeClickArea(this, "lblCC", tr("Cancel"), Twips::rect(990, 990, 660, 330));
    lblCOK
        = WindowChrome::makeClickArea(this, "lblCOK", tr("OK"), Twips::rect(2100, 990, 420, 330));

    // The second point repeats the caption's own corner from makeLabel above, so the two change
    // together. The first lies 30 units left and 30 down, and the click area encloses the caption
    // at either place.
    auto *ok = new LabelButton(lblAccept, QPoint(2130, 1050), QPoint(2160, 1020), lblCOK);
    auto *cancel = new LabelButton(lblCancel, QPoint(990, 1050), QPoint(1020, 1020), lblCC);
    connect(ok, &LabelButton::clicked, this, &NamePrompt::chooseOk);
    connect(cancel, &LabelButton::clicked, this, &NamePrompt::chooseCancel);
}

// Returned untrimmed. It is empty after Cancel, but also when OK was chosen on an empty box.
QString NamePrompt::boxText() const
{
    return txtUserName->text();
}

void NamePrompt::setBoxText(const QString &text)
{
    txtUserName->setText(text);
}

void NamePrompt::ask()
{
    WindowChrome::centreOnScreen(this);
    // With the old name selected, the first key typed replaces it.
    txtUserName->setFocus();
    txtUserName->selectAll();
    // The result is dropped because it tells nothing: both choices hide the window without calling
    // done(), so exec() returns Rejected either way.
    exec();
}

void NamePrompt::chooseOk()
{
    // Hidden first, so directly connected slots run with the prompt gone, yet before ask()
    // returns.
    hide();
    Q_EMIT okChosen();
}

void NamePrompt::chooseCancel()
{
    // An empty box is the only trace of a Cancel, as no signal is sent.
    txtUserName->clear();
    hide();
}

void NamePrompt::keyPressEvent(QKeyEvent *event)
{
    // The name box leaves F1 to the prompt.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        Q_EMIT helpRequested();
        return;
    }
    // Escape pressed while the focus is outside the name box comes through here, and QDialog turns
    // it into reject().
    QDialog::keyPressEvent(event);
}

void NamePrompt::reject()
{
    // A close request from the desktop is a Cancel.
    chooseCancel();
}

// Takes Escape and Enter before the line edit handles them; returning true ends the event there,
// so one key press makes one choice. Other keys, F1 among them, go on as usual.
bool NamePrompt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtUserName && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            chooseCancel();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseOk();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
