#pragma once

#include <QList>
#include <QString>

#include "store/dberror.h"

class Database;

struct Course {
    qint64 no = 0;
    QString name;
};

// The courses of COURSE. Other tables name a course by its text, so a
// rename follows into them.
class CourseStore {
public:
    explicit CourseStore(Database& db) : m_db(db) {}

    DbError list(QList<Course>& courses);  // in name order
    // Inserts the course and sets its new COURSE_NO.
    DbError add(Course& course);
    // Renames the course and every TEACHER_COURSE and COURSE_IN_SCHOOL row
    // that names it, all or nothing. The same name changes nothing.
    DbError rename(qint64 courseNo, const QString& newName);
    // Deletes the course; the relations delete what refers to it.
    DbError remove(qint64 courseNo);

private:
    Database& m_db;
};
