#pragma once

#include <QString>
#include <array>
#include <vector>

#include "store/dberror.h"

class Database;

// One grade, a row of YEARS.
struct StoredGrade {
    qint64 yearNo = 0;
    QString name;                // YEAR_NAME
    QString shortName;           // YEAR_SHORT_NAME
    std::array<int, 6> days{};   // DAY_1 .. DAY_6: periods on school day 1 .. 6
    bool inSchool = false;       // IN_SCHOOL
    int sections = 0;            // FASEL_COUNT
    bool rest1 = false;          // REST_1
    int class1 = 0;              // CLASS_1: the period break 1 follows
    bool rest2 = false;          // REST_2
    int class2 = 0;              // CLASS_2

    // Periods a section of the grade has in a week of `maxDay` school days.
    int weekPeriods(int maxDay) const;

    bool operator==(const StoredGrade&) const = default;
};

// A class section of a grade in the school: section 1 .. FASEL_COUNT.
struct StoredSection {
    qint64 yearNo = 0;
    int faselNo = 0;
    QString yearName;
    QString shortName;

    // FASEL_DESC: "<short name> / <section>".
    QString desc() const;
};

// The grades of YEARS read whole, in YEAR_NO order, and the sections of the
// grades in the school. Screens and logic read grades and sections here.
class SchoolGrades {
public:
    DbError load(Database& db);

    const std::vector<StoredGrade>& all() const { return m_grades; }
    std::vector<StoredGrade> inSchool() const;
    const StoredGrade* find(qint64 yearNo) const;
    // The sections of every grade in the school, grades in YEAR_NO order.
    std::vector<StoredSection> sections() const;

private:
    std::vector<StoredGrade> m_grades;
};
