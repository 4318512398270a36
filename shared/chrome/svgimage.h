#pragma once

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

    QString picture() const { return m_picture; }
    void setPicture(const QString &resourcePath);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    QSvgRenderer *m_renderer;
};
