#include "elidedlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

// The label has one line: a line break in its text (a title written by another program) is
// drawn as a blank instead of a second line over whatever lies below.
QString ElidedLabel::oneLineText() const
{
    static const QRegularExpression lineBreak(
        QStringLiteral("\\r\\n|[\\n\\r\\v\\f\\x{0085}\\x{2028}\\x{2029}]"));
    QString oneLine = text();
    return oneLine.replace(lineBreak, QStringLiteral(" "));
}

void ElidedLabel::setKeptEnd(const QString &end)
{
    if (end == m_keptEnd)
        return;
    m_keptEnd = end;
    update();
}

QString ElidedLabel::shownText() const
{
    const QString oneLine = oneLineText();
    const int width = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    if (!m_keptEnd.isEmpty() && oneLine.endsWith(m_keptEnd)
        && metrics.horizontalAdvance(oneLine) > width) {
        // What comes before the kept end gives way, as long as there is room for it and "…".
        const int endWidth = metrics.horizontalAdvance(m_keptEnd);
        const QString before = oneLine.chopped(m_keptEnd.size());
        const QString cut = metrics.elidedText(before, m_elideMode, width - endWidth);
        if (width > endWidth && cut.endsWith(QChar(0x2026)))
            return cut + m_keptEnd;
    }
    return metrics.elidedText(oneLine, m_elideMode, width);
}

bool ElidedLabel::isElided() const
{
    return shownText() != oneLineText();
}

// The size of the line as drawn: QLabel would make room for every line of the text.
QSize ElidedLabel::sizeHint() const
{
    const QString oneLine = oneLineText();
    if (oneLine == text())
        return QLabel::sizeHint();
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const QSize line(fontMetrics().horizontalAdvance(oneLine), fontMetrics().height());
    return line.grownBy(margins);
}

QSize ElidedLabel::minimumSizeHint() const
{
    return oneLineText() == text() ? QLabel::minimumSizeHint() : sizeHint();
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (isElided())
            QToolTip::showText(help->globalPos(), text().trimmed(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}
