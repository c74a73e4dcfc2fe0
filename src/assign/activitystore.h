#pragma once

#include <QList>
#include <QString>

#include "assign/schoolgradestore.h"
#include "store/dberror.h"

class Database;

// The teachers of each activity course of a grade: TEACHER_COURSE rows with
// COURSE_NASAT = yes and no section.
class ActivityStore {
public:
    explicit ActivityStore(Database& db) : m_db(db) {}

    // The grade's activity courses, keyed by COURSE_NO, in name order.
    DbError activities(qint64 yearNo, QList<KeyedName>& courses);
    DbError teachers(QList<KeyedName>& teachers);  // TEACHER_NO order
    DbError activityTeachers(qint64 yearNo, const QString& course, QList<KeyedName>& teachers);
    // Adds the teacher to the activity once; `added` is false when the row was there.
    DbError addTeacher(qint64 yearNo, qint64 teacherNo, const QString& course, bool& added);
    DbError removeTeacher(qint64 yearNo, qint64 teacherNo, const QString& course);

private:
    Database& m_db;
};
