/*
 * Keeps an optional fixed clock for the bell and looks up the next bell in TIME_SETUP, writing its
 * time and text into the shared bellState().
 */
#include "shell/bell.h"

#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

namespace {
// Invalid until setBellClock gives a valid time, so bellClockNow reads the real clock by default.
QTime g_fixed;
}

QTime bellClockNow()
{
    return g_fixed.isValid() ? g_fixed : QTime::currentTime();
}

void setBellClock(const QTime& fixed)
{
    g_fixed = fixed;
}

DbError refreshNextBell(const QTime& now)
{
    BellState& v = bellState();
    Database db;
    if (DbError e = openMainFile(db); e)
        return e;
    QList<QVariantList> rows;
    // TIME_SET is compared as text, so the bound time uses the same zero-padded HH:mm:ss form; a
    // bell at exactly `now` still matches.
    if (DbError e = db.select(QStringLiteral("SELECT TIME_SET, TIME_DES FROM TIME_SETUP WHERE TIME_SET >= ?"
                                             " ORDER BY TIME_SET LIMIT 1"),
                              {now.toString(QStringLiteral("HH:mm:ss"))}, rows);
        e)
        return e;
    if (rows.isEmpty()) {
        v.bellPending = false;
        return {};
    }
    v.nextBellTime = QTime::fromString(rows[0][0].toString(), QStringLiteral("HH:mm:ss"));
    v.nextBellText = rows[0][1].isNull() ? QString() : rows[0][1].toString();
    v.bellPending = true;
    return {};
}
