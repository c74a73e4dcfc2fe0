/*
 * Finds a clash-free timetable for a planned school and records it in the hidden timetable. It
 * feeds the teachers, the sections, the activity slots and every non-activity assignment into a
 * TimetableLayout and solves it, trying up to six fresh layouts with successive seeds. The solved
 * tracks are then copied into the hidden sections, and each teacher's load and daily and
 * consecutive limits are set from the result. Hidden sections, layout sections and tracks must be
 * created in the same order, because the results are read back purely by index.
 */
#include "sample/schoollayout.h"
#include "core/slot.h"

#include <algorithm>
#include <memory>

#include "sample/benchrandom.h"
#include "sample/hiddentimetable.h"
#include "sample/school.h"
#include "sample/timetablelayout.h"

namespace {

// Attempts with the teachers' caps, then attempts without them.
constexpr int CappedAttempts = 2;
// Total attempts, so the last four go without the caps.
constexpr int Attempts = 6;

// The slots an activity course of a grade is held in: its allowed slots.
QList<int> activitySlots(const School& school, const SchoolGrade& grade, const SchoolGradeCourse& course)
{
    // Walks days in order, then periods up to the grade's day length, and keeps the first
    // course.count allowed slots. With count 2 and allowed slots at day 0 period 3, day 0 period 4
    // and day 1 period 2, it keeps the two on day 0. It returns fewer slots when fewer are
    // allowed.
    QList<int> held;
    for (int d = 0; d < school.days; ++d) {
        for (int p = 1; p <= grade.dayPeriods[d]; ++p) {
            if (course.allowed[slotOf(d, p)] && held.size() < course.count)
                held << slotOf(d, p);
        }
    }
    return held;
}

}  // namespace

// The ceiling of the load spread over the days, plus one, kept between 2 and periods. Load 22 over
// 5 days of 7 gives (22+4)/5 = 5, then 6. A load of 0 gives 2.
int SchoolLayout::dayCapOf(int load, int days, int periods)
{
    return std::min(periods, std::max(2, (load + days - 1) / days + 1));
}

int SchoolLayout::runCapOf(int load, int days, int periods)
{
    // Four in a row, unless the load needs longer runs to fit with a period to spare each day.
    const int dayCap = dayCapOf(load, days, periods);
    // When periods is 4 or less the loop does not run and periods is returned, which build treats
    // as no run cap. perDay is what fits when every run is followed by a gap. With 7 periods, 5
    // days and load 22: dayCap 6, run 4, perDay min(6, 7-1) = 6, and 30 >= 27 returns 4.
    for (int run = std::min(periods, 4); run < periods; ++run) {
        const int perDay = std::min(dayCap, periods - periods / (run + 1));
        if (days * perDay >= std::min(load + days, days * periods))
            return run;
    }
    return periods;
}

bool SchoolLayout::run(School& school, std::uint64_t seed, HiddenTimetable& hidden, QString* error)
{
    // Sections in grade order, with their activities.
    QList<int> firstSection;
    // Cleared so that the hidden sections line up one for one with the sections build adds to each
    // layout.
    hidden.sections.clear();
    for (int g = 0; g < school.grades.size(); ++g) {
        const SchoolGrade& grade = school.grades[g];
        // Index of the grade's first hidden section; adding a 1-based section number minus one
        // gives the layout section of an assignment.
        firstSection << static_cast<int>(hidden.sections.size());
        for (int f = 1; f <= grade.sections; ++f) {
            HiddenSection hs;
            hs.grade = g;
            hs.section = f;
            for (const SchoolGradeCourse& c : grade.courses) {
                if (c.activity) {
                    for (int slot : activitySlots(school, grade, c))
                        hs.cells[slot] = HiddenCell{c.course, -1, true};
                }
            }
            hidden.sections << hs;
        }
    }
    // Non-activity assignments in order; build adds one track for each in the same order, so track
    // i belongs to assignment trackAssignment[i].
    QList<int> trackAssignment;
    for (int i = 0; i < school.assignments.size(); ++i) {
        if (!school.assignments[i].activity)
            trackAssignment << i;
    }

    // The teachers' daily and consecutive caps keep the timetable realistic;
    // when no timetable is found with them, the later attempts go without.
    auto build = [&](TimetableLayout& layout, bool capped) {
        for (int t = 0; t < school.teachers.size(); ++t) {
            const int load = school.loadOf(t);
            const int run = runCapOf(load, school.days, school.periods);
            // Uncapped, or when runCapOf finds no run shorter than the day, the run limit is 10,
            // as long as the ten periods the loops below walk per day.
            layout.addTeacher(capped ? dayCapOf(load, school.days, school.periods) : school.periods,
                              capped && run < school.periods ? run : 10);
            for (int slot = 1; slot <= 60; ++slot) {
                if (!school.teachers[t].suits[slot])
                    layout.forbidTeacher(t, slot);
            }
        }
        for (int g = 0; g < school.grades.size(); ++g) {
            const SchoolGrade& grade = school.grades[g];
            QList<int> breaks;
            if (grade.rest1)
                breaks << grade.class1;
            if (grade.rest2)
                breaks << grade.class2;
            for (int f = 1; f <= grade.sections; ++f) {
                const int section = layout.addSection(grade.dayPeriods, breaks);
                for (const SchoolGradeCourse& c : grade.courses) {
                    if (c.activity) {
                        for (int slot : activitySlots(school, grade, c))
                            layout.fixSection(section, slot);
                    }
                }
            }
        }
        for (const SchoolAssignment& a : school.assignments) {
            const SchoolGradeCourse& course = school.gradeCourseOf(a);
            if (a.activity) {
                for (int slot : activitySlots(school, school.grades[a.grade], course))
                    layout.occupyTeacher(a.teacher, slot);
                continue;
            }
            TimetableLayout::SlotFlags forbidden{};
            for (int slot = 1; slot <= 60; ++slot)
                forbidden[slot] = !course.allowed[slot];
            // Whole pairs only, bounded by both numbers: count 5 with togetherNumber 4 gives 2
            // pairs, while count 3 with togetherNumber 4 gives 1.
            const int pairs = course.together() ? std::min(course.togetherNumber / 2, course.count / 2) : 0;
            layout.addTrack(firstSection[a.grade] + a.section - 1, a.teacher, course.count, pairs,
                            school.classMaxInDay(a), forbidden);
        }
    };

    BenchRandom seeds(seed);
    // The step budget grows with the lessons: 800 basic lessons give 50000 + 120000 = 170000 steps
    // per attempt.
    const long steps = 50000 + 150L * school.basicLessons();
    std::unique_ptr<TimetableLayout> layout;
    bool solved = false;
    for (int attempt = 0; attempt < Attempts && !solved; ++attempt) {
        // Each attempt starts from a fresh layout with the next seed, so one seed always replays
        // the same sequence of attempts.
        layout = std::make_unique<TimetableLayout>(school.days);
        build(*layout, attempt < CappedAttempts);
        solved = layout->solve(seeds.next(), steps);
    }
    if (!solved) {
        // Reports the count from the last, uncapped attempt.
        if (error)
            *error = QStringLiteral("no timetable found for this school (%1 rules still broken)").arg(layout->broken());
        return false;
    }

    for (int s = 0; s < hidden.sections.size(); ++s) {
        for (int slot = 1; slot <= 60; ++slot) {
            const int track = layout->trackAt(s, slot);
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
            for (int p = 1; p <= 10; ++p) {
                const bool b = busy[t][slotOf(d, p)];
                inDay += b;
                run = b ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            mostInDay = std::max(mostInDay, inDay);
        }
        teacher.load = school.loadOf(t);
        // The limits never fall below the smaller of the periods and 5 in a day, or of the periods
        // and 3 in a row. With 7 periods and at most 4 used in any day, maxInDay is 5.
        teacher.maxInDay = std::max(mostInDay, std::min(school.periods, 5));
        teacher.maxTogether = std::max(longestRun, std::min(school.periods, 3));
    }
    return true;
}
