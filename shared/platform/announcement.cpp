#include "announcement.h"

#include <QAccessible>
#include <QString>

namespace Announcement {

void announce(QObject *source, const QString &message)
{
    const QString text = message.trimmed();
    if (!source || text.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    announceOnPlatform(source, text);
#endif
}

} // namespace Announcement
