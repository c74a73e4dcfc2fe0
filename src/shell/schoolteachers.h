#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/dberror.h"

class Database;

// A teacher as entered, a row of TEACHERS (its slot wishes apart).
struct StoredTeacher {
    qint64 teacherNo = 0;
    QString name;                     // TEACHER_NAME
    QString shortName;                // TEACHER_SHORT_NAME
    std::optional<qint64> groupNo;    // TEACHER_GROUP_NO
    int allCourse = 0;                // TEACHER_ALL_COURSE: the weekly load
    int maxInDay = 0;                 // TEACHER_MAX_IN_DAY
    int maxTogether = 0;              // TEACHER_MAX_TOGETHER

    bool operator==(const StoredTeacher&) const = default;
};

// The teachers of TEACHERS read whole, in TEACHER_NO order.
class SchoolTeachers {
public:
    DbError load(Database& db);

    const std::vector<StoredTeacher>& all() const { return m_teachers; }
    // In name order (then number), as the teacher lists show them.
    const std::vector<StoredTeacher>& byName() const { return m_byName; }
    const StoredTeacher* find(qint64 teacherNo) const;

private:
    std::vector<StoredTeacher> m_teachers;
    std::vector<StoredTeacher> m_byName;
};
