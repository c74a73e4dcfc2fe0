#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>

// When a solver must stop: the run's stop request (asked at most every 20 ms,
// since asking lets window events run), a halt flag another thread sets
// (looked at every time), or the end of its time budget.
class SearchClock {
public:
    SearchClock(std::function<bool()> keepRunning, double seconds)
        : m_keepRunning(std::move(keepRunning)), m_deadline(now() + seconds)
    {
    }
    SearchClock(const std::atomic<bool>& halt, double seconds) : m_halt(&halt), m_deadline(now() + seconds) {}
    // Both stops (`keepRunning` may be empty).
    SearchClock(std::function<bool()> keepRunning, const std::atomic<bool>& halt, double seconds)
        : m_keepRunning(std::move(keepRunning)), m_halt(&halt), m_deadline(now() + seconds)
    {
    }
    // The same stops as `stopsOf`, with a budget of its own.
    SearchClock(const SearchClock& stopsOf, double seconds)
        : m_keepRunning(stopsOf.m_keepRunning), m_halt(stopsOf.m_halt), m_deadline(now() + seconds)
    {
    }

    // A clock for another thread: the same end (the budget's or the
    // slice's, whichever comes first), stopped by `halt` alone (the thread
    // that owns this clock sets it when this one stops).
    SearchClock endingWith(const std::atomic<bool>& halt) const
    {
        SearchClock c(halt, 0);
        c.m_deadline = m_sliceEnd > 0 ? std::min(m_deadline, m_sliceEnd) : m_deadline;
        c.m_stopped = m_stopped;
        return c;
    }

    // True when the solver must stop now.
    bool expired()
    {
        if (m_stopped)
            return true;
        if (m_halt && m_halt->load(std::memory_order_relaxed)) {
            m_stopped = true;
            return true;
        }
        const double t = now();
        if (t - m_lastAsked >= 0.02) {
            m_lastAsked = t;
            if (m_keepRunning && !m_keepRunning()) {
                m_stopped = true;
                return true;
            }
        }
        return t >= m_deadline || (m_sliceEnd > 0 && t >= m_sliceEnd);
    }
    // Also ends the solver's work `seconds` from now; 0 takes the end away.
    void setSlice(double seconds) { m_sliceEnd = seconds > 0 ? now() + seconds : 0; }
    bool stopped() const { return m_stopped; }
    double remaining() const { return m_deadline - now(); }

    static double now()
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }

private:
    std::function<bool()> m_keepRunning;
    const std::atomic<bool>* m_halt = nullptr;
    double m_deadline;
    double m_lastAsked = 0;
    double m_sliceEnd = 0;
    bool m_stopped = false;
};
