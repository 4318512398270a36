#pragma once

#include <QPlainTextEdit>

// A multi-line box that takes only what its test-file field can hold: characters of
// Windows-1252, and at most maxStored bytes, a line break counting as two. A paste or a drop
// loses the characters the code page lacks and is cut to the room left. Tab moves the
// focus on, and arriving focus selects the whole text so that typing replaces it; the
// accents of capitals stay whole while selected.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    TextBox(int maxStored, QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    // Writes the text only when it differs, so that an unchanged box sends no change.
    void setText(const QString &text);
    int maxStored() const { return m_maxStored; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // What of text fits where the selection is, after removing what the code page lacks.
    QString fitting(const QString &text) const;
    void enforceLimit();

    int m_maxStored;
};
