#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// The labels of both programs' windows: captions and values in the window's font, and the
// caption faces of drawn OK and Cancel buttons.
namespace Labels {

// A one-line label, vertically centred in its place.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                  Qt::Alignment align = Qt::AlignLeft);
// The face of a label button with a caption: bold white text in a light frame, which the
// button moves while it is pressed.
QLabel *makeCaptionButton(QWidget *parent, const char *name, const QString &text);

} // namespace Labels
