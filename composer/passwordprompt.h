#pragma once

#include "elidedlabel.h"
#include "services.h"
#include "testrecord.h"

#include <QDialog>

class LabelButton;
class LineBox;
class RuleLine;
class QLabel;
class SvgImage;

// frmEnterPass: asks for the password of the test being opened. OK with a password the
// test's stored form was made from accepts and hides the prompt; a wrong one is refused and
// may be tried again; Cancel or Esc gives up. Enter and Esc in the box never reach it.
class PasswordPrompt : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char AcceptedResult[] = "OK";
    static constexpr const char ResetResult[] = "NO";

    PasswordPrompt(const Services &services, const QString &backgroundPicture,
                   QWidget *parent = nullptr);

    // The title shown, an emptied box, and the header whose password is expected.
    void prepare(const QString &title, const TestRecord &header);
    // "OK" once accepted, empty after Cancel, "NO" after the opener has used it.
    QString result() const { return m_result; }
    bool wasAccepted() const { return m_result == QLatin1String(AcceptedResult); }
    void resetResult() { m_result = QLatin1String(ResetResult); }

    QLabel *lblEnterT;
    ElidedLabel *lblTTitle;
    RuleLine *Line1;
    QLabel *lblEpaSS;
    LineBox *txtPassWord;
    QLabel *lblAccept;
    QLabel *lblCancel;
    SvgImage *imgCool;

public Q_SLOTS:
    void acceptPassword();
    void cancelPrompt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Services m_services;
    TestRecord m_header;
    QString m_result;
};
