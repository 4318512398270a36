#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QWidget;

// Whether the texts of a window fit their controls: every shown label and button under root,
// measured with its own font. At scale 2 (a desktop at 200 %) the font is measured at twice
// its size against twice the room, as the window is drawn then. A label that wraps its words
// must hold its wrapped lines; one that elides its text on purpose is not measured.
namespace TextFit {

// One line per text that does not fit: the control's objectName, the text, what it needs
// and what it has, in pixels.
QStringList misfits(const QWidget *root, qreal scale);

// The font as a desktop at that scale draws it: twice its size at scale 2.
QFont scaled(QFont font, qreal scale);

} // namespace TextFit
