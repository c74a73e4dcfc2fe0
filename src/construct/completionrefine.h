#pragma once

#include <vector>

#include "construct/completionrules.h"

class SearchClock;
class TeacherFloors;
class WholeSchoolSearch;

// What refining a found timetable left.
struct RefineResult {
    int pairsGivenUp = 0;      // pairs the pair stage would try that the timetable does not hold
    int teacherDaysOver = 0;   // teacher-days over the daily or consecutive limits
    int neighbourhoods = 0;    // small searches made
    int improved = 0;          // of them, those that found a better timetable
    bool settled = false;      // the last round mended nothing: every step of every target failed
};

// Brings a complete timetable the search wrote into the model closer to the
// limits, one teacher-day over them (then one pair given up) at a time: the
// lessons around it are taken out and placed again by a small exact search
// that may make no other teacher-day or pair worse (but in a trade,
// below). For a day over the
// limits by its longest run alone, first that day of the sections the
// teacher meets that day; then every day of those sections (for a pair, of
// the sections the teacher teaches); failing that, that day and one other
// in the sections around the teacher; then (not with `daysOnly`) every
// section the teacher teaches, where other teachers' days may come over the
// limits (a trade, mended in the next round; the teacher is held within its
// limits after). It asks first for every day over the limits (every pair given
// up) among them to be mended, then for the target alone. A
// neighbourhood without such a placement, or out of time, gets its lessons
// back where they were. Two neighbourhoods are searched at once, each with
// a copy of the model of its own (one on the calling thread, on `whole`
// when given, the other on a thread of its own): ones that share no section
// and no teacher where there are, else, beside a search on `whole`, ones
// that do (not a trade). The model here takes every change one at a time,
// checked again against the timetable as it then stands: a change whose
// lessons another has moved, or that no longer mends what it was asked to,
// is left out.
// Only the calling thread asks `clock`.
// `placed` holds the search's lessons in and out. Activities, manual
// lessons and everything else stays.
// `daysOnly`: the teacher-days alone, no pair, no trade.
// `pairsAtLeast`: the fewest pairs given up, proved; a timetable that gives
// up no more has no pair to mend.
// `whole`: the whole school's solver, which one of the threads searches on.
// `floors`: the fewest days over each teacher has in every timetable (as
// far as proved); a teacher at its floor is no target.
RefineResult refineTimetable(CompletionRules& rules, std::vector<PlacedLesson>& placed,
                             const std::vector<int>& pairsWanted, SearchClock& clock, bool daysOnly = false,
                             int pairsAtLeast = 0, WholeSchoolSearch* whole = nullptr,
                             const TeacherFloors* floors = nullptr);
