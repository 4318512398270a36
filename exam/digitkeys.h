#pragma once

class QKeyEvent;

// The answer row (0 to 4) of a main keyboard's digit key 1 to 5 known by the physical key,
// in the platform's own terms; -1 for any other key. With Shift held those keys report the
// character above the digit ("!" for 1 on many layouts), not the digit.
int physicalDigitRow(const QKeyEvent &event);
