#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture drawn from SVG artwork, sharp at any screen scaling. Pictures are copied between
// controls by path (setPicture(other->picture())).
class SvgImage : public QWidget
{
    Q_OBJECT
public:
    explicit SvgImage(QWidget *parent = nullptr);
    SvgImage(const QString &picture, QWidget *parent);

    // The picture at resourcePath, parsed once for the whole program and shared by everything
    // that shows it.
    static QSvgRenderer *sharedRenderer(const QString &resourcePath);

    QString picture() const { return m_picture; }
    void setPicture(const QString &resourcePath);

    // A background keeps the picture's own size, drawn from the top left corner and cut off
    // at the widget's edges, so that a smaller window shows part of the main window's picture
    // instead of a squashed copy.
    void setNaturalSize(bool natural);
    // Drawn this much opaque (1 by default), over whatever lies below.
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    QSvgRenderer *m_renderer;
    bool m_naturalSize = false;
    qreal m_opacity = 1.0;
    // The picture as last drawn, at the widget's size and the screen's pixel ratio: a repaint
    // (every move to another question repaints the window's background) only copies it. At
    // its natural size, the whole picture, shared with every other widget showing it so.
    QPixmap m_rendered;
};
