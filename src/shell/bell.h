#pragma once

#include <QTime>

#include "store/dberror.h"

// Finds the next bell of the day: the first TIME_SETUP row at or after `now`.
// Sets bellState().nextBellTime/nextBellText and bellPending; with no such
// row the bell is off (bellPending false). Opens and closes the main file itself.
DbError refreshNextBell(const QTime& now);

// The clock the bell reads; tests may set a fixed time.
QTime bellClockNow();
void setBellClock(const QTime& fixed);  // an invalid time restores the real clock
