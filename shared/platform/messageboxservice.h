#pragma once

#include <QString>

class QWidget;

// Every message box of both programs goes through this: icon, buttons, title and text in,
// the button pressed out.
class MessageBoxService
{
public:
    enum class Icon { Question, Warning, Error, Information };
    enum class Buttons { Ok, YesNo, YesNoCancel, RetryCancel };
    enum class Button { Ok, Yes, No, Cancel, Retry };

    virtual ~MessageBoxService() = default;
    virtual Button show(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                        const QString &text)
        = 0;
};

// The real message boxes.
class QtMessageBoxService : public MessageBoxService
{
public:
    Button show(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                const QString &text) override;
};
