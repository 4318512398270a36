/*
 * Builds a frameless modal dialog that asks for a test's password and compares it with that test's
 * header. The opener calls prepare before each show, then reads the result once the dialog has
 * closed. The OK and Cancel labels and the keys caught in the box all end in acceptPassword or
 * cancelPrompt, the two places that close the dialog and record the outcome in m_result. A wrong
 * password leaves the dialog open.
 */
#include "passwordprompt.h"

#include "chromeaccessibility.h"
#include "dragstate.h"
#include "helpservice.h"
#include "labelbutton.h"
#include "labels.h"
#include "linebox.h"
#include "messageboxservice.h"
#include "placement.h"
#include "ruleline.h"
#include "svgimage.h"
#include "testfile.h"
#include "windowchrome.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int DesignedTop = 660;

// The thin frame a frameless window still has.
class Border : public QFrame
{
public:
    explicit Border(QWidget *parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setStyleSheet(QStringLiteral("QFrame { border: 1px solid #5E7E80; }"));
        // The border spans the whole dialog, so without this it would take the mouse presses meant
        // for the background and its drag handle.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Read once, so the dialog must already have its size when the border is made.
        setGeometry(parent->rect());
    }
};

} // namespace

PasswordPrompt::PasswordPrompt(const Services &services, const QString &backgroundPicture,
                               QWidget *parent)
    : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("frmEnterPass"));
    WindowChrome::makeFrameless(this, QStringLiteral("Quizzano Compose"), 2730, 1575);
    // setWindowFlags replaces the whole set of flags, so the frameless hint has to be named again
    // beside the dialog type.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    // Comes before the labels, because the bold font of the title is copied from the dialog's font
    // further down.
    WindowChrome::useDesignFont(this);
    QPalette palette = this->palette();
    // Labels draw with WindowText and inherit it from the dialog, so they turn white; the password
    // box draws its text with another role and is not affected.
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    SvgImage *background = WindowChrome::addBackgroundPicture(this, backgroundPicture);
    new DragHandle(background);
    new Border(this);

    lblEnterT = new QLabel(tr("Please, enter password to access :"), this);
    lblEnterT->setObjectName(QStringLiteral("lblEnterT"));
    placeTwips(lblEnterT, 120, 90, 2490, 255);
    shrinkToFit(lblEnterT);

    // Right-aligned as it stands; a title too long for it shows its start, ending in "…".
    lblTTitle = new ElidedLabel(this);
    lblTTitle->setObjectName(QStringLiteral("lblTTitle"));
    lblTTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = this->font();
    bold.setBold(true);
    lblTTitle->setFont(bold);
    placeTwips(lblTTitle, 120, 345, 2490, 255);

    Line1 = new RuleLine(Qt::Horizontal, QColor(255, 255, 255, 190), Qt::SolidLine, this);
    Line1->setObjectName(QStringLiteral("Line1"));
    placeTwips(Line1, 120, 630, 2490, 15);

    lblEpaSS = new QLabel(tr("Enter Password :"), this);
    lblEpaSS->setObjectName(QStringLiteral("lblEpaSS"));
    placeTwips(lblEpaSS, 120, 780, 1140, 285);
    shrinkToFit(lblEpaSS);

    txtPassWord = new LineBox(TestFormat::PasswordBoxLength, LineBox::Echo::Password, this);
    txtPassWord->setObjectName(QStringLiteral("txtPassWord"));
    txtPassWord->setAccessibleName(tr("Password"));
    placeTwips(txtPassWord, 1260, 765, 1350, 300);
    // Lets eventFilter see the keys before the box does. Without it, Enter in the box would travel
    // up to keyPressEvent, which drops it.
    txtPassWord->installEventFilter(this);

    imgCool = new SvgImage(QStringLiteral(":/artwork/cool.svg"), this);
    imgCool->setObjectName(QStringLiteral("imgCool"));
    placeTwips(imgCool, 120, 1050, 480, 480);
    imgCool->setAttribute(Qt::WA_TransparentForMouseEvents);
    ChromeAccessibility::markDecoration(imgCool);

    lblAccept = Labels::makeCaptionButton(this, "lblAccept", tr("OK"));
    lblAccept->resize(Twips::size(330, 285));
    shrinkToFit(lblAccept);
    auto *accept = new LabelButton(lblAccept, QPoint(2310, 1230), QPoint(2340, 1200));
    lblCancel = Labels::makeCaptionButton(this, "lblCancel", tr("Cancel"));
    lblCancel->resize(Twips::size(630, 285));
    shrinkToFit(lblCancel);
    auto *cancel = new LabelButton(lblCancel, QPoint(1170, 1230), QPoint(1200, 1200));
    connect(accept, &LabelButton::clicked, this, &PasswordPrompt::acceptPassword);
    connect(cancel, &LabelButton::clicked, this, &PasswordPrompt::cancelPrompt);
}

// Has to run before each show: it removes the previous entry and empties m_result, so that an
// earlier "OK" is not taken as the answer for this test. The header is copied, so the caller's
// record need not outlive the prompt.
void PasswordPrompt::prepare(const QString &title, const TestRecord &header)
{
    lblTTitle->setText(title);
    lblTTitle->setToolTip(title);
    // A screen reader reads the box as the prompt opens, not the labels above it: the box says
    // which test asks.
    txtPassWord->setAccessibleDescription(title.trimmed());
    txtPassWord->clear();
    m_header = header;
    m_result.clear();
}

void PasswordPrompt::acceptPassword()
{
    if (PasswordMatches(m_header, txtPassWord->text())) {
        // Set before accept(), which emits signals and ends a running exec(): code that runs then
        // already finds the result in place.
        m_result = QLatin1String(AcceptedResult);
        accept();
        return;
    }
    m_services.messages->show(this, MessageBoxService::Icon::Error, MessageBoxService::Buttons::Ok,
                              tr("Try Again !"), tr("Incorrect Password"));
    txtPassWord->setFocus();
    // LineBox selects its text only when focus arrives, and setFocus changes nothing if the box
    // already has it. Selecting here makes the next typing replace the refused password in both
    // cases.
    txtPassWord->selectAll();
}

// Clearing m_result also removes an "OK" or "NO" left from earlier use, so wasAccepted() is
// already false when reject() emits its signals.
void PasswordPrompt::cancelPrompt()
{
    m_result.clear();
    reject();
}

bool PasswordPrompt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassWord && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            acceptPassword();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            cancelPrompt();
            // Returning true ends the key here. Otherwise the box would pass Esc up to
            // keyPressEvent and the prompt would be cancelled a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PasswordPrompt::keyPressEvent(QKeyEvent *event)
{
    // With no help service, F1 goes on to QDialog like other keys not handled here.
    if (event->key() == Qt::Key_F1 && m_services.help) {
        m_services.help->showHelp(QStringLiteral("composer"));
        return;
    }
    // QDialog would call reject() on Esc by itself, but that would leave m_result as it was;
    // cancelPrompt clears it first.
    if (event->key() == Qt::Key_Escape) {
        cancelPrompt();
        return;
    }
    // Enter outside the box does not accept: OK is its own button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void PasswordPrompt::showEvent(QShowEvent *event)
{
    // Done on each show, since the same prompt can be prepared and shown again, and before the
    // base class handles the event.
    WindowChrome::centreAcross(this, DesignedTop);
    QDialog::showEvent(event);
    // Puts the cursor in the box at each opening, wherever the focus was when the prompt was last
    // hidden.
    txtPassWord->setFocus();
}
