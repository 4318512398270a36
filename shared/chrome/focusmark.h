#pragma once

#include <QWidget>

// The dotted frame that shows which control has the keyboard where the control draws no focus
// of its own: around a label button's face, or around a list. Dark dots between light ones,
// seen on the light and on the dark backgrounds alike. It takes no mouse and is not read by a
// screen reader.
class FocusMark : public QWidget
{
public:
    explicit FocusMark(QWidget *parent);

    // A mark around widget, in its parent, shown while widget has the keyboard focus and
    // following it when it moves or changes its size.
    static FocusMark *follow(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
};
