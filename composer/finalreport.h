#pragma once

#include <QWidget>

class DragHandle;
class LabelButton;
class LineBox;
class QLabel;
class SvgImage;
class TextBox;

// picReport: the page laid over the whole composer window while the author completes a save
// under a new name: the title, the password typed twice and the notes, with the question
// count, the greatest possible points and the chosen file. Its boxes keep what was typed
// between uses. The panel only holds the controls; the window runs its OK and Cancel.
class FinalReport : public QWidget
{
    Q_OBJECT
public:
    explicit FinalReport(QWidget *window);

    QString backgroundPicture() const;
    void setBackgroundPicture(const QString &picture);
    DragHandle *dragHandle() const { return m_drag; }
    // The question count, the greatest possible points and the file name as a screen reader
    // reads them: each with its caption. Called once their labels hold what they show.
    void captionValues();

    QLabel *lblTitle;
    QLabel *lblTitleL;
    LineBox *txtQTitle;
    QLabel *lblQestions;
    QLabel *lblTotalQ;
    QLabel *lblMaxPoints;
    QLabel *lblTotalPoints;
    QLabel *lblProtected;
    QLabel *lblEnter;
    QLabel *lblReEnter;
    LineBox *txtPass[2];
    QLabel *lblNotes;
    TextBox *txtNotes;
    QLabel *lblName;
    QLabel *lblPathName;
    QLabel *lblOKKO;
    QLabel *lblClickMe;
    SvgImage *imgCorner2;

Q_SIGNALS:
    // A click on OK, or Enter in a one-line box.
    void okClicked();
    // A click on Cancel, or Esc.
    void cancelClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    SvgImage *m_background;
    DragHandle *m_drag;
    LabelButton *m_ok;
    LabelButton *m_cancel;
};
