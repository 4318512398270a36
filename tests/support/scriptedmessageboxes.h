#pragma once

#include "messageboxservice.h"

#include <QList>
#include <QString>
#include <QVector>

// Message boxes for tests: each message is recorded and answered as the test told; with no
// answer queued it gives the safe one (OK, No, Cancel).
class ScriptedMessageBoxService : public MessageBoxService
{
public:
    struct Message
    {
        Icon icon;
        Buttons buttons;
        QString title;
        QString text;
    };

    Button show(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                const QString &text) override;

    void queueAnswer(Button answer) { m_answers.append(answer); }
    const QVector<Message> &messages() const { return m_messages; }
    Message last() const { return m_messages.isEmpty() ? Message{} : m_messages.last(); }
    void clear()
    {
        m_messages.clear();
        m_answers.clear();
    }

private:
    QVector<Message> m_messages;
    QList<Button> m_answers;
};
