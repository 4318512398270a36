#pragma once

#include <QLineEdit>

// A one-line box for a test-file field: at most maxLength characters, all of Windows-1252
// (a paste loses the others), and no line break or tab (each becomes a blank). The accents of
// capitals stay whole while the text is selected. Arriving focus
// selects the whole text. A password box shows
// "*" for every character.
class LineBox : public QLineEdit
{
    Q_OBJECT
public:
    enum class Echo { Plain, Password };

    LineBox(int maxLength, Echo echo = Echo::Plain, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
