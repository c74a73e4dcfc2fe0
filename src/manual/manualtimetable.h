#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

#include "shell/timetablerows.h"
#include "store/dberror.h"

class Database;
class StoredChange;

// One line of the assignment list of the manual timetable editor.
struct HandLine {
    int assignmentId = 0;      // TEACHER_COURSE.ID
    QString course;
    QString second;            // the class's FASEL_DESC (teacher view) or TEACHER_SHORT_NAME (class view)
    QVariant remaining;        // COURSE_COUNT - COURSE_TAKE_HAND; null when it is no number
    int sectionId = 0;
    int teacherNo = 0;

    // A lesson of the line may be placed: something is left.
    bool placeable() const { return !remaining.isNull() && remaining.toInt() > 0; }
    // The cell text of the line's lessons in the shown week.
    QString cellText() const { return course + QLatin1Char('\n') + second; }
};

// The manual timetable (FASEL_FINAL_HAND, TEACHER_FINAL_HAND and
// TEACHER_COURSE.COURSE_TAKE_HAND) as the editor HAND_TABLE reads and writes
// it: the assignment lists, the weeks shown, the free slots of a line, and
// the placements and removals, each written whole in one transaction.
//
//   teacherLines / sectionLines   MAKE_TEACHER_COURSE / MAKE_FASEL_COURSE
//   teacherWeek / sectionWeek     MAKE_TEACHER_TABLE / MAKE_CLASS_TABLE
//   freeSlots                     PUT_HAND_CLASS_ALL
//   place                         the drop on a marked cell
//   remove                        DEL_PUT_DATA
class ManualTimetable {
public:
    DbError load(Database& db);
    const TimetableRows& rows() const { return m_rows; }

    DbError teacherLines(Database& db, int teacherNo, std::vector<HandLine>& lines) const;
    DbError sectionLines(Database& db, int sectionId, std::vector<HandLine>& lines) const;

    struct Week {
        std::array<QString, 61> texts;
        int lessons = 0;       // slots holding a lesson (T_TAKE)
    };
    Week teacherWeek(int teacherNo, int days, int periods) const;
    // "**" beyond the grade's periods of a day.
    Week sectionWeek(int sectionId, int days, int periods) const;

    // The slots where a lesson of the line may stand: within the grade's
    // periods, the class cell empty, the teacher cell "-1" or "0", and no
    // activity of the grade there.
    std::vector<int> freeSlots(const HandLine& line, int days, int periods) const;

    // Places a lesson of the line (kind "2") at the slot: both cells and the
    // line's COURSE_TAKE_HAND + 1. Refused (false) when the line has nothing
    // left or the slot is not free as loaded; nothing is written when the
    // tables changed meanwhile (`stale`).
    DbError place(Database& db, const HandLine& line, int slot, int days, int periods, StoredChange& change,
                  bool* placed, bool* stale) const;
    // Removes the lesson at the slot of the shown teacher or section: the
    // teacher cell "-1", the class cell empty, COURSE_TAKE_HAND - 1 on the
    // assignment of the grade, section, course and teacher.
    DbError remove(Database& db, bool teacherView, int key, int slot, StoredChange& change, bool* removed,
                   bool* stale) const;

    // The periods of the section's grade on a day (YEARS.DAY_<day + 1>).
    int periodsOf(int sectionId, int day) const;

private:
    TimetableRows m_rows = TimetableRows::manual();
    struct Grade {
        int yearNo = 0;
        std::array<int, 6> periods{};
        std::array<bool, 61> activity{};   // an activity course of the grade stands at the slot
    };
    std::vector<Grade> m_grades;
    const Grade* gradeOf(int yearNo) const;
};
