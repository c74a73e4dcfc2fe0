/*
 * Reads and changes the teacher-to-course assignments kept in TEACHER_COURSE. buildGrid lays out
 * every section of every in-school grade against that grade's basic courses. It then blanks each
 * cell that a TEACHER_COURSE row already covers, so the grid holds only work that still needs a
 * teacher. The teacher list, load, activity periods and teacher lines feed the per-teacher side of
 * the screen. assign checks the tables again inside a transaction before it inserts, and takeBack
 * deletes a row by its ID. Writes that change rows are reported through ChangeNotice with
 * StoredTable::TEACHER_COURSE.
 */
#include "assign/teacherassignstore.h"

#include "assign/assignmentgrid.h"
#include "shell/changenotice.h"
#include "shell/schoolcourses.h"
#include "shell/schoolgrades.h"
#include "shell/schoolteachers.h"
#include "store/database.h"

DbError TeacherAssignStore::dropGoneSections()
{
    int dropped = 0;
    // A row is deleted when its section number is above the FASEL_COUNT of its grade. This only
    // happens for grades with IN_SCHOOL = -1: for any other grade the subquery gives NULL, the
    // comparison is not true, and the row stays. Example: FASEL_COUNT 3 removes sections 4 and up.
    if (DbError e = m_db.exec(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE FASEL > (SELECT Y.FASEL_COUNT FROM YEARS"
                                             " AS Y WHERE Y.YEAR_NO = TEACHER_COURSE.YEAR AND Y.IN_SCHOOL = -1)"),
                              {}, &dropped);
        e)
        return e;
    // The change notice hears of it only when at least one row was actually deleted.
    if (dropped > 0)
        ChangeNotice::tell(StoredTable::TEACHER_COURSE);
    return {};
}

DbError TeacherAssignStore::buildGrid(AssignmentGrid& grid)
{
    // The grid is reset first, so any early return, including one on error, leaves an empty grid
    // and not stale rows.
    grid = AssignmentGrid{};
    SchoolGrades grades;
    SchoolCourses courses;
    if (DbError e = grades.load(m_db); e)
        return e;
    if (DbError e = courses.load(m_db); e)
        return e;
    // As many course columns as the most basic courses of any grade, in the
    // school or not.
    for (const StoredGrade& g : grades.all())
        grid.courseColumns = std::max(grid.courseColumns, int(courses.basicsOf(g.yearNo).size()));
    // With no basic course in any grade there are no course columns, and the grid is left with no
    // rows.
    if (grid.courseColumns == 0)
        return {};

    for (const StoredGrade& g : grades.inSchool()) {
        const std::vector<GradeCourse> basics = courses.basicsOf(g.yearNo);
        // A grade without basic courses or without sections adds no rows, though its courses still
        // counted toward the column count above.
        if (basics.empty() || g.sections <= 0)
            continue;
        QStringList cells;
        // Every row of the grade gets the same cells: the course names in order, padded with empty
        // strings up to the column count. Example: 3 courses and 5 columns give three names and
        // two blanks.
        for (int i = 0; i < grid.courseColumns; ++i)
            cells << (i < int(basics.size()) ? basics[i].name : QString());
        const int firstRow = int(grid.rows.size());
        // Each basic course gets one Place, keyed by grade and course name. It records the grade's
        // first row, how many section rows follow, and the course's column, counted from
        // FirstCourseColumn.
        for (int i = 0; i < int(basics.size()); ++i)
            grid.places.insert(qMakePair(g.yearNo, cells[i]),
                               AssignmentGrid::Place{firstRow, g.sections, AssignmentGrid::FirstCourseColumn + i});
        // There is one row per section, numbered from 1, the same numbering as the FASEL values
        // stored in TEACHER_COURSE.
        for (int s = 1; s <= g.sections; ++s)
            grid.rows << AssignmentGrid::Row{g.yearNo, g.shortName, s, cells};
    }

    // What has a teacher leaves the grid. Rows with no such section (an
    // activity row's 0 among them) are no cell of the grid.
    QList<QVariantList> taken;
    if (DbError e = m_db.select(QStringLiteral("SELECT YEAR, FASEL, COURSE FROM TEACHER_COURSE"), {}, taken); e)
        return e;
    for (const QVariantList& t : taken) {
        // Each cell found for an existing assignment is emptied, so only unassigned courses keep
        // their text.
        if (const auto cell = grid.cellOf(t[0].toLongLong(), t[1].toInt(), t[2].toString()))
            grid.setText(cell->first, cell->second, QString());
    }
    return {};
}

DbError TeacherAssignStore::teachers(QList<KeyedName>& out)
{
    out.clear();
    SchoolTeachers teachers;
    if (DbError e = teachers.load(m_db); e)
        return e;
    // Teachers come out as key and name pairs, in the order byName gives.
    for (const StoredTeacher& t : teachers.byName())
        out << KeyedName{t.teacherNo, t.name};
    return {};
}

DbError TeacherAssignStore::teacherLoad(qint64 teacherNo, int& load)
{
    load = 0;
    SchoolTeachers teachers;
    if (DbError e = teachers.load(m_db); e)
        return e;
    const StoredTeacher* t = teachers.find(teacherNo);
    // A teacher that is no longer loaded is reported as RowGone, with load left at 0.
    if (!t)
        return DbError::make(EngineError::RowGone, QStringLiteral("no teacher %1").arg(teacherNo));
    load = t->allCourse;
    return {};
}

DbError TeacherAssignStore::activityPeriods(qint64 teacherNo, int& periods)
{
    DbError e;
    // Sums the current COURSE_COUNT from COURSE_IN_SCHOOL of each activity course (COURSE_NASAT =
    // -1) given to the teacher, joined on grade and course name. The count stored on the
    // assignment row is not used. coalesce turns no rows into 0.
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
    // Lists only basic rows (COURSE_NASAT = 0), ordered by ID. Each count comes from the grade's
    // current COURSE_IN_SCHOOL row, and is 0 when the grade no longer has that course. The inner
    // join with YEARS drops rows whose grade is gone.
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
    count = 0;
    SchoolCourses courses;
    if (DbError e = courses.load(m_db); e)
        return e;
    // A course the grade does not have leaves count at 0 and is not an error.
    if (const GradeCourse* c = courses.findByName(yearNo, course))
        count = c->count;
    return {};
}

DbError TeacherAssignStore::assign(qint64 teacherNo, qint64 yearNo, int section, const QString& course, int count,
                                   qint64& id)
{
    // The checks and the insert run in one transaction, so the checks see the same state the
    // insert writes into.
    Transaction tx(m_db);
    if (tx.beginError())
        return tx.beginError();
    // The grid may be older than the tables: the work must still be there.
    SchoolTeachers teachers;
    SchoolGrades grades;
    SchoolCourses courses;
    if (DbError e = teachers.load(m_db); e)
        return e;
    if (DbError e = grades.load(m_db); e)
        return e;
    if (DbError e = courses.load(m_db); e)
        return e;
    const StoredGrade* grade = grades.find(yearNo);
    const GradeCourse* gradeCourse = courses.findByName(yearNo, course);
    DbError e;
    // Any existing row for this grade, section and course means the cell already has a teacher.
    const bool taken = m_db.scalar(QStringLiteral("SELECT count(*) FROM TEACHER_COURSE WHERE YEAR = ? AND FASEL = ?"
                                                  " AND COURSE = ?"),
                                   {yearNo, section, course}, &e)
                           .toInt()
        > 0;
    if (e)
        return e;
    // Each test stands for one way the grid can have aged. The teacher was deleted, the grade left
    // the school, or the section is outside 1 .. sections. Or the course was removed or turned
    // into an activity, or another assignment took the cell. All give the same RowGone error, and
    // nothing is inserted.
    if (!teachers.find(teacherNo) || !grade || !grade->inSchool || section < 1 || section > grade->sections
        || !gradeCourse || gradeCourse->activity || taken)
        return DbError::make(EngineError::RowGone, QStringLiteral("the work of teacher %1 is gone").arg(teacherNo));
    if ((e = m_db.exec(QStringLiteral("INSERT INTO TEACHER_COURSE (TEACHER_NO, YEAR, FASEL, COURSE, COURSE_COUNT)"
                                      " VALUES (?, ?, ?, ?, ?)"),
                       {teacherNo, yearNo, section, course, count})))
        return e;
    // takeBack later deletes the assignment by this ID.
    id = m_db.lastInsertId();
    // The commit result and the changed table are both handed to tellDone.
    return ChangeNotice::tellDone(tx.commit(), StoredTable::TEACHER_COURSE);
}

DbError TeacherAssignStore::takeBack(qint64 id)
{
    // Deletes one assignment by its ID, passing the result and the table to tellDone.
    return ChangeNotice::tellDone(m_db.execByKey(QStringLiteral("DELETE FROM TEACHER_COURSE WHERE ID = ?"), {id}),
                                  StoredTable::TEACHER_COURSE);
}
