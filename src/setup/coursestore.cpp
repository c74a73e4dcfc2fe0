/*
 * Reads and writes COURSE through Database and keeps the tables that repeat a course's name in
 * step with it. rename() runs inside one Transaction: it reads the old name, updates COURSE,
 * rewrites the TEACHER_COURSE and COURSE_IN_SCHOOL rows that carry the old name, and announces all
 * three tables through tellDone() with the commit's result.
 */
#include "setup/coursestore.h"

#include "shell/changenotice.h"
#include "store/database.h"

namespace {
// A course's name lives in the assignment tables too.
constexpr StoredTables CourseTables = StoredTables(StoredTable::COURSE) | StoredTable::COURSE_IN_SCHOOL
                                      | StoredTable::TEACHER_COURSE;
}  // namespace

DbError CourseStore::list(QList<StoredCourse>& courses)
{
    courses.clear();
    SchoolCourses all;
    if (DbError e = all.load(m_db); e)
        return e;
    for (const StoredCourse& c : all.courses())
        courses << c;
    return {};
}

DbError CourseStore::add(StoredCourse& course)
{
    // course.courseNo is set only after the insert succeeds.
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {course.name}); e)
        return e;
    course.courseNo = m_db.lastInsertId();
    ChangeNotice::tell(StoredTable::COURSE);
    return {};
}

DbError CourseStore::rename(qint64 courseNo, const QString& newName)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    DbError e;
    // The old name must be read before COURSE changes, because the later statements find their
    // rows by it.
    const QVariant old = m_db.scalar(QStringLiteral("SELECT COURSE_NAME FROM COURSE WHERE COURSE_NO = ?"), {courseNo}, &e);
    if (e)
        return e;
    // An invalid value means that no row has this number.
    if (!old.isValid())
        return DbError::make(EngineError::RowGone, QStringLiteral("no course %1").arg(courseNo));
    const QString oldName = old.toString();
    if (oldName == newName)
        return {};
    if ((e = m_db.execByKey(QStringLiteral("UPDATE COURSE SET COURSE_NAME = ? WHERE COURSE_NO = ?"),
                            {newName, courseNo})))
        return e;
    // The relation already carries the new name into TEACHER_COURSE; the
    // statement keeps rows right that were written without it.
    if ((e = m_db.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE = ? WHERE COURSE = ?"), {newName, oldName})))
        return e;
    // Both rewrites match on the old text, so rows that name the course in a different spelling
    // are left unchanged.
    if ((e = m_db.exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET COURSE_NAME = ? WHERE COURSE_NAME = ?"),
                       {newName, oldName})))
        return e;
    return ChangeNotice::tellDone(tx.commit(), CourseTables);
}

DbError CourseStore::remove(qint64 courseNo)
{
    // tellDone() receives the delete's result together with every table that names the course.
    return ChangeNotice::tellDone(m_db.execByKey(QStringLiteral("DELETE FROM COURSE WHERE COURSE_NO = ?"), {courseNo}),
                                  CourseTables);
}
