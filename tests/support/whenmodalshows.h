#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers a modal window of type T once it has come up and taken the keyboard, as a person
// waits for it before typing: polls for it while the answerer lives, and answers it once.
template<typename T>
class WhenModalShows
{
public:
    explicit WhenModalShows(std::function<void(T *)> answer) : m_answer(std::move(answer))
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] {
            auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!window || !window->isActiveWindow())
                return;
            m_poll.stop();
            m_answered = true;
            m_answer(window);
        });
        m_poll.start();
    }

    bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    std::function<void(T *)> m_answer;
    bool m_answered = false;
};
