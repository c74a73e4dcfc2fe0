/*
 * Builds a hidden timetable for a generated school with a TimetableLayout search. Teachers get day
 * and run caps and forbidden slots. Each section of each grade gets its periods, its breaks and
 * fixed activity slots, and each non-activity assignment becomes a track of lessons. After up to
 * six seeded solve attempts, the placed tracks are copied into the hidden sections, and each
 * teacher's load, daily maximum and longest run are raised to what the hidden timetable uses.
 */
#include "bench/schoollayout.h"

#include <algorithm>

#include "bench/benchrandom.h"
#include "bench/hiddentimetable.h"
#include "bench/school.h"
#include "bench/timetablelayout.h"

namespace {

// Number of solve attempts; each attempt takes the next seed from a BenchRandom started at the
// run's seed.
constexpr int Attempts = 6;

// The held an activity course of a grade is held in: its allowed held.
QList<int> activitySlots(const School& school, const SchoolGrade& grade, const SchoolGradeCourse& course)
{
    QList<int> held;
    // Slots are numbered 10 * day + period, with periods counted from 1. Slots are taken in day
    // order until course.count are held; for example, count 2 with allowed slots 3, 14 and 25
    // keeps 3 and 14.
    for (int d = 0; d < school.days; ++d) {
        for (int p = 1; p <= grade.dayPeriods[d]; ++p) {
            if (course.allowed[10 * d + p] && held.size() < course.count)
                held << 10 * d + p;
        }
    }
    return held;
}

}  // namespace

int SchoolLayout::dayCapOf(int load, int days, int periods)
{
    // The cap is the even share of the load rounded up, plus one, then kept between 2 and the
    // periods. For example, load 17 over 5 days gives (17 + 4) / 5 = 4, plus 1 is 5, and min(6
    // periods, 5) = 5.
    return std::min(periods, std::max(2, (load + days - 1) / days + 1));
}

int SchoolLayout::runCapOf(int periods)
{
    // Runs of back-to-back lessons are capped at 4, or at the number of periods when that is
    // fewer.
    return std::min(periods, 4);
}

bool SchoolLayout::run(School& school, std::uint64_t seed, HiddenTimetable& hidden, QString* error)
{
    TimetableLayout layout(school.days);
    for (int t = 0; t < school.teachers.size(); ++t) {
        const SchoolTeacher& teacher = school.teachers[t];
        layout.addTeacher(dayCapOf(school.loadOf(t), school.days, school.periods), runCapOf(school.periods));
        // Slot 0 is unused; slots 1 to 60 cover up to six days of ten periods each.
        for (int slot = 1; slot <= 60; ++slot) {
            if (!teacher.suits[slot])
                layout.forbidTeacher(t, slot);
        }
    }

    // Sections in grade order; the first section of grade g is firstSection[g].
    QList<int> firstSection;
    // hidden.sections is rebuilt in grade order, sections 1 to grade.sections within each grade.
    // The code below uses the same index for a hidden section and its layout section.
    hidden.sections.clear();
    for (int g = 0; g < school.grades.size(); ++g) {
        const SchoolGrade& grade = school.grades[g];
        QList<int> breaks;
        // rest1 and rest2 make periods class1 and class2 breaks for every section of the grade.
        if (grade.rest1)
            breaks << grade.class1;
        if (grade.rest2)
            breaks << grade.class2;
        firstSection << static_cast<int>(hidden.sections.size());
        for (int f = 1; f <= grade.sections; ++f) {
            const int section = layout.addSection(grade.dayPeriods, breaks);
            HiddenSection hs;
            hs.grade = g;
            hs.section = f;
            for (const SchoolGradeCourse& c : grade.courses) {
                if (!c.activity)
                    continue;
                // Activity lessons are fixed in the same slots for every section of the grade,
                // with teacher -1 in the hidden cells.
                for (int slot : activitySlots(school, grade, c)) {
                    layout.fixSection(section, slot);
                    hs.cells[slot] = HiddenCell{c.course, -1, true};
                }
            }
            hidden.sections << hs;
        }
    }

    QList<int> trackAssignment;
    for (int i = 0; i < school.assignments.size(); ++i) {
        const SchoolAssignment& a = school.assignments[i];
        const SchoolGrade& grade = school.grades[a.grade];
        const SchoolGradeCourse& course = school.gradeCourseOf(a);
        // An activity assignment becomes no track; its teacher is only marked busy in the grade's
        // activity slots.
        if (a.activity) {
            for (int slot : activitySlots(school, grade, course))
                layout.occupyTeacher(a.teacher, slot);
            continue;
        }
        TimetableLayout::SlotFlags forbidden{};
        for (int slot = 1; slot <= 60; ++slot)
            forbidden[slot] = !course.allowed[slot];
        // The number of pairs is half of togetherNumber, at most half of count. For example,
        // togetherNumber 4 with count 3 gives min(2, 1) = 1 pair.
        const int pairs = course.together() ? std::min(course.togetherNumber / 2, course.count / 2) : 0;
        layout.addTrack(firstSection[a.grade] + a.section - 1, a.teacher, course.count, pairs,
                        school.classMaxInDay(a), forbidden);
        // trackAssignment maps each track number back to its assignment, in addTrack order, which
        // the copy after solving relies on.
        trackAssignment << i;
    }

    BenchRandom seeds(seed);
    bool solved = false;
    // The step budget grows with the school: 200000 plus 400 per basic lesson, so 300 lessons give
    // 320000 steps.
    const long steps = 200000 + 400L * school.basicLessons();
    for (int attempt = 0; attempt < Attempts && !solved; ++attempt)
        solved = layout.solve(seeds.next(), steps);
    if (!solved) {
        if (error)
            *error = QStringLiteral("no timetable found for this school (%1 rules still broken)").arg(layout.cost());
        return false;
    }

    for (int s = 0; s < hidden.sections.size(); ++s) {
        for (int slot = 1; slot <= 60; ++slot) {
            // A negative track means no track lesson sits in that cell, so activity cells set
            // earlier are kept.
            const int track = layout.trackAt(s, slot);
            if (track < 0)
                continue;
            const SchoolAssignment& a = school.assignments[trackAssignment[track]];
            hidden.sections[s].cells[slot] = HiddenCell{a.course, a.teacher, false};
        }
    }

    // Loads and limits the hidden timetable keeps.
    QList<std::array<bool, 61>> busy(school.teachers.size(), std::array<bool, 61>{});
    for (const HiddenSection& hs : hidden.sections) {
        for (int slot = 1; slot <= 60; ++slot) {
            // Activity cells carry teacher -1 and are skipped here; their teachers are marked busy
            // by the loop that follows.
            if (!hs.cells[slot].isFree() && !hs.cells[slot].activity)
                busy[hs.cells[slot].teacher][slot] = true;
        }
    }
    for (const SchoolAssignment& a : school.assignments) {
        if (a.activity) {
            const SchoolGrade& grade = school.grades[a.grade];
            for (int slot : activitySlots(school, grade, school.gradeCourseOf(a)))
                busy[a.teacher][slot] = true;
        }
    }
    for (int t = 0; t < school.teachers.size(); ++t) {
        SchoolTeacher& teacher = school.teachers[t];
        int mostInDay = 0;
        int longestRun = 0;
        for (int d = 0; d < school.days; ++d) {
            int inDay = 0;
            int run = 0;
            // Ten periods are scanned per day whatever the grade's periods. The run count resets
            // at each free period, and the longest run is kept across all days.
            for (int p = 1; p <= 10; ++p) {
                const bool b = busy[t][10 * d + p];
                inDay += b;
                run = b ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            mostInDay = std::max(mostInDay, inDay);
        }
        teacher.load = school.loadOf(t);
        // The limits are at least what the hidden timetable uses, and at least 5 a day and 3 in a
        // row, or the periods when fewer. For example, a busiest day of 4 in a 6-period day gives
        // max(4, 5) = 5.
        teacher.maxInDay = std::max(mostInDay, std::min(school.periods, 5));
        teacher.maxTogether = std::max(longestRun, std::min(school.periods, 3));
    }
    return true;
}
