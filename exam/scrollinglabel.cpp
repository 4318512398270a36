#include "scrollinglabel.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtMath>

namespace {

// The text laid out on lines of the given width, from the top; returns the height it takes.
// Lines break between words, and inside a word only where that word alone is wider than a
// line, so that a long word (an address, a formula, a name) goes on on the next line instead
// of running off the label's edge, where nothing could bring it into view.
qreal layOut(QTextLayout *layout, qreal width)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    const qreal leading = QFontMetricsF(layout->font()).leading();
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    return height;
}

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
    // A reader reads the label's text whole; the bar, which it finds beside it, says what it
    // is for.
    m_bar->setAccessibleName(tr("More text"));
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

QString ScrollingLabel::laidOutText() const
{
    // A line break of the text is a line break of the layout.
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

int ScrollingLabel::heightAt(const QRect &area) const
{
    QTextLayout layout(laidOutText(), font(), const_cast<ScrollingLabel *>(this));
    return qCeil(layOut(&layout, area.width()));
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

bool ScrollingLabel::scrollPage(bool down)
{
    if (m_bar->isHidden())
        return false;
    QTextLayout layout(laidOutText(), font(), this);
    layOut(&layout, textRect(true).width());
    const int room = contentsRect().height();
    const int top = m_bar->value();
    // Down, the first line not wholly in view comes to the top; up, the line at the top goes
    // to where it is the first one cut off, so each line is read whole once.
    int target = down ? m_bar->maximum() : 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int start = qFloor(line.y());
        if (down && line.y() + line.height() > top + room) {
            target = start;
            break;
        }
        if (!down && start >= top - room) {
            target = start;
            break;
        }
    }
    // A line taller than the label itself still moves by the label's height.
    if (down ? target <= top : target >= top)
        target = down ? top + room : top - room;
    m_bar->setValue(target);
    return m_bar->value() != top;
}

void ScrollingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = textRect(!m_bar->isHidden());
    // The room above the contents is for the accents of the first line; a text scrolled down
    // keeps within the contents, so that no cut line shows above them.
    painter.setClipRect(m_bar->value() > 0 ? area : area.adjusted(0, -area.top(), 0, 0));
    QTextLayout layout(laidOutText(), font(), this);
    layOut(&layout, area.width());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), area.top() - m_bar->value()));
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
