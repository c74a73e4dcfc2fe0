#pragma once

#include <QString>
#include <cstdint>

struct School;
struct HiddenTimetable;

// Finds the timetable a planned school is built from. The school holds its
// grades, courses, assignments, the teachers' unsuitable slots and the courses'
// disallowed slots (an activity course's allowed slots are the slots it is held
// in); the hidden timetable found keeps every rule the construction applies.
// It first asks each teacher to keep to a realistic day (dayCapOf, runCapOf)
// and drops that wish when no timetable is found with it. Afterwards each
// teacher's load and daily and consecutive limits are set from the timetable.
class SchoolLayout {
public:
    // False with a reason when no timetable was found.
    static bool run(School& school, std::uint64_t seed, HiddenTimetable& hidden, QString* error);

    // The most periods in a day and in a row a teacher with a weekly load should be given.
    static int dayCapOf(int load, int days, int periods);
    static int runCapOf(int load, int days, int periods);
};
