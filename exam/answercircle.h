#pragma once

#include <QWidget>

// The choice circle drawn around an answer letter: a blue ring, 2 pixels wide. It lets the
// mouse through to the letter under it.
class AnswerCircle : public QWidget
{
    Q_OBJECT
public:
    explicit AnswerCircle(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
