#pragma once

#include <QColor>
#include <QWidget>

// A straight line control (a rule or a frame edge), one pixel thick, solid or dotted. It
// takes no mouse input, so a drag on the surface under it still moves the window.
class RuleLine : public QWidget
{
    Q_OBJECT
public:
    RuleLine(Qt::Orientation orientation, const QColor &colour, Qt::PenStyle style,
             QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation m_orientation;
    QColor m_colour;
    Qt::PenStyle m_style;
};
