/*
 * Builds labels as children of the given parent, which owns them; makeCaptionButton() starts from
 * makeLabel() and adds the button's look.
 */
#include "labels.h"

#include <QLabel>

namespace Labels {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QLabel *makeCaptionButton(QWidget *parent, const char *name, const QString &text)
{
    QLabel *label = makeLabel(parent, name, text, Qt::AlignHCenter);
    label->setAccessibleName(text);
    label->setCursor(Qt::PointingHandCursor);
    // The widget's font is read-only, so a copy is made bold and set back, keeping its family and
    // size.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet(
        QStringLiteral("QLabel { color: white; border: 1px solid rgba(255,255,255,170);"
                       " border-radius: 3px; background: rgba(11,30,76,70); }"));
    return label;
}

} // namespace Labels
