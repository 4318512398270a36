#include "textfit.h"

#include "elidedlabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

namespace {

QString plain(const QLabel *label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

QString describe(const QWidget *widget, const QString &text, const QSizeF &needed,
                 const QSizeF &room)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(widget->objectName(), text)
        .arg(needed.width(), 0, 'f', 1)
        .arg(needed.height(), 0, 'f', 1)
        .arg(room.width(), 0, 'f', 1)
        .arg(room.height(), 0, 'f', 1);
}

// The text as drawn: "&" before a letter underlines it, "&&" is one "&".
QString withoutMnemonics(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return text;
}

// The room a label's text has: its contents less its margin and indent.
QSizeF labelRoom(const QLabel *label)
{
    QRectF room = label->contentsRect();
    const qreal margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    const int indent = label->indent();
    if (indent > 0)
        room.adjust(indent, 0, 0, 0);
    return room.size();
}

// The room of a check box's or radio button's text: beside its indicator.
QSizeF buttonTextRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    const QRect contents = button->style()->subElementRect(element, &option, button);
    if (element == QStyle::SE_PushButtonContents) {
        // A push button draws its text inside its frame's margins.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return QSizeF(contents.width() - margin, contents.height());
    }
    return contents.size();
}

} // namespace

namespace TextFit {

QFont scaled(QFont font, qreal scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

QStringList misfits(const QWidget *root, qreal scale)
{
    QStringList found;
    QList<const QWidget *> widgets{ root };
    for (QWidget *child : root->findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root) && widget != root)
            continue;
        QString text;
        QSizeF room;
        int flags = 0;
        if (qobject_cast<const ElidedLabel *>(widget)) {
            continue; // cut with "…" on purpose, and its whole text in a tooltip
        } else if (auto *label = qobject_cast<const QLabel *>(widget)) {
            text = plain(label);
            // A label with a buddy draws its "&" as the underline of the letter after it.
            if (label->buddy())
                text = withoutMnemonics(text);
            room = labelRoom(label);
            flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        } else if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = withoutMnemonics(button->text());
            room = buttonTextRoom(button);
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        const QFontMetricsF metrics(scaled(widget->font(), scale));
        const QSizeF scaledRoom = room * scale;
        const QRectF needed
            = metrics.boundingRect(QRectF(QPointF(0, 0), QSizeF(scaledRoom.width(), 1e6)),
                                   flags | Qt::TextExpandTabs, text);
        // Half a pixel for rounding; the height only of texts of several lines, as one line
        // is drawn whole even in a label lower than the font's line.
        const bool wide = needed.width() > scaledRoom.width() + 0.5;
        const bool severalLines = needed.height() > metrics.height() * 1.5;
        const bool tall = severalLines && needed.height() > scaledRoom.height() + 0.5;
        if (wide || tall)
            found.append(describe(widget, text, needed.size() / scale, room));
    }
    return found;
}

} // namespace TextFit
