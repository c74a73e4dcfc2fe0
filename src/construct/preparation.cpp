/*
 * Prepares the model for a try: it resets each assignment's course count and takes, totals each
 * teacher's suitable slots, empties the class cells and derives each assignment's cap of lessons a
 * day, then saves the result as the baseline. The order matters: generalMakeMaxClassInDay reads
 * courseCount, which makeCourseCount sets first.
 */
#include "construct/preparation.h"
#include "core/slot.h"

#include "construct/runmodel.h"

void makeCourseCount(RunModel& model)
{
    for (Assignment& a : model.assignments) {
        if (a.deleted)
            continue;
        if (a.courseRow >= 0)
            a.courseCount = model.courseRows[a.courseRow].count;
        a.courseTake = 0;
        a.togetherTake = 0;
    }
}

void makeTeacherFinale(RunModel& model)
{
    for (int t = 0; t < int(model.teachers.size()); ++t) {
        TeacherInfo& teacher = model.teachers[t];
        int n = 0;
        for (int d = 0; d < model.maxDay; ++d)
            for (int p = 1; p <= model.maxClass; ++p)
                n += teacher.suits[slotOf(d, p)];
        teacher.teacherAll = n;
        model.resetTeacher(t);
    }
    for (Assignment& a : model.assignments)
        if (!a.deleted && a.teacher >= 0)
            a.teacherAll = model.teachers[a.teacher].teacherAll;
}

void makeFaselFinale(RunModel& model)
{
    model.clearSections();
}

void generalMakeMaxClassInDay(RunModel& model)
{
    for (Assignment& a : model.assignments)
        if (!a.deleted)
            a.classMaxInDay = 1;

    for (Assignment& a : model.assignments) {
        if (a.deleted || a.activity)
            continue;
        // An assignment missing its grade, course row or teacher is marked deleted here, so every
        // later loop that tests deleted passes over it.
        if (a.grade < 0 || a.courseRow < 0 || a.teacher < 0) {
            a.deleted = true;
            continue;
        }
        const CourseRowInfo& course = model.courseRows[a.courseRow];
        const TeacherInfo& teacher = model.teachers[a.teacher];
        int days = 0;
        int inWeek = 0;
        int teachingDays = 0;
        for (int d = 0; d < model.maxDay; ++d) {
            const int periods = model.periods(a.grade, d);
            bool courseFits = false;
            bool teacherFits = false;
            // A day counts when the course is allowed at some period and the teacher suits some
            // period, not necessarily the same one; inWeek adds the course's allowed periods over
            // the grade's periods.
            for (int p = 1; p <= periods; ++p) {
                courseFits = courseFits || course.allowed[slotOf(d, p)];
                teacherFits = teacherFits || teacher.suits[slotOf(d, p)];
                inWeek += course.allowed[slotOf(d, p)];
            }
            days += courseFits && teacherFits;
            teachingDays += periods > 0;
        }
        // No day where both the course and the teacher fit: spread the course
        // over the grade's teaching days, so that a run that overrides the
        // conditions still keeps it to a sensible number a day.
        if (days == 0)
            days = teachingDays;
        if (days == 0)
            a.classMaxInDay = 1;
        else
            a.classMaxInDay = a.courseCount / days + (a.courseCount % days != 0 ? 1 : 0);
        a.courseInWeek = inWeek;
    }

    // Courses given in consecutive pairs put two periods on one day.
    for (Assignment& a : model.assignments) {
        // Only caps still below 2 are raised; a higher cap from the division above is kept.
        if (a.deleted || a.classMaxInDay >= 2 || a.grade < 0 || a.courseRow < 0)
            continue;
        const CourseRowInfo& course = model.courseRows[a.courseRow];
        if (model.grades[a.grade].inSchool && !course.activity && course.together && course.togetherNumber >= 2)
            a.classMaxInDay = 2;
    }
}

void prepareRun(RunModel& model)
{
    makeCourseCount(model);
    makeTeacherFinale(model);
    makeFaselFinale(model);
    generalMakeMaxClassInDay(model);
    model.saveBaseline();
}
