#include "windowchrome.h"

#include "chromeaccessibility.h"
#include "svgimage.h"
#include "twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace WindowChrome {

void makeFrameless(QWidget *window, const QString &taskbarTitle, int widthTwips, int heightTwips)
{
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window->setWindowTitle(taskbarTitle);
    window->setFixedSize(Twips::size(widthTwips, heightTwips));
}

static QRect screenArea(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Where a window of size starts to be centred in room. One larger than the room (a small
// screen at a large scale) starts where the room does instead, so that its caption, the drag
// handle and the caption buttons, stays on the screen and within reach.
static int centredStart(int start, int room, int size)
{
    return start + qMax(0, (room - size) / 2);
}

void centreOnScreen(QWidget *window)
{
    const QRect area = screenArea(window);
    window->move(centredStart(area.left(), area.width(), window->width()),
                 centredStart(area.top(), area.height(), window->height()));
}

void centreAcross(QWidget *window, int topTwips)
{
    const QRect area = screenArea(window);
    window->move(centredStart(area.left(), area.width(), window->width()),
                 area.top() + Twips::toPixels(topTwips));
}

SvgImage *addBackgroundPicture(QWidget *widget, const QString &picture)
{
    auto *background = new SvgImage(picture, widget);
    background->setObjectName(QStringLiteral("background"));
    ChromeAccessibility::markDecoration(background);
    background->setNaturalSize(true);
    background->setGeometry(widget->rect());
    background->lower();
    return background;
}

QLabel *makeClickArea(QWidget *parent, const char *name, const QString &accessibleName,
                      const QRect &place)
{
    auto *area = new QLabel(parent);
    area->setObjectName(QLatin1String(name));
    area->setAccessibleName(accessibleName);
    area->setGeometry(place);
    area->setCursor(Qt::PointingHandCursor);
    area->raise();
    return area;
}

void sendHelpKey(QWidget *window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

void provideTahoma()
{
    // Only the regular face is taken: the bold one does not render at small sizes, and Qt
    // emboldens the regular face well.
    const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFileInfo::exists(wineTahoma))
        QFontDatabase::addApplicationFont(wineTahoma);
}

int accentRoom(const QFont &font)
{
    // The capitals with accents that Windows-1252 holds.
    static const QString capitals = QStringLiteral("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŠŽŸ");
    const QFontMetricsF metrics(font);
    qreal top = 0;
    for (const QChar c : capitals)
        top = qMax(top, -metrics.boundingRect(c).top());
    // Antialiasing draws a little past the outline.
    const qreal above = top - metrics.ascent();
    return above > 0 ? qCeil(above) + 1 : 0;
}

void leaveRoomForAccents(QLabel *label)
{
    const QMargins margins = label->contentsMargins();
    label->setContentsMargins(margins.left(), accentRoom(label->font()), margins.right(),
                              margins.bottom());
}

QFont designFont()
{
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setStyleHint(QFont::SansSerif);
    tahoma.setPointSizeF(8.25);
    return tahoma;
}

void useDesignFont(QWidget *window)
{
    window->setFont(designFont());
}

} // namespace WindowChrome
