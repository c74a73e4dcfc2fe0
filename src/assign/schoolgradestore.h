#pragma once

#include <QList>
#include <QString>

#include "store/dberror.h"

class Database;

// A grade as the assignment screens list it: its YEAR_NO and a name.
struct KeyedName {
    qint64 key = 0;
    QString name;
};

// A grade in the school with its sections and breaks (the REST grid's row).
struct GradeSections {
    qint64 yearNo = 0;
    QString name;
    int sections = 0;     // FASEL_COUNT
    bool rest1 = false;   // REST_1
    int class1 = 0;       // CLASS_1: the period break 1 follows
    bool rest2 = false;
    int class2 = 0;
};

// Which grades the school has (YEARS.IN_SCHOOL) and their sections and breaks.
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

    DbError sections(QList<GradeSections>& rows);  // the grades in the school
    // Writes every row by its YEAR_NO in one transaction; a grade that is
    // gone meanwhile is skipped.
    DbError saveSections(const QList<GradeSections>& rows);

private:
    Database& m_db;
};
