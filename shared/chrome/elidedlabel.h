#pragma once

#include <QLabel>

// A one-line label that draws as much of its text as fits and ends it with "…" when the rest
// does not, so that a long text (a test title) never runs under the caption buttons or off
// its page. text() stays the whole text; a tooltip shows it, without its leading blanks, when
// it is cut.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // Where the text is cut: at its end (the default) or, for a path, in its middle.
    void setElideMode(Qt::TextElideMode mode);

    // An end of the text that stays whole when the text is cut (a caption's " - " and the
    // candidate's name): what comes before it gives way instead, for as long as it fits.
    void setKeptEnd(const QString &end);

    // The text as drawn: on one line, cut to the width of the contents rectangle.
    QString shownText() const;
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString oneLineText() const;

    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    QString m_keptEnd;
};
