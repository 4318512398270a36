#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// The program-wide drag state: set by a press on a drag handle, cleared by the release.
struct DragState
{
    bool dragging = false;
    QPoint press; // in the handle's coordinates, in pixels

    static DragState &instance();
};

// Makes a widget a drag handle: pressing any mouse button on it and moving moves the whole
// window, so that the pressed spot stays under the pointer. Nothing keeps the window on the
// screen. Where the desktop does not let programs place their windows, the move is handed to
// the desktop.
class DragHandle : public QObject
{
    Q_OBJECT
public:
    explicit DragHandle(QWidget *handle);

Q_SIGNALS:
    // A mouse move over the handle, whether or not a drag is under way.
    void mouseMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_handle;
};
