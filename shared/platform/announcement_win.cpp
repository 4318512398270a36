#include "announcement.h"

namespace Announcement {

// UI Automation's notification event is sent by Qt itself from 6.8 on; before that a reader on
// Windows reads the status line with its own command.
void announceOnPlatform(QObject *, const QString &) { }

} // namespace Announcement
