#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/cellcode.h"
#include "store/dberror.h"

class Database;

// One row of a section table (FASEL_FINAL or FASEL_FINAL_HAND).
struct SectionRow {
    int id = 0;
    int yearNo = 0;
    int faselNo = 0;
    QString yearName;
    QString yearShortName;
    std::array<Cell, 61> cells;   // TE_1 .. TE_60; index 0 unused

    // The item text of the section lists: YEAR_NAME + " (" + FASEL_NO + " )".
    QString listText() const;
    // FASEL_DESC as the screens show it: YEAR_SHORT_NAME + " / " + FASEL_NO.
    QString desc() const;
};

// One row of a teacher table (TEACHER_FINAL or TEACHER_FINAL_HAND).
struct TeacherRow {
    int teacherNo = 0;
    QString name;
    QString shortName;
    int allCourse = 0;            // TEACHER_ALL_COURSE
    std::array<Cell, 61> cells;
};

// A pair of timetable tables as the views show them, read whole, rows in
// stored order. Cells are read only through Cell.
class TimetableRows {
public:
    static TimetableRows results();   // FASEL_FINAL, TEACHER_FINAL
    static TimetableRows manual();    // FASEL_FINAL_HAND, TEACHER_FINAL_HAND

    DbError load(Database& db);

    const QString& sectionTable() const { return m_sectionTable; }
    const QString& teacherTable() const { return m_teacherTable; }
    const std::vector<SectionRow>& sections() const { return m_sections; }
    const std::vector<TeacherRow>& teachers() const { return m_teachers; }
    const SectionRow* sectionOfId(int id) const;
    const TeacherRow* teacherOfNo(int teacherNo) const;

    // The other party of a lesson: the section ID of a teacher's lesson, the
    // teacher number of a section's lesson; none for a cell without a lesson,
    // a lesson numbered -1 or a party without a row.
    std::optional<int> sectionOfTeacherLesson(int teacherNo, int slot) const;
    std::optional<int> teacherOfSectionLesson(int id, int slot) const;

private:
    TimetableRows(const QString& sections, const QString& teachers) : m_sectionTable(sections), m_teacherTable(teachers) {}

    QString m_sectionTable;
    QString m_teacherTable;
    std::vector<SectionRow> m_sections;
    std::vector<TeacherRow> m_teachers;
};
