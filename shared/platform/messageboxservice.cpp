/*
 * Builds a QMessageBox from the caller's icon, button set, title and text, runs it modally with
 * exec() and maps the result back to the service's own Button. The box lives on the stack, so it
 * is gone when the call returns, and nothing is kept between calls.
 */
#include "messageboxservice.h"

#include <QMessageBox>

MessageBoxService::Button QtMessageBoxService::show(QWidget *parent, Icon icon, Buttons buttons,
                                                    const QString &title, const QString &text)
{
    QMessageBox box(parent);
    switch (icon) {
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    box.setWindowTitle(title);
    // Message texts break their lines with CR LF or with a CR alone; the label wants "\n".
    QString shown = text;
    // The pair goes first: "a\r\nb" becomes "a\nb", whereas replacing the lone CR first would give
    // "a\n\nb".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    // Without this the label could take a text holding "<b>" for rich text.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Button::Yes;
    case QMessageBox::No:
        return Button::No;
    case QMessageBox::Ok:
        return Button::Ok;
    case QMessageBox::Retry:
        return Button::Retry;
    default:
        // Cancel arrives here too, having no case of its own. Each button set falls back to an
        // answer it offers: Ok, No for YesNo, otherwise Cancel.
        return buttons == Buttons::Ok ? Button::Ok
                                      : (buttons == Buttons::YesNo ? Button::No : Button::Cancel);
    }
}
