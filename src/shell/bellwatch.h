#pragma once

#include <functional>

#include "store/dberror.h"

// What the main window's bell timer Timer1 does, apart from the timer itself:
// at each tick, when the pending bell is due, ring it (the bell window, shown
// modally) and then look up the next bell of the day. Works on the bell state
// of programValues() and on the clock of shell/bell.h, so tests drive it by
// setting the clock and calling tick().
class BellWatch {
public:
    using Ring = std::function<void()>;  // returns when the bell window has closed
    explicit BellWatch(Ring ring) : m_ring(std::move(ring)) {}

    // The first bell at or after the present time (the main window's Load).
    DbError start();
    // One tick of Timer1. True when a bell rang.
    bool tick(DbError* error = nullptr);

    bool isRinging() const { return m_ringing; }

private:
    Ring m_ring;
    bool m_ringing = false;
};
