#pragma once

#include <cadical.hpp>

#include "construct/searchclock.h"

// Ends a CaDiCaL search when the clock says so (the run's stop or the end
// of the search's time).
class ClockTerminator : public CaDiCaL::Terminator {
public:
    explicit ClockTerminator(SearchClock& clock) : m_clock(clock) {}
    bool terminate() override { return m_clock.expired(); }

private:
    SearchClock& m_clock;
};
