#include "setup/coursestore.h"

#include "store/database.h"

DbError CourseStore::list(QList<Course>& courses)
{
    courses.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT COURSE_NO, COURSE_NAME FROM COURSE ORDER BY COURSE_NAME, COURSE_NO"),
                                {}, rows);
        e)
        return e;
    for (const QVariantList& row : rows)
        courses << Course{row[0].toLongLong(), row[1].toString()};
    return {};
}

DbError CourseStore::add(Course& course)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO COURSE (COURSE_NAME) VALUES (?)"), {course.name}); e)
        return e;
    course.no = m_db.lastInsertId();
    return {};
}

DbError CourseStore::rename(qint64 courseNo, const QString& newName)
{
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    DbError e;
    const QVariant old = m_db.scalar(QStringLiteral("SELECT COURSE_NAME FROM COURSE WHERE COURSE_NO = ?"), {courseNo}, &e);
    if (e)
        return e;
    if (!old.isValid())
        return DbError::make(EngineError::Unknown, QStringLiteral("no course %1").arg(courseNo));
    const QString oldName = old.toString();
    if (oldName == newName)
        return {};
    if ((e = m_db.exec(QStringLiteral("UPDATE COURSE SET COURSE_NAME = ? WHERE COURSE_NO = ?"), {newName, courseNo})))
        return e;
    // The relation already carries the new name into TEACHER_COURSE; the
    // statement keeps rows right that were written without it.
    if ((e = m_db.exec(QStringLiteral("UPDATE TEACHER_COURSE SET COURSE = ? WHERE COURSE = ?"), {newName, oldName})))
        return e;
    if ((e = m_db.exec(QStringLiteral("UPDATE COURSE_IN_SCHOOL SET COURSE_NAME = ? WHERE COURSE_NAME = ?"),
                       {newName, oldName})))
        return e;
    return tx.commit();
}

DbError CourseStore::remove(qint64 courseNo)
{
    return m_db.exec(QStringLiteral("DELETE FROM COURSE WHERE COURSE_NO = ?"), {courseNo});
}
