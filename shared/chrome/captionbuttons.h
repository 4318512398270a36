#pragma once

#include <QObject>

class LabelButton;
class QWidget;

// The caption buttons of a main window: Exit (the owner's command), Minimise and Help, which
// are the same everywhere. Any of them may be missing.
class CaptionButtons : public QObject
{
    Q_OBJECT
public:
    CaptionButtons(QWidget *window, LabelButton *exit, LabelButton *minimise, LabelButton *help);

Q_SIGNALS:
    void exitClicked();

private:
    QWidget *m_window;
};
