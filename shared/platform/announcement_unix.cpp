#include "announcement.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

namespace {

// What Qt's AT-SPI bridge names its connection to the accessibility bus and the objects it
// serves there. The announcement has to come from the same connection, since a reader finds
// the source of an event by the sender and the path.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// AT-SPI's politeness: spoken after what the reader is saying, not in its place.
constexpr int Polite = 1;

} // namespace

namespace Announcement {

// AT-SPI (2.46 and later) has the event, which Orca speaks from 45.2 on; Qt sends it only
// from 6.8 on. It is sent here as the bridge would send it.
void announceOnPlatform(QObject *source, const QString &message)
{
    const QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    QAccessibleInterface *origin = QAccessible::queryAccessibleInterface(source);
    if (!origin)
        return;
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(origin));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("Announcement"));
    signal << QString() << Polite << 0 << QVariant::fromValue(QDBusVariant(message))
           << QVariantMap();
    bus.send(signal);
}

} // namespace Announcement
