#pragma once

#include <QLabel>

class QScrollBar;

// A label of wrapped text that keeps its place and size however long its text is: a word
// wider than the label goes on on the next line, and when the text is taller than the label,
// a scroll bar at its right edge (and the mouse wheel) brings the rest into view. The exam's
// question and answers are such labels: each is read whole without moving the rows below it.
class ScrollingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ScrollingLabel(QWidget *parent = nullptr);

    // Sets the text and shows it from its first line, with the scroll bar where it is needed.
    void setWrappedText(const QString &text);
    QScrollBar *scrollBar() const { return m_bar; }
    // Brings the next or the previous page of a text taller than the label into view, for a
    // candidate without a mouse; false when there is nothing further that way.
    bool scrollPage(bool down);
    // The height the whole text takes at the width it is drawn in.
    int textHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect textRect(bool withBar) const;
    QString laidOutText() const;
    int heightAt(const QRect &area) const;
    void updateScrollBar();

    QScrollBar *m_bar;
};
