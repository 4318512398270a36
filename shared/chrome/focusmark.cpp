/*
 * Draws the focus frame as a separate widget over the control's surroundings and keeps it in step
 * through an event filter on the control. follow() makes both: the mark belongs to the control's
 * parent, the follower to the control.
 */
#include "focusmark.h"

#include "chromeaccessibility.h"

#include <QEvent>
#include <QPainter>

namespace {

// Shows and places the mark of one widget as its focus, place and size change.
class FocusFollower : public QObject
{
public:
    FocusFollower(QWidget *widget, FocusMark *mark)
        : QObject(widget), m_widget(widget), m_mark(mark)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            place();
            m_mark->show();
            m_mark->raise();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            m_mark->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Control and mark share a parent, so the geometry needs no mapping: a control at 10, 10 of
    // 100 by 20 gets a mark at 8, 8 of 104 by 24.
    void place() { m_mark->setGeometry(m_widget->geometry().adjusted(-2, -2, 2, 2)); }

    QWidget *m_widget;
    FocusMark *m_mark;
};

} // namespace

FocusMark::FocusMark(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ChromeAccessibility::markDecoration(this);
    hide();
}

FocusMark *FocusMark::follow(QWidget *widget)
{
    auto *mark = new FocusMark(widget->parentWidget());
    new FocusFollower(widget, mark);
    return mark;
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, outside the
    // widget without this.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(QColor(0x10, 0x20, 0x40), 1));
    painter.drawRect(frame);
    // Drawn over the solid dark frame, which shows through the gaps.
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xC0), 1, Qt::DotLine));
    painter.drawRect(frame);
}
