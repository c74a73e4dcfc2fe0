#pragma once

#include <QString>
#include <vector>

#include "store/dberror.h"

class Database;
class RunContext;
class RunModel;
class RunObserver;
struct SchoolWeek;

// One TEACHER_ERROR row: a teacher's day whose longest run exceeds TEACHER_MAX_TOGETHER.
struct TeacherErrorRow {
    int teacherNo = 0;
    QString teacherName;
    int maxInDay = 0;       // the day's lessons when over TEACHER_MAX_IN_DAY, else 0
    int maxTogather = 0;    // the longest run of the day
    int dayNo = 0;          // day index, 0 = first school day
    QString dayName;        // DAY_NAME_OF_NUMBER(dayNo + 1)
};

// GENERAL_CHECK_ERROR's walk: every teacher (model order) and day whose run
// is over the limit, one progress step per teacher.
std::vector<TeacherErrorRow> generalCheckError(RunContext& ctx);

// Replaces the rows of TEACHER_ERROR (TABLE_P.MDB) in one transaction.
DbError writeTeacherErrors(Database& printDb, const std::vector<TeacherErrorRow>& rows);
// Reads TEACHER_ERROR back in stored order.
DbError readTeacherErrors(Database& printDb, std::vector<TeacherErrorRow>& rows);

// The check behind "فحص": loads the stored result tables of the main file,
// fills TEACHER_ERROR of the print-staging file of the program folder and
// returns its rows.
DbError runTeacherCheck(Database& mainDb, const SchoolWeek& week, RunObserver& observer,
                        std::vector<TeacherErrorRow>& rows);

// Teacher-days over the limits (no allowance), for reports.
struct LimitCounts {
    int consecutiveDays = 0;    // longest run over TEACHER_MAX_TOGETHER
    int dailyDays = 0;          // lessons over TEACHER_MAX_IN_DAY
    int teachers = 0;           // teachers with at least one such day
};
LimitCounts countOverLimits(const RunModel& model);
