/*
 * Derives the counts a School needs from its lists: totals over grades and assignments, and
 * per-assignment lookups. Each lookup goes through gradeCourseOf to reach the grade's course row,
 * and that row's count feeds teacher loads, the basic lesson total and classMaxInDay's daily cap.
 */
#include "sample/school.h"
#include "core/slot.h"

#include <algorithm>

SlotMarks allSlots(bool value)
{
    SlotMarks marks;
    marks.fill(value);
    return marks;
}

// Linear scan, so the first row with that course wins.
int SchoolGrade::courseIndex(int course) const
{
    for (int i = 0; i < courses.size(); ++i) {
        if (courses[i].course == course)
            return i;
    }
    return -1;
}

int School::sectionCount() const
{
    int n = 0;
    for (const SchoolGrade& g : grades)
        n += g.sections;
    return n;
}

// The assignment's course must be one of its grade's courses, because the index from courseIndex
// is used unchecked.
const SchoolGradeCourse& School::gradeCourseOf(const SchoolAssignment& a) const
{
    const SchoolGrade& g = grades[a.grade];
    return g.courses[g.courseIndex(a.course)];
}

int School::countOf(const SchoolAssignment& a) const
{
    return gradeCourseOf(a).count;
}

// Activity assignments count in full, so each supervisor carries the grade's whole activity count.
int School::loadOf(int teacher) const
{
    int n = 0;
    for (const SchoolAssignment& a : assignments) {
        if (a.teacher == teacher)
            n += countOf(a);
    }
    return n;
}

int School::weekPeriods(int grade) const
{
    int n = 0;
    for (int d = 0; d < days; ++d)
        n += grades[grade].dayPeriods[d];
    return n;
}

int School::basicLessons() const
{
    int n = 0;
    for (const SchoolAssignment& a : assignments) {
        if (!a.activity)
            n += countOf(a);
    }
    return n;
}

int School::classMaxInDay(const SchoolAssignment& a) const
{
    const SchoolGrade& grade = grades[a.grade];
    const SchoolGradeCourse& course = gradeCourseOf(a);
    const SchoolTeacher& teacher = teachers[a.teacher];
    int usable = 0;
    for (int d = 0; d < days; ++d) {
        bool allowed = false;
        bool suited = false;
        for (int p = 1; p <= grade.dayPeriods[d]; ++p) {
            allowed = allowed || course.allowed[slotOf(d, p)];
            suited = suited || teacher.suits[slotOf(d, p)];
        }
        if (allowed && suited)
            ++usable;
    }
    // Ceiling division: a count of 5 over 3 usable days gives (5 + 2) / 3 = 2. With no usable day,
    // the whole count may fall in one day.
    int limit = usable == 0 ? course.count : (course.count + usable - 1) / usable;
    if (course.together() && !course.activity)
        limit = std::max(limit, 2);
    return limit;
}
