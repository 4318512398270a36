#include "scriptedmessageboxes.h"

MessageBoxService::Button ScriptedMessageBoxService::show(QWidget *, Icon icon, Buttons buttons,
                                                          const QString &title, const QString &text)
{
    m_messages.append({ icon, buttons, title, text });
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    switch (buttons) {
    case Buttons::Ok:
        return Button::Ok;
    case Buttons::YesNo:
        return Button::No;
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel:
        break;
    }
    return Button::Cancel;
}
