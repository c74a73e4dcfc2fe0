/*
 * Moves the school's general information between the program-wide ProgramValues and the row of
 * INITIAL_SCHOOL_VALUE. current reads memory only and never the database. save writes the row in a
 * transaction and creates it first if the table is empty. Only after the commit does save copy the
 * values into memory and announce the table. The clamp helpers hold the week bounds that both the
 * general information screen and save apply.
 */
#include "setup/schoolinfo.h"

#include "core/days.h"
#include "shell/changenotice.h"
#include "store/database.h"
#include "store/programvalues.h"

SchoolInfo SchoolInfo::current()
{
    const ProgramValues& v = programValues();
    SchoolInfo info;
    info.country = v.l1;
    info.ministry = v.l2;
    info.area = v.l3;
    info.center = v.l4;
    info.schoolName = v.schoolDesc;
    info.yearName = v.yearName;
    info.maneger = v.schoolManeger;
    info.maxDay = v.schoolMaxDay;
    info.maxClass = v.schoolMaxClass;
    info.startDayName = v.startDayName;
    return info;
}

int SchoolInfo::clampDays(int value)
{
    // For example, 0 gives 1, 4 stays 4, and 8 gives 6.
    return std::clamp(value, 1, 6);
}

int SchoolInfo::clampPeriods(int value)
{
    return std::clamp(value, 1, 10);
}

int SchoolInfo::clampRing(int value)
{
    // For example, -3 gives 1, while 0 and 4 stay as they are. There is no upper bound.
    return value < 0 ? 1 : value;
}

DbError SchoolInfo::save(Database& db) const
{
    // The file is shipped with its row; should it be missing, it is made again.
    Transaction tx(db);
    if (tx.beginError())
        return tx.beginError();
    DbError e;
    const QVariant rows = db.scalar(QStringLiteral("SELECT count(*) FROM INITIAL_SCHOOL_VALUE"), {}, &e);
    if (e)
        return e;
    if (rows.toInt() == 0) {
        // A default row is inserted so that the UPDATE below always has a row to change.
        if ((e = db.exec(QStringLiteral("INSERT INTO INITIAL_SCHOOL_VALUE DEFAULT VALUES"))))
            return e;
    }
    // The WHERE on min(rowid) aims at the first row only, should the table hold more than one.
    e = db.exec(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET L_1 = ?, L_2 = ?, L_3 = ?, L_4 = ?, SCHOOL_DESC = ?,"
                               " YEAR_NAME = ?, SCHOOL_MANEGER = ?, SCHOOL_MAX_DAY = ?, SCHOOL_MAX_CLASS = ?,"
                               " StartDayName = ?"
                               " WHERE rowid = (SELECT min(rowid) FROM INITIAL_SCHOOL_VALUE)"),
                {country, ministry, area, center, schoolName, yearName, maneger, clampDays(maxDay),
                 clampPeriods(maxClass), startDayName});
    if (e)
        return e;
    // Memory is updated only after the commit, so a failed save leaves the program's values as
    // they were.
    if ((e = tx.commit()))
        return e;

    ProgramValues& v = programValues();
    v.l1 = country;
    v.l2 = ministry;
    v.l3 = area;
    v.l4 = center;
    v.schoolDesc = schoolName;
    v.yearName = yearName;
    v.schoolManeger = maneger;
    v.schoolMaxDay = clampDays(maxDay);
    v.schoolMaxClass = clampPeriods(maxClass);
    v.startDayName = startDayName;
    // The day index is recomputed from the name, so the name and the index stay matched.
    v.startDayIndex = dayIndexOfName(startDayName);
    ChangeNotice::tell(StoredTable::INITIAL_SCHOOL_VALUE);
    return {};
}

DbError SchoolInfo::saveTimerRing(Database& db, double ring)
{
    // Memory takes the new value before the write and keeps it whatever the write returns.
    programValues().timerRing = ring;
    return ChangeNotice::tellDone(
        db.execByKey(QStringLiteral("UPDATE INITIAL_SCHOOL_VALUE SET TIMER_RING = ?"
                                    " WHERE rowid = (SELECT min(rowid) FROM INITIAL_SCHOOL_VALUE)"),
                     {ring}),
        StoredTable::INITIAL_SCHOOL_VALUE);
}
