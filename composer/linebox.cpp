#include "linebox.h"

#include "cp1252.h"

#include <QFocusEvent>
#include <QValidator>

namespace {

// Takes out what Windows-1252 lacks instead of refusing the whole input.
class Cp1252Validator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        if (Cp1252::canEncode(input))
            return Acceptable;
        const QString before = Cp1252::filtered(input.left(pos));
        input = Cp1252::filtered(input);
        pos = int(before.size());
        return Acceptable;
    }
};

} // namespace

LineBox::LineBox(int maxLength, Echo echo, QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(maxLength);
    setValidator(new Cp1252Validator(this));
    if (echo == Echo::Password) {
        setEchoMode(QLineEdit::Password);
        setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    }
}

void LineBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}
