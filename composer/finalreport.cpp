/*
 * Builds the final report page as a child panel that starts hidden and covers the composer's
 * design area. The constructor creates the controls, places them and links the tab order;
 * afterwards the panel only turns clicks, Enter and Esc into okClicked and cancelClicked. Whoever
 * fills in the value labels calls captionValues afterwards, because their accessible names are
 * worked out from the texts of that moment.
 */
#include "finalreport.h"

#include "chromeaccessibility.h"
#include "dragstate.h"
#include "elidedlabel.h"
#include "labelbutton.h"
#include "labels.h"
#include "linebox.h"
#include "placement.h"
#include "svgimage.h"
#include "testrecord.h"
#include "textbox.h"
#include "windowchrome.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// The double frame of grey and light lines around the report; the mouse goes through it to
// the background, which moves the window.
class ReportFrame : public QWidget
{
public:
    explicit ReportFrame(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A one-pixel pen centred on a half coordinate covers exactly one row of pixels, which
        // keeps the lines sharp. In a widget 100 pixels wide, the outer rectangle runs from 3.5 to
        // 96.5 and the inner one from 6.5 to 93.5.
        const QRectF outer = QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5);
        painter.setPen(QPen(QColor(0x5E, 0x7E, 0x80), 1));
        painter.drawRect(outer);
        painter.setPen(QPen(QColor(0xE6, 0xF0, 0xF0), 1));
        painter.drawRect(outer.adjusted(3, 3, -3, -3));
    }
};

} // namespace

using Labels::makeCaptionButton;
using Labels::makeLabel;

FinalReport::FinalReport(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("picReport"));
    placeTwips(this, 0, 0, 5880, 4470);
    setAutoFillBackground(true);
    // Created before the other children, because Qt stacks later siblings above earlier ones; made
    // last, it would cover the controls.
    m_background = WindowChrome::addBackgroundPicture(this, QString());
    m_drag = new DragHandle(m_background);
    m_background->setMouseTracking(true);

    auto *frame = new ReportFrame(this);
    // The panel's size is read once, so this has to follow the panel's own placement above.
    frame->setGeometry(rect());
    ChromeAccessibility::markDecoration(frame);

    imgCorner2 = new SvgImage(QStringLiteral(":/artwork/corner.svg"), this);
    imgCorner2->setObjectName(QStringLiteral("imgCorner2"));
    placeTwips(imgCorner2, 90, 90, 720, 720);
    imgCorner2->setAttribute(Qt::WA_TransparentForMouseEvents);
    ChromeAccessibility::markDecoration(imgCorner2);

    const Qt::Alignment left = Qt::AlignLeft;
    // The captions of the left column end where the boxes begin; a desktop font wider than
    // the window was drawn for makes them smaller instead of cutting them.
    auto caption = [this](const char *name, const QString &text, int top, int height) {
        QLabel *label = makeLabel(this, name, text, Qt::AlignRight);
        // Captions start at 150 and are 2760 wide, so they end at 2910, 90 twips before the boxes
        // at 3000. The label needs its final size before shrinkToFit can fit the text to it.
        placeTwips(label, 150, top, 2760, height);
        shrinkToFit(label);
        return label;
    };
    lblTitle = makeLabel(this, "lblTitle", tr("Quizzano Compose - Final Report"), Qt::AlignHCenter);
    QFont heading = lblTitle->font();
    heading.setBold(true);
    // Scales whatever size the label's font has: 12 points become 15. This needs a font sized in
    // points, since pointSizeF returns -1 for one sized in pixels.
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    lblTitle->setFont(heading);
    placeTwips(lblTitle, 780, 240, 4320, 330);

    lblTitleL = caption("lblTitleL", tr("Test Title :"), 780, 285);
    txtQTitle = new LineBox(TestFormat::TitleBoxLength, LineBox::Echo::Plain, this);
    txtQTitle->setObjectName(QStringLiteral("txtQTitle"));
    txtQTitle->setAccessibleName(tr("Test title"));
    placeTwips(txtQTitle, 3000, 780, 2520, 300);

    lblQestions = caption("lblQestions", tr("Total Number of Questions :"), 1170, 255);
    lblTotalQ = makeLabel(this, "lblTotalQ", QString(), left);
    placeTwips(lblTotalQ, 3000, 1170, 1200, 255);

    lblMaxPoints = caption("lblMaxPoints", tr("The Greatest Possible Points :"), 1470, 255);
    lblTotalPoints = makeLabel(this, "lblTotalPoints", QString(), left);
    placeTwips(lblTotalPoints, 3000, 1470, 1200, 255);

    lblProtected = makeLabel(this, "lblProtected", tr("Security :"), left);
    QFont bold = lblProtected->font();
    bold.setBold(true);
    lblProtected->setFont(bold);
    placeTwips(lblProtected, 420, 1830, 1680, 255);

    lblEnter = caption("lblEnter", tr("Enter Password :"), 2130, 285);
    lblReEnter = caption("lblReEnter", tr("ReEnter Password :"), 2490, 285);
    for (int i = 0; i < 2; ++i) {
        txtPass[i] = new LineBox(TestFormat::PasswordBoxLength, LineBox::Echo::Password, this);
        txtPass[i]->setObjectName(QStringLiteral("txtPass(%1)").arg(i));
        txtPass[i]->setAccessibleName(i == 0 ? tr("Password") : tr("Password again"));
        // The step of 360 keeps each box level with its caption: the tops are 2130 for lblEnter
        // and 2490 for lblReEnter. Moving a caption means changing this sum too.
        placeTwips(txtPass[i], 3000, 2130 + 360 * i, 1500, 300);
    }

    lblNotes = caption("lblNotes", tr("Additional Notes :"), 2910, 285);
    // setAlignment replaces the whole value, so AlignRight is repeated. AlignTop keeps the caption
    // beside the first line of the taller notes box.
    lblNotes->setAlignment(Qt::AlignRight | Qt::AlignTop);
    txtNotes = new TextBox(TestFormat::QuestionWidth, this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    txtNotes->setAccessibleName(tr("Additional notes"));
    placeTwips(txtNotes, 3000, 2880, 2160, 840);

    lblName = caption("lblName", tr("Test File Name :"), 3840, 255);
    // A path too long for the field keeps its beginning and its file name.
    auto *path = new ElidedLabel(this);
    // Set through the local pointer, because the member is declared as a plain QLabel, which has
    // no elide mode.
    path->setElideMode(Qt::ElideMiddle);
    lblPathName = path;
    lblPathName->setObjectName(QStringLiteral("lblPathName"));
    placeTwips(lblPathName, 3000, 3840, 2100, 255);

    lblOKKO = makeCaptionButton(this, "lblOKKO", tr("OK"));
    lblOKKO->resize(Twips::size(480, 300));
    shrinkToFit(lblOKKO);
    m_ok = new LabelButton(lblOKKO, QPoint(5250, 3270), QPoint(5280, 3240));
    lblClickMe = makeCaptionButton(this, "lblClickMe", tr("Cancel"));
    lblClickMe->resize(Twips::size(630, 300));
    shrinkToFit(lblClickMe);
    m_cancel = new LabelButton(lblClickMe, QPoint(5130, 4110), QPoint(5160, 4080));
    connect(m_ok, &LabelButton::clicked, this, &FinalReport::okClicked);
    connect(m_cancel, &LabelButton::clicked, this, &FinalReport::cancelClicked);
    // Enter in a one-line box is OK, as in any dialog; the notes box takes it as a line break.
    for (LineBox *box : { txtQTitle, txtPass[0], txtPass[1] })
        connect(box, &QLineEdit::returnPressed, this, &FinalReport::okClicked);

    // OK and Cancel follow the boxes, so that the report can be finished from the keyboard.
    m_ok->setKeyboardFocusable(true);
    m_cancel->setKeyboardFocusable(true);
    // Each call links one pair and starts from the widget where the previous call ended. A new
    // control has to be put into this chain at its place, or Tab will not reach it in visual
    // order.
    setTabOrder(txtQTitle, txtPass[0]);
    setTabOrder(txtPass[0], txtPass[1]);
    setTabOrder(txtPass[1], txtNotes);
    setTabOrder(txtNotes, lblOKKO);
    setTabOrder(lblOKKO, lblClickMe);

    ChromeAccessibility::markPanel(this, lblTitle->text());
    // Read with their values (captionValues), not on their own a second time.
    for (QLabel *caption : { lblQestions, lblMaxPoints, lblName })
        ChromeAccessibility::markDecoration(caption);
    // The count and points labels are still blank here, so this gives them little more than their
    // captions until the window fills them and calls it again.
    captionValues();
    // A child hidden explicitly stays hidden when its parent is shown, so the report appears only
    // when it is shown itself.
    hide();
}

// Stores names made from the current texts. A later setText on a value label does not update its
// name, so a screen reader would go on reading the old value until the next call.
void FinalReport::captionValues()
{
    const std::pair<QLabel *, QLabel *> rows[] = { { lblQestions, lblTotalQ },
                                                   { lblMaxPoints, lblTotalPoints },
                                                   { lblName, lblPathName } };
    for (const auto &[caption, value] : rows)
        value->setAccessibleName(ChromeAccessibility::captionedName(caption, value->text()));
}

// Qt passes a key up from the focused child when that child ignores it, which is how Esc pressed
// in a box arrives here.
void FinalReport::keyPressEvent(QKeyEvent *event)
{
    // Esc is Cancel wherever the focus is on the report.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Q_EMIT cancelClicked();
        return;
    }
    // The base class ignores the key, so it travels on to the composer window.
    QWidget::keyPressEvent(event);
}

// The picture widget holds the only copy of this name, so getter and setter cannot get out of
// step.
QString FinalReport::backgroundPicture() const
{
    return m_background->picture();
}

void FinalReport::setBackgroundPicture(const QString &picture)
{
    m_background->setPicture(picture);
}
