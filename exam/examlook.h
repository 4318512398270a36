#pragma once

class QColor;
class QWidget;

// The look the exam's windows share.
namespace ExamLook {

// The design's font (Tahoma 8.25 points, or the desktop's sans serif where it has no Tahoma)
// and a plain background colour under the window's picture.
void dressWindow(QWidget *window, const QColor &background);

} // namespace ExamLook
