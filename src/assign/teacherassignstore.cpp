#include "assign/teacherassignstore.h"

#include "assign/assignmentgrid.h"
#include "store/database.h"

DbError TeacherAssignStore::dropGoneSections()
{
    return m_db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE FASEL > (SELECT Y.FASEL_COUNT FROM YEARS AS Y"
                                    " WHERE Y.YEAR_NO = TEACHER_COURSE.YEAR AND Y.IN_SCHOOL = -1)"));
}

DbError TeacherAssignStore::buildGrid(AssignmentGrid& grid)
{
    grid = AssignmentGrid{};
    DbError e;
    grid.courseColumns = m_db.scalar(QStringLiteral("SELECT coalesce(max(N), 0) FROM (SELECT count(*) AS N"
                                                    " FROM COURSE_IN_SCHOOL WHERE NASAT_COUSRE = 0 GROUP BY YEAR_NO)"),
                                     {}, &e)
                             .toInt();
    if (e || grid.courseColumns == 0)
        return e;

    QList<QVariantList> grades;
    if ((e = m_db.select(QStringLiteral("SELECT YEAR_NO, YEAR_SHORT_NAME, FASEL_COUNT FROM YEARS WHERE IN_SCHOOL = -1"
                                        " ORDER BY YEAR_NO"),
                         {}, grades)))
        return e;
    for (const QVariantList& g : grades) {
        const qint64 yearNo = g[0].toLongLong();
        const int sections = g[2].toInt();
        QList<QVariantList> courses;
        if ((e = m_db.select(QStringLiteral("SELECT COURSE_NAME FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ?"
                                            " AND NASAT_COUSRE = 0 ORDER BY COURSE_NAME, ID"),
                             {yearNo}, courses)))
            return e;
        if (courses.isEmpty() || sections <= 0)
            continue;
        QStringList cells;
        for (int i = 0; i < grid.courseColumns; ++i)
            cells << (i < courses.size() ? courses[i][0].toString() : QString());
        const int firstRow = int(grid.rows.size());
        for (int i = 0; i < courses.size(); ++i)
            grid.places.insert(qMakePair(yearNo, cells[i]),
                               AssignmentGrid::Place{firstRow, sections, AssignmentGrid::FirstCourseColumn + i});
        for (int s = 1; s <= sections; ++s)
            grid.rows << AssignmentGrid::Row{yearNo, g[1].toString(), s, cells};
    }

    // What has a teacher leaves the grid. Rows with no such section (an
    // activity row's 0 among them) are no cell of the grid.
    QList<QVariantList> taken;
    if ((e = m_db.select(QStringLiteral("SELECT YEAR, FASEL, COURSE FROM TEACHER_COURSE"), {}, taken)))
        return e;
    for (const QVariantList& t : taken) {
        if (const auto cell = grid.cellOf(t[0].toLongLong(), t[1].toInt(), t[2].toString()))
            grid.setText(cell->first, cell->second, QString());
    }
    return {};
}

DbError TeacherAssignStore::teachers(QList<KeyedName>& out)
{
    out.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(QStringLiteral("SELECT TEACHER_NO, TEACHER_NAME FROM TEACHERS ORDER BY TEACHER_NAME"), {},
                                rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        out << KeyedName{r[0].toLongLong(), r[1].toString()};
    return {};
}

DbError TeacherAssignStore::teacherLoad(qint64 teacherNo, int& load)
{
    DbError e;
    load = m_db.scalar(QStringLiteral("SELECT TEACHER_ALL_COURSE FROM TEACHERS WHERE TEACHER_NO = ?"), {teacherNo}, &e)
               .toInt();
    return e;
}

DbError TeacherAssignStore::activityPeriods(qint64 teacherNo, int& periods)
{
    DbError e;
    periods = m_db.scalar(QStringLiteral("SELECT coalesce(sum(C.COURSE_COUNT), 0) FROM TEACHER_COURSE AS T"
                                         " INNER JOIN COURSE_IN_SCHOOL AS C ON C.YEAR_NO = T.YEAR AND C.COURSE_NAME = T.COURSE"
                                         " WHERE T.TEACHER_NO = ? AND T.COURSE_NASAT = -1"),
                          {teacherNo}, &e)
                  .toInt();
    return e;
}

DbError TeacherAssignStore::teacherLines(qint64 teacherNo, QList<TeacherLine>& lines)
{
    lines.clear();
    QList<QVariantList> rows;
    if (DbError e = m_db.select(
            QStringLiteral("SELECT T.ID, T.YEAR, Y.YEAR_SHORT_NAME, T.FASEL, T.COURSE,"
                           " coalesce((SELECT C.COURSE_COUNT FROM COURSE_IN_SCHOOL AS C WHERE C.YEAR_NO = T.YEAR"
                           " AND C.COURSE_NAME = T.COURSE), 0)"
                           " FROM TEACHER_COURSE AS T INNER JOIN YEARS AS Y ON Y.YEAR_NO = T.YEAR"
                           " WHERE T.TEACHER_NO = ? AND T.COURSE_NASAT = 0 ORDER BY T.ID"),
            {teacherNo}, rows);
        e)
        return e;
    for (const QVariantList& r : rows)
        lines << TeacherLine{r[0].toLongLong(), r[1].toLongLong(), r[2].toString(), r[3].toInt(), r[4].toString(),
                             r[5].toInt()};
    return {};
}

DbError TeacherAssignStore::courseCount(qint64 yearNo, const QString& course, int& count)
{
    DbError e;
    count = m_db.scalar(QStringLiteral("SELECT COURSE_COUNT FROM COURSE_IN_SCHOOL WHERE YEAR_NO = ? AND COURSE_NAME = ?"),
                        {yearNo, course}, &e)
                .toInt();
    return e;
}

DbError TeacherAssignStore::assign(qint64 teacherNo, qint64 yearNo, int section, const QString& course, int count,
                                   qint64& id)
{
    if (DbError e = m_db.exec(QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE, COURSE_COUNT)"
                                             " VALUES (?, ?, ?, ?, ?)"),
                              {teacherNo, yearNo, section, course, count});
        e)
        return e;
    id = m_db.lastInsertId();
    return {};
}

DbError TeacherAssignStore::takeBack(qint64 id)
{
    return m_db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE ID = ?"), {id});
}
