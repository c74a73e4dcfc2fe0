#pragma once

#include <QStringList>

#include "store/dberror.h"

class Database;
class RunModel;

// What the validator checks beyond its two tables agreeing.
struct ValidationOptions {
    // Every assignment's COURSE_TAKE equals the lessons of it in its section.
    bool counts = true;
    // Every fixed (kind "2") class lesson has its twin on the period before
    // or after, with no break between. Off where manual lessons, which are
    // fixed too, may stand alone.
    bool pairs = false;
};

// The one check of a whole timetable, for the final check of a run, the
// benchmark and the tests. Returns one readable line per problem, none when
// the timetable is sound:
// - no teacher in two sections at a slot, no section in two teachers' cells
//   (activity lessons and manual marks, number -1, aside);
// - every class lesson has the teacher cell naming the section with the same
//   course and kind, every teacher lesson the class cell naming the teacher;
//   no teacher cell without a value;
// - the counts and pairs of the options.
QStringList timetableProblems(const RunModel& model, const ValidationOptions& options = {});

// The same on FASEL_FINAL and TEACHER_FINAL as they are stored.
DbError storedTimetableProblems(Database& db, QStringList& problems, const ValidationOptions& options = {});
