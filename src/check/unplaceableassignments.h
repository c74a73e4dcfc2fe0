#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "store/dberror.h"

class Database;

// A basic assignment (a course of a section given to a teacher) that has no
// class row to be placed in: its section is outside 1 .. FASEL_COUNT of its
// grade, or its grade is not in the school. Construction can never place it.
struct UnplaceableAssignment {
    int id = 0;           // TEACHER_COURSE.ID
    int yearNo = 0;
    QString shortName;    // YEARS.YEAR_SHORT_NAME
    int section = 0;
    QString course;
    int teacherNo = 0;
    QString teacherName;
};

// Every such assignment whose teacher and course row exist (construction drops
// the others itself), by grade, section and course.
DbError findUnplaceableAssignments(Database& db, QList<UnplaceableAssignment>& out);

// "المادة  ( course ) للمرحلة ( short name ) الفصل ( section ) المسندة للمدرس ( teacher ) لا يمكن وضعها في الجدول"
QString unplaceableText(const UnplaceableAssignment& a);
