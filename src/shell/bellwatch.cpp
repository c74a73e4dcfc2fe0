#include "shell/bellwatch.h"

#include "shell/bell.h"
#include "store/programvalues.h"

DbError BellWatch::start()
{
    const DbError e = refreshNextBell(bellClockNow());
    if (e)
        bellState().bellPending = false;
    return e;
}

bool BellWatch::tick(DbError* error)
{
    BellState& v = bellState();
    // The timer keeps running while the bell window is open: one bell at a time.
    if (m_ringing || !v.bellPending)
        return false;
    if (!v.nextBellTime.isValid()) {
        v.bellPending = false;  // a time that cannot be read never rings
        return false;
    }
    if (v.nextBellTime > bellClockNow())
        return false;
    const QTime rung = v.nextBellTime;
    m_ringing = true;
    if (m_ring)
        m_ring();
    m_ringing = false;

    // The next bell is the first at or after the time the window closed; a
    // window closed within the second of its bell must not find that bell again.
    QTime from = bellClockNow();
    if (from <= rung) {
        if (rung == QTime(23, 59, 59)) {
            v.bellPending = false;
            return true;
        }
        from = rung.addSecs(1);
    }
    const DbError e = refreshNextBell(from);
    if (e)
        v.bellPending = false;  // a bell that cannot be looked up must not ring every ten seconds
    if (error)
        *error = e;
    return true;
}
