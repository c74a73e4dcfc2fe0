/*
 * Finds teacher-days whose load breaks the limits in the stored timetable, stores them in
 * TEACHER_ERROR of the print file and reads them back, and counts over-limit days for reports.
 * runTeacherCheck chains load, walk, write and read in that order, so the rows it returns are
 * exactly what the table holds afterwards.
 */
#include "construct/teachercheck.h"

#include "construct/improvement.h"
#include "construct/runcontext.h"
#include "construct/runmodel.h"
#include "construct/storedtimetable.h"
#include "core/days.h"
#include "store/database.h"
#include "store/datafiles.h"
#include "store/programvalues.h"

std::vector<TeacherErrorRow> generalCheckError(RunContext& ctx)
{
    const RunModel& model = ctx.model();
    std::vector<TeacherErrorRow> rows;
    const int count = int(model.teachers.size());
    if (count > 0)
        ctx.beginProgress(count);
    for (int t = 0; t < count; ++t) {
        for (int d = 0; d < model.maxDay; ++d) {
            const TeacherDayLoad load = tahseenGeneralCanTeacherInDay(model, t, d);
            // Days within the run limit are skipped; every other day becomes a row with its day
            // load and longest run.
            if (load.withinRun)
                continue;
            rows.push_back({model.teachers[t].teacherNo, model.teachers[t].name, load.dayLoad, load.run, d,
                            dayNameOfNumber(d + 1, model.startDayIndex)});
        }
        ctx.step();
    }
    return rows;
}

DbError writeTeacherErrors(Database& printDb, const std::vector<TeacherErrorRow>& rows)
{
    Transaction tx(printDb);
    if (tx.beginError().failed())
        return tx.beginError();
    // The old rows are deleted inside the same transaction, so once committed the table holds only
    // this check's rows.
    if (DbError e = printDb.exec(QStringLiteral("DELETE FROM TEACHER_ERROR")); e)
        return e;
    for (const TeacherErrorRow& r : rows)
        if (DbError e = printDb.exec(QStringLiteral("INSERT INTO TEACHER_ERROR (TEACHER_NO, TEACHER_NAME, MAX_IN_DAY,"
                                                    " MAX_TOGATHER, DAY_NO, DAY_NAME) VALUES (?, ?, ?, ?, ?, ?)"),
                                     {r.teacherNo, r.teacherName, r.maxInDay, r.maxTogather, r.dayNo, r.dayName});
            e)
            return e;
    return tx.commit();
}

DbError readTeacherErrors(Database& printDb, std::vector<TeacherErrorRow>& rows)
{
    rows.clear();
    QList<QVariantList> stored;
    if (DbError e = printDb.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_NAME, MAX_IN_DAY, MAX_TOGATHER, DAY_NO,"
                                                  " DAY_NAME FROM TEACHER_ERROR ORDER BY rowid"),
                                   {}, stored);
        e)
        return e;
    for (const QVariantList& r : stored)
        rows.push_back({r[0].toInt(), r[1].toString(), r[2].toInt(), r[3].toInt(), r[4].toInt(), r[5].toString()});
    return {};
}

DbError runTeacherCheck(Database& mainDb, const SchoolWeek& week, RunObserver& observer,
                        std::vector<TeacherErrorRow>& rows)
{
    rows.clear();
    RunModel model;
    // No section match is asked for, so the check runs even on a stored timetable that belongs to
    // other data.
    if (DbError e = loadStoredTimetable(mainDb, model, week, nullptr); e)
        return e;
    RunContext ctx(model, observer);
    const std::vector<TeacherErrorRow> found = generalCheckError(ctx);
    Database printDb;
    if (DbError e = openDataFile(printDb, FileName::Print); e)
        return e;
    if (DbError e = writeTeacherErrors(printDb, found); e)
        return e;
    // The rows are read back from the table instead of taken from `found`, so the result is in
    // stored rowid order.
    return readTeacherErrors(printDb, rows);
}

LimitCounts countOverLimits(const RunModel& model)
{
    LimitCounts counts;
    for (int t = 0; t < int(model.teachers.size()); ++t) {
        bool any = false;
        for (int d = 0; d < model.maxDay; ++d) {
            const TeacherDayLoad load = tahseenGeneralCanTeacherInDay(model, t, d);
            // A day with both a positive run and a positive load counts in both totals, while its
            // teacher is still counted only once.
            counts.consecutiveDays += load.run > 0;
            counts.dailyDays += load.dayLoad > 0;
            any = any || load.run > 0 || load.dayLoad > 0;
        }
        counts.teachers += any;
    }
    return counts;
}
