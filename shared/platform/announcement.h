#pragma once

class QObject;
class QString;

// A message told to a screen reader once, as a polite live region's change is told: the reader
// speaks it when it has finished what it is saying. For a message shown where a reader does not
// look by itself, such as a status line. Nothing on the screen changes; without a reader, or
// where the platform has no such event, nothing happens.
namespace Announcement {

// source: the control that shows the message (the status line), which the reader names as
// its origin.
void announce(QObject *source, const QString &message);

// The platform's part, for a Qt without announcement events of its own (before 6.8).
void announceOnPlatform(QObject *source, const QString &message);

} // namespace Announcement
