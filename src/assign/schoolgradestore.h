#pragma once

#include <QList>
#include <QString>

#include "shell/schoolgrades.h"
#include "store/dberror.h"

class Database;

// An item of the assignment screens' lists: a grade's YEAR_NO, a course's
// COURSE_NO or a teacher's TEACHER_NO, and the name shown.
struct KeyedName {
    qint64 key = 0;
    QString name;
};

// Which grades the school has (YEARS.IN_SCHOOL) and their sections and
// breaks. Every write tells the change notice.
class SchoolGradeStore {
public:
    // The grid lets counts grow by one a click; these keep them sensible:
    // a section number must fit the section columns of the reports, and a
    // break falls after a period of the day.
    static constexpr int MaxSections = 99;
    static int maxBreakPeriod();  // SCHOOL_MAX_CLASS

    explicit SchoolGradeStore(Database& db) : m_db(db) {}

    DbError allGrades(QList<KeyedName>& grades);       // every grade, YEAR_NO order
    DbError gradesInSchool(QList<KeyedName>& grades);  // IN_SCHOOL = yes, YEAR_NO order
    DbError isInSchool(qint64 yearNo, bool& inSchool);
    // Only IN_SCHOOL changes: courses, sections and assignments stay.
    DbError setInSchool(qint64 yearNo, bool inSchool);

    DbError sections(QList<StoredGrade>& rows);  // the grades in the school
    // Writes the sections and breaks of every row by its YEAR_NO in one
    // transaction. A grade that is gone meanwhile is counted in `gone`, the
    // others are written.
    DbError saveSections(const QList<StoredGrade>& rows, int& gone);

private:
    Database& m_db;
};
