#include "linebox.h"

#include "cp1252.h"
#include "windowchrome.h"

#include <QFocusEvent>
#include <QPainter>
#include <QTextLayout>
#include <QValidator>

namespace {

// One line: every line break (CR LF counting as one) and every tab becomes a blank.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar breaking : { QChar(u'\r'), QChar(u'\n'), QChar(u'\t'), QChar(QChar::LineSeparator),
                            QChar(QChar::ParagraphSeparator) })
        text.replace(breaking, QLatin1Char(' '));
    return text;
}

// Keeps the box to one line of what Windows-1252 holds: breaks and tabs become blanks, and
// the characters the code page lacks are taken out instead of refusing the whole input.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const QString kept = Cp1252::filtered(oneLine(input));
        if (kept == input)
            return Acceptable;
        pos = int(Cp1252::filtered(oneLine(input.left(pos))).size());
        input = kept;
        return Acceptable;
    }
};

} // namespace

LineBox::LineBox(int maxLength, Echo echo, QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setValidator(new OneLineValidator(this));
    if (echo == Echo::Password) {
        setEchoMode(QLineEdit::Password);
        setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    }
}

void LineBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // A selection draws the line clipped to its height, and the accents of capitals reach
    // above it: they are drawn again there.
    const int room = WindowChrome::accentRoom(font());
    if (!hasSelectedText() || echoMode() != QLineEdit::Normal || room <= 0)
        return;
    QTextLayout layout(displayText(), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // The caret's rectangle is centred on its place in the text and starts at the line's top.
    const QRect caret = cursorRect();
    const QPointF origin(caret.center().x() + 1 - line.cursorToX(cursorPosition()), caret.top());
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(QRectF(inside.left(), origin.y() - room, inside.width(), room));
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, origin);
}

void LineBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}
