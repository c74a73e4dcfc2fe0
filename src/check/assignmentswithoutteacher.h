#pragma once

#include <QList>
#include <QString>

#include "store/dberror.h"

class Database;

// An assignment (TEACHER_COURSE row) whose teacher is not in TEACHERS: a
// teacher deleted while the row stayed, or a file written so by an older
// version. No construction can place its lessons.
struct AssignmentWithoutTeacher {
    int id = 0;           // TEACHER_COURSE.ID
    int yearNo = 0;
    QString shortName;    // YEARS.YEAR_SHORT_NAME; empty when the grade is gone too
    int section = 0;      // 0 on an activity row
    QString course;
    int teacherNo = 0;
};

// Every such row, by grade, section and course.
DbError findAssignmentsWithoutTeacher(Database& db, QList<AssignmentWithoutTeacher>& out);

// "المادة  ( course ) للمرحلة ( short name ) الفصل ( section ) مسندة لمدرس غير موجود رقم ( n ) ..."
QString withoutTeacherText(const AssignmentWithoutTeacher& a);
