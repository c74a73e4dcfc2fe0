/*
 * Reads and edits which teachers lead each activity course of a grade, stored as TEACHER_COURSE
 * rows with COURSE_NASAT = -1. The list readers fill KeyedName lists from the loaded school
 * courses and teachers, or from a direct joined query. addTeacher checks inside one transaction
 * that the teacher and the activity still exist and that no row is already there before it
 * inserts. Both writes pass their result to ChangeNotice with the TEACHER_COURSE table.
 */
#include "assign/activitystore.h"

#include "shell/changenotice.h"
#include "shell/schoolcourses.h"
#include "shell/schoolteachers.h"
#include "store/database.h"

namespace {
DbError keyedNames(Database& db, const QString& sql, const QVariantList& args, QList<KeyedName>& out)
{
    // The list is cleared first, so a failed query leaves it empty; each row gives column 0 as the
    // key and column 1 as the name.
    out.clear();
    QList<QVariantList> rows;
    if (DbError e = db.select(sql, args, rows); e)
        return e;
    for (const QVariantList& row : rows)
        out << KeyedName{row[0].toLongLong(), row[1].toString()};
    return {};
}
}  // namespace

DbError ActivityStore::activities(qint64 yearNo, QList<KeyedName>& courses)
{
    courses.clear();
    SchoolCourses all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const GradeCourse& c : all.activitiesOf(yearNo))
        courses << KeyedName{c.courseNo, c.name};
    return {};
}

DbError ActivityStore::teachers(QList<KeyedName>& out)
{
    out.clear();
    SchoolTeachers all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const StoredTeacher& t : all.all())
        out << KeyedName{t.teacherNo, t.name};
    return {};
}

DbError ActivityStore::activityTeachers(qint64 yearNo, const QString& course, QList<KeyedName>& out)
{
    // The rows come ordered by TEACHER_COURSE.ID, not by teacher name.
    return keyedNames(m_db,
                      QStringLiteral("SELECT C.TEACHER_NO, T.TEACHER_NAME FROM TEACHER_COURSE AS C"
                                     " INNER JOIN TEACHERS AS T ON T.TEACHER_NO = C.TEACHER_NO"
                                     " WHERE C.YEAR = ? AND C.COURSE = ? AND C.COURSE_NASAT = -1 ORDER BY C.ID"),
                      {yearNo, course}, out);
}

DbError ActivityStore::addTeacher(qint64 yearNo, qint64 teacherNo, const QString& course, bool& added)
{
    added = false;
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    // The lists may be older than the tables: teacher and activity must still be there.
    SchoolTeachers teachers;
    SchoolCourses courses;
    if (DbError e = teachers.load(m_db); e)
        return e;
    if (DbError e = courses.load(m_db); e)
        return e;
    const GradeCourse* activity = courses.findByName(yearNo, course);
    if (!teachers.find(teacherNo) || !activity || !activity->activity)
        return DbError::make(EngineError::RowGone, QStringLiteral("no teacher %1 or activity").arg(teacherNo));
    DbError e;
    // The duplicate test does not look at COURSE_NASAT, so a row for the same teacher, course and
    // year that has a section also counts as present.
    const bool exists = m_db.scalar(QStringLiteral("SELECT count(*) FROM TEACHER_COURSE WHERE YEAR = ?"
                                                   " AND TEACHER_NO = ? AND COURSE = ?"),
                                    {yearNo, teacherNo, course}, &e)
                            .toInt()
        > 0;
    // An existing row is not an error: the call returns success with added still false.
    if (e || exists)
        return e;
    // The row carries the activity's weekly count, as a basic assignment
    // carries its course's: the data check compares and sums it.
    const int count = m_db.scalar(QStringLiteral("SELECT COURSE_COUNT FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ?"
                                                 " AND COURSE_NAME = ?"),
                                  {yearNo, course}, &e)
                          .toInt();
    if (e)
        return e;
    // The new row copies the grade's COURSE_COUNT read just above.
    if ((e = m_db.exec(QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, COURSE, COURSE_NASAT, COURSE_COUNT)"
                                      " VALUES (?, ?, ?, -1, ?)"),
                       {teacherNo, yearNo, course, count})))
        return e;
    if ((e = ChangeNotice::tellDone(tx.commit(), StoredTable::TEACHER_COURSE)))
        return e;
    // added becomes true only after the commit and the notice both succeed.
    added = true;
    return {};
}

DbError ActivityStore::removeTeacher(qint64 yearNo, qint64 teacherNo, const QString& course)
{
    // The delete has no COURSE_NASAT test, so it also removes rows of the same teacher, course and
    // year that have a section.
    return ChangeNotice::tellDone(
        m_db.execByKey(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE YEAR = ? AND TEACHER_NO = ? AND COURSE = ?"),
                       {yearNo, teacherNo, course}),
        StoredTable::TEACHER_COURSE);
}
