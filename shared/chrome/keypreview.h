#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// A window's key preview: it sees every key pressed in the window before the control that has
// the focus, and swallows the ones its handler takes.
class KeyPreview : public QObject
{
    Q_OBJECT
public:
    KeyPreview(QWidget *window, std::function<bool(QKeyEvent *)> handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::function<bool(QKeyEvent *)> m_handler;
};
