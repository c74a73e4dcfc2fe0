#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "store/dberror.h"

class Database;

// One teacher as the teachers screen edits it (a row of TEACHERS).
struct Teacher {
    static constexpr int DefaultLoad = 24;
    static constexpr int DefaultMaxInDay = 5;
    static constexpr int DefaultMaxTogether = 3;

    qint64 no = 0;
    QString name;
    QString shortName;
    std::optional<qint64> groupNo;
    int allCourse = DefaultLoad;           // TEACHER_ALL_COURSE
    int maxInDay = DefaultMaxInDay;        // TEACHER_MAX_IN_DAY
    int maxTogether = DefaultMaxTogether;  // TEACHER_MAX_TOGETHER
};

struct GroupChoice {
    qint64 no = 0;
    QString name;
};

// The teachers of TEACHERS with their loads.
class TeacherStore {
public:
    explicit TeacherStore(Database& db) : m_db(db) {}

    DbError list(QList<Teacher>& teachers);     // in name order
    DbError groups(QList<GroupChoice>& groups);  // in name order
    DbError find(qint64 teacherNo, Teacher& teacher);
    // Inserts the teacher and sets its new TEACHER_NO.
    DbError add(Teacher& teacher);
    // Writes the teacher and the copy in TEACHER_FINAL, so results show the
    // change without a new construction.
    DbError update(const Teacher& teacher);
    // Deletes the teacher with the teacher's assignments (TEACHER_COURSE);
    // the row in TEACHER_FINAL stays until the next construction.
    DbError remove(qint64 teacherNo);

    // What a number box holds once it loses the focus: a whole number stays,
    // anything else gives the box's default back.
    static int numberBoxValue(const QString& text, int defaultValue);

private:
    Database& m_db;
};
