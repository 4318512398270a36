#include "scrollinglabel.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace {

constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

ScrollingLabel::ScrollingLabel(QWidget *parent) : QLabel(parent), m_bar(new QScrollBar(this))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_bar->setObjectName(QStringLiteral("questionScrollBar"));
    m_bar->setOrientation(Qt::Vertical);
    m_bar->setCursor(Qt::ArrowCursor);
    // The keys belong to the window (Next, Back, the answers); the bar is for the mouse.
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->hide();
    connect(m_bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void ScrollingLabel::setWrappedText(const QString &text)
{
    setText(text);
    updateScrollBar();
}

QRect ScrollingLabel::textRect(bool withBar) const
{
    QRect area = contentsRect();
    if (withBar)
        area.setRight(area.right() - m_bar->sizeHint().width());
    return area;
}

int ScrollingLabel::heightAt(const QRect &area) const
{
    return fontMetrics().boundingRect(QRect(0, 0, area.width(), 1 << 20), Flags, text()).height();
}

int ScrollingLabel::textHeight() const
{
    return heightAt(textRect(!m_bar->isHidden()));
}

void ScrollingLabel::updateScrollBar()
{
    const int room = contentsRect().height();
    const bool needed = heightAt(textRect(false)) > room;
    const int full = heightAt(textRect(needed));
    m_bar->setGeometry(width() - m_bar->sizeHint().width(), 0, m_bar->sizeHint().width(), height());
    m_bar->setRange(0, needed ? full - room : 0);
    m_bar->setPageStep(room);
    m_bar->setSingleStep(fontMetrics().lineSpacing());
    m_bar->setValue(0);
    m_bar->setVisible(needed);
    update();
}

void ScrollingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = textRect(!m_bar->isHidden());
    painter.setClipRect(area.adjusted(0, -area.top(), 0, 0));
    const QRect shifted(area.left(), area.top() - m_bar->value(), area.width(),
                        area.height() + m_bar->maximum());
    style()->drawItemText(&painter, shifted, Flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

void ScrollingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateScrollBar();
}

void ScrollingLabel::wheelEvent(QWheelEvent *event)
{
    if (m_bar->isHidden()) {
        QLabel::wheelEvent(event);
        return;
    }
    QApplication::sendEvent(m_bar, event);
}

void ScrollingLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateScrollBar();
}
