#pragma once

#include <QString>

class RunModel;

// The question asked when a try leaves lessons unplaced and CHECK_ALARM is
// ticked: the fixed text, then per teacher with remaining lessons (teacher
// number order) a new line, TEACHER_NAME, five blanks and the lessons left.
QString failureReportText(const RunModel& model);

// The confirmation asked before a run.
QString confirmRunText();
// The message of a successful run.
QString successText();
// The line under the buttons after a run that gave up pairs: how many, and
// the fewest any timetable gives up (proved).
QString pairsGivenUpText(int givenUp, int atLeast);
// The same for teacher-days over the limits.
QString daysOverText(int over, int atLeast);
