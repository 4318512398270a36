#pragma once

#include <QList>
#include <QString>
#include <QVector>

class QWidget;

// Every message box of both programs goes through this: icon, buttons, title and text in,
// the button pressed out. Tests hand the windows a scripted one.
class MessageBoxService
{
public:
    enum class Icon { Question, Warning, Error, Information };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Button { Ok, Yes, No, Cancel };

    virtual ~MessageBoxService() = default;
    virtual Button show(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                        const QString &text) = 0;
};

// The real message boxes.
class QtMessageBoxService : public MessageBoxService
{
public:
    Button show(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                const QString &text) override;
};

// Records each message and answers as told; with no answer queued it gives the safe one
// (OK, No, Cancel).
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
