#pragma once

#include "examattempt.h"

#include <QWidget>

class ElidedLabel;
class LabelButton;
class QLabel;
class QMenu;
class QPushButton;
class SvgImage;

// picResults: the results page laid over the exam window once the candidate has stepped past
// the last question. It shows the score and the counts and explains the review marks; its
// background is a drag handle for the window, and its caption buttons minimise and exit.
class ResultsPanel : public QWidget
{
    Q_OBJECT
public:
    ResultsPanel(const QString &backgroundPicture, QWidget *parent);

    void fill(const ExamResults &figures);
    // The one line that says where the result went when results are recorded; hidden when
    // the text is empty.
    void setRecordingLine(const QString &text);

    // The captions of the six figures and their values as the page shows them, in its order.
    static QStringList figureCaptions();
    static QStringList figureValues(const ExamResults &figures);

    // The print button's menu: print the results, or save them as a PDF.
    void popUpPrintMenu();

    // The review marks' pictures, as the window's own mark images have them.
    void setMarkPictures(const QString &proper, const QString &wrong);
    void setCaptionPictures(const QString &help, const QString &minimise, const QString &exit);

    LabelButton *minimiseButton() const { return m_minimise; }
    LabelButton *exitButton() const { return m_exit; }

    SvgImage *pImgHlp;
    SvgImage *pImgMin;
    SvgImage *pImgExit;
    QLabel *lblPCHlp;
    QLabel *lblPCMinF;
    QLabel *lblPCClose;
    QLabel *plblHey;
    QLabel *plblUName;
    QLabel *plblText1;
    ElidedLabel *plblTsTitle;
    QLabel *plblText2;
    QLabel *plblTBar;
    QLabel *plblShadow;
    QLabel *plblTnum;
    QLabel *plblQNumb;
    QLabel *plblTGP;
    QLabel *plblMaxP;
    QLabel *plblTSco;
    QLabel *plblScores;
    QLabel *plblCalc;
    QLabel *plblPercent;
    QLabel *plblCorrect;
    QLabel *plblCorrA;
    QLabel *plblInC;
    QLabel *plblInCorrA;
    QLabel *plblNote;
    QLabel *plblLegend;
    QLabel *plblLegend2;
    QLabel *plblLegend3;
    SvgImage *pImgV1;
    SvgImage *pImgV2;
    SvgImage *pImgW;
    ElidedLabel *plblRecorded;
    // Beside the figures; not in the keyboard's way: Ctrl+P opens its menu.
    QPushButton *pCmdPrint;
    QMenu *pMnuPrint;

Q_SIGNALS:
    void printRequested();
    void savePdfRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeLegendMarks();

    SvgImage *m_background;
    LabelButton *m_minimise;
    LabelButton *m_exit;
};
