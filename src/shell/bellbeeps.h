#pragma once

// Counts the beeps of one bell: TIMER_RING beeps, or, when TIMER_RING is
// below 1, beeps until the user closes the bell window.
class BellBeeps {
public:
    explicit BellBeeps(double timerRing) : m_ring(timerRing) {}

    // One step of the beep timer (one beep); true when that was the last one.
    bool beep()
    {
        ++m_count;
        return m_ring >= 1 && m_count >= m_ring;
    }
    int count() const { return m_count; }

private:
    double m_ring;
    int m_count = 0;
};
