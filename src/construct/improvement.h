#pragma once

#include <QString>
#include <QStringList>

class RunContext;
class RunModel;

// What TAHSEEN_GENERAL_CAN_TEACHER_IN_DAY finds for a teacher's day
// (periods 1 .. SCHOOL_MAX_CLASS, no allowance).
struct TeacherDayLoad {
    bool withinRun = true;  // the longest run is within TEACHER_MAX_TOGETHER
    int dayLoad = 0;        // FOUND_DAY_LOAD: the day's lessons when over TEACHER_MAX_IN_DAY, else 0
    int run = 0;            // FOUND_RUN: the longest run when over TEACHER_MAX_TOGETHER, else 0
};
TeacherDayLoad tahseenGeneralCanTeacherInDay(const RunModel& model, int teacher, int day);

// The result of the improvement pass.
struct ImprovementOutcome {
    bool improved = false;      // IMPROVEMENT_MADE: at least one lesson moved
    QStringList teachers;       // IMPROVED_TEACHERS: names in walk order, each once
    bool stopped = false;       // the pass was asked to stop before the last teacher
};

// GENERAL_MOVE_TEACHERS: for every teacher (model order, which is the stored
// order of TEACHER_FINAL) and every day whose longest run exceeds
// TEACHER_MAX_TOGETHER, the teacher's movable lessons of that day are moved,
// period by period, by GENERAL_MOVE_2_WAY_TAHSEEN or else GENERAL_MOVE_3_WAY,
// until the day is within the limit. The moves use ctx.rules(): the user's
// allowances (set them with ctx.setAllowances) and the screen's override boxes.
// One progress step per teacher.
ImprovementOutcome generalMoveTeachers(RunContext& ctx);

// The closing message of the pass: "تم اجراء بعض التحسينات على" and the names,
// or "لم أتمكن من اجراء أي تحسين".
QString improvementMessage(const ImprovementOutcome& outcome);
