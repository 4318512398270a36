#include "resultspanel.h"

#include "chromeaccessibility.h"
#include "dragstate.h"
#include "elidedlabel.h"
#include "labelbutton.h"
#include "labels.h"
#include "ruleline.h"
#include "svgimage.h"
#include "twips.h"
#include "windowchrome.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextLayout>

#include <iterator>

namespace {

constexpr int PanelWidth = 6915;
constexpr int PanelHeight = 5295;
// The legend's marks are drawn at the height of its text line.
constexpr int MarkSize = 285;
constexpr int WrongMarkSize = 255;
// The right end of the white rules, and of everything written on the page.
constexpr int RulesEnd = 6780;

// The figures' captions, in the page's order.
const char *const FigureCaptions[] = {
    QT_TRANSLATE_NOOP("ResultsPanel", "Total Number of Questions:"),
    QT_TRANSLATE_NOOP("ResultsPanel", "The Greatest Possible Points:"),
    QT_TRANSLATE_NOOP("ResultsPanel", "You Scored:"),
    QT_TRANSLATE_NOOP("ResultsPanel", "Calculated by Percent:"),
    QT_TRANSLATE_NOOP("ResultsPanel", "Correct Answers:"),
    QT_TRANSLATE_NOOP("ResultsPanel", "Incorrect Answers:"),
};

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int left, int top)
{
    QLabel *label = Labels::makeLabel(parent, QLatin1String(name), text);
    label->move(Twips::point(left, top));
    label->adjustSize();
    return label;
}

SvgImage *makeImage(QWidget *parent, const char *name, int left, int top, int size)
{
    auto *image = new SvgImage(parent);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(Twips::rect(left, top, size, size));
    return image;
}

void makeRule(QWidget *parent, const char *name, int left, int right, int y)
{
    auto *line = new RuleLine(Qt::Horizontal, Qt::white, Qt::SolidLine, parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(Twips::rect(left, y, right - left, 15));
}

} // namespace

ResultsPanel::ResultsPanel(const QString &backgroundPicture, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picResults"));
    setGeometry(Twips::rect(0, 0, PanelWidth, PanelHeight));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x00, 0x00, 0x40));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    m_background = WindowChrome::addBackgroundPicture(this, backgroundPicture);
    // The window's picture lies dimmed over the panel's dark blue, so that the page stands
    // apart from the question under it and its white text reads well.
    m_background->setOpacity(0.35);
    new DragHandle(m_background);

    // The caption buttons sit where the window's own do, so the panel's cover them exactly.
    pImgHlp = makeImage(this, "pImgHlp", 5820, 60, 160);
    pImgHlp->resize(Twips::size(130, 160));
    pImgMin = makeImage(this, "pImgMin", 6180, 75, 160);
    pImgExit = makeImage(this, "pImgExit", 6690, 80, 160);
    lblPCHlp = WindowChrome::makeClickArea(this, "lblPCHlp", tr("Help (not available here)"),
                                           Twips::rect(5820, 60, 130, 160));
    lblPCMinF = WindowChrome::makeClickArea(this, "lblPCMinF", tr("Minimise"),
                                            Twips::rect(6180, 60, 160, 160));
    lblPCClose = WindowChrome::makeClickArea(this, "lblPCClose", tr("Exit"),
                                             Twips::rect(6685, 60, 160, 160));
    lblPCMinF->setCursor(Qt::PointingHandCursor);
    lblPCClose->setCursor(Qt::PointingHandCursor);
    m_minimise = new LabelButton(pImgMin, QPoint(6165, 90), QPoint(6180, 75), lblPCMinF);
    m_exit = new LabelButton(pImgExit, QPoint(6675, 95), QPoint(6690, 80), lblPCClose);

    QFont bold = font();
    bold.setBold(true);
    plblHey = makeLabel(this, "plblHey", tr("Hey "), 960, 135);
    plblUName = makeLabel(this, "plblUName", QString(), 1320, 120);
    plblText1 = makeLabel(this, "plblText1", tr("You've just finished "), 960, 360);
    plblTsTitle = new ElidedLabel(this);
    plblTsTitle->setObjectName(QStringLiteral("plblTsTitle"));
    plblTsTitle->move(Twips::point(2460, 360));
    plblText2 = makeLabel(this, "plblText2", tr("And here are your ..."), 960, 600);
    plblUName->setFont(bold);
    plblTsTitle->setFont(bold);
    // The name and the title may begin with an accented capital; their captions move down
    // with them, so that each line keeps one baseline.
    for (QLabel *label : { plblHey, plblUName, plblText1, static_cast<QLabel *>(plblTsTitle) }) {
        WindowChrome::leaveRoomForAccents(label);
        label->adjustSize();
    }

    QFont heading = font();
    heading.setPointSize(24);
    heading.setBold(true);
    plblShadow = makeLabel(this, "plblShadow", tr("Results"), 1005, 915);
    plblTBar = makeLabel(this, "plblTBar", tr("Results"), 1035, 885);
    for (QLabel *label : { plblShadow, plblTBar }) {
        label->setFont(heading);
        label->adjustSize();
    }
    // The heading takes the keyboard focus when the page comes (none of the page's keys needs
    // it): a screen reader then says "Results" and the figures, which it holds as its
    // description, as the candidate arrives.
    plblTBar->setFocusPolicy(Qt::TabFocus);
    QPalette shadow = plblShadow->palette();
    shadow.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0xFF));
    plblShadow->setPalette(shadow);

    makeRule(this, "pLine1", 120, 900, 1200);
    makeRule(this, "pLine2", 120, 900, 1260);
    makeRule(this, "pLine3", 2880, RulesEnd, 1200);
    makeRule(this, "pLine4", 2880, RulesEnd, 1260);

    QFont totals = font();
    totals.setPointSize(9);
    QFont totalsBold = totals;
    totalsBold.setBold(true);
    struct Row
    {
        QLabel **caption;
        const char *captionName;
        QLabel **value;
        const char *valueName;
    };
    const Row rows[] = {
        { &plblTnum, "plblTnum", &plblQNumb, "plblQNumb" },
        { &plblTGP, "plblTGP", &plblMaxP, "plblMaxP" },
        { &plblTSco, "plblTSco", &plblScores, "plblScores" },
        { &plblCalc, "plblCalc", &plblPercent, "plblPercent" },
        { &plblCorrect, "plblCorrect", &plblCorrA, "plblCorrA" },
        { &plblInC, "plblInC", &plblInCorrA, "plblInCorrA" },
    };
    static_assert(std::size(rows) == std::size(FigureCaptions));
    const QStringList captions = figureCaptions();
    int top = 1620;
    for (const Row &row : rows) {
        const int index = int(&row - rows);
        *row.caption = makeLabel(this, row.captionName, captions.at(index), 1380, top);
        (*row.caption)->setFont(totals);
        (*row.caption)->adjustSize();
        *row.value = makeLabel(this, row.valueName, QString(), 3840, top);
        (*row.value)->setFont(totalsBold);
        top += 300;
    }

    // Printing sits right of the figures, where the page has room; a click or Ctrl+P opens
    // its menu.
    pCmdPrint = new QPushButton(tr("Print…"), this);
    pCmdPrint->setObjectName(QStringLiteral("pCmdPrint"));
    pCmdPrint->setAccessibleName(tr("Print Results"));
    pCmdPrint->setAccessibleDescription(tr("Prints your results or saves them as a PDF file"));
    pCmdPrint->setToolTip(tr("Print your results or save them as a PDF file (Ctrl+P)"));
    pCmdPrint->setFocusPolicy(Qt::NoFocus);
    pCmdPrint->setCursor(Qt::PointingHandCursor);
    pCmdPrint->setFont(totals);
    pCmdPrint->setGeometry(Twips::rect(5100, 1590, 1680, 360));
    QPalette button = pCmdPrint->palette();
    button.setColor(QPalette::Button, QColor(0x20, 0x20, 0x70));
    button.setColor(QPalette::ButtonText, Qt::white);
    pCmdPrint->setPalette(button);
    pMnuPrint = new QMenu(this);
    pMnuPrint->setObjectName(QStringLiteral("pMnuPrint"));
    QAction *print = pMnuPrint->addAction(tr("&Print…"), this, &ResultsPanel::printRequested);
    print->setObjectName(QStringLiteral("pMnuPrintResults"));
    QAction *pdf = pMnuPrint->addAction(tr("Save as P&DF…"), this, &ResultsPanel::savePdfRequested);
    pdf->setObjectName(QStringLiteral("pMnuSavePdf"));
    connect(pCmdPrint, &QPushButton::clicked, this, &ResultsPanel::popUpPrintMenu);

    makeRule(this, "pLine5", 120, RulesEnd, 3540);
    makeRule(this, "pLine6", 120, RulesEnd, 3600);

    plblNote = makeLabel(this, "plblNote",
                         tr("* Note:      Use the Back and Next buttons to review the questions "
                            "and answers."),
                         180, 3840);
    plblLegend
        = makeLabel(this, "plblLegend",
                    tr("* Legend:  The circled answers are those you've chosen."), 180, 4200);
    plblLegend2 = makeLabel(this, "plblLegend2",
                            tr("The answers marked with         are correct and these marked "
                               "with        aren't."),
                            995, 4500);
    plblLegend3 = makeLabel(this, "plblLegend3",
                            tr("If you notice an answer which isn't circled but marked with    "
                               "     don't wonder - this is an answer which you've not chosen "
                               "but you had to."),
                            995, 4860);
    // The long line wraps within the panel rather than running off its edge.
    plblLegend3->setWordWrap(true);
    plblLegend3->setFixedWidth(Twips::toPixels(RulesEnd - 995));
    plblLegend3->adjustSize();

    pImgV1 = makeImage(this, "pImgV1", 2700, 4260, MarkSize);
    pImgW = makeImage(this, "pImgW", 5640, 4320, WrongMarkSize);
    pImgV2 = makeImage(this, "pImgV2", 5040, 4560, MarkSize);
    // To a screen reader: the help area does nothing here and is left out with its picture, as
    // is the heading's shadow; the legend's lines name the marks their gaps show, and no name
    // ends in a blank.
    for (QWidget *unread : { static_cast<QWidget *>(pImgHlp), static_cast<QWidget *>(lblPCHlp),
                             static_cast<QWidget *>(plblShadow), static_cast<QWidget *>(pImgV1),
                             static_cast<QWidget *>(pImgW), static_cast<QWidget *>(pImgV2) })
        ChromeAccessibility::markDecoration(unread);
    plblHey->setAccessibleName(plblHey->text().trimmed());
    plblText1->setAccessibleName(plblText1->text().trimmed());
    plblLegend2->setAccessibleName(tr("The answers marked with a green tick are correct and "
                                      "these marked with a red cross aren't."));
    plblLegend3->setAccessibleName(tr("If you notice an answer which isn't circled but marked "
                                      "with a green tick don't wonder - this is an answer "
                                      "which you've not chosen but you had to."));

    // Between the counts and the rules under them; a long path is cut in its middle.
    plblRecorded = new ElidedLabel(this);
    plblRecorded->setObjectName(QStringLiteral("plblRecorded"));
    plblRecorded->setElideMode(Qt::ElideMiddle);
    QFont small = font();
    small.setPointSize(8);
    plblRecorded->setFont(small);
    plblRecorded->setGeometry(Twips::rect(1380, 3345, RulesEnd - 1380, 195));
    plblRecorded->hide();

    plblShadow->lower();
    m_background->lower();
    hide();
}

void ResultsPanel::setRecordingLine(const QString &text)
{
    plblRecorded->setText(text);
    plblRecorded->setVisible(!text.isEmpty());
}

void ResultsPanel::setMarkPictures(const QString &proper, const QString &wrong)
{
    pImgV1->setPicture(proper);
    pImgV2->setPicture(proper);
    pImgW->setPicture(wrong);
}

void ResultsPanel::setCaptionPictures(const QString &help, const QString &minimise,
                                      const QString &exit)
{
    pImgHlp->setPicture(help);
    pImgMin->setPicture(minimise);
    pImgExit->setPicture(exit);
}

QStringList ResultsPanel::figureCaptions()
{
    QStringList captions;
    for (const char *caption : FigureCaptions)
        captions.append(tr(caption));
    return captions;
}

QStringList ResultsPanel::figureValues(const ExamResults &figures)
{
    return { QString::number(figures.questionCount),  QString::number(figures.greatestPoints),
             QString::number(figures.result.score),   figures.percent,
             QString::number(figures.result.correct), QString::number(figures.result.incorrect) };
}

void ResultsPanel::popUpPrintMenu()
{
    pMnuPrint->exec(pCmdPrint->mapToGlobal(QPoint(0, pCmdPrint->height())));
}

void ResultsPanel::fill(const ExamResults &figures)
{
    plblUName->setText(figures.userName);
    plblTsTitle->setText(figures.title);
    const QStringList values = figureValues(figures);
    QLabel *const valueLabels[]
        = { plblQNumb, plblMaxP, plblScores, plblPercent, plblCorrA, plblInCorrA };
    for (int i = 0; i < values.size(); ++i)
        valueLabels[i]->setText(values.at(i));
    QLabel *const captionLabels[] = { plblTnum, plblTGP, plblTSco, plblCalc, plblCorrect, plblInC };
    QStringList read;
    for (int i = 0; i < values.size(); ++i)
        read << ChromeAccessibility::captionedName(captionLabels[i], values.at(i));
    plblTBar->setAccessibleDescription(read.join(QStringLiteral(", ")));
    for (QLabel *label : { plblUName, static_cast<QLabel *>(plblTsTitle), plblQNumb, plblMaxP,
                           plblScores, plblPercent, plblCorrA, plblInCorrA })
        label->adjustSize();
    // A long title is cut where the rules end rather than running off the page.
    const int titleRoom = Twips::toPixels(RulesEnd) - plblTsTitle->x();
    if (plblTsTitle->width() > titleRoom)
        plblTsTitle->resize(titleRoom, plblTsTitle->height());
    // A long user name pushes nothing: the title line starts further right on its own.
    placeLegendMarks();
}

void ResultsPanel::showEvent(QShowEvent *event)
{
    placeLegendMarks();
    QWidget::showEvent(event);
}

void ResultsPanel::placeLegendMarks()
{
    // The marks stand in the blank gaps of the legend's lines, wherever the font and the
    // line breaks put those gaps.
    const auto centreInGap = [](QLabel *label, SvgImage *mark, int gapIndex, int gapBlanks) {
        const QString text = label->text();
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        const QRect area = label->contentsRect();
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        const QTextLine line = layout.lineForTextPosition(gapIndex);
        if (!line.isValid())
            return;
        const qreal gapStart = line.cursorToX(gapIndex);
        const qreal gapEnd
            = line.cursorToX(qMin(gapIndex + gapBlanks, line.textStart() + line.textLength()));
        // Wrapped text is drawn from the top of the label; a single line is centred in it.
        const qreal textTop = label->wordWrap() ? 0 : (area.height() - y) / 2;
        const int left = label->x() + area.left() + qRound((gapStart + gapEnd - mark->width()) / 2);
        const int top = label->y() + area.top()
            + qRound(textTop + line.y() + (line.height() - mark->height()) / 2);
        mark->move(left, top);
    };
    // A gap is a run of three blanks or more, so that it is found in every language's wording
    // of the lines.
    // (Found by hand: a regular expression would bring in its engine for this alone.)
    const auto gap = [](QLabel *label, int which) -> std::pair<int, int> {
        const QString text = label->text();
        int found = 0;
        for (int at = 0; at < text.size();) {
            int end = at;
            while (end < text.size() && text.at(end) == QLatin1Char(' '))
                ++end;
            if (end - at >= 3 && found++ == which)
                return { at, end - at };
            at = end > at ? end : at + 1;
        }
        return { -1, 0 };
    };
    const auto place = [&](QLabel *label, SvgImage *mark, int which) {
        const auto [start, blanks] = gap(label, which);
        if (start >= 0)
            centreInGap(label, mark, start, blanks);
    };
    place(plblLegend2, pImgV1, 0);
    place(plblLegend2, pImgW, 1);
    place(plblLegend3, pImgV2, 0);
}
