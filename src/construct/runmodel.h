#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/slot.h"
#include "construct/cellvalue.h"

// The in-memory model of one construction run.
//
// It is loaded once from TABLE_D.MDB (see modelloader.h), every try works on it,
// and modelwriter.h writes FASEL_FINAL, TEACHER_FINAL and the TEACHER_COURSE
// counters back from it in one transaction. All references inside the model are
// vector indices; table keys (YEAR_NO, TEACHER_NO, section ID) are kept beside
// them for the cell codes and the write-back.
//
// For the stages (how to ...):
// - seek a section:      sectionOf(yearNo, faselNo) or sectionOfId(id), or an
//                        assignment's .section; its grade is sections[s].grade.
// - seek a teacher:      teacherOfNo(TEACHER_NO), or an assignment's .teacher;
//                        the teacher of a class cell: teacherOfCell(cell).
// - seek TEACHER_COURSE: assignmentFor(grade, teacher, course) is the YEAR_TEACHER
//                        seek (grade, teacher, course); assignments are in ID order.
// - seek COURSE_IN_SCHOOL: courseRowFor(grade, course) (YEAR_COURSE_NAME seek).
// - read cells:        classCell(section, slot), teacherCell(teacher, slot);
//                        slots are codes of core/slot.h.
// - write cells:         only through the operations below, each of which
//                        changes the class cells and the teacher cells of a
//                        lesson together: placeLesson, placePair,
//                        placeActivity, shiftLesson, rotateLessons,
//                        removeLesson, putManualTables; the preparation's
//                        clearSections and resetTeacher; loaders fill stored
//                        cells with loadClassCell / loadTeacherCell.
// - section's slots:     sectionSlots(section): day 0 .., period 1 .. the grade's
//                        DAY_(d + 1), the order every search walks.
// - add to COURSE_TAKE:  assignments[a].courseTake += 1 (placeLesson() does it).
// - remaining lessons:   remainingLessons() (REMAINING_LESSONS: YEAR, FASEL,
//                        COURSE, then ID) and remainingByNeed() (REMAINING_BY_NEED:
//                        need descending, ties in the REMAINING_LESSONS order).
//                        Both are snapshots: the need of an entry keeps the value it
//                        had when the list was taken, as the stored query's Expr1 did.
//                        Pass over entries whose need is not positive.
// Options, random numbers, progress and stop requests come from RunContext
// (runcontext.h); the placement tests from Rules (rules.h).

struct GradeInfo {
    int yearNo = 0;
    QString name;
    QString shortName;
    std::array<int, 6> periods{};   // DAY_1 .. DAY_6: periods on day index 0 .. 5
    bool inSchool = false;
    int sectionCount = 0;           // FASEL_COUNT
    bool rest1 = false, rest2 = false;
    int class1 = 0, class2 = 0;
    int firstSection = -1;          // index of section 1 in sections, -1 when not in the school
    std::vector<int> walk;          // the section's slots in walk order
};

struct SectionInfo {                // one FASEL_FINAL row; ID = index + 1
    int id = 0;
    int grade = -1;
    int faselNo = 0;
};

struct TeacherInfo {                // one TEACHERS row, copied to TEACHER_FINAL
    int teacherNo = 0;
    QString name;
    QString shortName;
    QVariant groupNo;
    int allCourse = 0;              // TEACHER_ALL_COURSE
    int maxInDay = 0;               // TEACHER_MAX_IN_DAY
    int maxTogether = 0;            // TEACHER_MAX_TOGETHER
    int teacherAll = 0;             // TEACHER_ALL (number of suitable slots)
    std::array<bool, 61> suits{};   // TE_1 .. TE_60 = -1
};

struct CourseRowInfo {              // one COURSE_IN_SCHOOL row
    int id = 0;
    int yearNo = 0;
    int grade = -1;                 // index in grades, -1 when the grade is gone
    int course = -1;                // name index
    int count = 0;                  // COURSE_COUNT
    bool activity = false;          // NASAT_COUSRE
    bool together = false;          // COURSE_TOGATHER
    int togetherNumber = 0;         // TOGATHER_NUMBER
    std::array<bool, 61> allowed{}; // C_1 .. C_60 = -1
};

struct Assignment {                 // one TEACHER_COURSE row; plain values only
    int id = 0;
    int teacherNo = 0;
    int yearNo = 0;                 // YEAR
    int fasel = 0;                  // FASEL, 0 on activity rows
    int course = -1;                // COURSE as a name index
    bool activity = false;          // COURSE_NASAT
    int courseCount = 0;
    int courseTake = 0;
    int courseTakeHand = 0;
    int togetherTake = 0;
    int teacherAll = 0;
    int classMaxInDay = 1;
    int courseInWeek = 0;
    bool deleted = false;           // removed by the preparation; deleted at write-back
    int grade = -1;                 // indices, -1 when there is none
    int section = -1;
    int teacher = -1;
    int courseRow = -1;

    int need() const { return courseCount - courseTake; }
};

// One row of a manual table (FASEL_FINAL_HAND / TEACHER_FINAL_HAND), matched
// to the result row it belongs to.
struct ManualRow {
    int target = -1;                // section or teacher index
    std::array<CellValue, 61> cells{};
};

struct RemainingEntry {
    int assignment = -1;
    int need = 0;                   // COURSE_COUNT - COURSE_TAKE when the list was taken
};

class RunModel {
public:
    static constexpr int SlotStride = 61;   // slot 1 .. 60; index 0 unused

    int maxDay = 5;                 // SCHOOL_MAX_DAY
    int maxClass = 7;               // SCHOOL_MAX_CLASS
    int startDayIndex = 1;          // the first day of the week (day names), 0 = Saturday

    std::vector<GradeInfo> grades;          // every YEARS row, YEAR_NO order
    std::vector<SectionInfo> sections;      // FASEL_FINAL rows in ID order
    std::vector<TeacherInfo> teachers;      // every TEACHERS row, TEACHER_NO order
    std::vector<CourseRowInfo> courseRows;  // every COURSE_IN_SCHOOL row, ID order
    std::vector<Assignment> assignments;    // every TEACHER_COURSE row, ID order

    bool manualLoaded = false;
    std::vector<ManualRow> manualSections;  // FASEL_FINAL_HAND rows with a section
    std::vector<ManualRow> manualTeachers;  // TEACHER_FINAL_HAND rows with a teacher

    // Course names. Indices of the names known at load follow the ARABIC
    // collation, so ordering by index is ordering by name.
    const QStringList& courseNames() const { return m_courseNames; }
    const QString& courseName(int course) const { return m_courseNames.at(course); }
    int courseIndex(const QString& name) const { return m_courseIndex.value(name, -1); }
    int internCourse(const QString& name);
    // Sorts the names by ARABIC and renumbers every index already handed out.
    void sortCourseNames();
    int manualMarkCourse();         // the index of "يدوي"

    // Builds the lookup tables and the cell grids once the rows above are filled.
    void buildIndexes();

    // Lookups (-1 when there is none).
    int gradeOfYearNo(int yearNo) const { return m_gradeByYearNo.value(yearNo, -1); }
    int sectionOf(int yearNo, int faselNo) const;
    int sectionOfId(int id) const { return id >= 1 && id <= int(sections.size()) ? id - 1 : -1; }
    int teacherOfNo(int teacherNo) const
    {
        return teacherNo >= 0 && teacherNo < int(m_teacherByNo.size()) ? m_teacherByNo[teacherNo] : -1;
    }
    int teacherOfCell(CellValue c) const { return c.isLesson() ? teacherOfNo(c.number) : -1; }
    int courseRowFor(int grade, int course) const;
    int assignmentFor(int grade, int teacher, int course) const;

    int periods(int grade, int day) const { return day >= 0 && day < 6 ? grades[grade].periods[day] : 0; }
    const std::vector<int>& sectionSlots(int section) const { return grades[sections[section].grade].walk; }

    // Cells.
    CellValue classCell(int section, int slot) const { return m_classCells[section * SlotStride + slot]; }
    CellValue teacherCell(int teacher, int slot) const { return m_teacherCells[teacher * SlotStride + slot]; }
    // A stored cell as read from a table (loaders and test fixtures only).
    void loadClassCell(int section, int slot, CellValue v) { setClassCell(section, slot, v); }
    void loadTeacherCell(int teacher, int slot, CellValue v) { setTeacherCell(teacher, slot, v); }

    // The codes of an assignment's lesson: class cell CELL_CODE(COURSE, TEACHER_NO)
    // and teacher cell CELL_CODE(COURSE, section ID), of the given kind.
    CellValue classCode(const Assignment& a, char kind = '1') const { return CellValue::code(a.teacherNo, a.course, kind); }
    CellValue teacherCode(const Assignment& a, char kind = '1') const
    {
        return CellValue::code(sections[a.section].id, a.course, kind);
    }

    // Puts a lesson of the assignment at a slot of its section: class cell,
    // teacher cell and COURSE_TAKE + 1.
    void placeLesson(int assignment, int slot, char kind = '1');
    // Puts a pair of the assignment at slot and slot + 1, both of kind "2":
    // class cells, teacher cells and COURSE_TAKE + 2.
    void placePair(int assignment, int slot);
    // Puts an activity lesson (number -1) of the course in every section of
    // the grade and in the cells of its supervising teachers at the slot.
    void placeActivity(int grade, int course, int slot, const std::vector<int>& teachers);
    // Takes the lesson at the slot out of its section: the class cell becomes
    // free, the teacher's cell "-1" ("0" where the slot does not suit the
    // teacher), and its assignment's COURSE_TAKE - 1.
    void removeLesson(int section, int slot);
    // Moves the section's lessons round the slots in both tables: the lesson
    // at the first slot goes to the second, and so on, the last one to the
    // first. Every teacher cell is freed before any is written; a lesson
    // without a teacher row moves in the class table only.
    void rotateLessons(int section, std::initializer_list<int> cycle);
    // The manual tables' cells into the result tables: every class cell with a
    // value and every teacher cell with a lesson, as `mark` when it is a code,
    // else as they stand.
    void putManualTables(std::optional<CellValue> mark);
    // The preparation: every class cell free; a teacher's cells "-1" where
    // the slot suits the teacher and "0" elsewhere.
    void clearSections();
    void resetTeacher(int teacher);
    // Moves the lesson of a section from one slot to a free slot: the class
    // cell goes to `to` and `from` becomes free; the lesson's teacher takes
    // its old cell at `from` to `to` and is free ("-1") at `from`.
    void shiftLesson(int section, int from, int to);

    // Stored text of a cell; an invalid-typed null QVariant for Empty.
    QString cellText(CellValue c) const;
    QVariant cellVariant(CellValue c) const;
    // Reads a stored cell back (interning its course name).
    CellValue parseCell(const QVariant& value);

    // Remaining lessons: assignments with FASEL != 0 and a need other than 0.
    std::vector<RemainingEntry> remainingLessons() const;
    std::vector<RemainingEntry> remainingByNeed() const;
    bool hasRemaining() const;
    int placedLessons() const;          // sum of COURSE_TAKE over section rows
    int lessonsToPlace() const;         // sum of COURSE_COUNT over section rows

    // The state the preparation stages leave (counters, empty result tables);
    // every try starts from it.
    void saveBaseline();
    void resetToBaseline();

private:
    void setClassCell(int section, int slot, CellValue v) { m_classCells[section * SlotStride + slot] = v; }
    void setTeacherCell(int teacher, int slot, CellValue v) { m_teacherCells[teacher * SlotStride + slot] = v; }

    QStringList m_courseNames;
    QHash<QString, int> m_courseIndex;
    int m_markCourse = -1;

    QHash<int, int> m_gradeByYearNo;
    std::vector<int> m_teacherByNo;
    QHash<quint64, int> m_courseRowByKey;
    std::unordered_map<std::uint64_t, int> m_assignmentByKey;

    std::vector<CellValue> m_classCells;
    std::vector<CellValue> m_teacherCells;

    std::vector<Assignment> m_baseAssignments;
    std::vector<CellValue> m_baseClassCells;
    std::vector<CellValue> m_baseTeacherCells;
};
