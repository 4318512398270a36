#pragma once

class QAbstractButton;
class QLabel;
class QString;
class QWidget;

// How the drawn chrome reads to assistive technology (a screen reader): a label button is a
// push button with its name and a press action, a picture is a graphic with its accessible
// name, and decoration (backgrounds, a button face under its click area, focus marks) is not
// shown at all.
namespace ChromeAccessibility {

// Puts the chrome's interfaces in place; called by the chrome's own classes, any number of
// times.
void install();

// The widget is decoration only: it is kept out of what a screen reader reads.
void markDecoration(QWidget *widget);
bool isDecoration(const QWidget *widget);

// The widget is a program's main window: it reads as an application's window (a frame to
// AT-SPI), as a screen reader expects, not as a plain pane.
void markMainWindow(QWidget *window);

// The widget is a page laid over a window (a panel to AT-SPI) named by its heading, so that a
// screen reader says where the focus has gone when it moves onto the page.
void markPanel(QWidget *panel, const QString &heading);

// The label is a window's status line: a status bar to AT-SPI, named by the text it shows, so
// that a screen reader's command for the status bar reads its messages.
void markStatusLine(QWidget *label);

// A value shown beside its caption label, as a screen reader is to read it: the caption without
// its colon, then the value ("Total Points: 95"); the caption alone while there is no value.
QString captionedName(const QLabel *caption, const QString &value);

// button takes the keyboard for the drawn button face (it lies outside the window, and the face
// shows its focus): it is read as a push button where face is, and face itself is not read,
// so that the two are one button to a screen reader.
void readAtFace(QAbstractButton *button, QWidget *face);

// The widget has become a label button or decoration: what it reads as is made anew.
void refresh(QWidget *widget);

} // namespace ChromeAccessibility
