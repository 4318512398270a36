#pragma once

class QColor;
class QWidget;

// The look the exam's windows share.
namespace ExamLook {

// The windows' font (WindowChrome::useDesignFont) and a plain background colour under the
// window's picture.
void dressWindow(QWidget *window, const QColor &background);

} // namespace ExamLook
