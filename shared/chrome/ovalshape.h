#pragma once

#include <QColor>
#include <QWidget>

// An oval outline shape: the exam's choice circles around the answer letters and the
// composer's focus rings around its image buttons. It lets the mouse through to what lies
// below it.
class OvalShape : public QWidget
{
    Q_OBJECT
public:
    OvalShape(const QColor &colour, qreal penWidth, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    qreal m_penWidth;
};
