#pragma once

#include <QFont>
#include <QString>

class QFont;
class QLabel;
class QRect;
class QWidget;
class SvgImage;

// The frame conventions every window of both programs shares.
namespace WindowChrome {

// A window without the system's caption bar, of a fixed inner size in twips, with a title for
// the desktop's task bar (which draws no caption bar).
void makeFrameless(QWidget *window, const QString &taskbarTitle, int widthTwips, int heightTwips);

// left = (screen width - inner width) / 2, top = (screen height - inner height) / 2; a window
// wider or taller than the screen keeps that edge at the screen's.
void centreOnScreen(QWidget *window);
// Centred across; the top stays at topTwips.
void centreAcross(QWidget *window, int topTwips);

// A background picture filling the widget, below all its other children. It is the widget
// that receives mouse presses on the window's background.
SvgImage *addBackgroundPicture(QWidget *widget, const QString &picture);

// The transparent label laid over a button's face (a picture or a caption) that takes its
// mouse; it says what the button does to a screen reader.
QLabel *makeClickArea(QWidget *parent, const char *name, const QString &accessibleName,
                      const QRect &place);

// One F1 key press delivered to the window, exactly as if the user had pressed F1.
void sendHelpKey(QWidget *window);

// The windows are laid out for Tahoma 8.25 points. A desktop without it may still have the
// metric-compatible Tahoma that Debian's fonts-wine ships outside the font path; call this
// once, right after the application object is made and before any font is asked for.
void provideTahoma();

// How far the accents of capitals (É, Ä, Ñ, Š) reach above the font's ascent, in pixels: in
// some fonts (Tahoma among them) they do, and a label cuts them off at its top edge.
int accentRoom(const QFont &font);
// Keeps the accents of the label's first line whole: its text starts accentRoom() lower. Call
// it once the label has its font.
void leaveRoomForAccents(QLabel *label);

// The font the windows are laid out for: Tahoma 8.25 points, or the desktop's sans serif
// where it has no Tahoma. Set on a window, its controls take it.
QFont designFont();
void useDesignFont(QWidget *window);

} // namespace WindowChrome
