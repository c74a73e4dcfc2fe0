/*
 * Plants a fault in a generated school so that it has no complete timetable. Each kind edits
 * made.school: it narrows a teacher's suited slots or a course's allowed slots, or it adds a
 * lesson. made.hidden, the timetable the generator built, is used to choose where, and it is not
 * itself changed. Each kind returns a JSON description of what it changed, or an empty object with
 * error set when nothing fits.
 */
#include "bench/impossiblefault.h"

#include <QMap>
#include <algorithm>

#include "core/slot.h"

namespace {

// Example: a grade whose shortName is "7" with section 2 gives "7 / 2".
QString sectionName(const School& s, int grade, int section)
{
    return s.grades[grade].shortName + QStringLiteral(" / ") + QString::number(section);
}

QString courseName(const School& s, int course)
{
    return s.courses[course];
}

bool teachesActivity(const School& s, int teacher)
{
    return std::any_of(s.assignments.begin(), s.assignments.end(),
                       [&](const SchoolAssignment& a) { return a.teacher == teacher && a.activity; });
}

bool inPairs(const School& s, const SchoolAssignment& a)
{
    return s.gradeCourseOf(a).together();
}

// The teacher's slots of the hidden timetable.
QList<int> busySlots(const GeneratedSchool& made, int teacher)
{
    QList<int> held;
    for (const HiddenSection& hs : made.hidden.sections)
        for (int slot = 1; slot <= 60; ++slot)
            if (!hs.cells[slot].isFree() && !hs.cells[slot].activity && hs.cells[slot].teacher == teacher)
                held << slot;
    std::sort(held.begin(), held.end());
    return held;
}

QJsonObject teacherDays(GeneratedSchool& made, QString& error)
{
    School& s = made.school;
    for (int t = 0; t < s.teachers.size(); ++t) {
        if (teachesActivity(s, t))
            continue;
        // The teacher's largest weekly count k among lessons not given in pairs,
        // and the assignments that have it.
        QMap<int, QList<int>> byCount;
        bool pairs = false;
        for (int i = 0; i < s.assignments.size(); ++i) {
            const SchoolAssignment& a = s.assignments[i];
            if (a.teacher != t)
                continue;
            pairs = pairs || inPairs(s, a);
            byCount[s.countOf(a)] << i;
        }
        // Teachers with any paired lesson, or with no assignments, are passed over.
        if (pairs || byCount.isEmpty())
            continue;
        const int k = byCount.lastKey();
        const QList<int> top = byCount.last();
        // Needs k of at least 2 and below the week's days, two or more assignments at k, and a
        // load of at most k * periods - 1.
        if (k < 2 || k >= s.days || top.size() < 2 || s.loadOf(t) > k * s.periods - 1)
            continue;
        // Suited on days 0 .. k - 1 only; on day 0 to one period fewer than the lessons that must stand there.
        SchoolTeacher& teacher = s.teachers[t];
        // Every other slot is made unsuitable. Example: k = 3, two assignments at that count and 6
        // periods leave days 1 and 2 whole and only period 1 of day 0.
        teacher.suits = allSlots(false);
        for (int d = 0; d < k; ++d)
            for (int p = 1; p <= s.periods; ++p)
                teacher.suits[slotOf(d, p)] = d > 0 || p <= int(top.size()) - 1;
        const SchoolAssignment& a = s.assignments[top.first()];
        return {{QStringLiteral("kind"), QStringLiteral("teacher-days")},
                {QStringLiteral("teacher"), teacher.name},
                {QStringLiteral("section"), sectionName(s, a.grade, a.section)},
                {QStringLiteral("course"), courseName(s, a.course)},
                {QStringLiteral("day"), 0}};
    }
    error = QStringLiteral("no teacher fits the teacher-days fault");
    return {};
}

QJsonObject teacherWeek(GeneratedSchool& made, QString& error)
{
    School& s = made.school;
    for (int t = 0; t < s.teachers.size(); ++t) {
        if (teachesActivity(s, t))
            continue;
        const QList<int> busy = busySlots(made, t);
        // A teacher with fewer than two busy slots is passed over, so at least one slot stays
        // suited.
        if (busy.size() < 2)
            continue;
        SchoolTeacher& teacher = s.teachers[t];
        teacher.suits = allSlots(false);
        // Starting at 1 drops the earliest busy slot, so the teacher is suited to one slot fewer
        // than the hidden timetable gives them. For example, busy slots 4, 9 and 22 leave 9 and
        // 22.
        for (int i = 1; i < busy.size(); ++i)
            teacher.suits[busy[i]] = true;
        // The teacher's first assignment, in list order, names the section and course in the
        // report.
        const SchoolAssignment* first = nullptr;
        for (const SchoolAssignment& a : s.assignments)
            if (a.teacher == t && !first)
                first = &a;
        return {{QStringLiteral("kind"), QStringLiteral("teacher-week")},
                {QStringLiteral("teacher"), teacher.name},
                {QStringLiteral("section"), sectionName(s, first->grade, first->section)},
                {QStringLiteral("course"), courseName(s, first->course)}};
    }
    error = QStringLiteral("no teacher fits the teacher-week fault");
    return {};
}

QJsonObject courseSlots(GeneratedSchool& made, QString& error)
{
    School& s = made.school;
    for (int g = 0; g < s.grades.size(); ++g) {
        SchoolGrade& grade = s.grades[g];
        for (SchoolGradeCourse& c : grade.courses) {
            // Skips activities, courses given together and courses of a single lesson, so count -
            // 1 is at least 1.
            if (c.activity || c.together() || c.count < 2)
                continue;
            // Keep the first count - 1 slots the hidden timetable uses for it.
            QList<int> used;
            // Slots are collected over every section of the grade and kept once each.
            for (const HiddenSection& hs : made.hidden.sections)
                if (hs.grade == g)
                    for (int slot = 1; slot <= 60; ++slot)
                        if (hs.cells[slot].course == c.course && !used.contains(slot))
                            used << slot;
            std::sort(used.begin(), used.end());
            c.allowed = allSlots(false);
            // Example: count 3 with used slots 5, 12, 30 and 41 allows only 5 and 12.
            for (int i = 0; i < c.count - 1 && i < used.size(); ++i)
                c.allowed[used[i]] = true;
            return {{QStringLiteral("kind"), QStringLiteral("course-slots")},
                    {QStringLiteral("grade"), grade.name},
                    {QStringLiteral("section"), sectionName(s, g, 1)},
                    {QStringLiteral("course"), courseName(s, c.course)}};
        }
    }
    error = QStringLiteral("no course fits the course-slots fault");
    return {};
}

// Always succeeds: grade 0 gets a new course of one lesson a week, taught to section 1 by a new
// teacher with a load of 1.
QJsonObject sectionOverload(GeneratedSchool& made, QString& /*error*/)
{
    School& s = made.school;
    const int g = 0;
    s.courses << QStringLiteral("مادة زائدة");
    SchoolGradeCourse c;
    c.course = int(s.courses.size()) - 1;
    c.count = 1;
    s.grades[g].courses << c;
    SchoolTeacher teacher;
    teacher.name = QStringLiteral("مدرس المادة الزائدة");
    teacher.shortName = QStringLiteral("زائد");
    teacher.load = 1;
    s.teachers << teacher;
    SchoolAssignment a;
    a.teacher = int(s.teachers.size()) - 1;
    a.grade = g;
    a.section = 1;
    a.course = c.course;
    s.assignments << a;
    return {{QStringLiteral("kind"), QStringLiteral("section-overload")},
            {QStringLiteral("teacher"), teacher.name},
            {QStringLiteral("section"), sectionName(s, g, 1)},
            {QStringLiteral("course"), courseName(s, c.course)}};
}

}  // namespace

QStringList impossibleFaultKinds()
{
    return {QStringLiteral("teacher-days"), QStringLiteral("teacher-week"), QStringLiteral("course-slots"),
            QStringLiteral("section-overload")};
}

QJsonObject plantImpossibleFault(GeneratedSchool& made, const QString& kind, QString& error)
{
    if (kind == QLatin1String("teacher-days"))
        return teacherDays(made, error);
    if (kind == QLatin1String("teacher-week"))
        return teacherWeek(made, error);
    if (kind == QLatin1String("course-slots"))
        return courseSlots(made, error);
    if (kind == QLatin1String("section-overload"))
        return sectionOverload(made, error);
    // An unknown kind gives an empty object, the same sign of failure as a fault that finds no
    // place.
    error = QStringLiteral("unknown kind of fault: ") + kind;
    return {};
}
