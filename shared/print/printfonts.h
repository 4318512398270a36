#pragma once

#include <QFont>

// The face everything is printed in. It covers every character a test file can hold
// (Windows-1252) and the marks printed beside the answers, and it travels inside the
// programs, so that a sheet prints the same wherever it is made; PDF writing embeds the
// glyphs it uses.
namespace Print {

// Needs a QGuiApplication. Loads the face on first use.
QFont printFont(qreal pointSize, bool bold = false);

} // namespace Print
