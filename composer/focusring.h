#pragma once

#include <QWidget>

// The oval drawn around an image button while its hidden keyboard button has the focus.
// It lets the mouse through to the image below.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    explicit FocusRing(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
