#pragma once

#include <QDialog>

class LabelButton;
class QLabel;
class QLineEdit;

// frmEnterName: asks the candidate for a user name before a test begins. It is made once and
// afterwards only hidden, so the name typed last is offered again for the next test.
class NamePrompt : public QDialog
{
    Q_OBJECT
public:
    NamePrompt(const QString &backgroundPicture, QWidget *parent = nullptr);

    QString boxText() const;
    void setBoxText(const QString &text);

    // Shows the prompt modally, centred on the screen, until OK or Cancel hides it.
    void ask();

    QLineEdit *txtUserName;
    QLabel *lblEnterT;
    QLabel *lblUname;
    QLabel *lblAccept;
    QLabel *lblCOK;
    QLabel *lblCancel;
    QLabel *lblCC;

Q_SIGNALS:
    // OK was chosen (the window hides its results panel then).
    void okChosen();
    // F1: the program's help, as in the exam window.
    void helpRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void chooseOk();
    void chooseCancel();
};
