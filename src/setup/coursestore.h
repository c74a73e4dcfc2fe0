#pragma once

#include <QList>
#include <QString>

#include "shell/schoolcourses.h"
#include "store/dberror.h"

class Database;

// The courses of COURSE. Other tables name a course by its text, so a
// rename follows into them. Every write tells the change notice.
class CourseStore {
public:
    explicit CourseStore(Database& db) : m_db(db) {}

    DbError list(QList<StoredCourse>& courses);  // in name order
    // Inserts the course and sets its new COURSE_NO.
    DbError add(StoredCourse& course);
    // Renames the course and every TEACHER_COURSE and COURSE_IN_SCHOOL row
    // that names it, all or nothing. The same name changes nothing.
    DbError rename(qint64 courseNo, const QString& newName);
    // Deletes the course; the relations delete what refers to it.
    DbError remove(qint64 courseNo);

private:
    Database& m_db;
};
